#pragma once
// Where ZAB keeps its settings file and its browser data folder.

#include <QString>

struct TZabDataLocation {
    QString ConfigDir;     // folder of the settings file
    QString DataDir;       // folder that holds ZABCache
    bool Portable = false; // both are the executable's own folder
};

// Beside the executable when its folder is writable and not part of a system
// installation (under /usr, which stays read-only even for root), so that a
// copied folder keeps working as a whole; otherwise the user's folders
// $XDG_CONFIG_HOME/ZAB and $XDG_DATA_HOME/ZAB (by default ~/.config/ZAB and
// ~/.local/share/ZAB), created private to the user when chosen.
TZabDataLocation ZabDataLocationFor(const QString &exeDir);

// The same for the running program, decided once, so that the settings are
// written back where they were read from.
const TZabDataLocation &ZabDataLocation();
