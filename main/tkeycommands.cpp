#include "main/tkeycommands.h"

#include "controls/tfunckey.h"
#include "main/activetab.h"
#include "main/tfindbar.h"
#include "main/tkeylistdialog.h"
#include "webview/twvbrowser.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTabBar>
#include <QTabWidget>

TKeyCommands::TKeyCommands(QWidget *window, QTabWidget *pages, TFuncKey *funcKey,
                           TFindBar *findBar, std::initializer_list<Action> windowActions)
    : QObject(window), FWindow(window), FPages(pages), FFuncKey(funcKey), FFindBar(findBar)
{
    for (const Action &action : windowActions)
        FWindowActions.insert(action.first, action.second);
    // Goes with this object, never after it.
    auto *keys = new TBrowserKeys(window, [this](TBrowserKeys::Command command) { Run(command); });
    keys->setParent(this);
}

void TKeyCommands::Run(TBrowserKeys::Command command)
{
    if (const auto action = FWindowActions.constFind(command); action != FWindowActions.cend()) {
        (*action)();
        return;
    }
    TWVBrowser *browser = ActiveBrowserOf(FPages);
    switch (command) {
    case TBrowserKeys::Back:
        if (browser && browser->CanGoBack())
            browser->GoBack();
        break;
    case TBrowserKeys::Forward:
        if (browser && browser->CanGoForward())
            browser->GoForward();
        break;
    case TBrowserKeys::ReloadIgnoringCache:
        if (browser)
            browser->RefreshIgnoringCache();
        break;
    case TBrowserKeys::NextTab:
        SelectNeighbourTab(1);
        break;
    case TBrowserKeys::PreviousTab:
        SelectNeighbourTab(-1);
        break;
    case TBrowserKeys::Find:
        FindInPage();
        break;
    case TBrowserKeys::KeyList:
        ShowKeyList();
        break;
    case TBrowserKeys::ContextMenu:
        OpenFocusContextMenu();
        break;
    default:
        break;
    }
}

void TKeyCommands::OpenFocusContextMenu()
{
    // The page opens its own; here the menus of the window's own controls.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != FWindow || focus == FPages->tabBar()) {
        Run(TBrowserKeys::TabMenu);
        return;
    }
    const QPoint at = focus->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &event);
}

void TKeyCommands::ShowKeyList()
{
    const QStringList captions = FFuncKey->CapListText().mid(0, FFuncKey->KeyCount());
    auto *dialog = new TKeyListDialog(TKeyListDialog::AllKeys(captions), FWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TKeyCommands::FindInPage()
{
    TWVBrowser *browser = ActiveBrowserOf(FPages);
    if (browser && browser->Page())
        FFindBar->Open(browser->Page());
}

void TKeyCommands::SelectNeighbourTab(int delta)
{
    const int count = FPages->count();
    if (count < 2)
        return;
    // As a click on the tab: the change event runs.
    FPages->setCurrentIndex((FPages->currentIndex() + delta + count) % count);
}
