#include "webview/twvpage.h"

#include "webview/schemepolicy.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

TWVPage::TWVPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent)
{
    // The engine asks acceptNavigationRequest before it hands an unknown
    // scheme to the system, and only when the user started the navigation;
    // a page's script alone never gets that far.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
}

bool TWVPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    TNavigationFacts facts;
    facts.MainFrame = isMainFrame;
    facts.ByProgram = type == NavigationTypeTyped || type == NavigationTypeReload
                      || type == NavigationTypeBackForward;
    facts.ServedHere = profile()->urlSchemeHandler(url.scheme().toLatin1()) != nullptr;
    switch (SchemeAction(url, facts)) {
    case TSchemeAction::Load:
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    case TSchemeAction::AskSystem:
        // Refused here: the engine would hand the address over itself.
        QMetaObject::invokeMethod(
            this, [this, url] { emit ExternalSchemeRequested(url); }, Qt::QueuedConnection);
        return false;
    case TSchemeAction::Refuse:
        break;
    }
    return false;
}
