#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

// Lets the user choose a folder in a modal dialog titled title, with
// initialPath selected when it is longer than one character. The dialog's
// top-left corner goes to X, Y (see FolderDialogPlacement). Returns true with
// the chosen folder, false with folder empty.
bool SelectFolder(const QString &title, const QString &initialPath, QString &folder, int X, int Y);

// Where a folder dialog of outer size dialog goes on a virtual screen of size
// virtualScreen that starts at 0, 0: at requested, or centred when either
// coordinate is 0; then moved back so that it does not stick out on the right
// or bottom, and never left of or above 0.
QPoint FolderDialogPlacement(QPoint requested, QSize dialog, QSize virtualScreen);
