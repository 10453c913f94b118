#pragma once

class QWidget;

// Enables or disables every child widget of control, all the way down, each
// one explicitly; control itself keeps its state.
void SetChildControlsEnabled(QWidget *control, bool enabled);
