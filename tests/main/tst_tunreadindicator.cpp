// The unread counts outside the window: the title, the tray icon's picture,
// tooltip and menu, following the badges of the tabs.

#include "main/tunreadindicator.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

namespace {
const QString Title = QStringLiteral(" ＺＡＢ  ver 0.43");

QIcon PlainIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(QColor(0x20, 0x60, 0xC0));
    return QIcon(pixmap);
}
}

class TestTUnreadIndicator : public QObject {
    Q_OBJECT
private slots:
    void followsTheBadges()
    {
        // Unset in the environment under test: keep the real bus out of it.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zab-test-bus");
        QWidget window;
        window.setWindowTitle(Title);
        TUnreadIndicator indicator(&window, PlainIcon());
        auto *notify = new QObject;
        QObject chat;
        QCOMPARE(window.windowTitle(), Title);
        QCOMPARE(indicator.ToolTip(), QStringLiteral("通知 0 / チャット 0"));

        indicator.SetBadge(notify, QStringLiteral("通知"), QStringLiteral("(3)"), true);
        indicator.SetBadge(&chat, QStringLiteral("チャット"), QStringLiteral("(1)"), true);
        QCOMPARE(window.windowTitle(), QStringLiteral("(4) ＺＡＢ  ver 0.43"));
        QCOMPARE(indicator.ToolTip(), QStringLiteral("通知 3 / チャット 1"));

        // A new badge replaces the tab's old one; it is not added to it.
        indicator.SetBadge(notify, QStringLiteral("通知"), QStringLiteral("(20+)"), true);
        QCOMPARE(window.windowTitle(), QStringLiteral("(21+) ＺＡＢ  ver 0.43"));
        QCOMPARE(indicator.ToolTip(), QStringLiteral("通知 20+ / チャット 1"));

        // A title set by someone else meanwhile keeps the count in front.
        window.setWindowTitle(QStringLiteral("other"));
        indicator.SetBadge(&chat, QStringLiteral("チャット"), QString(), true);
        QCOMPARE(window.windowTitle(), QStringLiteral("(20+) other"));

        // A closed tab takes its count with it; nothing is left in the title.
        delete notify;
        QCOMPARE(window.windowTitle(), QStringLiteral("other"));
        QCOMPARE(indicator.Total().Text(), QString());
        if (QSystemTrayIcon *tray = indicator.TrayIcon())
            QCOMPARE(tray->toolTip(), indicator.ToolTip());
    }

    // X's title count (the notifications') may stand in several tabs' titles
    // and beside the navigation's count: the total holds it once.
    void totalCountsEachNumberOnce_data()
    {
        QTest::addColumn<QString>("notify");
        QTest::addColumn<bool>("notifyFromNav");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<bool>("chatFromNav");
        QTest::addColumn<QString>("total");
        QTest::newRow("both from the navigation") << "(3)" << true << "(1)" << true << "4";
        QTest::newRow("one title count in both tabs") << "(3)" << false << "(3)" << false << "3";
        QTest::newRow("navigation and a title") << "(3)" << true << "(3)" << false << "3";
        QTest::newRow("title for notifications, chat from the navigation")
            << "(3)" << false << "(1)" << true << "4";
        QTest::newRow("two titles at once: the larger") << "(2)" << false << "(5)" << false << "5";
        QTest::newRow("nothing") << "" << true << "" << false << "";
    }

    void totalCountsEachNumberOnce()
    {
        QFETCH(QString, notify);
        QFETCH(bool, notifyFromNav);
        QFETCH(QString, chat);
        QFETCH(bool, chatFromNav);
        QFETCH(QString, total);
        QWidget window;
        TUnreadIndicator indicator(&window, PlainIcon());
        QObject notifyTab, chatTab;
        indicator.SetBadge(&notifyTab, QStringLiteral("通知"), notify, notifyFromNav);
        indicator.SetBadge(&chatTab, QStringLiteral("チャット"), chat, chatFromNav);
        QCOMPARE(indicator.Total().Text(), total);
    }

    void badgeIcon()
    {
        const QIcon plain = PlainIcon();
        QCOMPARE(TUnreadIndicator::BadgeIcon(plain, QString()).cacheKey(), plain.cacheKey());

        const QImage shown = TUnreadIndicator::BadgeIcon(plain, QStringLiteral("4"))
                                 .pixmap(64, 64)
                                 .toImage();
        const QColor corner = shown.pixelColor(64 - 6, 64 - 17);
        QVERIFY2(corner.red() > 200 && corner.green() < 80, qPrintable(corner.name()));
        QCOMPARE(shown.pixelColor(8, 8), QColor(0x20, 0x60, 0xC0)); // the icon stays visible
    }

    void trayMenu()
    {
        QWidget window;
        TUnreadIndicator indicator(&window, PlainIcon());
        QMenu *menu = indicator.TrayMenu();
        QStringList texts;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        QCOMPARE(texts, (QStringList{"表示", "設定", "終了"}));

        QSignalSpy show(&indicator, &TUnreadIndicator::ShowRequested);
        QSignalSpy settings(&indicator, &TUnreadIndicator::SettingsRequested);
        QSignalSpy quit(&indicator, &TUnreadIndicator::QuitRequested);
        const QList<QAction *> actions = menu->actions();
        actions.first()->trigger();
        actions.last()->trigger();
        QCOMPARE(show.count(), 1);
        QCOMPARE(settings.count(), 0);
        QCOMPARE(quit.count(), 1);
        actions.at(1)->trigger();
        QCOMPARE(settings.count(), 1);
    }
};

QTEST_MAIN(TestTUnreadIndicator)
#include "tst_tunreadindicator.moc"
