#pragma once
// The engine reports its start-up parameters, its sandbox and the console of
// every page on standard error; a user starting ZAB from a terminal should see
// only what concerns them. Call before the engine starts.

#include <QString>

// Quiet (the default): turns the engine's reports off, its Qt logging
// categories and the page consoles through logging rules that the user's own
// rules (QT_LOGGING_RULES) override, and its known start-up notices through a
// message filter; our own warnings still print. Verbose: turns on the engine's
// start-up report, which newer engines give at the debug level only.
void SetEngineDiagnostics(bool verbose);

// The engine switches that keep Chromium's own log quiet, to be put before
// the user's switches so that theirs win; empty unless diagnostics are quiet.
QString QuietEngineSwitches();
