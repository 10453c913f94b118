#pragma once
// A tab bar as a screen reader should hear it: a list of page tabs, each
// named by its text, the current one marked selected, each pressable. (Qt's
// own interface leaves the selected state out.)

class QAccessibleInterface;
class QObject;
class QString;

// Installed once; every QTabBar made from then on is seen this way.
void InstallTabBarAccessibility();

QAccessibleInterface *TabBarAccessibleFactory(const QString &className, QObject *object);
