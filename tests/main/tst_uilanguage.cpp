// The language of the user interface: which one the environment asks for, and
// that the English catalogue reaches the texts shown while the tab names
// that identify the tabs stay Japanese.

#include "main/tabcaption.h"
#include "main/tedgsheet.h"
#include "settings/tcform.h"
#include "settings/zabopst.h"
#include "util/uilanguage.h"

#include <QCoreApplication>
#include <QHash>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

Q_DECLARE_METATYPE(TUiLanguage)

class TestUiLanguage : public QObject {
    Q_OBJECT

    static void RemoveTranslators()
    {
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

private slots:
    void cleanup() { RemoveTranslators(); }

    // Each row: "NAME=value" entries of the environment, the language chosen.
    void choice_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<TUiLanguage>("language");
        const auto ja = TUiLanguage::Japanese;
        const auto en = TUiLanguage::English;
        QTest::newRow("nothing set") << QStringList{} << ja;
        QTest::newRow("C") << QStringList{"LANG=C"} << ja;
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << ja;
        QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << ja;
        QTest::newRow("Japanese") << QStringList{"LANG=ja_JP.UTF-8"} << ja;
        QTest::newRow("Japanese, bare") << QStringList{"LANG=ja"} << ja;
        QTest::newRow("English US") << QStringList{"LANG=en_US.UTF-8"} << en;
        QTest::newRow("English GB, modifier") << QStringList{"LANG=en_GB@euro"} << en;
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << en;
        QTest::newRow("empty values count as unset")
            << QStringList{"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"} << en;
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LC_MESSAGES=ja_JP.UTF-8", "LANG=en_US.UTF-8"} << ja;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"LC_ALL=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"} << en;
        QTest::newRow("LC_ALL=C over an English LANG")
            << QStringList{"LC_ALL=C", "LANG=en_US.UTF-8"} << ja;
        QTest::newRow("LANGUAGE first")
            << QStringList{"LANGUAGE=en_US:en", "LC_ALL=ja_JP.UTF-8"} << en;
        QTest::newRow("LANGUAGE's first choice counts")
            << QStringList{"LANGUAGE=ja:en", "LANG=en_US.UTF-8"} << ja;
    }
    void choice()
    {
        QFETCH(QStringList, environment);
        QFETCH(TUiLanguage, language);
        QHash<QString, QString> env;
        for (const QString &entry : environment)
            env.insert(entry.section('=', 0, 0), entry.section('=', 1));
        QCOMPARE(ChooseUiLanguage([&env](const char *name) { return env.value(QString::fromLatin1(name)); }),
                 language);
    }

    void japaneseIsTheSource()
    {
        InstallUiTranslations(TUiLanguage::Japanese);
        QCOMPARE(TabCaption("通知"), QStringLiteral("通知"));
        TCFORM form;
        QCOMPARE(form.windowTitle(), QStringLiteral(" 環境設定"));
    }

    void englishCaptions_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("caption");
        const char *rows[][2] = {{"ホーム", "Home"},     {"プロフ", "Profile"},  {"通知", "Notifications"},
                                 {"検索", "Search"},     {"チャット", "Chat"},   {"リスト", "Lists"},
                                 {"履歴", "Bookmarks"}, {"Ｇｒｏｋ", "Grok"}, {"ポスト", "Post"}};
        for (const auto &row : rows)
            QTest::newRow(row[1]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
    }
    void englishCaptions()
    {
        QFETCH(QString, tab);
        QFETCH(QString, caption);
        InstallUiTranslations(TUiLanguage::English);
        QCOMPARE(TabCaption(tab), caption);
    }

    // The badge goes on the English caption, but the tab is still found and
    // treated by its Japanese name: the notification tab lights the LED.
    void englishBadgeKeepsTheIdentity()
    {
        InstallUiTranslations(TUiLanguage::English);
        QTabWidget pages;
        TEDGSheet sheet(&pages);
        sheet.FTabName = QStringLiteral("通知");
        sheet.FTabIDX = 2;
        sheet.setCaption(TabCaption(sheet.FTabName));
        sheet.setPageControl(&pages);
        QSignalSpy led(&sheet, &TEDGSheet::LedStatusChanged);
        sheet.ShowTitle(QStringLiteral("(3) X"));
        QCOMPARE(pages.tabText(0), QStringLiteral("Notifications (3)"));
        QCOMPARE(sheet.FTabName, QStringLiteral("通知"));
        QCOMPARE(led.count(), 1);
        QCOMPARE(led.last().at(0).toBool(), true);
    }

    void englishDialog()
    {
        InstallUiTranslations(TUiLanguage::English);
        Status.ZABCache = QString();
        TCFORM form;
        QCOMPARE(form.windowTitle(), QStringLiteral(" Settings"));
        QCOMPARE(form.findChild<QPushButton *>("btOK")->text(), QStringLiteral("OK"));
        QCOMPARE(form.findChild<QPushButton *>("btCancel")->text(), QStringLiteral("Cancel"));
        QCOMPARE(form.findChild<QTabWidget *>("PAGEBASE")->tabText(0), QStringLiteral("General"));
    }
};

QTEST_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
