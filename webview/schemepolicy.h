#pragma once
// Where an address that a page navigates to may go, decided by its scheme
// alone: loaded in the engine, kept out altogether, or handed to another
// program of the system, which only the user may allow.

#include <QString>

class QUrl;

enum class TSchemeAction {
    Load,      // the engine loads it where the page asked
    Refuse,    // neither loaded nor handed to the system
    AskSystem, // belongs to another program: handed over only after a yes
};

struct TNavigationFacts {
    bool MainFrame = true;
    // Started by the program itself (its own load, a reload, the history),
    // not by the page.
    bool ByProgram = false;
    // The profile has a handler of the program's own for the scheme.
    bool ServedHere = false;
};

TSchemeAction SchemeAction(const QUrl &url, const TNavigationFacts &facts);

// http and https: the only addresses that open as pages of their own.
bool IsWebAddress(const QUrl &url);

// What kind of program the system would start for the address, as the
// question to the user names it.
QString SchemeProgramKind(const QUrl &url);
