#pragma once

#include <QString>
#include <QVariant>

// What became of a script run in a page. The engine hands back only the
// script's value, the same (nothing) for a script that threw, one that could
// not be parsed and one whose value is undefined; the script is therefore run
// inside a guard that turns an exception into a marked value and leaves a
// mark that it ran, which a second, tiny script reads when the value is nothing.
enum class TScriptOutcome {
    Succeeded = 0, // error code 0: the result is the script's value
    Threw = 1,     // the result is the exception's text
    NotRun = 2,    // not parsed, or the page went away before it ran
};

struct TScriptResult {
    TScriptOutcome Outcome = TScriptOutcome::Succeeded;
    QVariant Value; // the value, or the exception's text
};

// The script as it goes to the engine; `serial` tells this run from others.
QString GuardedScript(const QString &script, int serial);
// The script that asks whether the run `serial` took place (true or not).
QString RanScript(int serial);
// The engine's answer to GuardedScript. `Value` invalid means "ask RanScript".
TScriptResult ReadGuardedResult(const QVariant &value);
