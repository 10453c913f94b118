#include "main/tunreadindicator.h"

#include "util/sections.h"

#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QWidget>

TUnreadIndicator::TUnreadIndicator(QWidget *window, const QIcon &icon)
    : QObject(window), FWindow(window), FIcon(icon)
{
    FMenu = new QMenu(window);
    FMenu->setObjectName(QStringLiteral("TrayMenu"));
    connect(FMenu->addAction(tr("表示")), &QAction::triggered, this,
            &TUnreadIndicator::ShowRequested);
    connect(FMenu->addAction(tr("設定")), &QAction::triggered, this,
            &TUnreadIndicator::SettingsRequested);
    FMenu->addSeparator();
    connect(FMenu->addAction(tr("終了")), &QAction::triggered, this,
            &TUnreadIndicator::QuitRequested);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    FTray = new QSystemTrayIcon(FIcon, this);
    FTray->setContextMenu(FMenu);
    connect(FTray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            emit ShowRequested();
    });
    Update();
    FTray->show();
}

TUnreadIndicator::~TUnreadIndicator()
{
    // The dock keeps a count until told otherwise.
    if (!FPublished.IsEmpty())
        FLauncher.Publish(TUnreadCount());
}

void TUnreadIndicator::SetBadge(QObject *tab, const QString &tabName, const QString &badge,
                                bool fromNav)
{
    if (!FBadges.contains(tab))
        connect(tab, &QObject::destroyed, this, [this, tab] {
            FBadges.remove(tab);
            Update();
        });
    const TSection *section = TSections::ByName(tabName);
    FBadges.insert(tab, {section ? section->Badge : TBadgeKind::None, TUnreadCount::OfBadge(badge), fromNav});
    Update();
}

TUnreadCount TUnreadIndicator::CountOf(TBadgeKind kind) const
{
    TUnreadCount sum;
    for (const Badge &badge : FBadges)
        if (badge.Kind == kind)
            sum = sum + badge.Count;
    return sum;
}

// X puts one count in front of every page's title, the notifications' one:
// badges read from titles are that one number, however many tabs show it, and
// it is already in the total once the navigation gave the notifications'.
TUnreadCount TUnreadIndicator::Total() const
{
    TUnreadCount sum;
    TUnreadCount title;
    bool notifyFromNav = false;
    for (const Badge &badge : FBadges) {
        if (badge.FromNav) {
            sum = sum + badge.Count;
            notifyFromNav = notifyFromNav || badge.Kind == TBadgeKind::Notifications;
        } else if (badge.Count.Count > title.Count
                   || (badge.Count.Count == title.Count && badge.Count.More)) {
            title = badge.Count;
        }
    }
    return notifyFromNav ? sum : sum + title;
}

QString TUnreadIndicator::ToolTip() const
{
    auto text = [](const TUnreadCount &count) {
        return count.IsEmpty() ? QStringLiteral("0") : count.Text();
    };
    return QStringLiteral("%1 %2 / %3 %4")
        .arg(TSections::At(TSectionId::Notifications).Caption(), text(CountOf(TBadgeKind::Notifications)),
             TSections::At(TSectionId::Chat).Caption(), text(CountOf(TBadgeKind::Chat)));
}

QString TUnreadIndicator::TitleWithCount(const QString &title, const TUnreadCount &count)
{
    if (count.IsEmpty())
        return title;
    const QString prefix = QStringLiteral("(%1)").arg(count.Text());
    return title.startsWith(QLatin1Char(' ')) ? prefix + title : prefix + QLatin1Char(' ') + title;
}

QIcon TUnreadIndicator::BadgeIcon(const QIcon &icon, const QString &text)
{
    if (text.isEmpty())
        return icon;
    constexpr int size = 64;
    QPixmap pixmap = icon.pixmap(size, size);
    if (pixmap.isNull() || pixmap.width() != size) {
        QPixmap base(size, size);
        base.fill(Qt::transparent);
        QPainter painter(&base);
        if (!pixmap.isNull())
            painter.drawPixmap(base.rect(), pixmap);
        painter.end();
        pixmap = base;
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(text.size() > 2 ? 20 : 26);
    painter.setFont(font);
    const int width = qMax(34, painter.fontMetrics().horizontalAdvance(text) + 12);
    const QRect disc(size - width, size - 34, width, 34);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(0xE0, 0x24, 0x24));
    painter.drawRoundedRect(disc, 17, 17);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, text);
    painter.end();
    return QIcon(pixmap);
}

void TUnreadIndicator::Update()
{
    const TUnreadCount total = Total();
    if (FWindow) {
        QString title = FWindow->windowTitle();
        if (!FTitlePrefix.isEmpty() && title.startsWith(FTitlePrefix))
            title.remove(0, FTitlePrefix.size());
        const QString shown = TitleWithCount(title, total);
        FTitlePrefix = shown.left(shown.size() - title.size());
        if (shown != FWindow->windowTitle())
            FWindow->setWindowTitle(shown);
    }
    if (FTray) {
        FTray->setIcon(BadgeIcon(FIcon, total.Text()));
        FTray->setToolTip(ToolTip());
    }
    if (total.Count != FPublished.Count || total.More != FPublished.More) {
        FPublished = total;
        FLauncher.Publish(total);
    }
}
