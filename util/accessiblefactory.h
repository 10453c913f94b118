#pragma once
// The step of an accessible interface factory that every widget class of its
// own repeats: the interface for an object of that class, nullptr otherwise.

#include <QAccessible>
#include <QLatin1String>
#include <QString>

template <class Widget, class Interface>
QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String(Widget::staticMetaObject.className()))
        if (auto *widget = qobject_cast<Widget *>(object))
            return new Interface(widget);
    return nullptr;
}
