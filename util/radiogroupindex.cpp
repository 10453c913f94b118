#include "util/radiogroupindex.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <algorithm>

int RadioGroupItemIndex(const QButtonGroup *group)
{
    return group->buttons().indexOf(group->checkedButton());
}

void SetRadioGroupItemIndex(QButtonGroup *group, int index)
{
    const QList<QAbstractButton *> items = group->buttons();
    if (items.isEmpty())
        return;
    if (index >= 0) {
        items.at(std::min<qsizetype>(index, items.size() - 1))->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last checked button.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *item : items)
        item->setChecked(false);
    group->setExclusive(exclusive);
}
