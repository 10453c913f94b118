#pragma once
// The selected item of a radio group, counted in the order in which its
// buttons joined the group; -1 when none is selected.

class QButtonGroup;

int RadioGroupItemIndex(const QButtonGroup *group);

// Selects item index: any negative value selects nothing, a value past the
// last item selects the last.
void SetRadioGroupItemIndex(QButtonGroup *group, int index);
