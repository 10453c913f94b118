// Find in page on a real engine: the match count, next and previous by
// Enter and Shift+Enter, Japanese text, and Escape closing the bar.

#include "main/tfindbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <unistd.h>
#include <QWebEnginePage>
#include <QWebEngineView>

class TestTFindBar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Chromium's sandbox refuses to start as root.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    void findsCountsAndCloses()
    {
        QTabWidget host;
        host.resize(700, 500);
        auto *view = new QWebEngineView;
        host.addTab(view, QStringLiteral("tab"));
        QString body;
        for (int i = 0; i < 17; ++i)
            body += QStringLiteral("<p>apple %1</p>").arg(i);
        body += QStringLiteral("<p>りんご と りんご と りんご</p>");
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        view->setHtml(QStringLiteral("<html><body>%1</body></html>").arg(body));
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QVERIFY(loaded.wait(20000));

        TFindBar bar(&host);
        QSignalSpy closed(&bar, &TFindBar::Closed);
        bar.Open(view->page());
        QVERIFY(bar.isVisible());
        QLineEdit *edit = bar.Edit();
        QVERIFY(edit->hasFocus());
        // Over the page's top right, below the tab strip.
        QVERIFY(bar.geometry().right() < host.width() && bar.y() >= host.tabBar()->height());

        QTest::keyClicks(edit, QStringLiteral("apple"));
        QTRY_COMPARE_WITH_TIMEOUT(bar.CountText(), QStringLiteral("1/17"), 10000);
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(bar.CountText(), QStringLiteral("2/17"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(bar.CountText(), QStringLiteral("3/17"));
        QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
        QTRY_COMPARE(bar.CountText(), QStringLiteral("2/17"));

        edit->setText(QStringLiteral("りんご"));
        QTRY_COMPARE(bar.CountText(), QStringLiteral("1/3"));
        edit->setText(QStringLiteral("pear"));
        QTRY_COMPARE(bar.CountText(), QStringLiteral("0/0"));

        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!bar.isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(bar.CountText(), QString());
        QCOMPARE(bar.Page(), nullptr);

        // Opened again, the last text is found at once.
        edit->setText(QStringLiteral("apple"));
        bar.Open(view->page());
        QTRY_COMPARE(bar.CountText(), QStringLiteral("1/17"));
        QCOMPARE(edit->selectedText(), QStringLiteral("apple"));

        // The page goes away with its tab: so does the bar.
        delete view;
        QVERIFY(!bar.isVisible());
        QCOMPARE(closed.count(), 2);
    }
};

QTEST_MAIN(TestTFindBar)
#include "tst_tfindbar.moc"
