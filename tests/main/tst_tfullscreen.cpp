// The window's own full screen and a page's share the window: either keeps
// it full screen, the bars make room only for the page, F10 is held only in
// the window's mode, and the note comes with each page full screen.

#include "controls/tfkeybutton.h"
#include "controls/tfunckey.h"
#include "main/tfullscreen.h"
#include "main/tfullscreennotice.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

class TestTFullScreen : public QObject {
    Q_OBJECT
private slots:
    void modesShareTheWindow_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("barsShown");
        QTest::addColumn<bool>("quitKey");
        QTest::addColumn<bool>("notice");
        QTest::newRow("window mode") << QStringList{"toggle"} << true << true << false << false;
        QTest::newRow("window mode ends") << QStringList{"toggle", "toggle"} << false << true << true << false;
        QTest::newRow("page") << QStringList{"page on"} << true << false << true << true;
        QTest::newRow("page ends") << QStringList{"page on", "page off"} << false << true << true << false;
        QTest::newRow("page ended by the window")
            << QStringList{"page on", "end page"} << false << true << true << false;
        QTest::newRow("page inside window mode")
            << QStringList{"toggle", "page on", "page off"} << true << true << false << false;
        QTest::newRow("window mode ends inside a page")
            << QStringList{"page on", "toggle", "toggle"} << true << false << true << true;
        QTest::newRow("page without a tab follows nothing")
            << QStringList{"page on", "follow"} << false << true << true << false;
    }
    void modesShareTheWindow()
    {
        QFETCH(QStringList, steps);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *topBar = new QWidget;
        auto *pages = new QTabWidget;
        pages->addTab(new QWidget, "a");
        auto *funcKey = new TFuncKey;
        for (QWidget *part : {topBar, static_cast<QWidget *>(pages), static_cast<QWidget *>(funcKey)})
            column->addWidget(part);
        funcKey->Loaded();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TFullScreen fullScreen(&window, pages, topBar, funcKey);

        for (const QString &step : steps) {
            if (step == "toggle")
                fullScreen.Toggle();
            else if (step == "follow")
                fullScreen.FollowPage(); // the tab is no browser's
            else if (step == "end page")
                fullScreen.EndPage();
            else
                fullScreen.SetPage(step == "page on");
        }
        QTEST(window.isFullScreen(), "fullScreen");
        for (QWidget *bar : {topBar, static_cast<QWidget *>(pages->tabBar()),
                             static_cast<QWidget *>(funcKey)})
            QTEST(bar->isVisible(), "barsShown");
        QTEST(funcKey->Items(9)->isEnabled(), "quitKey");
        QTEST(fullScreen.Notice()->isVisible(), "notice");
    }

    // Full screen left, the window is back as it was: maximised or not.
    void leavesToTheStateBefore_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("window mode") << QStringList{"toggle", "toggle"};
        QTest::newRow("page") << QStringList{"page on", "page off"};
    }
    void leavesToTheStateBefore()
    {
        QFETCH(QStringList, steps);
        for (const bool maximized : {true, false}) {
            QWidget window;
            auto *pages = new QTabWidget(&window);
            auto *funcKey = new TFuncKey(&window);
            funcKey->Loaded();
            if (maximized)
                window.showMaximized();
            else
                window.showNormal();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            TFullScreen fullScreen(&window, pages, new QWidget(&window), funcKey);
            for (const QString &step : steps) {
                if (step == "toggle")
                    fullScreen.Toggle();
                else
                    fullScreen.SetPage(step == "page on");
                QCoreApplication::processEvents();
            }
            QVERIFY(!window.isFullScreen());
            QCOMPARE(window.isMaximized(), maximized);
        }
    }
};

QTEST_MAIN(TestTFullScreen)
#include "tst_tfullscreen.moc"
