// The language of the user interface: which one the environment asks for, and
// that the English catalogue reaches the texts shown while the tab names
// that identify the tabs stay Japanese.

#include "controls/tintlist.h"
#include "main/tabcaption.h"
#include "main/tedgsheet.h"
#include "main/tpermissionprompt.h"
#include "settings/tcform.h"
#include "settings/zabopst.h"
#include "util/sections.h"
#include "util/uilanguage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(TUiLanguage)

namespace {

// Kana, CJK ideographs and full-width forms.
bool HasJapanese(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const ushort u = c.unicode();
        return (u >= 0x3040 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff)
            || (u >= 0xff00 && u <= 0xffef);
    });
}

} // namespace

class TestUiLanguage : public QObject {
    Q_OBJECT
    // The settings handed to the tabs, as no file gives them.
    TOption Options;
    TIntList ZoomStepList;
    TStatus Status;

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
        TCFORM form(Options, Status);
        QCOMPARE(form.windowTitle(), QStringLiteral(" 環境設定"));
    }

    void englishCaptions_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("caption");
        // Every section of the table, in its order.
        const char *english[] = {"Home",  "Profile", "Notifications", "Search", "Chat",
                                 "Lists", "Bookmarks", "Grok",        "Post"};
        QCOMPARE(int(std::size(english)), TSections::Count());
        for (const TSection &section : TSections::All())
            QTest::newRow(english[section.Index]) << section.NameText() << QString::fromUtf8(english[section.Index]);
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
        TEDGSheet sheet(&pages, Options, ZoomStepList);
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
        TCFORM form(Options, Status);
        QCOMPARE(form.windowTitle(), QStringLiteral(" Settings"));
        QCOMPARE(form.findChild<QPushButton *>("btOK")->text(), QStringLiteral("OK"));
        QCOMPARE(form.findChild<QPushButton *>("btCancel")->text(), QStringLiteral("Cancel"));
        QCOMPARE(form.findChild<QTabWidget *>("PAGEBASE")->tabText(0), QStringLiteral("General"));

        // No text of the dialog is left in Japanese: a control added without
        // its translation shows up here.
        QStringList japanese;
        const auto check = [&japanese](const QObject *where, const QString &text) {
            if (HasJapanese(text))
                japanese << where->objectName() + QStringLiteral(": ") + text;
        };
        for (const QWidget *w : form.findChildren<QWidget *>()) {
            if (const auto *label = qobject_cast<const QLabel *>(w))
                check(w, label->text());
            if (const auto *button = qobject_cast<const QAbstractButton *>(w))
                check(w, button->text());
            if (const auto *group = qobject_cast<const QGroupBox *>(w))
                check(w, group->title());
            if (const auto *tabs = qobject_cast<const QTabWidget *>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    check(w, tabs->tabText(i));
            if (const auto *combo = qobject_cast<const QComboBox *>(w))
                for (int i = 0; i < combo->count(); ++i)
                    check(w, combo->itemText(i));
            if (const auto *edit = qobject_cast<const QLineEdit *>(w))
                check(w, edit->placeholderText());
            check(w, w->toolTip());
        }
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QStringLiteral("\n"))));
    }

    // Check boxes and radio buttons keep the places the Japanese layout gives
    // them: an English text must fit the room it has there.
    void englishChoicesFitTheirRoom()
    {
        InstallUiTranslations(TUiLanguage::English);
        Status.ZABCache = QString();
        TCFORM form(Options, Status);
        QStringList clipped;
        for (const QAbstractButton *choice : form.findChildren<QAbstractButton *>()) {
            const bool radio = qobject_cast<const QRadioButton *>(choice);
            if (!radio && !qobject_cast<const QCheckBox *>(choice))
                continue;
            // The box, the gap after it and the text's ink.
            const QStyle *style = choice->style();
            const int needed =
                style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                   nullptr, choice)
                + style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                           : QStyle::PM_CheckBoxLabelSpacing,
                                     nullptr, choice)
                + choice->fontMetrics().boundingRect(choice->text()).right() + 1;
            if (needed > choice->width())
                clipped << QStringLiteral("%1 \"%2\": %3 > %4")
                               .arg(choice->objectName(), choice->text())
                               .arg(needed)
                               .arg(choice->width());
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
    }

    void englishPermissionPrompt()
    {
        InstallUiTranslations(TUiLanguage::English);
        QTemporaryDir dir;
        TPermissionStore store(dir.filePath(QStringLiteral("permissions.json")));
        QWidget owner;
        const TWVPermissionRequest request(QUrl(QStringLiteral("https://x.com/i/spaces")),
                                           TPermissionKind::CameraAndMicrophone, &store,
                                           [](bool, bool) {});
        const std::unique_ptr<TPermissionPrompt> prompt(TPermissionPrompt::Ask(request, &owner));
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Site permission - https://x.com"));
        QCOMPARE(prompt->Question(),
                 QStringLiteral("https://x.com asks for permission to use your camera and microphone."));
        QCOMPARE(prompt->AllowButton()->text(), QStringLiteral("Allow"));
        QCOMPARE(prompt->BlockButton()->text(), QStringLiteral("Block"));
    }
};

QTEST_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
