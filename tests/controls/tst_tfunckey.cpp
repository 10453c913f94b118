#include "controls/tfunckey.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

// Records the clicks a bar reports.
struct ClickLog
{
    QList<QPair<QObject *, int>> Clicks;
    TFKeyClickEvent Handler()
    {
        return [this](QObject *Sender, int Key) { Clicks.append({Sender, Key}); };
    }
};

// A focusable widget that counts the key presses it receives and either
// takes them or lets them travel on to its parent.
class KeySink : public QWidget
{
public:
    explicit KeySink(bool Accepts, QWidget *parent = nullptr)
        : QWidget(parent), FAccepts(Accepts)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(50, 50);
    }
    int Presses = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++Presses;
        event->setAccepted(FAccepts);
    }

private:
    bool FAccepts;
};

// Counts the function-key presses the web engine hands back to the widgets
// around a view (sent on by the application, so not spontaneous).
class HandBackCounter : public QObject
{
public:
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && !event->spontaneous()
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F3)
            ++Count;
        return false;
    }
};

QStringList captions(const TFuncKey &Bar)
{
    QStringList result;
    for (int i = 0; i < TFuncKey::KeyTotal; ++i)
        result << Bar.Items(i)->text();
    return result;
}

QList<bool> enabledStates(const TFuncKey &Bar)
{
    QList<bool> result;
    for (int i = 0; i < TFuncKey::KeyTotal; ++i)
        result << Bar.Items(i)->isEnabled();
    return result;
}

QList<int> tags(const TFuncKey &Bar)
{
    QList<int> result;
    for (int i = 0; i < TFuncKey::KeyTotal; ++i)
        result << Bar.Items(i)->Tag();
    return result;
}

QList<QRect> geometries(const TFuncKey &Bar)
{
    QList<QRect> result;
    for (int i = 0; i < TFuncKey::KeyTotal; ++i)
        result << Bar.Items(i)->geometry();
    return result;
}

QStringList mainWindowCaptions()
{
    return {"ホーム", "プロフ", "通知", "検索", "チャット", "リスト",
            "履歴", "Ｇｒｏｋ", "ポスト", "終了", "", ""};
}

// A shown window holding a bar under a focused key sink, nested one level
// deep so that an ignored press travels through several receivers.
struct HookWindow
{
    QWidget Window;
    QWidget *Middle;
    KeySink *Sink;
    TFuncKey *Bar;
    ClickLog Log;

    explicit HookWindow(bool SinkAccepts)
    {
        auto *layout = new QVBoxLayout(&Window);
        Middle = new QWidget;
        auto *middleLayout = new QVBoxLayout(Middle);
        Sink = new KeySink(SinkAccepts);
        middleLayout->addWidget(Sink);
        layout->addWidget(Middle);
        Bar = new TFuncKey;
        layout->addWidget(Bar);
        Bar->setOnClick(Log.Handler());
        Window.resize(707, 200);
        Window.show();
        Window.activateWindow();
        Sink->setFocus();
    }
    bool Ready() { return QTest::qWaitForWindowExposed(&Window); }
};

} // namespace

class TestFuncKey : public QObject
{
    Q_OBJECT

private slots:
    void newBar();
    void layout_data();
    void layout();
    void setters_data();
    void setters();
    void captionsAndEnabled();
    void enabledRuleFollowsAction();
    void nonNumericTag();
    void copyFrom();
    void functionKey_data();
    void functionKey();
    void eachPressClicksOnce();
    void hookEndsWithTheBar();
    void popupMenuOrModalWindowKeepsThePress();
    void mouseClickReportsTag();
    void functionKeyInWebPage();
};

void TestFuncKey::newBar()
{
    TFuncKey bar;
    QStringList expected;
    QList<int> expectedTags;
    for (int i = 0; i < 12; ++i) {
        expected << QStringLiteral("F%1").arg(i + 1);
        expectedTags << 112 + i;
    }
    QCOMPARE(captions(bar), expected);
    QCOMPARE(tags(bar), expectedTags);
    QCOMPARE(enabledStates(bar), QList<bool>(12, true));
    QCOMPARE(bar.HintList()->Text(), QStringList(12, QString()));
    QCOMPARE(bar.height(), 24);
    QCOMPARE(bar.sizeHint().height(), 24);
    QCOMPARE(bar.Items(12), nullptr);
    QCOMPARE(bar.Items(-1), nullptr);
}

void TestFuncKey::layout_data()
{
    QTest::addColumn<int>("K");
    QTest::addColumn<int>("G");
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("F");
    QTest::addColumn<int>("keyWidth");
    QTest::addColumn<QList<int>>("lefts");

    QTest::newRow("10 keys in 4-4-2, the main window")
        << 10 << 3 << 707 << 2 << 70
        << QList<int>{0, 70, 140, 210, 283, 353, 423, 493, 567, 637, 707, 777};
    // w = 41, r = 5: first gap 2 + 2, second gap 2 + 3.
    QTest::newRow("12 keys, odd remainder split over both gaps")
        << 12 << 2 << 501 << 2 << 41
        << QList<int>{0, 41, 82, 123, 168, 209, 250, 291, 337, 378, 419, 460};
    // w = 49, r = 7, all of it in the one gap.
    QTest::newRow("10 keys in 5-5")
        << 10 << 2 << 500 << 3 << 49
        << QList<int>{0, 49, 98, 147, 196, 255, 304, 353, 402, 451, 500, 549};
    // w = 49, r = 6; the group count is ignored for 8 keys.
    QTest::newRow("8 keys in 4-4")
        << 8 << 3 << 400 << 2 << 49
        << QList<int>{0, 49, 98, 147, 204, 253, 302, 351, 400, 449, 498, 547};
    QTest::newRow("12 keys without gaps")
        << 12 << 2 << 120 << 0 << 10
        << QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
}

void TestFuncKey::layout()
{
    QFETCH(int, K);
    QFETCH(int, G);
    QFETCH(int, W);
    QFETCH(int, F);
    QFETCH(int, keyWidth);
    QFETCH(QList<int>, lefts);

    TFuncKey bar;
    bar.setAttribute(Qt::WA_DontShowOnScreen);
    bar.show();
    bar.resize(W + 37, 24);
    bar.setKeyCount(K);
    bar.setKey10Grp(G);
    bar.setFiller(F);
    // Resizing lays the keys out again.
    bar.resize(W, 24);

    for (int i = 0; i < 12; ++i) {
        QCOMPARE(bar.Items(i)->geometry(), QRect(lefts[i], 0, keyWidth, 24));
        // Keys beyond the count lie outside the bar, hidden there.
        QCOMPARE(bar.Items(i)->isVisible(), i < K);
    }
    QCOMPARE(bar.Items(K - 1)->geometry().right() + 1, W);
}

void TestFuncKey::setters_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("Filler 16") << QByteArray("Filler") << 16 << false;
    QTest::newRow("Filler -1") << QByteArray("Filler") << -1 << false;
    QTest::newRow("Filler 15") << QByteArray("Filler") << 15 << true;
    QTest::newRow("Filler 0") << QByteArray("Filler") << 0 << true;
    QTest::newRow("KeyCount 11") << QByteArray("KeyCount") << 11 << false;
    QTest::newRow("KeyCount 8") << QByteArray("KeyCount") << 8 << true;
    QTest::newRow("KeyCount 12") << QByteArray("KeyCount") << 12 << true;
    QTest::newRow("Key10Grp 4") << QByteArray("Key10Grp") << 4 << false;
    QTest::newRow("Key10Grp 3") << QByteArray("Key10Grp") << 3 << true;
}

void TestFuncKey::setters()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(bool, accepted);

    // Written as a form writes them: by property name.
    TFuncKey bar;
    bar.resize(700, 24);
    bar.setProperty("KeyCount", 10);
    bar.setProperty("Key10Grp", 2);
    bar.setProperty("Filler", 2);
    const int before = bar.property(property).toInt();
    const QList<QRect> layoutBefore = geometries(bar);

    bar.setProperty(property, value);

    QCOMPARE(bar.property(property).toInt(), accepted ? value : before);
    // An accepted value lays the keys out at once; a refused one keeps the layout.
    QCOMPARE(geometries(bar) != layoutBefore, accepted);
}

void TestFuncKey::captionsAndEnabled()
{
    TFuncKey bar;
    bar.setCapList(mainWindowCaptions());
    QCOMPARE(captions(bar), mainWindowCaptions());
    QList<bool> expectedEnabled(12, true);
    expectedEnabled[10] = expectedEnabled[11] = false;
    QCOMPARE(enabledStates(bar), expectedEnabled);

    // Rebuilt as the main window rebuilds it: clear, then ten entries.
    bar.Items(3)->setEnabled(false);
    bar.CapList()->Clear();
    QCOMPARE(captions(bar), mainWindowCaptions());
    QVERIFY(!bar.Items(3)->isEnabled());
    const QStringList ten{"a", "b", "", "d", "e", "f", "g", "h", "i", "j"};
    for (const QString &caption : ten)
        bar.CapList()->Add(caption);
    QCOMPARE(captions(bar), ten + QStringList(2, QString()));
    expectedEnabled[2] = false;
    QCOMPARE(enabledStates(bar), expectedEnabled); // key 3 enabled again

    // BlankClickable applies at the next change of the captions.
    bar.setBlankClickable(true);
    QVERIFY(!bar.Items(2)->isEnabled());
    bar.CapList()->setString(0, "A");
    QVERIFY(bar.Items(2)->isEnabled());
    QVERIFY(!bar.Items(10)->isEnabled()); // beyond the list's ten entries

    // Entries past the twelfth reach no key.
    bar.setCapList(QStringList(13, "x") << "y");
    QCOMPARE(captions(bar), QStringList(12, "x"));
}

void TestFuncKey::enabledRuleFollowsAction()
{
    TFuncKey bar;
    QAction action;
    action.setToolTip("from action");
    bar.Items(1)->setAction(&action);
    action.setEnabled(false);
    QVERIFY(!bar.Items(1)->isEnabled());

    bar.CapList()->setString(1, "two");
    QVERIFY(!bar.Items(1)->isEnabled());
    action.setEnabled(true);
    bar.CapList()->setString(1, "zwei");
    QVERIFY(bar.Items(1)->isEnabled());

    bar.setHintList({"h0", "", "h2"});
    QCOMPARE(bar.Items(0)->toolTip(), QString("h0"));
    QCOMPARE(bar.Items(1)->toolTip(), QString("from action"));
    bar.HintList()->setString(1, "own");
    QCOMPARE(bar.Items(1)->toolTip(), QString("own"));
}

void TestFuncKey::nonNumericTag()
{
    TFuncKey bar;
    QStringList newTags{"200", "201", "abc", "203", "204", "205",
                        "206", "207", "208", "209", "210", "211"};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, bar.setTagList(newTags));
    QCOMPARE(tags(bar), (QList<int>{200, 201, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123}));
    QCOMPARE(bar.TagList()->Text(), newTags);

    try {
        bar.TagList()->setString(0, "12x");
        QFAIL("no error raised");
    } catch (const std::invalid_argument &error) {
        QVERIFY(QString::fromStdString(error.what()).contains("'12x' is not a valid integer"));
    }
    QCOMPARE(bar.Items(1)->Tag(), 201);
}

void TestFuncKey::copyFrom()
{
    TFuncKey source;
    source.resize(707, 24);
    ClickLog log;
    source.setOnClick(log.Handler());
    source.setCapList(mainWindowCaptions());
    source.setTagList({"1", "2", "3"});
    source.setBlankClickable(true);
    source.setKeyHook(false);
    source.setKeyCount(10);
    source.setKey10Grp(3);
    source.setFiller(5);

    TFuncKey copy;
    copy.resize(707, 24);
    const QList<QRect> layoutBefore = geometries(copy);
    copy.CopyFrom(&source);

    QCOMPARE(captions(copy), mainWindowCaptions());
    QCOMPARE(copy.Items(2)->Tag(), 3);
    QCOMPARE(copy.Items(3)->Tag(), 115);
    QCOMPARE(enabledStates(copy), QList<bool>(12, true)); // blank keys clickable
    QCOMPARE(copy.Filler(), 5);
    QCOMPARE(copy.KeyCount(), 10);
    QCOMPARE(copy.Key10Grp(), 3);
    QVERIFY(!copy.KeyHook());
    QCOMPARE(geometries(copy), layoutBefore); // laid out at the next layout only

    copy.Items(1)->click();
    QCOMPARE(log.Clicks, (QList<QPair<QObject *, int>>{{copy.Items(1), 2}}));
}

void TestFuncKey::functionKey_data()
{
    QTest::addColumn<bool>("sinkAccepts");
    QTest::addColumn<bool>("throughWindow");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clickedIndex"); // -1: nothing is clicked

    const int none = Qt::NoModifier;
    QTest::newRow("F3 on a control that takes it") << true << false << Qt::Key_F3 << none << 2;
    QTest::newRow("F3 travelling up from a control that ignores it")
        << false << false << Qt::Key_F3 << none << 2;
    QTest::newRow("F3 from the window system, ignored by the control")
        << false << true << Qt::Key_F3 << none << 2;
    QTest::newRow("F1 from the window system") << true << true << Qt::Key_F1 << none << 0;
    QTest::newRow("F12") << true << false << Qt::Key_F12 << none << 11;
    QTest::newRow("keypad state is no modifier")
        << true << false << Qt::Key_F4 << int(Qt::KeypadModifier) << 3;
    QTest::newRow("another key") << false << false << Qt::Key_A << none << -1;
    // A function key with a modifier is another command, not the bar's.
    QTest::newRow("Shift+F10") << false << true << Qt::Key_F10 << int(Qt::ShiftModifier) << -1;
    QTest::newRow("Ctrl+F10") << false << true << Qt::Key_F10 << int(Qt::ControlModifier) << -1;
    QTest::newRow("Ctrl+F5") << false << false << Qt::Key_F5 << int(Qt::ControlModifier) << -1;
    QTest::newRow("Alt+F4") << false << true << Qt::Key_F4 << int(Qt::AltModifier) << -1;
    QTest::newRow("Meta+F1") << false << false << Qt::Key_F1 << int(Qt::MetaModifier) << -1;
}

void TestFuncKey::functionKey()
{
    QFETCH(bool, sinkAccepts);
    QFETCH(bool, throughWindow);
    QFETCH(Qt::Key, key);
    QFETCH(int, modifiers);
    QFETCH(int, clickedIndex);

    HookWindow w(sinkAccepts);
    QVERIFY(w.Ready());
    const auto mods = Qt::KeyboardModifiers(modifiers);
    if (throughWindow)
        QTest::keyClick(w.Window.windowHandle(), key, mods);
    else
        QTest::keyClick(w.Sink, key, mods);

    // The key went on to the control, after the modifier's own press.
    QCOMPARE(w.Sink->Presses, (mods & ~Qt::KeypadModifier) ? 2 : 1);
    if (clickedIndex < 0) {
        QVERIFY(w.Log.Clicks.isEmpty());
    } else {
        QCOMPARE(w.Log.Clicks, (QList<QPair<QObject *, int>>{
                                   {w.Bar->Items(clickedIndex), 112 + clickedIndex}}));
    }
}

void TestFuncKey::eachPressClicksOnce()
{
    HookWindow w(false);
    QVERIFY(w.Ready());

    QTest::keyClick(w.Sink, Qt::Key_F3);
    QTest::keyClick(w.Sink, Qt::Key_F3);
    QTest::keyClick(w.Window.windowHandle(), Qt::Key_F3);
    QCOMPARE(w.Log.Clicks.size(), 3);

    // A held key repeats.
    QTest::keyPress(w.Window.windowHandle(), Qt::Key_F4);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier, QString(), true);
    QSpontaneKeyEvent::setSpontaneous(&repeat);
    QApplication::sendEvent(w.Sink, &repeat);
    QTest::keyRelease(w.Window.windowHandle(), Qt::Key_F4);
    QCOMPARE(w.Log.Clicks.size(), 5);
    w.Log.Clicks.clear();

    w.Bar->setKeyHook(false);
    QTest::keyClick(w.Sink, Qt::Key_F3);
    QVERIFY(w.Log.Clicks.isEmpty());
    w.Bar->setKeyHook(true);

    // A key made unclickable by its empty caption ignores its function key.
    w.Bar->CapList()->setString(2, "");
    QTest::keyClick(w.Sink, Qt::Key_F3);
    QVERIFY(w.Log.Clicks.isEmpty());

    // Keys beyond KeyCount, and a hidden bar, still answer to their keys.
    w.Bar->setKeyCount(10);
    w.Bar->hide();
    QTest::keyClick(w.Sink, Qt::Key_F11);
    QCOMPARE(w.Log.Clicks, (QList<QPair<QObject *, int>>{{w.Bar->Items(10), 122}}));
    QCOMPARE(w.Sink->Presses, 8);
}

void TestFuncKey::popupMenuOrModalWindowKeepsThePress()
{
    HookWindow w(true);
    QVERIFY(w.Ready());

    QMenu menu(&w.Window);
    menu.addAction(QStringLiteral("item"));
    menu.popup(w.Window.mapToGlobal(QPoint(10, 10)));
    QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
    QTest::keyClick(&menu, Qt::Key_F3);
    QVERIFY(w.Log.Clicks.isEmpty());
    menu.close();

    QDialog dialog(&w.Window);
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_F4);
    QVERIFY(w.Log.Clicks.isEmpty());

    // A bar in the modal window itself still answers.
    auto *inner = new TFuncKey(&dialog);
    ClickLog innerLog;
    inner->setOnClick(innerLog.Handler());
    QTest::keyClick(&dialog, Qt::Key_F5);
    QCOMPARE(innerLog.Clicks.size(), 1);
    QVERIFY(w.Log.Clicks.isEmpty());
    dialog.close();

    QTest::keyClick(w.Sink, Qt::Key_F3);
    QCOMPARE(w.Log.Clicks, (QList<QPair<QObject *, int>>{{w.Bar->Items(2), 114}}));
}

void TestFuncKey::hookEndsWithTheBar()
{
    KeySink sink(true);
    sink.show();
    int clicks = 0;
    {
        // Never shown, never placed in a window: the hook works from construction.
        TFuncKey bar;
        bar.setOnClick([&clicks](QObject *, int) { ++clicks; });
        QTest::keyClick(&sink, Qt::Key_F5);
        QCOMPARE(clicks, 1);
    }
    QTest::keyClick(&sink, Qt::Key_F5);
    QCOMPARE(clicks, 1);
    QCOMPARE(sink.Presses, 2);
}

void TestFuncKey::mouseClickReportsTag()
{
    HookWindow w(true);
    QVERIFY(w.Ready());
    w.Bar->setKeyHook(false); // mouse clicks do not depend on the hook
    w.Bar->TagList()->setString(4, "77");
    QTest::mouseClick(w.Bar->Items(4), Qt::LeftButton);
    QCOMPARE(w.Log.Clicks, (QList<QPair<QObject *, int>>{{w.Bar->Items(4), 77}}));
    QVERIFY(w.Sink->hasFocus()); // the keys do not take the focus
}

void TestFuncKey::functionKeyInWebPage()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *holder = new QWidget;
    auto *holderLayout = new QVBoxLayout(holder);
    auto view = std::make_unique<QWebEngineView>();
    holderLayout->addWidget(view.get());
    layout->addWidget(holder);
    auto *bar = new TFuncKey;
    layout->addWidget(bar);
    ClickLog log;
    bar->setOnClick(log.Handler());
    window.resize(500, 300);
    window.show();
    // Activate once shown: the view makes the window recreate its native window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QSignalSpy loaded(view.get(), &QWebEngineView::loadFinished);
    view->setHtml("<html><body>page<script>window.keys = '';"
                  "document.addEventListener('keydown', e => { window.keys += e.key; });"
                  "</script></body></html>");
    QVERIFY(loaded.wait(20000));
    view->setFocus();
    QTRY_VERIFY(view->focusProxy() && view->focusProxy()->hasFocus());

    HandBackCounter handBacks;
    qApp->installEventFilter(&handBacks);
    QTest::keyClick(view->focusProxy(), Qt::Key_F3);

    QString keys;
    QTRY_VERIFY_WITH_TIMEOUT(
        (view->page()->runJavaScript("window.keys",
                                     [&keys](const QVariant &v) { keys = v.toString(); }),
         keys == "F3"),
        10000);
    // The page left the key alone, so the engine hands it back to the widgets
    // around the view; that copy must not click again.
    QTRY_VERIFY_WITH_TIMEOUT(handBacks.Count > 0, 10000);
    qApp->removeEventFilter(&handBacks);
    QCOMPARE(log.Clicks, (QList<QPair<QObject *, int>>{{bar->Items(2), 114}}));

    view.reset(); // the page goes before the profile
}

int main(int argc, char *argv[])
{
    // Chromium refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestFuncKey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tfunckey.moc"
