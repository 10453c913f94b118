// The keys browsers share: which key does what, that they are taken before
// the focused widget sees them, and that plain keys, function keys and the
// keys of other windows pass untouched.

#include "main/tbrowserkeys.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(TBrowserKeys::Command)

class TestTBrowserKeys : public QObject {
    Q_OBJECT
private slots:
    void commandOf_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<TBrowserKeys::Command>("command");
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
        const int keypad = Qt::KeypadModifier;

        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << TBrowserKeys::Reload;
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << ctrl << TBrowserKeys::CloseTab;
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << ctrl << TBrowserKeys::Find;
        QTest::newRow("Ctrl+= (US)") << int(Qt::Key_Equal) << ctrl << TBrowserKeys::ZoomIn;
        QTest::newRow("Ctrl+Shift+= (US plus)") << int(Qt::Key_Plus) << ctrl + shift << TBrowserKeys::ZoomIn;
        QTest::newRow("Ctrl+Shift+; (JP plus)") << int(Qt::Key_Plus) << ctrl + shift << TBrowserKeys::ZoomIn;
        QTest::newRow("Ctrl+keypad plus") << int(Qt::Key_Plus) << ctrl + keypad << TBrowserKeys::ZoomIn;
        QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << TBrowserKeys::ZoomOut;
        QTest::newRow("Ctrl+keypad minus") << int(Qt::Key_Minus) << ctrl + keypad << TBrowserKeys::ZoomOut;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << TBrowserKeys::ZoomReset;
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << alt << TBrowserKeys::Back;
        QTest::newRow("Alt+Right") << int(Qt::Key_Right) << alt << TBrowserKeys::Forward;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << TBrowserKeys::NextTab;
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << ctrl + shift << TBrowserKeys::PreviousTab;
        QTest::newRow("Ctrl+F5") << int(Qt::Key_F5) << ctrl << TBrowserKeys::ReloadIgnoringCache;
        QTest::newRow("Shift+F5") << int(Qt::Key_F5) << shift << TBrowserKeys::ReloadIgnoringCache;
        QTest::newRow("Ctrl+Shift+R") << int(Qt::Key_R) << ctrl + shift << TBrowserKeys::ReloadIgnoringCache;
        QTest::newRow("F11") << int(Qt::Key_F11) << 0 << TBrowserKeys::FullScreen;
        QTest::newRow("Ctrl+,") << int(Qt::Key_Comma) << ctrl << TBrowserKeys::Settings;
        QTest::newRow("Alt+T") << int(Qt::Key_T) << alt << TBrowserKeys::TabMenu;
        QTest::newRow("Ctrl+/") << int(Qt::Key_Slash) << ctrl << TBrowserKeys::KeyList;
        QTest::newRow("Ctrl+? (US)") << int(Qt::Key_Question) << ctrl + shift << TBrowserKeys::KeyList;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << shift << TBrowserKeys::ContextMenu;
        QTest::newRow("Menu") << int(Qt::Key_Menu) << 0 << TBrowserKeys::ContextMenu;

        // Left to the page and the rest of the program.
        QTest::newRow("R") << int(Qt::Key_R) << 0 << TBrowserKeys::None;
        QTest::newRow("Shift+R") << int(Qt::Key_R) << shift << TBrowserKeys::None;
        QTest::newRow("Ctrl+Alt+W") << int(Qt::Key_W) << ctrl + alt << TBrowserKeys::None;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << TBrowserKeys::None;
        QTest::newRow("Ctrl+Left (word)") << int(Qt::Key_Left) << ctrl << TBrowserKeys::None;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << TBrowserKeys::None;
        QTest::newRow("0") << int(Qt::Key_0) << 0 << TBrowserKeys::None;
        QTest::newRow("F5 (the bar's)") << int(Qt::Key_F5) << 0 << TBrowserKeys::None;
        QTest::newRow("F10 (the bar's)") << int(Qt::Key_F10) << 0 << TBrowserKeys::None;
        QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << ctrl << TBrowserKeys::None;
        QTest::newRow("Ctrl+F11") << int(Qt::Key_F11) << ctrl << TBrowserKeys::None;
        QTest::newRow("T") << int(Qt::Key_T) << 0 << TBrowserKeys::None;
        QTest::newRow("/") << int(Qt::Key_Slash) << 0 << TBrowserKeys::None;
        QTest::newRow("F3") << int(Qt::Key_F3) << 0 << TBrowserKeys::None;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << TBrowserKeys::None;
    }
    void commandOf()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(TBrowserKeys::Command, command);
        QCOMPARE(TBrowserKeys::CommandOf(key, Qt::KeyboardModifiers(modifiers)), command);
    }

    void takenBeforeTheFocusedWidget()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new QLineEdit(&window);
        layout->addWidget(edit);
        QList<TBrowserKeys::Command> seen;
        new TBrowserKeys(&window, [&seen](TBrowserKeys::Command c) { seen << c; });
        // A second window: its keys are its own.
        QLineEdit other;

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A);
        QTest::keyClick(edit, Qt::Key_R, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Z);
        // Ctrl+A is the edit's own select-all: left to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(seen, (QList<TBrowserKeys::Command>{TBrowserKeys::Reload, TBrowserKeys::Back}));
        QCOMPARE(edit->text(), QStringLiteral("az"));
        QCOMPARE(edit->selectedText(), QStringLiteral("az"));

        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTest::keyClick(&other, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(seen.size(), 2);
    }
};

QTEST_MAIN(TestTBrowserKeys)
#include "tst_tbrowserkeys.moc"
