// Tab captions from page titles: the ad-hoc caption and the unread badge of
// the notification and chat tabs, with the LED it switches.

#include "controls/tintlist.h"
#include "main/tedgsheet.h"
#include "settings/zabopst.h"
#include "main/tsiteline.h"
#include "webview/twvwindowparent.h"
#include "main/tnavunreadreader.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

class TestTabCaption : public QObject {
    Q_OBJECT
    // The settings handed to the tabs, as no file gives them.
    TOption Options;
    TIntList ZoomStepList;
private slots:
    // Each step: a title (or "<viewed>" for the user looking at the tab, "nav:N"
    // for X's navigation showing the mark N, "<nav gone>" for a navigation
    // without that entry), the caption afterwards, and the LED afterwards ("-"
    // when it was not switched).
    void captionFollowsTitle_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("leds");

        QTest::newRow("badge at the start")
            << "通知" << QStringList{"(3) 通知 / X"} << QStringList{"通知 (3)"} << "1";
        QTest::newRow("no closing parenthesis")
            << "通知" << QStringList{"(3 通知 / X"} << QStringList{"通知"} << "0";
        QTest::newRow("count not at the start")
            << "通知" << QStringList{"通知 (3) / X"} << QStringList{"通知"} << "0";
        QTest::newRow("badge glued to the text")
            << "チャット" << QStringList{"(12)Messages"} << QStringList{"チャット (12)"} << "1";
        QTest::newRow("empty title changes nothing")
            << "通知" << QStringList{"(3) X", ""} << QStringList{"通知 (3)", "通知 (3)"} << "1-";
        QTest::newRow("notification keeps its badge until viewed")
            << "通知" << QStringList{"(3) X", "X", "<viewed>", "X"}
            << QStringList{"通知 (3)", "通知 (3)", "通知 (3)", "通知"} << "11-0";
        QTest::newRow("a new badge wins over the remembered one")
            << "通知" << QStringList{"(3) X", "<viewed>", "(5) X", "X"}
            << QStringList{"通知 (3)", "通知 (3)", "通知 (5)", "通知 (5)"} << "1-11";
        QTest::newRow("chat never falls back")
            << "チャット" << QStringList{"(2) X", "X"} << QStringList{"チャット (2)", "チャット"}
            << "10";
        QTest::newRow("a badge of any length is bounded")
            << "通知" << QStringList{"(" + QString(3000, '7') + ") X", "(abcdefgh) X"}
            << QStringList{"通知 (9999+)", "通知 (abc…)"} << "11";
        QTest::newRow("bidi and zero-width characters are dropped")
            << "チャット" << QStringList{"(\u202E5\u200B) X", "\u2067(3)\u2069 X"}
            << QStringList{"チャット (5)", "チャット (3)"} << "11";
        QTest::newRow("the navigation's count wins over titles")
            << "通知" << QStringList{"(7) X", "nav:3", "(9) X", "nav:", "<viewed>", "nav:"}
            << QStringList{"通知 (7)", "通知 (3)", "通知 (3)", "通知 (3)", "通知 (3)", "通知"}
            << "11-1-0";
        QTest::newRow("navigation gone: the title again")
            << "通知" << QStringList{"nav:3", "<nav gone>", "(5) X"}
            << QStringList{"通知 (3)", "通知 (3)", "通知 (5)"} << "1-1";
        QTest::newRow("chat from the navigation")
            << "チャット" << QStringList{"nav:2", "(4) X", "nav:"}
            << QStringList{"チャット (2)", "チャット (2)", "チャット"} << "1-0";
        QTest::newRow("other fixed tabs ignore titles")
            << "ホーム" << QStringList{"(3) Home"} << QStringList{"ホーム"} << "-";
    }
    void captionFollowsTitle()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, captions);
        QFETCH(QString, leds);
        QTabWidget pages;
        TEDGSheet sheet(&pages, Options, ZoomStepList);
        sheet.FTabName = tab;
        sheet.FTabIDX = 2;
        sheet.setCaption(tab);
        sheet.setPageControl(&pages);
        QSignalSpy led(&sheet, &TEDGSheet::LedStatusChanged);
        for (int i = 0; i < titles.size(); ++i) {
            const int before = led.count();
            if (titles[i] == "<viewed>")
                sheet.FViewed = true;
            else if (titles[i] == "<nav gone>")
                sheet.LoseNavBadge();
            else if (titles[i].startsWith("nav:"))
                sheet.ShowNavBadge(TNavUnreadReader::BadgeOfMark(titles[i].mid(4)));
            else
                sheet.ShowTitle(titles[i]);
            QCOMPARE(sheet.Caption(), captions[i]);
            QCOMPARE(pages.tabText(0), captions[i]);
            if (leds[i] == '-') {
                QCOMPARE(led.count(), before);
            } else {
                QCOMPARE(led.count(), before + 1);
                QCOMPARE(led.last().at(0).toBool(), leds[i] == '1');
            }
        }
    }

    // What X's navigation marks say, as badges; nothing but a count gets in.
    void badgeOfNavigationMark_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("badge");
        QTest::newRow("count") << " 3 " << "(3)";
        QTest::newRow("open-ended") << "99+" << "(99+)";
        QTest::newRow("no mark") << "" << "";
        QTest::newRow("zero") << "0" << "";
        QTest::newRow("a dot without digits") << "\u2022" << "(1+)";
        QTest::newRow("format characters dropped") << "\u200e4\u202e" << "(4)";
        QTest::newRow("bounded as a title's badge") << "123456789012" << "(9999+)";
    }
    void badgeOfNavigationMark()
    {
        QFETCH(QString, mark);
        QFETCH(QString, badge);
        QCOMPARE(TNavUnreadReader::BadgeOfMark(mark), badge);
    }

    // One reading of the navigation: a count of either kind lights the LED,
    // whichever kind comes first.
    void oneReadingLightsTheLedForAnyCount_data()
    {
        QTest::addColumn<QString>("notify");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<bool>("led");
        QTest::newRow("notifications") << "3" << "" << true;
        QTest::newRow("chat") << "" << "2" << true;
        QTest::newRow("none") << "" << "" << false;
    }
    void oneReadingLightsTheLedForAnyCount()
    {
        QFETCH(QString, notify);
        QFETCH(QString, chat);
        QFETCH(bool, led);
        QTabWidget pages;
        TNavUnreadReader reader(&pages);
        bool lit = false;
        for (const QString &name : {QStringLiteral("通知"), QStringLiteral("チャット")}) {
            auto *sheet = new TEDGSheet(&pages, Options, ZoomStepList);
            sheet->FTabName = name;
            sheet->setPageControl(&pages);
            connect(sheet, &TEDGSheet::LedStatusChanged, this, [&lit](bool on) { lit = on; });
        }
        reader.Show(notify, chat);
        QCOMPARE(lit, led);
        QCOMPARE(qobject_cast<TEDGSheet *>(pages.widget(0))->Caption(),
                 notify.isEmpty() ? QStringLiteral("通知") : QStringLiteral("通知 (%1)").arg(notify));
    }

    // The counts are read from the tab on show; while an ad-hoc tab is on
    // show, from the section tab shown last, which must stay awake for it.
    void readFromTheTabOnShowOrTheSectionTabShownLast()
    {
        QTabWidget pages;
        TNavUnreadReader reader(&pages);
        auto add = [this, &pages](const QString &name, bool adHoc) {
            auto *sheet = new TEDGSheet(&pages, Options, ZoomStepList);
            sheet->FTabName = name;
            sheet->FAdHoc = adHoc;
            sheet->setPageControl(&pages);
            return sheet;
        };
        TEDGSheet *home = add(QStringLiteral("ホーム"), false);
        TEDGSheet *notify = add(QStringLiteral("通知"), false);
        TEDGSheet *adHoc = add(QString(), true);
        QCOMPARE(reader.Source(), home);
        pages.setCurrentWidget(notify);
        QCOMPARE(reader.Source(), notify);
        pages.setCurrentWidget(adHoc);
        QCOMPARE(reader.Source(), notify);
        pages.setCurrentWidget(home);
        pages.setCurrentWidget(adHoc);
        QCOMPARE(reader.Source(), home);
        delete home;
        QCOMPARE(reader.Source(), static_cast<TEDGSheet *>(nullptr)); // gone with its tab
    }

    void adHocCaptionIsTheStartOfTheTitle_data()
    {
        // Behind the mark of ad-hoc tabs, which no section tab's caption has.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::newRow("short") << "Post / X" << "\u25C7 Post / X";
        QTest::newRow("21 characters") << "123456789012345678901" << "\u25C7 12345678901234567890";
        QTest::newRow("empty") << "" << "\u25C7 ";
        // 19 units, then a character outside the BMP: never cut in half.
        QTest::newRow("surrogate pair at the cut")
            << QString("1234567890123456789") + QString::fromUcs4(U"\U0001F600") + "x"
            << "\u25C7 1234567890123456789";
        QTest::newRow("badge is not special") << "(3) Home" << "\u25C7 (3) Home";
        QTest::newRow("a section's caption cannot be copied") << "通知 (5)" << "\u25C7 通知 (5)";
        QTest::newRow("no bidi control, no blanks to push the mark away")
            << "\u202E  \u2028 通知\u200B (5)" << "\u25C7 通知 (5)";
    }
    void adHocCaptionIsTheStartOfTheTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        TEDGSheet sheet(nullptr, Options, ZoomStepList);
        sheet.FAdHoc = true;
        sheet.setCaption("読み込み中...");
        QSignalSpy led(&sheet, &TEDGSheet::LedStatusChanged);
        sheet.ShowTitle(title);
        QCOMPARE(sheet.Caption(), caption);
        QCOMPARE(led.count(), 0);
        // Wherever its page goes, it stays an ad-hoc tab.
        sheet.ShowAddress(QUrl("https://x.com/notifications"));
        QCOMPARE(sheet.Caption(), caption);
    }

    void sectionTabOffXFeedsNothing()
    {
        QTabWidget pages;
        TEDGSheet sheet(&pages, Options, ZoomStepList);
        sheet.FTabName = "通知";
        sheet.setCaption("通知");
        sheet.setPageControl(&pages);
        pages.show();
        QSignalSpy led(&sheet, &TEDGSheet::LedStatusChanged);
        QSignalSpy badges(&sheet, &TEDGSheet::BadgeChanged);
        sheet.ShowAddress(QUrl("https://x.com/notifications"));
        sheet.ShowTitle("(3) 通知 / X");
        QCOMPARE(sheet.Caption(), "通知 (3)");
        QVERIFY(sheet.SiteLine()->isHidden());

        // Sent elsewhere (by another window's script, say): badge and LED
        // are withdrawn at once, the site is shown, the caption is marked.
        sheet.ShowAddress(QUrl("https://x-com.example/i/flow/login?x=1"));
        QCOMPARE(sheet.Caption(), "\u26A0 通知");
        QCOMPARE(led.last().at(0).toBool(), false);
        QCOMPARE(badges.last().at(1).toString(), QString());
        QVERIFY(!sheet.SiteLine()->isHidden());
        QCOMPARE(sheet.SiteLine()->Origin()->text(), "https://x-com.example");
        QVERIFY(sheet.SiteLine()->geometry().bottom() < sheet.WindowParent()->geometry().top());
        const int leds = led.count(), counts = badges.count();
        sheet.ShowTitle("(7) 通知 / X");
        QCOMPARE(sheet.Caption(), "\u26A0 通知");
        QCOMPARE(led.count(), leds);
        QCOMPARE(badges.count(), counts);

        // Subdomains of X are X; plain http is not.
        sheet.ShowAddress(QUrl("http://x.com/notifications"));
        QCOMPARE(sheet.Caption(), "\u26A0 通知");
        sheet.ShowAddress(QUrl("https://mobile.x.com/notifications"));
        QCOMPARE(sheet.Caption(), "通知");
        QVERIFY(sheet.SiteLine()->isHidden());
        sheet.ShowTitle("(2) 通知 / X");
        QCOMPARE(sheet.Caption(), "通知 (2)");

        // An empty page after X's holds what another window wrote into it.
        sheet.ShowAddress(QUrl("about:blank"));
        QCOMPARE(sheet.Caption(), "\u26A0 通知");
        QCOMPARE(sheet.SiteLine()->Origin()->text(), "about:blank");
    }
};

QTEST_MAIN(TestTabCaption)
#include "tst_tabcaption.moc"
