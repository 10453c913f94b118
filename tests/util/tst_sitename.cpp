// A site as the program names it in its own texts: never a look-alike of X.

#include "util/sitename.h"

#include <QTest>
#include <QUrl>

class TestSiteName : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("host");
        QTest::newRow("x") << "https://x.com/home?x=1#y" << "https://x.com" << "x.com";
        // A Cyrillic "х": drawn like X's name, spelt apart.
        QTest::newRow("look-alike") << QString::fromUtf8("https://\u0445.com/i/flow")
                                    << "https://xn--u1a.com" << "xn--u1a.com";
        QTest::newRow("name and password dropped")
            << "https://x.com:pw@evil.example/a" << "https://evil.example" << "evil.example";
        QTest::newRow("port kept") << "https://x.com:8443/" << "https://x.com:8443" << "x.com:8443";
        QTest::newRow("no host") << "about:blank" << "about:blank" << "about:blank";
    }
    void names()
    {
        QFETCH(QString, url);
        QFETCH(QString, site);
        QFETCH(QString, host);
        QCOMPARE(SiteName(QUrl(url)), site);
        QCOMPARE(HostName(QUrl(url)), host);
    }
};

QTEST_GUILESS_MAIN(TestSiteName)
#include "tst_sitename.moc"
