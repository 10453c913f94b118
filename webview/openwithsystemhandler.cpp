#include "webview/openwithsystemhandler.h"

#include "webview/schemepolicy.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenWithSystemHandler(const QString &url)
{
    const QUrl target(url, QUrl::StrictMode);
    if (SchemeAction(target, TNavigationFacts{}) != TSchemeAction::AskSystem)
        return false;
    return QDesktopServices::openUrl(target);
}
