#pragma once
// What the keys that browsers share do in the main window (TBrowserKeys
// catches them): the page's history, a reload past the cache, the next or
// previous tab, find in page, the list of keys and the focused control's
// menu here; the window's own commands (reload, close, zoom, full screen,
// settings, the tab menu) through the actions the window gives.

#include "main/tbrowserkeys.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <initializer_list>
#include <utility>

class QTabWidget;
class QWidget;
class TFindBar;
class TFuncKey;

class TKeyCommands : public QObject {
    Q_OBJECT
public:
    using Action = std::pair<TBrowserKeys::Command, std::function<void()>>;

    TKeyCommands(QWidget *window, QTabWidget *pages, TFuncKey *funcKey, TFindBar *findBar,
                 std::initializer_list<Action> windowActions);

    void Run(TBrowserKeys::Command command);

private:
    void FindInPage();
    void ShowKeyList();
    void SelectNeighbourTab(int delta);
    // The menu of the control that has the keyboard focus (Shift+F10, Menu).
    void OpenFocusContextMenu();

    QWidget *FWindow;
    QTabWidget *FPages;
    TFuncKey *FFuncKey;
    TFindBar *FFindBar;
    QHash<int, std::function<void()>> FWindowActions;
};
