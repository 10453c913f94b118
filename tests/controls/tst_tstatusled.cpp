/*
 * Renders a status lamp widget into an image pre-filled with magenta and compares single pixels
 * with expected colours, so a pixel that is still magenta proves the lamp left that spot
 * unpainted. The tests share one painting helper: the table-driven test feeds it sizes, lamp
 * states and points, the others check a fresh lamp and the effect of its colour. Each test
 * function builds its own lamp, so no state passes from one to the next. The helper takes a
 * snapshot, so size, colour and lit state must be set before it is called.
 */
#include <QtTest>

#include "controls/tstatusled.h"

namespace {

// Differs from the lamp colours expected below, so it can stand for "nothing was painted here".
const QRgb Marker = qRgb(0xFF, 0x00, 0xFF);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Grey = qRgb(0x80, 0x80, 0x80);
const QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);
const QRgb Lime = qRgb(0x00, 0xFF, 0x00);

QImage paint(TStatusLED &led)
{
    QImage image(led.size(), QImage::Format_ARGB32);
    image.fill(Marker);
    // The empty flags replace the default ones, which would draw the window background over the
    // marker and make the corner checks fail.
    led.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class TstTStatusLED : public QObject
{
    Q_OBJECT
private slots:
    void newLampIsOffGreyAndHorizontal();
    void pixels_data();
    void pixels();
    void colourShowsOnlyWhenLit();
};

void TstTStatusLED::newLampIsOffGreyAndHorizontal()
{
    TStatusLED led;
    QCOMPARE(led.size(), QSize(24, 13));
    QVERIFY(!led.status());
    QCOMPARE(led.color(), QColor(0x00, 0xFF, 0x00));
    const QImage image = paint(led);
    QCOMPARE(image.pixel(12, 6), Grey);
    QCOMPARE(image.pixel(0, 8), Black);   // left tip of a lying lamp
    QCOMPARE(image.pixel(8, 0), Marker);  // where a standing lamp has its tip
}

void TstTStatusLED::pixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRgb>("expected");

    // Wider than high lies, higher than wide stands; equal sides count as lying, which the sq rows
    // pin down.
    const QSize h(24, 13), v(13, 24), sq(13, 13);
    struct Row { const char *name; QSize size; bool on; QPoint p; QRgb c; };
    const Row rows[] = {
        // Lying 24x13 lamp: a = 6, d = 18.
        {"h body inside off", h, false, {12, 6}, Grey},
        {"h body inside on", h, true, {12, 6}, Lime},
        {"h body inside near tip", h, true, {2, 7}, Lime},
        {"h vertex 0,8", h, true, {0, 8}, Black},
        {"h vertex 5,3", h, true, {5, 3}, Black},
        // Dark edge 1 runs over the body's upper right edge.
        {"h vertex 19,3 under dark edge", h, true, {19, 3}, Grey},
        {"h vertex 23,7", h, true, {23, 7}, Black},
        {"h vertex 18,12", h, true, {18, 12}, Black},
        {"h vertex 4,12", h, true, {4, 12}, Black},
        {"h body bottom edge", h, true, {10, 12}, Black},
        {"h light top", h, true, {10, 1}, White},
        {"h light right slope", h, true, {21, 3}, White},
        {"h light inside bottom", h, true, {12, 10}, White},
        // The gleam ends at the light edge's start without painting it.
        {"h light start kept", h, true, {0, 6}, White},
        {"h gleam start", h, true, {4, 10}, Silver},
        {"h gleam end side", h, true, {1, 7}, Silver},
        {"h gleam 3,9", h, true, {3, 9}, Silver},
        {"h dark 1 top", h, true, {10, 2}, Grey},
        // Dark edge 1 stops short of its end point, which keeps the light edge.
        {"h dark 1 end not painted", h, true, {22, 6}, White},
        {"h dark 2 bottom", h, true, {10, 11}, Grey},
        {"h corner top left", h, true, {0, 0}, Marker},
        {"h corner top right", h, true, {23, 0}, Marker},
        {"h corner bottom right", h, true, {23, 12}, Marker},
        {"h corner bottom left", h, true, {0, 12}, Marker},
        // Standing 13x24 lamp: a = 6, d = 18.
        {"v body inside", v, true, {6, 12}, Lime},
        {"v vertex 8,0", v, true, {8, 0}, Black},
        {"v vertex 12,4", v, true, {12, 4}, Black},
        {"v vertex 12,18", v, true, {12, 18}, Black},
        {"v vertex 7,23", v, true, {7, 23}, Black},
        {"v vertex 3,19 under dark edge", v, true, {3, 19}, Grey},
        {"v vertex 3,5", v, true, {3, 5}, Black},
        {"v light left", v, true, {1, 12}, White},
        {"v light inside right", v, true, {10, 12}, White},
        {"v light start kept", v, true, {6, 0}, White},
        {"v gleam start", v, true, {10, 4}, Silver},
        {"v dark 1", v, true, {2, 12}, Grey},
        {"v dark 2", v, true, {11, 12}, Grey},
        {"v corner", v, true, {0, 0}, Marker},
        // A square lamp lies.
        {"square tip left", sq, true, {0, 8}, Black},
        {"square no tip top", sq, true, {8, 0}, Marker},
        {"square body", sq, true, {6, 6}, Lime},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.size << r.on << r.p << r.c;
}

void TstTStatusLED::pixels()
{
    QFETCH(QSize, size);
    QFETCH(bool, on);
    QFETCH(QPoint, point);
    QFETCH(QRgb, expected);

    TStatusLED led;
    led.resize(size);
    // Rows with on false need no call, because a new lamp starts unlit.
    if (on)
        led.LedON();
    QCOMPARE(led.status(), on);
    const QImage image = paint(led);
    // Names have the form #rrggbb, so a failure prints something like #c0c0c0 instead of a bare
    // decimal number.
    QCOMPARE(QColor(image.pixel(point)).name(), QColor(expected).name());
}

void TstTStatusLED::colourShowsOnlyWhenLit()
{
    TStatusLED led;
    led.setColor(Qt::red);
    // Setting a colour neither lights the lamp nor tints the unlit body, which stays grey until
    // LedON().
    QCOMPARE(paint(led).pixel(12, 6), Grey);
    led.LedON();
    QCOMPARE(paint(led).pixel(12, 6), qRgb(0xFF, 0, 0));
    // Switching off must bring the grey back although red is still the chosen colour.
    led.LedOFF();
    QCOMPARE(paint(led).pixel(12, 6), Grey);
}

QTEST_MAIN(TstTStatusLED)
#include "tst_tstatusled.moc"
