#include "main/tbrowserkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWebEngineView>
#include <QWidget>

namespace {
bool InsidePage(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QWebEngineView *>(widget))
            return true;
    return false;
}
}

TBrowserKeys::TBrowserKeys(QWidget *window, Handler handler)
    : QObject(window), FWindow(window), FHandler(std::move(handler))
{
    qApp->installEventFilter(this);
}

TBrowserKeys::~TBrowserKeys()
{
    qApp->removeEventFilter(this);
}

TBrowserKeys::Command TBrowserKeys::CommandOf(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's keys count as the main ones.
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    const bool alt = mods == Qt::AltModifier;
    const bool shift = mods == Qt::ShiftModifier;
    const bool plain = mods == Qt::NoModifier;

    switch (key) {
    case Qt::Key_R:
        return ctrl ? Reload : ctrlShift ? ReloadIgnoringCache : None;
    case Qt::Key_F5:
        return ctrl || shift ? ReloadIgnoringCache : None;
    case Qt::Key_F11:
        return plain ? FullScreen : None;
    case Qt::Key_Comma:
        return ctrl ? Settings : None;
    case Qt::Key_T:
        return alt ? TabMenu : None;
    // Ctrl+? is Ctrl+Shift+/ on a US keyboard.
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return ctrl || ctrlShift ? KeyList : None;
    case Qt::Key_F10:
        return shift ? ContextMenu : None;
    case Qt::Key_Menu:
        return plain ? ContextMenu : None;
    case Qt::Key_W:
        return ctrl ? CloseTab : None;
    case Qt::Key_F:
        return ctrl ? Find : None;
    // Ctrl+plus is Ctrl+= on a US keyboard and Ctrl+Shift+; on a Japanese one.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ctrl || ctrlShift ? ZoomIn : None;
    case Qt::Key_Minus:
        return ctrl ? ZoomOut : None;
    case Qt::Key_0:
        return ctrl ? ZoomReset : None;
    case Qt::Key_Left:
        return alt ? Back : None;
    case Qt::Key_Right:
        return alt ? Forward : None;
    case Qt::Key_Tab:
        return ctrl ? NextTab : None;
    // Shift+Tab arrives as Backtab, with Shift still held.
    case Qt::Key_Backtab:
        return ctrl || ctrlShift ? PreviousTab : None;
    default:
        return None;
    }
}

bool TBrowserKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !watched->isWidgetType())
        return false;
    // A key travels through the window's QWindow too; the widget is where it
    // is seen once. Dialogs and menus of their own keep their keys.
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != FWindow)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const Command command = CommandOf(key->key(), key->modifiers());
    // The engine opens the page's own menu for these keys.
    if (command == None || (command == ContextMenu && InsidePage(widget)))
        return false;
    key->accept();
    // Claimed at the override, so no shortcut of a widget takes it; acted
    // upon at the press.
    if (type == QEvent::KeyPress && FHandler)
        FHandler(command);
    return true;
}
