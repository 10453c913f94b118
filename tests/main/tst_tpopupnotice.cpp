// The blocked-popup bar shows the page's address so that it cannot pass for
// the bar's own words: spelt in ASCII and bounded.

#include "main/tpopupnotice.h"

#include <QLabel>
#include <QTest>

class TestTPopupNotice : public QObject {
    Q_OBJECT
private slots:
    void showsTheAddressAsSpelt_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "https://x.com/i/flow?a=1" << "https://x.com/i/flow?a=1";
        // "…/#  ZAB: 再ログインしてください" would read as a message of the program.
        QTest::newRow("words of the page")
            << QString::fromUtf8("https://x.com/#  ZAB: 再ログイン")
            << "https://x.com/#%20%20ZAB:%20%E5%86%8D%E3%83%AD%E3%82%B0%E3%82%A4%E3%83%B3";
        QTest::newRow("right-to-left override") << QString::fromUtf8("https://evil/\u202Emoc.x")
                                                << "https://evil/%E2%80%AEmoc.x";
        QTest::newRow("look-alike host") << QString::fromUtf8("https://\u0445.com/") << "https://xn--u1a.com/";
    }
    void showsTheAddressAsSpelt()
    {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        TPopupNotice notice;
        notice.Block(url);
        QCOMPARE(notice.findChild<QLabel *>()->text(), "ポップアップをブロックしました: " + shown);
        // What opens is what the page asked for.
        QCOMPARE(notice.Address(), url);
    }

    void boundsALongAddress()
    {
        TPopupNotice notice;
        notice.Block("data:text/html," + QString(1 << 20, QLatin1Char('a')));
        QVERIFY(notice.findChild<QLabel *>()->text().size() < 400);
    }
};

QTEST_MAIN(TestTPopupNotice)
#include "tst_tpopupnotice.moc"
