#include "main/tfullscreen.h"

#include "controls/tfkeybutton.h"
#include "controls/tfunckey.h"
#include "main/activetab.h"
#include "main/tfullscreennotice.h"
#include "webview/twvbrowser.h"

#include <QTabBar>
#include <QTabWidget>
#include <QWebEnginePage>

TFullScreen::TFullScreen(QWidget *window, QTabWidget *pages, QWidget *topBar, TFuncKey *funcKey)
    : QObject(window), FWindow(window), FPages(pages), FTopBar(topBar), FFuncKey(funcKey),
      FNotice(new TFullScreenNotice(pages))
{
}

void TFullScreen::Apply()
{
    const bool wanted = FIsFullScreen || FPageFullScreen;
    if (wanted && !FWindow->isFullScreen()) {
        FWasMaximized = FWindow->isMaximized();
        FWindow->showFullScreen();
    } else if (!wanted && FWindow->isFullScreen()) {
        // Back to the state it left, so a maximised window stays maximised
        // (and is kept so in the settings).
        if (FWasMaximized)
            FWindow->showMaximized();
        else
            FWindow->showNormal();
    }
}

void TFullScreen::Toggle()
{
    // No quitting by F10 while the window covers the screen.
    FFuncKey->Items(9)->setEnabled(FIsFullScreen);
    FIsFullScreen = !FIsFullScreen;
    Apply();
}

void TFullScreen::FollowPage()
{
    TWVBrowser *browser = ActiveBrowserOf(FPages);
    SetPage(browser && browser->ContainsFullScreenElement());
}

void TFullScreen::SetPage(bool on)
{
    if (on && !FPageFullScreen)
        FNotice->Show();
    else if (!on)
        FNotice->hide();
    FPageFullScreen = on;
    FPages->tabBar()->setVisible(!on);
    FTopBar->setVisible(!on);
    FFuncKey->setVisible(!on);
    Apply();
}

void TFullScreen::EndPage()
{
    if (!FPageFullScreen)
        return;
    TWVBrowser *browser = ActiveBrowserOf(FPages);
    if (browser && browser->ContainsFullScreenElement() && browser->Page())
        browser->Page()->triggerAction(QWebEnginePage::ExitFullScreen);
    SetPage(false);
}
