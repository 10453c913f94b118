#pragma once

#include <QString>

class QWidget;
class TSystemOpener;

// Tells the user when a hand-off to the system failed: `what` and the reason
// in a message over `window` (not modal: the window goes on working) and on
// stderr. A refused hand-off (nullptr) is reported as well.
void ReportFailedHandOff(TSystemOpener *opener, QWidget *window, const QString &what);
