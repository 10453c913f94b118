#pragma once
// Screen readers and the pages: on Linux Qt WebEngine builds a page's
// accessibility tree only when QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY asks for
// it (Qt 6.4: when it is set at all; later versions: unless it is "0"). The
// program asks for it, before the engine starts, unless the user has set the
// variable; a user's "0" turns it off on every version.

#include <QByteArray>
#include <QString>

// Sets the variable when the user has not; returns the engine switch that a
// user's "0" needs (empty for none).
QString EnablePageAccessibility();

// The same decision without touching the environment: the value to set (empty
// for none) and the switch, for a variable that is unset or holds `value`.
struct TPageAccessibility {
    QByteArray SetVariable;
    QString Switch;
};
TPageAccessibility PageAccessibilityFor(bool isSet, const QByteArray &value);
