#include "util/windowbounds.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QWindowStateChangeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <limits>

TWindowBounds *TWindowBounds::Of(QWidget *window)
{
    if (auto *found = window->findChild<TWindowBounds *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new TWindowBounds(window);
}

TWindowBounds::TWindowBounds(QWidget *window) : QObject(window), FWindow(window)
{
    window->installEventFilter(this);
}

QRect TWindowBounds::Frame() const
{
    return FWindow->frameGeometry();
}

bool TWindowBounds::PositionIsKnown()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TWindowBounds::Apply(const QRect &frame, bool first)
{
    QRect target = frame;
    if (PositionIsKnown()) {
        QList<TScreenArea> screens;
        for (const QScreen *screen : QGuiApplication::screens())
            screens.append({screen->geometry(), screen->availableGeometry()});
        target = BroughtOnScreen(frame, screens);
        if (first || target != frame)
            target = FittedOnScreen(target, screens);
        FWindow->move(target.topLeft());
    }
    FAppliedPosition = target.topLeft();
    const QSize frameExtra = Frame().size() - FWindow->size();
    FWindow->resize(target.size() - frameExtra);
    // Not framed yet (not shown, or no window manager yet): once it is, the
    // frame comes off the size.
    FPending = FWindow->isVisible() && !frameExtra.isNull() ? QRect() : target;
}

QRect TWindowBounds::Saved() const
{
    QRect bounds = IsNormal() || !FNormal.isValid() ? Frame() : FNormal;
    if (!PositionIsKnown())
        bounds.moveTopLeft(FAppliedPosition);
    return bounds;
}

bool TWindowBounds::IsNormal() const
{
    return FMaximizeAsked == TAsked::No
           && !(FWindow->windowState()
                & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized));
}

bool TWindowBounds::eventFilter(QObject *watched, QEvent *event)
{
    // A window manager that comes after the window was shown frames it with
    // no move or resize of the window: the window is mapped anew, and shown.
    if (watched == FWatched && event->type() == QEvent::Expose)
        Track();
    // Seen on the native window before the widget hears of it, and only
    // here when the window manager's word does not change the widget's state.
    if (watched == FWatched && event->type() == QEvent::WindowStateChange && event->spontaneous())
        WindowManagerStateChanged();
    if (watched == FWindow) {
        switch (event->type()) {
        case QEvent::Show:
            Watch();
            if (FMaximizeWhenShown)
                // After the show, so that the window manager has mapped it.
                QTimer::singleShot(0, this, [this] {
                    if (FMaximizeWhenShown && FWindow->isVisible()) {
                        FMaximizeWhenShown = false;
                        AskMaximized();
                    }
                });
            Track();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Track();
            break;
        case QEvent::WinIdChange:
            Watch();
            FWindowManagerMaximized = false;
            // The window made anew comes up unmaximised (the window manager
            // says so a moment later, or has not yet): maximised again.
            if (FWindow->windowState() & Qt::WindowMaximized)
                QTimer::singleShot(0, this, [this] {
                    if (QWindow *handle = FWindow->windowHandle(); handle && FWindow->isVisible())
                        handle->setWindowStates(handle->windowStates() | Qt::WindowMaximized);
                    AskMaximized();
                });
            // Made anew (the first web view does that to its window): the new
            // window is put where the old one's inside was, which a window
            // manager takes for where its frame goes. Back to the old bounds.
            if (FNormal.isValid() && IsNormal())
                FPending = FNormal;
            break;
        case QEvent::WindowStateChange:
            // The program itself changed its mind (full screen, normal).
            if (!event->spontaneous() && !(FWindow->windowState() & Qt::WindowMaximized))
                FMaximizeAsked = TAsked::No;
            // The window manager places a full-screen or maximised window
            // itself; bounds still pending would fight it. They are the
            // normal bounds, framed once the window is normal again.
            if (!IsNormal() && FPending.isValid()) {
                FNormal = FPending;
                FPendingWhenNormal = FPending;
                FPending = QRect();
            } else if (IsNormal() && FPendingWhenNormal.isValid()) {
                FPending = FPendingWhenNormal;
                FPendingWhenNormal = QRect();
            }
            if (FWindow->windowState() & Qt::WindowFullScreen) {
                const auto old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
                if (!(old & Qt::WindowFullScreen))
                    FMaximizedBeforeFullScreen = (old & Qt::WindowMaximized) || FMaximizeAsked != TAsked::No;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The native window of the moment (the window is made anew at times).
void TWindowBounds::Watch()
{
    if (QWindow *handle = FWindow->windowHandle(); handle && handle != FWatched) {
        handle->installEventFilter(this);
        FWatched = handle;
    }
}

void TWindowBounds::ApplyMaximized()
{
    if (FWindow->isVisible())
        AskMaximized();
    else
        FMaximizeWhenShown = true;
}

void TWindowBounds::AskMaximized()
{
    FWindow->setWindowState(FWindow->windowState() | Qt::WindowMaximized);
    // Already said (a window made anew that the window manager maximised at
    // once): no word is to come.
    FMaximizeAsked = FWindowManagerMaximized ? TAsked::No : TAsked::Once;
}

// Asked before the window manager has taken the window, the request is lost,
// or its answer comes after the window manager first says the window is
// normal, and after it has resized and framed the window as a maximised one.
// Till it says "maximised" the window's bounds are not its normal bounds.
void TWindowBounds::WindowManagerStateChanged()
{
    const Qt::WindowStates state = FWatched->windowStates();
    FWindowManagerMaximized = state & Qt::WindowMaximized;
    if (FWindowManagerMaximized || FMaximizeAsked == TAsked::No) {
        FMaximizeAsked = TAsked::No;
        return;
    }
    if (state & (Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    if (FMaximizeAsked == TAsked::Again) {
        // Said no to twice: the window manager keeps the window normal.
        FMaximizeAsked = TAsked::No;
        return;
    }
    FMaximizeAsked = TAsked::Again;
    QTimer::singleShot(0, this, [this] {
        if (FMaximizeAsked == TAsked::Again && FWindow->isVisible())
            FWindow->setWindowState(FWindow->windowState() | Qt::WindowMaximized);
    });
}

bool TWindowBounds::Maximized() const
{
    const Qt::WindowStates state = FWindow->windowState();
    if (state & Qt::WindowFullScreen)
        return FMaximizedBeforeFullScreen;
    return FMaximizeWhenShown || FMaximizeAsked != TAsked::No || (state & Qt::WindowMaximized);
}

void TWindowBounds::Track()
{
    if (!FWindow->isVisible() || !IsNormal() || !FWindow->windowHandle())
        return;
    // Asked of the window itself: that also refreshes the platform's own
    // record of the frame, which a resize needs to keep the frame's corner
    // where it is.
    const QMargins frame = FWindow->windowHandle()->frameMargins();
    const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (FPending.isValid() && !frameExtra.isNull()) {
        // The window manager has framed the window: the outer size applied
        // includes the frame, so the window itself is that much smaller.
        const QRect target = FPending;
        FPending = QRect();
        FWindow->resize(target.size() - frameExtra);
        if (PositionIsKnown() && Frame().topLeft() != target.topLeft())
            FWindow->move(target.topLeft());
    }
    FNormal = Frame();
}

QRect TWindowBounds::BroughtOnScreen(const QRect &frame, const QList<TScreenArea> &screens)
{
    if (screens.isEmpty())
        return frame;
    const int wantWidth = std::min(frame.width(), UsablePart);
    const int wantHeight = std::min(frame.height(), UsablePart);
    for (const TScreenArea &screen : screens) {
        const QRect shown = frame & screen.Geometry;
        if (frame.top() >= screen.Geometry.top() && frame.top() <= screen.Geometry.bottom()
            && shown.width() >= wantWidth && shown.height() >= wantHeight)
            return frame;
    }
    // The nearest screen: the one the window's centre is closest to.
    const QPoint centre = frame.center();
    const TScreenArea *nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const TScreenArea &screen : screens) {
        const QRect &area = screen.Geometry;
        const qint64 dx = centre.x() < area.left() ? area.left() - centre.x()
                          : centre.x() > area.right() ? centre.x() - area.right() : 0;
        const qint64 dy = centre.y() < area.top() ? area.top() - centre.y()
                          : centre.y() > area.bottom() ? centre.y() - area.bottom() : 0;
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = &screen;
        }
    }
    const QRect area = nearest->Available.isValid() ? nearest->Available : nearest->Geometry;
    QRect moved = frame;
    // Inside the area where it fits; a window larger than the area keeps its
    // top-left corner (and so its title bar) inside.
    moved.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    moved.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    return moved;
}

QRect TWindowBounds::FittedOnScreen(const QRect &frame, const QList<TScreenArea> &screens)
{
    QRegion usable;
    for (const TScreenArea &screen : screens)
        usable += screen.Available.isValid() ? screen.Available : screen.Geometry;
    if (screens.isEmpty() || (QRegion(frame) - usable).isEmpty())
        return frame;
    // The screen of the top-left corner, else of the most of the window.
    const TScreenArea *home = nullptr;
    qint64 most = -1;
    for (const TScreenArea &screen : screens) {
        if (screen.Geometry.contains(frame.topLeft())) {
            home = &screen;
            break;
        }
        const QRect shared = frame & screen.Geometry;
        const qint64 size = qint64(shared.width()) * shared.height();
        if (size > most) {
            most = size;
            home = &screen;
        }
    }
    const QRect area = home->Available.isValid() ? home->Available : home->Geometry;
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    fitted.moveLeft(std::max(area.left(), std::min(fitted.left(), area.right() + 1 - fitted.width())));
    fitted.moveTop(std::max(area.top(), std::min(fitted.top(), area.bottom() + 1 - fitted.height())));
    return fitted;
}
