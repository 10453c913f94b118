// A site's notifications: a burst of them shown, the rest dropped and
// counted; other sites unaffected; room again once the period has passed.

#include "webview/tnotificationbudget.h"
#include "webview/twvnotificationpresenter.h"

#include <QTest>

class TestTNotificationBudget : public QObject {
    Q_OBJECT
private slots:
    void burstThenDropsPerSite()
    {
        TNotificationBudget budget(3, 200);
        const QUrl flood("https://www.example.com/a"), other("https://x.com/b");
        int shown = 0;
        for (int i = 0; i < 1000; ++i)
            shown += budget.Allow(flood);
        QCOMPARE(shown, 3);
        QCOMPARE(budget.Dropped(QUrl("https://WWW.example.com/elsewhere")), 997);
        // Another site and another port are other sites.
        QVERIFY(budget.Allow(other));
        QVERIFY(budget.Allow(QUrl("https://www.example.com:8443/")));
        QCOMPARE(budget.Dropped(other), 0);
        QTest::qWait(250);
        QVERIFY(budget.Allow(flood));
        QCOMPARE(budget.Dropped(flood), 997);
    }

    void summaryNamesEverySiteButX_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("summary");
        // X: the site and its subdomains, as the section tabs count them.
        QTest::newRow("x") << "https://x.com" << "title";
        QTest::newRow("x on another port") << "https://x.com:8443" << "title";
        QTest::newRow("sub-domain") << "https://ads.x.com" << "title";
        QTest::newRow("x without tls") << "http://x.com" << "x.com から: title";
        QTest::newRow("look-alike") << "https://x.com.example.net" << "x.com.example.net から: title";
        QTest::newRow("ends like x") << "https://evilx.com" << "evilx.com から: title";
        QTest::newRow("x in another alphabet") << "https://xn--u1a.com" << "xn--u1a.com から: title";
    }
    void summaryNamesEverySiteButX()
    {
        QFETCH(QString, origin);
        QFETCH(QString, summary);
        QCOMPARE(TWVNotificationPresenter::Summary(QUrl(origin), QStringLiteral("title")), summary);
    }
};

QTEST_MAIN(TestTNotificationBudget)
#include "tst_tnotificationbudget.moc"
