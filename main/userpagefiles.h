#pragma once
// The user's own stylesheet and script, ZAB.css and ZAB.js beside the
// executable, as document-creation scripts for the pages of X: read anew for
// every tab, so a change shows in the tabs opened (or rebuilt) afterwards.

#include <QString>
#include <QStringList>

// The scripts for the files that exist and are not empty in the folder:
// the stylesheet's first, then the script's.
QStringList UserPageScripts(const QString &folder,
                            const QString &origin = QStringLiteral("https://x.com"));

// A script that puts the stylesheet into every document of the origin.
QString UserStyleScript(const QString &css, const QString &origin);

// A script that runs the user's script in every document of the origin.
QString UserScriptScript(const QString &js, const QString &origin);
