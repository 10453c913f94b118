// A page may start one download by itself; the next needs a click or a key of
// the user's on that page's own view, not elsewhere.

#include "webview/tdownloadlimiter.h"

#include <QLineEdit>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

class TestDownloadLimiter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Chromium's sandbox refuses to start as root.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

    void oneDownloadPerInputOnItsOwnPage()
    {
        TDownloadLimiter limiter;
        QWebEngineView first;
        QWebEngineView second;
        QLineEdit elsewhere;

        QVERIFY(limiter.Allow(first.page()));
        QVERIFY(!limiter.Allow(first.page()));
        QVERIFY(limiter.Allow(second.page())); // each page counts for itself

        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        QTest::keyClick(&second, Qt::Key_Return);
        QVERIFY(!limiter.Allow(first.page()));
        QTest::mouseClick(&first, Qt::LeftButton);
        QVERIFY(limiter.Allow(first.page()));
        QVERIFY(!limiter.Allow(first.page()));
        QVERIFY(limiter.Allow(second.page()));
    }
};

QTEST_MAIN(TestDownloadLimiter)
#include "tst_tdownloadlimiter.moc"
