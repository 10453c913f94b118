#pragma once
// The outer bounds of a top-level window (frame included) as the settings
// file keeps them: applied at start, brought back onto a screen when they lie
// off every screen, fitted into the screen it opens on, and reported as the
// window's normal bounds even while it is full screen or maximised.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QRect>

class QWidget;
class QWindow;

class TWindowBounds : public QObject {
    Q_OBJECT
public:
    // The bounds keeper of the window, made on first use.
    static TWindowBounds *Of(QWidget *window);

    // The window's outer bounds now. Before the window is mapped its frame
    // is unknown and counts as none.
    QRect Frame() const;
    // Places the window at the outer bounds given; the frame is taken off
    // the size once the window manager has put it on. Bounds brought back
    // from off every screen, and the first bounds (`first`: none were kept),
    // are fitted into the screen; bounds kept partly off a screen stay so.
    void Apply(const QRect &frame, bool first = false);
    // The outer bounds to keep: those of the normal window, as they were
    // before it went full screen or was maximised. Where the platform does
    // not tell a window its position, the position that was applied.
    QRect Saved() const;

    // Whether the platform tells a window where it is (Wayland does not).
    static bool PositionIsKnown();
    // The bounds unchanged when the window's top edge and a usable part of
    // it lie on one of the screens; otherwise moved into the nearest screen's
    // available area.
    struct TScreenArea {
        QRect Geometry;
        QRect Available;
    };
    static QRect BroughtOnScreen(const QRect &frame, const QList<TScreenArea> &screens);
    // The bounds unchanged when the screens' usable areas cover them whole;
    // otherwise moved, and made smaller where they must, into the usable area
    // of the screen they are on (a first window on a small laptop screen).
    static QRect FittedOnScreen(const QRect &frame, const QList<TScreenArea> &screens);
    // Whether the window is maximised, or was when it went full screen.
    bool Maximized() const;
    // Maximises the window over its normal bounds once it is on the screen
    // (and again when it is made anew), for a window kept maximised.
    void ApplyMaximized();
    // The smallest width and height that must show for the window to be usable.
    static constexpr int UsablePart = 100;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TWindowBounds(QWidget *window);
    bool IsNormal() const;
    void Track();
    void Watch();
    void AskMaximized();
    void WindowManagerStateChanged();

    QWidget *FWindow;
    QPointer<QWindow> FWatched;
    QRect FNormal;          // last outer bounds of the normal, shown window
    QRect FPending;         // applied bounds whose frame is still to be taken off
    QRect FPendingWhenNormal; // the same, held while the window is maximised
    QPoint FAppliedPosition;
    bool FMaximizedBeforeFullScreen = false;
    bool FMaximizeWhenShown = false;
    // Maximised by the program and not yet by the window manager, which
    // may say "normal" meanwhile: asked once, or asked again.
    enum class TAsked { No, Once, Again };
    TAsked FMaximizeAsked = TAsked::No;
    // What the window manager last said of the native window of the moment.
    bool FWindowManagerMaximized = false;
};
