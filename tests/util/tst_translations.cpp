// Qt's own texts in the program's language: the folder chooser and the edit
// fields' menu, which Qt builds itself.

#include "util/uilanguage.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Serves as the sign of a text left in English. It is also true for an empty text, so the folder
// chooser test skips empty labels and buttons first.
bool IsAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Read before the translations are installed, to show that installing them leaves the
        // default locale alone.
        const QString systemLocale = QLocale().name();
        InstallUiTranslations(TUiLanguage::Japanese);
        // The engine takes the languages it asks pages for from the default locale.
        QCOMPARE(QLocale().name(), systemLocale);
    }

    void folderChooser()
    {
        QFileDialog chooser(nullptr, QStringLiteral("ダウンロード先フォルダをお選びください"));
        // A native chooser would not have its labels and buttons as Qt child widgets, and the
        // searches below would find nothing to check.
        chooser.setOption(QFileDialog::DontUseNativeDialog);
        chooser.setFileMode(QFileDialog::Directory);
        chooser.setOption(QFileDialog::ShowDirsOnly);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QStringList english;
        for (const QLabel *label : chooser.findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty() && IsAscii(label->text()))
                english << label->text();
        for (const QPushButton *button : chooser.findChildren<QPushButton *>())
            if (button->isVisible() && !button->text().isEmpty() && IsAscii(button->text()))
                english << button->text();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(" | ")));
    }

    void editFieldMenu()
    {
        QLineEdit edit(QStringLiteral("text"));
        // The caller owns this menu. It is declared after the edit field and so is destroyed
        // before it.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList english;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator() && IsAscii(action->text()))
                english << action->text();
        // Guards against a passing result from a menu with next to nothing in it. Separators count
        // here too.
        QVERIFY(menu->actions().size() > 5);
        // The texts found are joined into the failure message, so it names what stayed
        // untranslated.
        QVERIFY2(english.isEmpty(), qPrintable(english.join(" | ")));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
