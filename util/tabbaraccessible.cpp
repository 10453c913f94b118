#include "util/tabbaraccessible.h"

#include "util/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace {

class TTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TTabAccessible(QTabBar *bar, int index) : FBar(bar), FIndex(index) {}

    bool isValid() const override { return FBar && FIndex < FBar->count(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return FBar ? QAccessible::queryAccessibleInterface(FBar.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return QString(FBar->tabText(FIndex)).remove(QLatin1Char('&'));
        if (t == QAccessible::Description)
            return FBar->tabToolTip(FIndex);
        return QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect r = FBar->tabRect(FIndex);
        return QRect(FBar->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const QAccessibleInterface *bar = parent();
        if (bar)
            s = bar->state();
        s.focusable = false;
        s.focused = FBar->hasFocus() && FBar->currentIndex() == FIndex;
        s.selectable = true;
        s.selected = FBar->currentIndex() == FIndex;
        s.disabled = s.disabled || !FBar->isTabEnabled(FIndex);
        s.invisible = s.invisible || !FBar->rect().intersects(FBar->tabRect(FIndex));
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid())
            FBar->setCurrentIndex(FIndex);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> FBar;
    int FIndex;
};

class TTabBarAccessible : public QAccessibleWidget {
public:
    explicit TTabBarAccessible(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TTabBarAccessible() override
    {
        for (QAccessible::Id id : std::as_const(FTabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar *Bar() const { return static_cast<QTabBar *>(object()); }

    int childCount() const override { return Bar()->count() + Buttons().size(); }

    QAccessibleInterface *child(int index) const override
    {
        const int tabs = Bar()->count();
        if (index < 0)
            return nullptr;
        if (index >= tabs) {
            const QList<QToolButton *> buttons = Buttons();
            return index - tabs < buttons.size()
                       ? QAccessible::queryAccessibleInterface(buttons.at(index - tabs))
                       : nullptr;
        }
        if (!FTabs.contains(index)) {
            auto *tab = new TTabAccessible(Bar(), index);
            FTabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        }
        return QAccessible::accessibleInterface(FTabs.value(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object())
            return Buttons().indexOf(qobject_cast<QToolButton *>(child->object())) < 0
                       ? -1
                       : Bar()->count() + Buttons().indexOf(qobject_cast<QToolButton *>(child->object()));
        for (auto it = FTabs.cbegin(); it != FTabs.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && accessibleWidgetName().isEmpty())
            return QString(Bar()->tabText(Bar()->currentIndex())).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

private:
    QString accessibleWidgetName() const { return Bar()->accessibleName(); }
    QList<QToolButton *> Buttons() const
    {
        return Bar()->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    }

    mutable QHash<int, QAccessible::Id> FTabs;
};

} // namespace

QAccessibleInterface *TabBarAccessibleFactory(const QString &className, QObject *object)
{
    return AccessibleFor<QTabBar, TTabBarAccessible>(className, object);
}

void InstallTabBarAccessibility()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(TabBarAccessibleFactory);
}
