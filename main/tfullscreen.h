#pragma once
// The window's two full-screen modes: its own, which the user switches (the
// button, F11), and a page's (a video), which follows the active page. Either
// keeps the window full screen; its border and normal state come back only
// when both have ended. In a page's full screen the bars and the tab strip
// make room for the page, and a note says how to get out.

#include <QObject>

class QTabWidget;
class QWidget;
class TFullScreenNotice;
class TFuncKey;

class TFullScreen : public QObject {
    Q_OBJECT
public:
    // pages: the tab widget whose active tab's page may take the screen;
    // topBar and funcKey: the bars that it hides.
    TFullScreen(QWidget *window, QTabWidget *pages, QWidget *topBar, TFuncKey *funcKey);

    // Switches the window's own mode.
    void Toggle();
    // Follows the active page's full-screen element, whichever tab told.
    void FollowPage();
    // Leaves the page's full screen (before another tab comes up: without
    // bars there would be no way back but F10).
    void EndPage();
    // The page's full screen as the page says it: on or off.
    void SetPage(bool on);

    bool IsFullScreen() const { return FIsFullScreen; }
    bool PageFullScreen() const { return FPageFullScreen; }
    TFullScreenNotice *Notice() const { return FNotice; }

private:
    void Apply();

    QWidget *FWindow;
    QTabWidget *FPages;
    QWidget *FTopBar;
    TFuncKey *FFuncKey;
    TFullScreenNotice *FNotice;
    bool FIsFullScreen = false; // the window's own full-screen mode
    bool FPageFullScreen = false; // a page element is shown full screen
    bool FWasMaximized = false; // the window's state before full screen
};
