#pragma once
// What this build is: ZAB's own version and those of the Qt and the Chromium
// it runs on, as --version prints them and the settings dialog shows them.

#include <QStringList>

// "ZAB 0.43", "Qt 6.4.2", "Chromium 102.0.5005.177": the libraries' versions
// are those loaded now, not those built against.
QStringList VersionLines();
