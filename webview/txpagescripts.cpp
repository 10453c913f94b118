#include "webview/txpagescripts.h"

#include "util/xaddress.h"
#include "webview/documentscript.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>

namespace {
// Matched by the engine before a script runs in a document; "*." takes
// x.com itself as well as its subdomains.
const QString XOnlyHeader = QStringLiteral("// ==UserScript==\n"
                                           "// @match https://*.x.com/*\n"
                                           "// ==/UserScript==\n");
}

TXPageScripts::TXPageScripts(QWebEnginePage *page) : QObject(page), FPage(page) {}

QWebEngineScript TXPageScripts::XOnly(const QString &name, const QString &source)
{
    QWebEngineScript script = DocumentCreationScript(name, XOnlyHeader + source);
    script.setRunsOnSubFrames(false);
    return script;
}

void TXPageScripts::Add(const QString &name, const QString &source)
{
    AddAll({XOnly(name, source)});
}

void TXPageScripts::AddAll(const QList<QWebEngineScript> &scripts)
{
    FScripts += scripts;
    if (FInstalled)
        FPage->scripts().insert(scripts);
}

void TXPageScripts::MainFrameHeadingTo(const QUrl &url)
{
    Install(IsXAddress(url));
}

void TXPageScripts::Install(bool on)
{
    if (on == FInstalled)
        return;
    FInstalled = on;
    for (const QWebEngineScript &script : std::as_const(FScripts)) {
        if (on)
            FPage->scripts().insert(script);
        else
            FPage->scripts().remove(script);
    }
}
