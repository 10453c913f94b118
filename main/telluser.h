#pragma once

#include <QString>

class QWidget;

// Tells the user of a failure: on stderr, and in a message over `window`
// (its top-level window) that does not block it and closes with it.
void TellUser(QWidget *window, const QString &text);
