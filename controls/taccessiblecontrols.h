#pragma once
// What a screen reader learns of the program's own painted controls: a round
// button is a button named by its hint that can be pressed; the status LED is
// a label that says whether it is lit.

class QString;
class QObject;
class QAccessibleInterface;

// Installed once, by the first control made.
void InstallControlsAccessibility();

// The interface for a TRSButton or TStatusLED, nullptr for anything else.
QAccessibleInterface *ControlsAccessibleFactory(const QString &className, QObject *object);
