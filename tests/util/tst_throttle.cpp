// A burst of requests runs the action once at once and once at the end of the
// interval, with the latest state; a flood runs it a few times a second only.

#include "util/throttle.h"

#include <QElapsedTimer>
#include <QTest>

class TestThrottle : public QObject {
    Q_OBJECT
private slots:
    void burstRunsFirstAndLast()
    {
        int state = 0;
        QList<int> seen;
        TThrottle throttle(200, [&] { seen << state; });
        for (state = 1; state <= 100; ++state)
            throttle.Request();
        state = 100;
        // The first request of a quiet period is shown at once.
        QCOMPARE(seen, QList<int>{1});
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen.last(), 100);
        QTest::qWait(500);
        QCOMPARE(seen.size(), 2);
        // After a quiet interval the next request runs at once again.
        state = 7;
        throttle.Request();
        QCOMPARE(seen.last(), 7);
    }

    void floodIsBoundedAndEndsWithTheLast()
    {
        int state = 0;
        int runs = 0;
        int last = -1;
        TThrottle throttle(200, [&] {
            ++runs;
            last = state;
        });
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1500) {
            ++state;
            throttle.Request();
            QCoreApplication::processEvents();
        }
        QVERIFY2(runs <= 1500 / 200 + 2, qPrintable(QString::number(runs)));
        QVERIFY(runs >= 3); // it kept following the flood
        QTRY_COMPARE(last, state);
    }
};

QTEST_MAIN(TestThrottle)
#include "tst_throttle.moc"
