#pragma once
// The unread counts of the notification and chat tabs outside the window:
// their sum in front of the window title ("(4) ＺＡＢ  ver 0.43"), a tray icon
// with the sum drawn on the program's icon, a tooltip naming both counts and
// a menu, and the sum on the launcher of docks that show one.

#include "util/launcherentry.h"
#include "util/sections.h"
#include "util/unreadcount.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>

class QMenu;
class QSystemTrayIcon;
class QWidget;

class TUnreadIndicator : public QObject {
    Q_OBJECT
public:
    // The tray icon is made only where the desktop has a tray.
    TUnreadIndicator(QWidget *window, const QIcon &icon);
    ~TUnreadIndicator() override;

    // The badge a tab shows now ("(3)", or empty for none), from X's
    // navigation or from its page title. A tab that goes away takes its badge
    // with it.
    void SetBadge(QObject *tab, const QString &tabName, const QString &badge, bool fromNav);

    TUnreadCount Total() const;
    // "通知 3 / チャット 1".
    QString ToolTip() const;
    // The program's icon with the count on it; the bare icon when there is none.
    static QIcon BadgeIcon(const QIcon &icon, const QString &text);
    // The title with the count in front, from a title without it.
    static QString TitleWithCount(const QString &title, const TUnreadCount &count);

    QSystemTrayIcon *TrayIcon() const { return FTray; }
    QMenu *TrayMenu() const { return FMenu; }

signals:
    void ShowRequested();
    void SettingsRequested();
    void QuitRequested();

private:
    struct Badge {
        TBadgeKind Kind;
        TUnreadCount Count;
        bool FromNav = false;
    };
    TUnreadCount CountOf(TBadgeKind kind) const;
    void Update();

    QPointer<QWidget> FWindow;
    QIcon FIcon;
    QHash<QObject *, Badge> FBadges;
    QString FTitlePrefix; // what Update put in front of the title
    QSystemTrayIcon *FTray = nullptr;
    QMenu *FMenu = nullptr;
    TLauncherEntry FLauncher;
    TUnreadCount FPublished;
};
