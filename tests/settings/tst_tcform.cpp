/*
 * Works the settings dialog as a user would, finding its controls by object name, typing and
 * clicking, and then checks what it wrote into the TOption it was given. The settings are
 * addressed by their key in the file through OptionRows, which lets one table of rows cover many
 * controls and lets DifferingFields show that nothing else changed. Each test starts from
 * Baseline, and the dialog hands its values back on OK, not on Cancel. ScriptedForm stands in for
 * the folder chooser, and timers answer the message boxes, which would otherwise block the test.
 */
#include "settings/tcform.h"
#include "settings/optionstable.h"
#include "settings/zabopst.h"
#include "util/japanesefont.h"
#include "webview/tpermissionstore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QSpinBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <QTimer>
#include <QtTest>

namespace {

// The order matters: the box at index i stands for character i of OpenTabs, and mapping_data
// builds its strings on that.
const char *const FirstTabBoxes[] = {"cbHome", "cbProf", "cbMess", "cbSearch",
                                     "cbDM",   "cbList", "cbBM",   "cbGrok"};

// Values a dialog round trip would not produce by accident.
TOption Baseline()
{
    TOption o;
    o.UserID = QStringLiteral("alice");
    o.OpenTabs = QStringLiteral("10000000");
    o.BrowserUA = true;
    o.UserAgent = QStringLiteral("agent");
    o.DownloadPath = QStringLiteral("/home/alice/dl");
    return o;
}

// The row of a key of the settings file.
const TOptionRow &RowOf(const QString &key)
{
    // Looks the key up by its exact spelling in the file. An unknown key is a mistake in the test
    // and aborts the run, so callers need not check the result.
    for (const TOptionRow &row : OptionRows()) {
        if (key == QLatin1String(row.Key))
            return row;
    }
    qFatal("unknown key %s", qPrintable(key));
}

// A setting by its key; BrowserUA, which the file does not keep, by its name.
QVariant FieldValue(const TOption &o, const QString &key)
{
    return key == "BrowserUA" ? QVariant(o.BrowserUA) : RowOf(key).ValueIn(o);
}

void SetFieldValue(TOption &o, const QString &key, const QVariant &v)
{
    // Has no case for BrowserUA, unlike FieldValue: as there is no row for it, asking for it would
    // end in RowOf's qFatal.
    RowOf(key).SetValueIn(o, v);
}

// Returns one readable line for each field that differs, so a failed comparison with an empty list
// prints which settings changed and how.
QStringList DifferingFields(const TOption &a, const TOption &b)
{
    QStringList out;
    // Added by hand because the table of the file has no row for it; the dialog must leave it
    // alone all the same.
    QStringList fields = {"BrowserUA"};
    for (const TOptionRow &row : OptionRows())
        fields << QLatin1String(row.Key);
    for (const QString &f : std::as_const(fields)) {
        if (FieldValue(a, f) != FieldValue(b, f))
            out << QStringLiteral("%1: %2 != %3").arg(f, FieldValue(a, f).toString(),
                                                       FieldValue(b, f).toString());
    }
    return out;
}

// Radio buttons of a group box in the order they were laid out.
QList<QRadioButton *> Items(QWidget *group)
{
    // The position in this list is the number that is stored: the third button stands for 2.
    return group->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}

// Gives text for an edit, bool for a check box, a number for a spin box, and for anything else the
// index of the checked radio button.
QVariant ControlValue(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) return edit->text();
    if (auto *box = qobject_cast<QCheckBox *>(control)) return box->isChecked();
    if (auto *spin = qobject_cast<QSpinBox *>(control)) return spin->value();
    const auto items = Items(control);
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked())
            return i;
    }
    // No button is checked, which is also how an unset choice is stored.
    return -1;
}

void SetControlValue(QWidget *control, const QVariant &v)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // Selecting first makes the typing replace the old text, and real key events pass through
        // the same input handling as a user's. An empty value types nothing and so leaves the old
        // text in place.
        edit->selectAll();
        QTest::keyClicks(edit, v.toString());
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setChecked(v.toBool());
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        spin->selectAll();
        QTest::keyClicks(spin, v.toString());
    } else {
        // The value is an index into the buttons. -1 cannot be set this way, as no click clears a
        // radio group.
        Items(control).at(v.toInt())->click();
    }
}

// Searches the whole tree below the form for the name and the type together. A missing control or
// one of another type aborts the run, so the result is used without a null check. The default type
// will do where just geometry, font or enabled state is wanted.
template <typename T = QWidget>
T *Find(QWidget *form, const char *name)
{
    T *w = form->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

void ClickOK(QWidget *form)
{
    auto *ok = Find<QPushButton>(form, "btOK");
    // A failed check here returns from this helper only; the caller goes on to its own checks.
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Records the chooser's arguments and answers as told instead of showing it.
class ScriptedForm : public TCFORM
{
public:
    using TCFORM::TCFORM;
    // False plays a user who cancels the chooser, true one who picks the folder in chosen.
    bool answer = false;
    QString chosen;
    int calls = 0;
    QString title, initialPath;
    int x = 0, y = 0;

protected:
    bool ChooseFolder(const QString &t, const QString &initial, QString &folder, int cx, int cy) override
    {
        ++calls;
        title = t;
        initialPath = initial;
        x = cx;
        y = cy;
        // On cancel the folder comes back empty, so a form that ignored the return value would
        // wipe its edit field.
        folder = answer ? chosen : QString();
        return answer;
    }
};

} // namespace

class TestTCForm : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The dialogs write into this object on OK, which is why init sets it anew before each row.
    // The temporary folder, in contrast, is shared by the whole run and not emptied, so tests that
    // need files use names of their own.
    TOption Options;
    TStatus Status;

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        Options = Baseline();
        // An existing folder: without one the boxes for the first tabs are disabled, as
        // firstTabsEnabling shows.
        Status.ZABCache = dir.path();
    }

    void resource()
    {
        TCFORM form(Options, Status);
        QCOMPARE(form.objectName(), QStringLiteral("CFORM"));
        QCOMPARE(form.windowTitle(), QStringLiteral(" 環境設定"));
        // Equal minimum and maximum sizes mean that the dialog cannot be resized, so the fixed
        // positions checked below hold.
        QCOMPARE(form.minimumSize(), QSize(469, 362));
        QCOMPARE(form.maximumSize(), QSize(469, 362));
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        // The title bar offers no way to close, minimise or maximise the window.
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint)));

        auto *pages = Find<QTabWidget>(&form, "PAGEBASE");
        QCOMPARE(pages->count(), 5);
        QCOMPARE(pages->widget(0)->objectName(), QStringLiteral("Page1"));
        QCOMPARE(pages->tabText(0), QStringLiteral("基本設定"));
        QCOMPARE(pages->tabText(1), QStringLiteral("詳細設定"));
        QCOMPARE(pages->tabText(2), QStringLiteral("タブの休止"));
        QCOMPARE(pages->tabText(3), QStringLiteral("(KS)"));
        QCOMPARE(pages->tabText(4), QStringLiteral("表示調整"));
        // The new page's boxes in the style of the first page's options.
        QCOMPARE(Find(&form, "cbHideGrok")->parentWidget()->parentWidget(), pages->widget(4));
        // Both positions are relative to the direct parents, so equal corners mean the same place
        // within each page's panel.
        QCOMPARE(Find(&form, "cbHideGrok")->geometry().topLeft(),
                 Find(&form, "cbHideSideBar")->geometry().topLeft());
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("Page1"));
        QCOMPARE(Find<QLabel>(&form, "lbVER")->text(), QStringLiteral("Version 0.43"));
        // The foot line: below the buttons, whole inside the dialog, and
        // naming what the program runs on as --version does.
        auto *engine = Find<QLabel>(&form, "lbEngineVER");
        QCOMPARE(engine->text(), QStringLiteral("ZAB 0.43 · Qt %1 · Chromium %2")
                                     .arg(qVersion(), qWebEngineChromiumVersion()));
        QVERIFY(QRect(QPoint(), form.size()).contains(engine->geometry()));
        QVERIFY(engine->geometry().top() >= Find(&form, "btOK")->geometry().bottom());
        // The label's size hint is what its text needs in the current font; if that is no larger
        // than the label, nothing is cut off.
        QVERIFY(engine->sizeHint().width() <= engine->width());
        QVERIFY(engine->sizeHint().height() <= engine->height());
        QCOMPARE(Find<QCheckBox>(&form, "cbHideADS")->text(),
                 QStringLiteral("ＴＬ上に流れる「広告 / Promoted / Ad 」ポストの表示を 抑止する"));
        QCOMPARE(Find<QPushButton>(&form, "btCancel")->geometry(), QRect(395, 312, 65, 25));
        QCOMPARE(Find(&form, "cbGrok")->geometry(), QRect(343, 44, 97, 17));
        QCOMPARE(Find(&form, "cbGrok")->parentWidget()->objectName(), QStringLiteral("gbFirstTAB"));

        const QFont font = Find(&form, "edUserID")->font();
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(font.families().value(0), JapaneseSansFamily());
        // Having the right family name is not enough; the font database must also list Japanese
        // for it.
        QVERIFY(QFontDatabase::writingSystems(font.families().value(0)).contains(QFontDatabase::Japanese));
        QVERIFY(!font.bold());
        QVERIFY(Find(&form, "lbVER")->font().bold());
        QCOMPARE(Find(&form, "lbVER")->font().pixelSize(), 12);

        form.show();
        form.activateWindow();
        // A widget gets the keyboard focus only once its window is active, so the focus is checked
        // after the wait.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), Find(&form, "btCancel"));
    }

    void aboutPage()
    {
        TCFORM form(Options, Status);
        auto *image = Find<QLabel>(&form, "Image1");
        // Both pictures are brought to one pixel format, because images in different formats can
        // be unequal although they look the same.
        const QImage shown = image->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage icon =
            QImage(":/icons/zab.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!icon.isNull());
        QCOMPARE(shown, icon);

        // The panel paints its own information colour, not the window's.
        auto *panel = Find(&form, "Panel1");
        QImage shot(panel->size(), QImage::Format_ARGB32);
        // Filled with another colour first, so that a panel that paints no background of its own
        // does not pass by chance.
        shot.fill(Qt::black);
        panel->render(&shot);
        const QColor info = panel->palette().color(QPalette::ToolTipBase);
        // If the theme used one colour for both, the pixel check below would prove nothing.
        QVERIFY(info != panel->palette().color(QPalette::Window));
        QCOMPARE(shot.pixelColor(20, 140), info);
    }

    void mapping_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("stored"); // put into the field before opening
        QTest::addColumn<QVariant>("shown");  // what the control then shows
        QTest::addColumn<QVariant>("edit");   // set on a dialog opened on the baseline
        QTest::addColumn<QVariant>("saved");  // what the field holds after OK
        // Every setting of the file that the dialog shows has a case.
        QSet<QString> covered;
        // Notes the key as covered, starts the row with the control and the key, and returns it so
        // that the caller can append stored, shown, edit and saved in that order.
        auto row = [&covered](const char *name, const char *control, const char *key) -> QTestData & {
            covered << QLatin1String(key);
            return QTest::newRow(name) << control << key;
        };

        // Blanks at the ends and the leading @ are removed on OK: " @carol " is saved as "carol".
        row("edUserID", "edUserID", "UserID")
            << QVariant("bob") << QVariant("bob") << QVariant(" @carol ") << QVariant("carol");
        // The folder need not exist, and a blank inside the path is kept.
        row("edDownPath", "edDownPath", "DownloadPath")
            << QVariant("/srv/in") << QVariant("/srv/in") << QVariant("/no such/ dir")
            << QVariant("/no such/ dir");
        // Blanks at the ends would go into every request header.
        row("edUserAgent", "edUserAgent", "UserAgent")
            << QVariant("Agent/1 (x)") << QVariant("Agent/1 (x)") << QVariant(" Agent/2 ")
            << QVariant("Agent/2");
        const char *bools[][2] = {{"cbHideSideBar", "HideSideBar"}, {"cbHideADS", "HideAds"},
                                  {"cbRevCarousel", "RevCarousel"}, {"cbRevProfTabs", "RevProfTabs"},
                                  {"cbDisableGPU", "DisableGPU"}, {"cbHideGrok", "HideGrok"},
                                  {"cbHideWhoToFollow", "HideWhoToFollow"},
                                  {"cbFollowingTab", "FollowingTab"}, {"cbHideCounts", "HideCounts"}};
        for (const auto &b : bools)
            row(b[0], b[0], b[1]) << QVariant(true) << QVariant(true) << QVariant(true) << QVariant(true);
        // Zero is a value of its own here and has to be shown and saved like any other number.
        row("seFreezeMin", "seFreezeMin", "FreezeTabMinutes")
            << QVariant(0) << QVariant(0) << QVariant(12) << QVariant(12);
        row("seDiscardMin", "seDiscardMin", "DiscardTabMinutes")
            << QVariant(90) << QVariant(90) << QVariant(0) << QVariant(0);
        row("rgBrowser", "rgBrowser", "UseOSBrowser")
            << QVariant(1) << QVariant(1) << QVariant(1) << QVariant(1);
        row("rgMenuType", "rgMenuType", "RightMenuType")
            << QVariant(1) << QVariant(1) << QVariant(1) << QVariant(1);
        row("rgCLSch 2", "rgCLSch", "ColorScheme")
            << QVariant(2) << QVariant(2) << QVariant(2) << QVariant(2);
        row("rgCLSch 1", "rgCLSch", "ColorScheme")
            << QVariant(1) << QVariant(1) << QVariant(1) << QVariant(1);
        // The baseline opens with "10000000": home checked.
        for (int i = 0; i < 8; ++i) {
            // With i = 2 the dialog opens on "00100000" and must show cbMess checked. Checking
            // cbMess on the baseline then saves "10100000", since home stays on.
            QString one(8, '0');
            one[i] = '1';
            QString saved = QStringLiteral("10000000");
            saved[i] = '1';
            row(FirstTabBoxes[i], FirstTabBoxes[i], "OpenTabs")
                << QVariant(one) << QVariant(true) << QVariant(true) << QVariant(saved);
        }
        // The opposite direction: clearing the one box the baseline has checked leaves eight
        // zeros, not an empty string.
        row("cbHome cleared", "cbHome", "OpenTabs")
            << QVariant("01111111") << QVariant(false) << QVariant(false) << QVariant("00000000");

        // A row with a control but no case above fails the test, so a setting newly added to the
        // dialog cannot go untested.
        for (const TOptionRow &r : OptionRows()) {
            if (r.Control && !covered.contains(QLatin1String(r.Key)))
                QFAIL(qPrintable(QStringLiteral("no case for %1").arg(QLatin1String(r.Key))));
        }
    }

    void mapping()
    {
        QFETCH(QString, control);
        QFETCH(QString, field);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, shown);
        QFETCH(QVariant, edit);
        QFETCH(QVariant, saved);

        SetFieldValue(Options, field, stored);
        {
            // The first dialog just shows the stored value. It is gone before Options is replaced,
            // and the second dialog starts from a clean baseline.
            TCFORM form(Options, Status);
            QCOMPARE(ControlValue(Find(&form, qPrintable(control))), shown);
        }

        Options = Baseline();
        TCFORM form(Options, Status);
        form.show();
        SetControlValue(Find(&form, qPrintable(control)), edit);
        ClickOK(&form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // The baseline with one field changed: an empty list of differences proves both that the
        // edit arrived and that OK altered no other setting.
        TOption expected = Baseline();
        SetFieldValue(expected, field, saved);
        QCOMPARE(DifferingFields(Options, expected), QStringList());
    }

    // A stored number outside the group is pulled to the nearest end: above the last button it
    // selects the last, below -1 it selects none. With three colour schemes, 7 becomes 2.
    void radioLimits_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");

        QTest::newRow("browser 5") << "rgBrowser" << "UseOSBrowser" << 5 << 1;
        QTest::newRow("browser -3") << "rgBrowser" << "UseOSBrowser" << -3 << -1;
        QTest::newRow("menu -1") << "rgMenuType" << "RightMenuType" << -1 << -1;
        QTest::newRow("menu 2") << "rgMenuType" << "RightMenuType" << 2 << 1;
        QTest::newRow("scheme 7") << "rgCLSch" << "ColorScheme" << 7 << 2;
        QTest::newRow("scheme min int") << "rgCLSch" << "ColorScheme" << INT_MIN << -1;
    }

    void radioLimits()
    {
        QFETCH(QString, control);
        QFETCH(QString, field);
        QFETCH(int, stored);
        QFETCH(int, shown);

        SetFieldValue(Options, field, stored);
        TCFORM form(Options, Status);
        form.show();
        QCOMPARE(ControlValue(Find(&form, qPrintable(control))), QVariant(shown));
        ClickOK(&form);
        // OK writes back what was shown, so a number that was out of range is corrected in the
        // settings.
        QCOMPARE(FieldValue(Options, field), QVariant(shown));
    }

    void okFollowsUserID()
    {
        Options.UserID.clear();
        TCFORM form(Options, Status);
        form.show();
        auto *ok = Find<QPushButton>(&form, "btOK");
        auto *edit = Find<QLineEdit>(&form, "edUserID");
        QVERIFY(!ok->isEnabled());
        // A single blank is enough to enable the button: it goes by whether the field is empty.
        // Whether the name is valid is decided when OK is pressed.
        QTest::keyClick(edit, Qt::Key_Space);
        QVERIFY(ok->isEnabled());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!ok->isEnabled());

        // A dialog opened on a stored id must have OK enabled from the start, before any key is
        // pressed, and lose it once the field is emptied.
        Options.UserID = QStringLiteral("alice");
        TCFORM stored(Options, Status);
        stored.show();
        auto *storedOk = Find<QPushButton>(&stored, "btOK");
        QVERIFY(storedOk->isEnabled());
        Find<QLineEdit>(&stored, "edUserID")->selectAll();
        QTest::keyClick(Find(&stored, "edUserID"), Qt::Key_Delete);
        QVERIFY(!storedOk->isEnabled());
    }

    void okTakesOnlyXUserNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused with the rule
        QTest::newRow("plain") << "Bob_7" << "Bob_7";
        QTest::newRow("with @ and blanks") << " @bob " << "bob";
        QTest::newRow("a path of X's") << "../../i/flow/x?y=1" << "";
        // One character more than the fifteen allowed.
        QTest::newRow("sixteen") << "abcdefghijklmnop" << "";
        QTest::newRow("full-width") << QString::fromUtf8("ｂｏｂ") << "";
    }

    void okTakesOnlyXUserNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TCFORM form(Options, Status);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *edit = Find<QLineEdit>(&form, "edUserID");
        edit->setText(typed);
        // Stays empty when no message box appears, which is what the rows with a valid name
        // expect.
        QString said;
        // The rule comes in a message box over the dialog; OK closes it.
        QTimer::singleShot(0, this, [&said] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            said = box->text();
            box->accept();
        });
        ClickOK(&form);
        if (stored.isEmpty()) {
            // After a refusal the dialog stays open, the stored id is untouched and the focus is
            // in the field that has to be corrected.
            QCOMPARE(said, TCFORM::UserIDRule());
            QVERIFY(form.isVisible());
            QCOMPARE(Options.UserID, QStringLiteral("alice"));
            QCOMPARE(form.focusWidget(), edit);
        } else {
            QCOMPARE(said, QString());
            QCOMPARE(form.result(), int(QDialog::Accepted));
            QCOMPARE(Options.UserID, stored);
        }
    }

    // The boxes need both a user id and a cache folder that exists at the moment the dialog opens;
    // a plain file of that name does not count.
    void firstTabsEnabling_data()
    {
        QTest::addColumn<QString>("userID");
        QTest::addColumn<QString>("cache"); // relative to the temporary folder
        QTest::addColumn<bool>("enabled");

        QTest::newRow("id and folder") << "alice" << "" << true;
        QTest::newRow("no id") << "" << "" << false;
        QTest::newRow("no folder") << "alice" << "missing" << false;
        QTest::newRow("a file, not a folder") << "alice" << "file" << false;
    }

    void firstTabsEnabling()
    {
        QFETCH(QString, userID);
        QFETCH(QString, cache);
        QFETCH(bool, enabled);

        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Options.UserID = userID;
        // An empty cache column means the temporary folder itself, not an empty path.
        Status.ZABCache = cache.isEmpty() ? dir.path() : dir.filePath(cache);

        TCFORM form(Options, Status);
        form.show();
        auto *group = Find(&form, "gbFirstTAB");
        // The group stays enabled and the boxes are switched off one by one. A disabled group
        // would disable its children too and hide the difference.
        QVERIFY(group->isEnabled());
        for (const char *name : FirstTabBoxes)
            QCOMPARE(Find(&form, name)->isEnabled(), enabled);

        // Typing a user id does not change the decision made on opening.
        QTest::keyClicks(Find(&form, "edUserID"), "zed");
        for (const char *name : FirstTabBoxes)
            QCOMPARE(Find(&form, name)->isEnabled(), enabled);
    }

    void firstRun()
    {
        // As the main window opens it the first time: no id, home only.
        Options.UserID.clear();
        Options.OpenTabs = QStringLiteral("10000000");
        TCFORM form(Options, Status);
        form.show();
        QVERIFY(!Find(&form, "cbHome")->isEnabled());
        QTest::keyClicks(Find(&form, "edUserID"), "bob");
        ClickOK(&form);
        QCOMPARE(Options.UserID, QStringLiteral("bob"));
        // Home was checked but disabled throughout; a disabled box still counts when OpenTabs is
        // put together.
        QCOMPARE(Options.OpenTabs, QStringLiteral("10000000"));
    }

    // On OK the string is rebuilt from the eight boxes, so it always comes out eight characters
    // long. Just a '1' at its place checks a box: "1x1" gives "10100000", "21111112" gives
    // "01111110", and characters past the eighth are dropped.
    void openTabsRebuilt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("saved");

        QTest::newRow("junk and short") << "1x1" << "10100000";
        QTest::newRow("empty") << "" << "00000000";
        QTest::newRow("long") << "0100000111" << "01000001";
        QTest::newRow("other digits") << "21111112" << "01111110";
    }

    void openTabsRebuilt()
    {
        QFETCH(QString, stored);
        QFETCH(QString, saved);

        Options.OpenTabs = stored;
        TCFORM form(Options, Status);
        form.show();
        ClickOK(&form);
        QCOMPARE(Options.OpenTabs, saved);
    }

    void cancelKeepsOptions()
    {
        TCFORM form(Options, Status);
        form.show();
        SetControlValue(Find(&form, "edUserID"), "mallory");
        SetControlValue(Find(&form, "edDownPath"), "/elsewhere");
        SetControlValue(Find(&form, "edUserAgent"), "Other/9");
        // Toggled and not set, so each box really changes whatever state it opened in.
        for (const char *name : {"cbHideSideBar", "cbHideADS", "cbRevCarousel", "cbRevProfTabs",
                                 "cbDisableGPU", "cbHome", "cbGrok"})
            Find<QCheckBox>(&form, name)->toggle();
        for (const char *name : {"rgBrowser", "rgMenuType", "rgCLSch"})
            SetControlValue(Find(&form, name), 1);

        QTest::mouseClick(Find(&form, "btCancel"), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(!form.isVisible());
        // Compared with a freshly made baseline, so a dialog that wrote its edits straight into
        // Options would be caught.
        QCOMPARE(DifferingFields(Options, Baseline()), QStringList());
    }

    void pastedLineBreaksAreDropped()
    {
        TCFORM form(Options, Status);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *edit = Find<QLineEdit>(&form, "edUserID");
        auto *ok = Find<QPushButton>(&form, "btOK");
        edit->clear();
        edit->setFocus();
        // First a clipboard with nothing but a break: the field must stay empty and OK disabled,
        // although text was pasted.
        QGuiApplication::clipboard()->setText(QStringLiteral("\r\n"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // Nothing but a line break is no user id.
        QCOMPARE(edit->text(), QString());
        QVERIFY(!ok->isEnabled());

        QGuiApplication::clipboard()->setText(QStringLiteral("bo\nb\r\n"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The typed letter lands behind the pasted text, which shows that the cursor is at the
        // end: "bob" becomes "boby".
        QTest::keyClick(edit, Qt::Key_Y);
        QCOMPARE(edit->text(), QStringLiteral("boby"));
        ClickOK(&form);
        QCOMPARE(Options.UserID, QStringLiteral("boby"));
    }

    void downloadFolder_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");

        // Cancelling the chooser shows the stored folder again, not the path typed just before.
        QTest::newRow("cancelled") << false << "" << "/home/alice/dl";
        QTest::newRow("chosen") << true << "/media/usb" << "/media/usb";
        QTest::newRow("chosen, line break in its name") << true << "/media/new\nfolder"
                                                        << "/media/newfolder";
    }

    void downloadFolder()
    {
        QFETCH(bool, answer);
        QFETCH(QString, chosen);
        QFETCH(QString, shown);

        ScriptedForm form(Options, Status);
        form.answer = answer;
        form.chosen = chosen;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The button for the folder is on the second page, which has to be in front before it can
        // be clicked.
        Find<QTabWidget>(&form, "PAGEBASE")->setCurrentIndex(1);
        SetControlValue(Find(&form, "edDownPath"), "/typed/before");
        QTest::mouseClick(Find(&form, "btDownPath"), Qt::LeftButton);

        QCOMPARE(form.calls, 1);
        QCOMPARE(form.title, QStringLiteral("ダウンロード先フォルダをお選びください"));
        QCOMPARE(form.initialPath, QStringLiteral("/home/alice/dl")); // stored, not typed
        // The chooser is asked to open 100 pixels to the right of the dialog's corner and 100
        // below it.
        QCOMPARE(QPoint(form.x, form.y), form.pos() + QPoint(100, 100));
        QCOMPARE(Find<QLineEdit>(&form, "edDownPath")->text(), shown);
        // Choosing a folder fills the edit field alone; the setting would change with OK, which is
        // not pressed here.
        QCOMPARE(Options.DownloadPath, QStringLiteral("/home/alice/dl"));
    }

    // Forgetting the sites' answers acts at once and leaves Options alone,
    // whether the dialog is then confirmed or cancelled.
    void forgetSitePermissions()
    {
        // The callbacks given to the forms hold a reference to this store, so it is declared
        // before them and outlives them.
        TPermissionStore store(dir.filePath("permissions.json"));
        store.Remember(QUrl("https://x.com"), TPermissionKind::Notifications, true);
        // A refusal is remembered as well as a permission, so forgetting has to clear both kinds
        // of answer.
        store.Remember(QUrl("https://x.com"), TPermissionKind::Geolocation, false);
        const TOption before = Options;

        TCFORM form(Options, Status);
        auto *clear = Find<QPushButton>(&form, "btPermClear");
        QCOMPARE(clear->text(), QStringLiteral("サイトの許可をすべて消去"));
        QVERIFY(!clear->isEnabled()); // nothing to forget without a store
        form.SetSitePermissions(!store.IsEmpty(), [&store](QString *) { return store.ForgetAll(); });
        QVERIFY(clear->isEnabled());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Beside the dialog's own buttons, overlapping none of them.
        for (const char *name : {"btOK", "btCancel", "PAGEBASE"})
            QVERIFY(!clear->geometry().intersects(Find(&form, name)->geometry()));

        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(store.IsEmpty());
        // A second store opened on the same path reads the file itself, which shows that the
        // answers are gone from disk and not just from memory.
        QVERIFY(TPermissionStore(dir.filePath("permissions.json")).IsEmpty());
        QVERIFY(!clear->isEnabled());
        // Cancel does not bring the answers back.
        QTest::mouseClick(Find(&form, "btCancel"), Qt::LeftButton);
        QVERIFY(DifferingFields(before, Options).isEmpty());

        // A dialog opened later on the emptied store has nothing to forget, so its button starts
        // out disabled even though a callback is set.
        TCFORM again(Options, Status);
        again.SetSitePermissions(!store.IsEmpty(), [&store](QString *) { return store.ForgetAll(); });
        QVERIFY(!Find<QPushButton>(&again, "btPermClear")->isEnabled());
    }

    // Forgetting that could not reach the file is said, forgets nothing, and
    // leaves the button for another try.
    void failedForgettingIsSaidAndTheButtonStays()
    {
        // A plain file stands where the store would need a folder, so the store cannot write its
        // file. This also works for root, whom permissions would not stop.
        QFile blocker(dir.filePath("notafolder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TPermissionStore store(dir.filePath("notafolder/permissions.json"));
        store.Remember(QUrl("https://x.com"), TPermissionKind::Notifications, true);
        TCFORM form(Options, Status);
        form.SetSitePermissions(!store.IsEmpty(), [&store](QString *error) {
            // The result is kept first, because the error text has to be fetched between
            // forgetting and returning.
            const bool forgotten = store.ForgetAll();
            *error = store.LastError();
            return forgotten;
        });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *clear = Find<QPushButton>(&form, "btPermClear");
        QString said;
        QTimer answer;
        // The message box runs its own event loop inside the click, so the click does not return
        // until the box is closed. The timer is started beforehand and looks every 50 milliseconds
        // until the box is there.
        answer.callOnTimeout([&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        answer.start(50);
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY2(said.startsWith(QStringLiteral("サイトの許可を消去できませんでした: ")), qPrintable(said));
        QVERIFY(said.contains(dir.filePath("notafolder/permissions.json")));
        QVERIFY(clear->isEnabled());
        // The answer is still in force in memory, in step with the button that stays enabled for
        // another try.
        QCOMPARE(store.Lookup(QUrl("https://x.com"), TPermissionKind::Notifications),
                 TPermissionStore::Decision::Allow);
    }
};

// Creates the QApplication that widgets need and runs the slots in the order of their declaration.
// The moc file is included below because the test class is declared in this source file and not in
// a header.
QTEST_MAIN(TestTCForm)
#include "tst_tcform.moc"
