// Where a window with stored outer bounds comes up, on layouts of screens that
// the test display cannot have.

#include "util/windowbounds.h"

#include <QTest>

using Screens = QList<TWindowBounds::TScreenArea>;
Q_DECLARE_METATYPE(Screens)

namespace {
// Two screens side by side, the right one lower and with a panel on top.
Screens TwoScreens()
{
    return {{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024)},
            {QRect(1280, 200, 1920, 1080), QRect(1280, 230, 1920, 1050)}};
}
}

class TestWindowBounds : public QObject {
    Q_OBJECT

private slots:
    void broughtOnScreen_data()
    {
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("shown");

        const Screens two = TwoScreens();
        QTest::newRow("on the second screen: kept")
            << two << QRect(2000, 400, 700, 600) << QRect(2000, 400, 700, 600);
        QTest::newRow("across both screens: kept")
            << two << QRect(1000, 300, 700, 600) << QRect(1000, 300, 700, 600);
        QTest::newRow("left of the first screen by all but 50 pixels")
            << two << QRect(-650, 100, 700, 600) << QRect(0, 100, 700, 600);
        QTest::newRow("beyond the right screen: into its area, below its panel")
            << two << QRect(5000, 0, 700, 600) << QRect(3200 - 700, 230, 700, 600);
        QTest::newRow("title bar above the lower screen")
            << two << QRect(2000, 100, 700, 600) << QRect(2000, 230, 700, 600);
        QTest::newRow("larger than the screen: its corner inside")
            << two << QRect(-3000, -3000, 1500, 1200) << QRect(0, 0, 1500, 1200);
        QTest::newRow("no screen known: as stored")
            << Screens{} << QRect(5000, 5000, 700, 600) << QRect(5000, 5000, 700, 600);
    }

    void broughtOnScreen()
    {
        QFETCH(Screens, screens);
        QFETCH(QRect, stored);
        QFETCH(QRect, shown);
        QCOMPARE(TWindowBounds::BroughtOnScreen(stored, screens), shown);
    }

    void fittedOnScreen_data()
    {
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("shown");

        const Screens laptop{{QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 768)}};
        // 1920 x 1080 at 150 %: 1280 x 720 pixels, a panel of 27 along the top.
        const Screens scaled{{QRect(0, 0, 1280, 720), QRect(0, 27, 1280, 693)}};
        const Screens two = TwoScreens();
        QTest::newRow("first window on a 1366 x 768 screen: moved up")
            << laptop << QRect(100, 100, 707, 699) << QRect(100, 69, 707, 699);
        QTest::newRow("first window at 150 %: below the panel, shortened")
            << scaled << QRect(100, 100, 707, 699) << QRect(100, 27, 707, 693);
        QTest::newRow("inside: kept") << laptop << QRect(10, 20, 707, 600) << QRect(10, 20, 707, 600);
        QTest::newRow("larger than the screen: made to fit")
            << laptop << QRect(0, 0, 1600, 1000) << QRect(0, 0, 1366, 768);
        QTest::newRow("past the right edge: moved left")
            << laptop << QRect(1000, 50, 707, 600) << QRect(1366 - 707, 50, 707, 600);
        QTest::newRow("across two screens, covered by them: kept")
            << two << QRect(1000, 300, 700, 600) << QRect(1000, 300, 700, 600);
        QTest::newRow("past the bottom of the second screen: up into it")
            << two << QRect(2000, 900, 700, 600) << QRect(2000, 1280 - 600, 700, 600);
    }

    void fittedOnScreen()
    {
        QFETCH(Screens, screens);
        QFETCH(QRect, stored);
        QFETCH(QRect, shown);
        QCOMPARE(TWindowBounds::FittedOnScreen(stored, screens), shown);
    }
};

QTEST_GUILESS_MAIN(TestWindowBounds)
#include "tst_windowbounds.moc"
