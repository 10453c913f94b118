// Where a window with stored outer bounds comes up, on layouts of screens that
// the test display cannot have.

#include "util/windowbounds.h"

#include <QTest>

using Screens = QList<TWindowBounds::TScreenArea>;
Q_DECLARE_METATYPE(Screens)

class TestWindowBounds : public QObject {
    Q_OBJECT

private slots:
    void broughtOnScreen_data()
    {
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("shown");

        // Two screens side by side, the right one lower and with a panel on top.
        const Screens two{{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024)},
                          {QRect(1280, 200, 1920, 1080), QRect(1280, 230, 1920, 1050)}};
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
};

QTEST_GUILESS_MAIN(TestWindowBounds)
#include "tst_windowbounds.moc"
