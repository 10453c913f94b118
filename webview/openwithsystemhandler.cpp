#include "webview/openwithsystemhandler.h"

#include "webview/schemepolicy.h"

#include "util/systemopener.h"

#include <QUrl>

TSystemOpener *OpenWithSystemHandler(const QString &url)
{
    const QUrl target(url, QUrl::StrictMode);
    if (SchemeAction(target, TNavigationFacts{}) != TSchemeAction::AskSystem)
        return nullptr;
    return TSystemOpener::Open(target);
}
