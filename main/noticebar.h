#pragma once

class QColor;
class QFrame;
class QHBoxLayout;
class QString;

// Makes `bar` one of the tab's coloured lines over the page (the popup
// notice, the site line): framed, in `colour` with black text, its row of
// contents returned.
QHBoxLayout *SetUpNoticeBar(QFrame *bar, const QString &objectName, const QColor &colour);
