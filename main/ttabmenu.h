#pragma once
// The tab strip's menu for one tab: opened over the tab the user
// right-clicks (which becomes the tab shown) or, from the keyboard, below
// the tab shown. Its items run the commands the window hands in.

#include <QObject>

#include <functional>

class QMenu;
class QPoint;
class QTabWidget;
class QWidget;

class TTabMenu : public QObject {
    Q_OBJECT
public:
    struct TCommands {
        std::function<void()> Reload;
        std::function<void()> CopyURL;
        std::function<void()> OpenWithOSBrowser;
        std::function<void()> OpenWithOSBrowserAndClose;
        std::function<void()> Close;
    };
    // activate shows the tab of an index without the tab widget's change
    // event counting as the user's.
    TTabMenu(QWidget *window, QTabWidget *pages, std::function<void(int)> activate,
             const TCommands &commands);

    // At a point of the tab bar: over a tab, that tab's menu; elsewhere nothing.
    void PopupAt(const QPoint &mousePos);
    // Below the tab shown, its first item chosen; nothing while the strip is hidden.
    void OpenBelowActiveTab();

private:
    QTabWidget *FPages;
    std::function<void(int)> FActivate;
    QMenu *FMenu;
};
