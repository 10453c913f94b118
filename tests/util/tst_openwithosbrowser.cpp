// The two roads by which an address leaves ZAB: web addresses to the
// system's browser, addresses of other programs (mail, telephone, a program's
// own scheme) to the system; local and engine addresses take neither.

#include "tests/util/urlcatcher.h"
#include "util/openwithosbrowser.h"
#include "webview/openwithsystemhandler.h"

#include <QTest>

class TestOpenWithOSBrowser : public QObject {
    Q_OBJECT
    UrlCatcher catcher{{"http", "https", "file", "ftp", "mailto", "tel", "javascript", "data",
                        "blob", "view-source", "chrome", "smb", "x-custom"}};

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
        catcher.opened.clear();
        QCOMPARE(OpenWithOSBrowser(url), toBrowser);
        QCOMPARE(catcher.opened.size(), toBrowser ? 1 : 0);
    }

    void onlyOtherProgramsAddressesGoToTheSystem_data() { addressTable(); }
    void onlyOtherProgramsAddressesGoToTheSystem()
    {
        QFETCH(QString, url);
        QFETCH(bool, toSystem);
        catcher.opened.clear();
        QCOMPARE(OpenWithSystemHandler(url), toSystem);
        QCOMPARE(catcher.opened.size(), toSystem ? 1 : 0);
    }
};

QTEST_MAIN(TestOpenWithOSBrowser)
#include "tst_openwithosbrowser.moc"
