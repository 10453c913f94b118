// Unread counts read from badges and added up, as the window title and the
// tray show them.

#include "util/unreadcount.h"

#include <QTest>

// Badges go in through OfBadge and come out through Text, so the rows pin down reading and display
// together.
class TestUnreadCount : public QObject {
    Q_OBJECT
private slots:
    void ofBadge_data()
    {
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("text");

        QTest::newRow("none") << "" << "";
        QTest::newRow("number") << "(3)" << "3";
        // A count of zero shows nothing, just like a missing badge.
        QTest::newRow("zero") << "(0)" << "";
        QTest::newRow("open-ended") << "(99+)" << "99+";
        QTest::newRow("blanks inside") << "( 12 )" << "12";
        // Content that is no plain count still means something is unread, so it reads as at least
        // one.
        QTest::newRow("not a number") << "(•)" << "1+";
        QTest::newRow("negative") << "(-2)" << "1+";
        QTest::newRow("full-width digits") << "(３)" << "1+";
        QTest::newRow("empty parentheses") << "()" << "";
        // The number is beyond the largest 32-bit int, so the count stops at 2147483647 and the
        // plus says there are more.
        QTest::newRow("too large") << "(99999999999)" << "2147483647+";
    }
    void ofBadge()
    {
        QFETCH(QString, badge);
        QFETCH(QString, text);
        QCOMPARE(TUnreadCount::OfBadge(badge).Text(), text);
    }

    void sum_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("text");

        QTest::newRow("both") << "(3)" << "(1)" << "4";
        QTest::newRow("one") << "" << "(2)" << "2";
        QTest::newRow("neither") << "" << "" << "";
        // 20 + 1 gives 21, and one open-ended part makes the whole sum open-ended.
        QTest::newRow("open-ended wins") << "(20+)" << "(1)" << "21+";
        // Adding 5 would overflow the int. The sum stays at the maximum and gains a plus, though
        // neither part had one.
        QTest::newRow("no overflow") << "(2147483647)" << "(5)" << "2147483647+";
    }
    void sum()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, text);
        QCOMPARE((TUnreadCount::OfBadge(a) + TUnreadCount::OfBadge(b)).Text(), text);
    }
};

QTEST_APPLESS_MAIN(TestUnreadCount)
#include "tst_unreadcount.moc"
