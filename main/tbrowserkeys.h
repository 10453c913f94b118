#pragma once
// The keys every browser shares (reload, close the tab, zoom, back and
// forward, the next tab, find, full screen) and the program's own (settings,
// the tab menu, the list of keys), for one window. They are caught before the
// focused widget sees them, so they work with the focus inside a page, whose
// engine widget takes every key for itself. Plain keys and the plain function
// keys of the bar are left alone: the page and the function-key bar have them.
// The context-menu keys (Shift+F10, Menu) inside a page are the page's.

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

class TBrowserKeys : public QObject {
    Q_OBJECT
public:
    enum Command {
        None,
        Reload,
        CloseTab,
        ZoomIn,
        ZoomOut,
        ZoomReset,
        Back,
        Forward,
        NextTab,
        PreviousTab,
        Find,
        ReloadIgnoringCache,
        FullScreen,
        Settings,
        TabMenu,
        KeyList,
        ContextMenu,
    };
    using Handler = std::function<void(Command)>;

    // Watches the key presses of every widget in window (installed on the
    // application); handler runs the command.
    TBrowserKeys(QWidget *window, Handler handler);
    ~TBrowserKeys() override;

    // The command of a key with its modifiers, None for every other key.
    static Command CommandOf(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FWindow;
    Handler FHandler;
};
