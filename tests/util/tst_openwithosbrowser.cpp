// The two roads by which an address leaves ZAB: web addresses to the
// system's browser, addresses of other programs (mail, telephone, a program's
// own scheme) to the system; local and engine addresses take neither.

#include "tests/util/urlcatcher.h"
#include "util/openwithosbrowser.h"
#include "webview/openwithsystemhandler.h"
#include "util/systemopener.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <QTest>

class TestOpenWithOSBrowser : public QObject {
    Q_OBJECT
    UrlCatcher catcher;

    void addressTable()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("toBrowser");
        QTest::addColumn<bool>("toSystem");
        QTest::newRow("https") << "https://x.com/home" << true << false;
        QTest::newRow("http upper case") << "HTTP://example.com/a?b=c" << true << false;
        QTest::newRow("web without host") << "https:///path" << false << false;
        QTest::newRow("mail") << "mailto:a@example.com?subject=hi" << false << true;
        QTest::newRow("telephone") << "tel:+81300000000" << false << true;
        QTest::newRow("smb") << "smb://host/share" << false << true;
        QTest::newRow("program's own") << "x-custom://run" << false << true;
        QTest::newRow("file") << "file:///etc/passwd" << false << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false << false;
        QTest::newRow("data") << "data:text/html,hi" << false << false;
        QTest::newRow("blob") << "blob:https://x.com/0b1c" << false << false;
        QTest::newRow("view-source") << "view-source:https://x.com/" << false << false;
        QTest::newRow("engine") << "chrome://settings" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }

private slots:
    void onlyWebAddressesGoToTheBrowser_data() { addressTable(); }
    void onlyWebAddressesGoToTheBrowser()
    {
        QFETCH(QString, url);
        QFETCH(bool, toBrowser);
        catcher.Clear();
        QCOMPARE(OpenWithOSBrowser(url) != nullptr, toBrowser);
        QCOMPARE(catcher.Opened(toBrowser ? 1 : 0).size(), toBrowser ? 1 : 0);
    }

    void onlyOtherProgramsAddressesGoToTheSystem_data() { addressTable(); }
    void onlyOtherProgramsAddressesGoToTheSystem()
    {
        QFETCH(QString, url);
        QFETCH(bool, toSystem);
        catcher.Clear();
        QCOMPARE(OpenWithSystemHandler(url) != nullptr, toSystem);
        QCOMPARE(catcher.Opened(toSystem ? 1 : 0).size(), toSystem ? 1 : 0);
    }

    // The hand-off answers with what became of it, not with "a program started".
    void handOffTellsHowItWent_data()
    {
        QTest::addColumn<QByteArray>("end");      // of the fake xdg-open; "" none on PATH
        QTest::addColumn<QByteArray>("browser");  // $BROWSER
        QTest::addColumn<QString>("failure");     // "" when opened
        QTest::addColumn<int>("atLeastMs");
        QTest::newRow("opened") << QByteArray("exit 0") << QByteArray() << "" << 0;
        QTest::newRow("helper fails") << QByteArray("exit 4") << QByteArray()
                                      << "xdg-open が終了コード 4 で終わりました" << 0;
        QTest::newRow("helper killed") << QByteArray("kill -9 $$") << QByteArray()
                                       << "xdg-open が異常終了しました" << 0;
        QTest::newRow("browser stays in front") << QByteArray("sleep 5") << QByteArray() << ""
                                                << TSystemOpener::SettleMs;
        QTest::newRow("no xdg-open") << QByteArray() << QByteArray()
                                     << "xdg-open が見つかりません" << 0;
        QTest::newRow("no xdg-open, $BROWSER") << QByteArray() << QByteArray("gone:/bin/true")
                                               << "" << 0;
        QTest::newRow("no xdg-open, $BROWSER fails") << QByteArray() << QByteArray("/bin/false")
                                                     << "false が終了コード 1 で終わりました" << 0;
    }
    void handOffTellsHowItWent()
    {
        QFETCH(QByteArray, end);
        QFETCH(QByteArray, browser);
        QFETCH(QString, failure);
        QFETCH(int, atLeastMs);
        if (end.isEmpty())
            catcher.Remove();
        else
            catcher.SetEnd(end);
        qputenv("BROWSER", browser);
        TSystemOpener *opener = TSystemOpener::Open(QUrl("https://x.com/a"));
        QSignalSpy opened(opener, &TSystemOpener::Opened);
        QSignalSpy failed(opener, &TSystemOpener::Failed);
        QSignalSpy gone(opener, &QObject::destroyed);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(QTest::qWaitFor([&] { return opened.size() + failed.size() > 0; }, 10000));
        QVERIFY(clock.elapsed() >= atLeastMs * 9 / 10); // a timer may fire a little early
        QCOMPARE(opened.size(), failure.isEmpty() ? 1 : 0);
        QCOMPARE(failed.isEmpty() ? QString() : failed.at(0).at(0).toString(), failure);
        if (atLeastMs == 0) // an opener whose helper has ended goes
            QVERIFY(QTest::qWaitFor([&] { return !gone.isEmpty(); }, 5000));
        QCOMPARE(opened.size() + failed.size(), 1); // one answer only
        qunsetenv("BROWSER");
        catcher.SetEnd("exit 0");
        if (end.isEmpty())
            catcher.Restore();
    }
};

QTEST_MAIN(TestOpenWithOSBrowser)
#include "tst_openwithosbrowser.moc"
