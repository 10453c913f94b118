#pragma once
// Whether a widget takes typed text: a line edit, a spin box, a text edit or
// an editable combo box. The focus must not be taken away from one while the
// user types (the mouse crossing the window's bars hands it to the page).

class QWidget;

bool IsTextEntry(const QWidget *widget);
