// Where an address from outside opens: X's section addresses in their tab,
// X's other addresses in a tab of their own, other sites where links go,
// and nothing that is not a web address.

#include "main/addressroute.h"

#include <QTest>
#include <QUrl>

Q_DECLARE_METATYPE(TAddressRoute)

class TestAddressRoute : public QObject {
    Q_OBJECT
    // The section table as the window builds it, for the user alice.
    const QStringList Sections{"https://x.com/home",          "https://x.com/alice",
                               "https://x.com/notifications", "https://x.com/explore",
                               "https://x.com/messages",      "https://x.com/alice/lists"};

private slots:
    void routes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("useOSBrowser");
        QTest::addColumn<TAddressRoute>("route");
        QTest::addColumn<int>("section");
        const auto section = TAddressRoute::SectionTab;
        const auto adHoc = TAddressRoute::AdHocTab;
        QTest::newRow("section") << "https://x.com/notifications" << 1 << section << 2;
        QTest::newRow("closing slash, case, www")
            << "https://WWW.X.com/Alice/Lists/" << 1 << section << 5;
        QTest::newRow("profile, not its lists") << "https://x.com/alice" << 0 << section << 1;
        QTest::newRow("post") << "https://x.com/i/status/20" << 1 << adHoc << -1;
        QTest::newRow("below a section") << "https://x.com/home/x" << 1 << adHoc << -1;
        QTest::newRow("section with a query") << "https://x.com/explore?q=zab" << 2 << adHoc << -1;
        QTest::newRow("section with a fragment") << "https://x.com/home#top" << 2 << adHoc << -1;
        QTest::newRow("root of x.com") << "https://x.com/" << 1 << adHoc << -1;
        // Links' setting: a tab of ZAB, the system's browser, nowhere.
        QTest::newRow("other site, own tab") << "https://example.com/" << 0 << adHoc << -1;
        QTest::newRow("other site, system")
            << "http://example.com/a" << 1 << TAddressRoute::SystemBrowser << -1;
        QTest::newRow("other site, nowhere")
            << "https://example.com/" << 2 << TAddressRoute::Nowhere << -1;
        // A name that only looks like X's is another site.
        QTest::newRow("x.com.example.net")
            << "https://x.com.example.net/home" << 1 << TAddressRoute::SystemBrowser << -1;
        QTest::newRow("user info before x.com")
            << "https://x.com@example.net/home" << 1 << TAddressRoute::SystemBrowser << -1;
        for (const char *other : {"file:///etc/passwd", "javascript:alert(1)",
                                  "mailto:a@example.com", "zab://x.com/home"})
            QTest::newRow(other) << other << 0 << TAddressRoute::Refused << -1;
    }

    void routes()
    {
        QFETCH(QString, address);
        QFETCH(int, useOSBrowser);
        QFETCH(TAddressRoute, route);
        QFETCH(int, section);
        const TAddressDecision decision = RouteAddress(QUrl(address), Sections, useOSBrowser);
        QCOMPARE(decision.Route, route);
        QCOMPARE(decision.Section, section);
    }
};

QTEST_GUILESS_MAIN(TestAddressRoute)
#include "tst_addressroute.moc"
