#include "webview/schemepolicy.h"

#include <QCoreApplication>
#include <QUrl>

namespace {
// Schemes of the engine and of the local machine: nothing a page asks for
// under them may leave the program or replace the page.
const char *const InsideSchemes[] = {
    "file", "javascript", "data", "blob", "view-source", "about", "chrome", "chrome-error",
    "chrome-untrusted", "chrome-extension", "chrome-search", "devtools", "qrc", "filesystem",
};

bool IsInsideScheme(const QString &scheme)
{
    for (const char *inside : InsideSchemes)
        if (scheme == QLatin1String(inside))
            return true;
    return false;
}
}

bool IsWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

TSchemeAction SchemeAction(const QUrl &url, const TNavigationFacts &facts)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || scheme.isEmpty())
        return TSchemeAction::Refuse;
    if (IsWebAddress(url) || facts.ServedHere)
        return TSchemeAction::Load;
    if (scheme == QLatin1String("about")) {
        // Empty frames and srcdoc frames are part of ordinary pages.
        const QString path = url.path();
        return path == QLatin1String("blank") || path == QLatin1String("srcdoc")
                   ? TSchemeAction::Load
                   : TSchemeAction::Refuse;
    }
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob")) {
        // Frames inside a page may hold such documents; the page itself is
        // replaced by one only by the program (its own pages and history).
        return !facts.MainFrame || facts.ByProgram ? TSchemeAction::Load : TSchemeAction::Refuse;
    }
    if (IsInsideScheme(scheme))
        return TSchemeAction::Refuse;
    // A frame inside a page never starts another program.
    return facts.MainFrame ? TSchemeAction::AskSystem : TSchemeAction::Refuse;
}

QString SchemeProgramKind(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return QCoreApplication::translate("SchemePolicy", "メール");
    if (scheme == QLatin1String("tel") || scheme == QLatin1String("callto"))
        return QCoreApplication::translate("SchemePolicy", "電話");
    return scheme;
}
