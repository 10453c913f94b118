#pragma once
// The engine reports its start-up parameters, its sandbox and the console of
// every page on standard error; a user starting ZAB from a terminal should see
// only what concerns them. Call before the engine starts.

#include <QString>

// Turns the engine's reports off: its Qt logging categories and the page
// consoles through logging rules that the user's own rules (QT_LOGGING_RULES)
// override, and its known start-up notices through a message filter. Our own
// warnings still print.
void QuietEngineDiagnostics();

// The engine switches that keep Chromium's own log quiet, to be put before
// the user's switches so that theirs win; empty unless QuietEngineDiagnostics
// was called.
QString QuietEngineSwitches();
