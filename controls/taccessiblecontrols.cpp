#include "controls/taccessiblecontrols.h"

#include "controls/trsbutton.h"
#include "controls/tstatusled.h"
#include "util/accessiblefactory.h"

#include <QAccessibleWidget>

namespace {

// The name a control says: the one it was given, else its hint.
QString ControlName(const QWidget *widget)
{
    return widget->accessibleName().isEmpty() ? widget->toolTip() : widget->accessibleName();
}

class TRSButtonAccessible : public QAccessibleWidget {
public:
    explicit TRSButtonAccessible(TRSButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    TRSButton *Button() const { return static_cast<TRSButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return ControlName(Button());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (Button()->groupIndex() != 0) {
            s.checkable = true;
            s.checked = Button()->down();
        }
        s.pressed = Button()->state() == TRSButton::bsDown;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (Button()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            Button()->Press();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

class TStatusLEDAccessible : public QAccessibleWidget {
public:
    explicit TStatusLEDAccessible(TStatusLED *led) : QAccessibleWidget(led, QAccessible::StaticText) {}

    TStatusLED *Led() const { return static_cast<TStatusLED *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString state = Led()->StateText();
            const QString name = ControlName(Led());
            return state.isEmpty() ? name : name.isEmpty() ? state : name + QLatin1Char(' ') + state;
        }
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface *ControlsAccessibleFactory(const QString &className, QObject *object)
{
    if (auto *button = AccessibleFor<TRSButton, TRSButtonAccessible>(className, object))
        return button;
    return AccessibleFor<TStatusLED, TStatusLEDAccessible>(className, object);
}

void InstallControlsAccessibility()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(ControlsAccessibleFactory);
}
