#include "util/setchildcontrolsenabled.h"

#include <QWidget>

void SetChildControlsEnabled(QWidget *control, bool enabled)
{
    for (QObject *object : control->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // Windows parented to the control (dialogs, popups) are not its controls.
        if (!child || child->isWindow())
            continue;
        child->setEnabled(enabled);
        SetChildControlsEnabled(child, enabled);
    }
}
