#pragma once
// The dialog of the program that holds the input now (the settings, a
// question), for commands that come from outside the window, such as the
// tray's menu: one dialog at a time, and none left open at the end.

// Brings the open dialog forward; false when there is none.
bool RaiseOpenModal();
// Closes the open dialog, if any, as if the user had.
void CloseOpenModal();
