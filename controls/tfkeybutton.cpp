#include "controls/tfkeybutton.h"

TFKeyButton::TFKeyButton(QWidget *parent)
    : QToolButton(parent)
{
    // Clicking a key must leave the keyboard focus where it was (in the page).
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TFKeyButton::setAction(QAction *Value)
{
    if (Value == FAction)
        return;
    disconnect(FActionLink);
    FAction = Value;
    if (Value) {
        setEnabled(Value->isEnabled());
        FActionLink = connect(Value, &QAction::enabledChanged, this, &QWidget::setEnabled);
    }
}
