// Addresses handed to the system's browser: only http and https leave.

#include "util/openwithosbrowser.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

class Catcher : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl &url) { opened << url.toString(); }
};

class TestOpenWithOSBrowser : public QObject {
    Q_OBJECT
    Catcher catcher;
    const QStringList schemes{"http", "https", "file", "ftp", "mailto", "javascript", "data",
                              "smb", "x-custom"};
private slots:
    void initTestCase()
    {
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    }
    void cleanupTestCase()
    {
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void onlyWebAddressesLeave_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("https") << "https://x.com/home" << true;
        QTest::newRow("http upper case") << "HTTP://example.com/a?b=c" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("mailto") << "mailto:a@b.c" << false;
        QTest::newRow("data") << "data:text/html,hi" << false;
        QTest::newRow("smb") << "smb://host/share" << false;
        QTest::newRow("custom") << "x-custom://run" << false;
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesLeave()
    {
        QFETCH(QString, url);
        QFETCH(bool, leaves);
        catcher.opened.clear();
        QCOMPARE(OpenWithOSBrowser(url), leaves);
        QCOMPARE(catcher.opened.size(), leaves ? 1 : 0);
    }
};

QTEST_MAIN(TestOpenWithOSBrowser)
#include "tst_openwithosbrowser.moc"
