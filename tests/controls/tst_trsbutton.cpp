#include <QtTest>

#include "controls/trsbutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QEnterEvent>
#include <QLineEdit>

namespace {

const QRgb Marker = qRgb(0xFF, 0x00, 0xFF);
const QRgb Face = qRgb(0xF0, 0xF0, 0xF0);
const QRgb Shadow = qRgb(0xA0, 0xA0, 0xA0);
const QRgb Highlight = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(0x80, 0x80, 0x80);
const QRgb Yellow = qRgb(0xFF, 0xFF, 0x00);

const QPoint Centre(13, 13);
const QPoint Corner(1, 1);

QImage paint(TRSButton &button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Marker);
    button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Bounding box of the pixels of one colour.
QRect pixelsOf(const QImage &image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

QFont sharpFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

class TstTRSButton : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void inscribedRect_data();
    void inscribedRect();
    void mixColor_data();
    void mixColor();

    void looks_data();
    void looks();
    void captionMovesWhenPressedAndStaysInItsSquare();
    void disabledCaptionIsGreyWithWhiteCopy();
    void caption3D_data();
    void caption3D();
    void styledFaceIsGradientWithHover();

    void cornerPressDoesNothing();
    void dragOutAndBack();
    void clickNeedsCursorOverEllipse_data();
    void clickNeedsCursorOverEllipse();
    void accelerator();
    void groupLatchesOneAtATime();
    void downNeedsAGroup();
    void keyboardFocusRingAndPress();
    void smoothEdgesOnDenseScreens_data();
    void smoothEdgesOnDenseScreens();
    void screenReaderSeesAButton();

private:
    void placeCursor(TRSButton *button, QPoint p);
    void clickAt(TRSButton *button, QPoint p);

    QWidget *host = nullptr;
    TRSButton *button = nullptr;
};

void TstTRSButton::init()
{
    host = new QWidget;
    host->resize(200, 100);
    button = new TRSButton(host);
    button->setGeometry(10, 10, 26, 26);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
}

void TstTRSButton::cleanup()
{
    delete host;
    host = nullptr;
    qApp->setStyleSheet(QString());
}

void TstTRSButton::placeCursor(TRSButton *b, QPoint p)
{
    const QPoint global = b->mapToGlobal(p);
    QCursor::setPos(global);
    QTRY_COMPARE(QCursor::pos(), global);
}

void TstTRSButton::clickAt(TRSButton *b, QPoint p)
{
    placeCursor(b, p);
    QTest::mouseClick(b, Qt::LeftButton, {}, p);
}

void TstTRSButton::inscribedRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("26") << QRect(0, 0, 26, 26) << QRect(4, 4, 18, 18);
    QTest::newRow("50") << QRect(0, 0, 50, 50) << QRect(7, 7, 36, 36);
    QTest::newRow("odd 25") << QRect(0, 0, 25, 25) << QRect(3, 3, 18, 18);
    QTest::newRow("wide 40x20") << QRect(0, 0, 40, 20) << QRect(6, 3, 28, 14);
    // The centre is the sum of the halved edges: 3 div 2 + 29 div 2 = 15.
    QTest::newRow("offset") << QRect(3, 5, 26, 26) << QRect(6, 8, 18, 18);
}

void TstTRSButton::inscribedRect()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    QCOMPARE(TRSButton::InscribedRect(rect), expected);
}

void TstTRSButton::mixColor_data()
{
    QTest::addColumn<QColor>("c1");
    QTest::addColumn<QColor>("c2");
    QTest::addColumn<double>("t");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("ends t=0") << QColor(10, 20, 30) << QColor(200, 100, 0) << 0.0 << QColor(10, 20, 30);
    QTest::newRow("quarter") << QColor(0x10, 0x20, 0x30) << QColor(0x20, 0x10, 0x00) << 0.25
                             << QColor(0x14, 0x1C, 0x24);
    // 1.5 -> 2, 2.5 -> 2, 127.5 -> 128: ties go to the even neighbour.
    QTest::newRow("ties to even") << QColor(1, 2, 0) << QColor(2, 3, 255) << 0.5 << QColor(2, 2, 128);
    QTest::newRow("downwards tie") << QColor(3, 0, 0) << QColor(0, 0, 0) << 0.5 << QColor(2, 0, 0);
}

void TstTRSButton::mixColor()
{
    QFETCH(QColor, c1);
    QFETCH(QColor, c2);
    QFETCH(double, t);
    QFETCH(QColor, expected);
    QCOMPARE(TRSButton::MixColor(c1, c2, t), expected);
}

// Every look keeps the corners untouched, outlines the ellipse and puts the
// light arc upper left and the dark arc lower right, swapped while sunken.
void TstTRSButton::looks_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<bool>("sunken");
    QTest::addColumn<int>("expectedState");
    QTest::newRow("up") << "up" << false << int(TRSButton::bsUp);
    QTest::newRow("pressed") << "pressed" << true << int(TRSButton::bsDown);
    QTest::newRow("latched") << "latched" << true << int(TRSButton::bsExclusive);
    QTest::newRow("disabled") << "disabled" << false << int(TRSButton::bsDisabled);
}

void TstTRSButton::looks()
{
    QFETCH(QString, look);
    QFETCH(bool, sunken);
    QFETCH(int, expectedState);

    if (look == "pressed") {
        QTest::mousePress(button, Qt::LeftButton, {}, Centre);
    } else if (look == "latched") {
        button->setGroupIndex(1);
        button->setDown(true);
    } else if (look == "disabled") {
        button->setEnabled(false);
    }
    const QImage image = paint(*button);
    QCOMPARE(int(button->state()), expectedState);

    for (QPoint p : {QPoint(0, 0), QPoint(25, 0), QPoint(0, 25), QPoint(25, 25), Corner,
                     QPoint(24, 24), QPoint(3, 0), QPoint(0, 3)})
        QVERIFY2(image.pixel(p) == Marker, qPrintable(QString("painted outside at %1,%2").arg(p.x()).arg(p.y())));

    for (QPoint p : {QPoint(0, 13), QPoint(13, 0), QPoint(25, 13), QPoint(13, 25)})
        QCOMPARE(image.pixel(p), Shadow); // outline, clBtnShadow by default

    const QRgb upperLeft = sunken ? Shadow : Highlight;
    const QRgb lowerRight = sunken ? Highlight : Shadow;
    for (QPoint p : {QPoint(1, 13), QPoint(13, 1), QPoint(4, 4)})
        QCOMPARE(image.pixel(p), upperLeft);
    for (QPoint p : {QPoint(24, 13), QPoint(13, 24), QPoint(21, 21)})
        QCOMPARE(image.pixel(p), lowerRight);

    if (look == "latched") {
        // Checker of face and white, aligned to the button's origin.
        QCOMPARE(image.pixel(6, 13), Face);
        QCOMPARE(image.pixel(7, 13), Highlight);
        QCOMPARE(image.pixel(7, 12), Face);
    } else {
        QCOMPARE(image.pixel(6, 13), Face);
        QCOMPARE(image.pixel(7, 13), Face);
    }
}

void TstTRSButton::captionMovesWhenPressedAndStaysInItsSquare()
{
    button->setFont(sharpFont());
    button->setCaption("X");
    const QRect up = pixelsOf(paint(*button), Black);
    QVERIFY(!up.isEmpty());
    QVERIFY(QRect(4, 4, 18, 18).contains(up));

    QTest::mousePress(button, Qt::LeftButton, {}, Centre);
    const QRect pressed = pixelsOf(paint(*button), Black);
    QCOMPARE(pressed, up.translated(1, 1));
    QTest::mouseRelease(button, Qt::LeftButton, {}, Centre);
    QCOMPARE(pixelsOf(paint(*button), Black), up);

    // A caption wider than the square is cut at its sides.
    button->setCaption("WWWWWWWW");
    const QRect wide = pixelsOf(paint(*button), Black);
    QCOMPARE(wide.left(), 4);
    QCOMPARE(wide.right(), 21);
}

void TstTRSButton::disabledCaptionIsGreyWithWhiteCopy()
{
    button->setFont(sharpFont());
    button->setCaption("X");
    button->setFontColor(Qt::blue);
    const QRect enabled = pixelsOf(paint(*button), qRgb(0, 0, 0xFF));
    button->setEnabled(false);
    const QImage image = paint(*button);
    QCOMPARE(pixelsOf(image, qRgb(0, 0, 0xFF)), QRect());

    const QRect grey = pixelsOf(image, Grey);
    QCOMPARE(grey, enabled);
    // The white copy shows below and to the right of every grey pixel edge.
    QRect white;
    for (int y = 4; y < 22; ++y)
        for (int x = 4; x < 22; ++x)
            if (image.pixel(x, y) == Highlight)
                white |= QRect(x, y, 1, 1);
    QCOMPARE(white.bottomRight(), grey.bottomRight() + QPoint(1, 1));
    for (int y = grey.top(); y <= grey.bottom(); ++y)
        for (int x = grey.left(); x <= grey.right(); ++x)
            if (image.pixel(x, y) == Grey) {
                const QRgb below = image.pixel(x + 1, y + 1);
                QVERIFY(below == Grey || below == Highlight);
            }
}

void TstTRSButton::caption3D_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QPoint>("copyOffset");
    QTest::newRow("raised: copy upper left") << int(TRSButton::bsRaised) << QPoint(-1, -1);
    QTest::newRow("lowered: copy lower right") << int(TRSButton::bsLowered) << QPoint(1, 1);
}

void TstTRSButton::caption3D()
{
    QFETCH(int, style);
    QFETCH(QPoint, copyOffset);

    button->setFont(sharpFont());
    button->setCaption("X");
    button->setFont3D(true);
    button->setStyle3D(TRSButton::TFontStyle3D(style));
    const QImage image = paint(*button);
    const QRect text = pixelsOf(image, Black);
    const QRect copy = pixelsOf(image, Yellow);
    QVERIFY(!copy.isEmpty());
    QCOMPARE(copy | text, text | text.translated(copyOffset));
}

void TstTRSButton::styledFaceIsGradientWithHover()
{
    // Without a style sheet there is no hover look.
    QEnterEvent enter(Centre, Centre, button->mapToGlobal(Centre));
    QCoreApplication::sendEvent(button, &enter);
    QCOMPARE(paint(*button).pixel(13, 5), Face);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);

    qApp->setStyleSheet("TRSButton { background-color: #204080; color: #ffff00; }");
    button->setFont(sharpFont());
    button->setCaption("X");
    const QColor normal(0x20, 0x40, 0x80);
    const QColor pressed = normal.darker(150);
    QImage image = paint(*button);
    QCOMPARE(image.pixel(13, 5), TRSButton::MixColor(normal, pressed, 5.0 / 26).rgb());
    QCOMPARE(image.pixel(13, 20), TRSButton::MixColor(normal, pressed, 20.0 / 26).rgb());
    QCOMPARE(image.pixel(0, 13), normal.darker(200).rgb());
    QVERIFY(!pixelsOf(image, Yellow).isEmpty());
    QCOMPARE(image.pixel(0, 0), Marker);

    QCoreApplication::sendEvent(button, &enter);
    image = paint(*button);
    const QColor hot = normal.lighter(120);
    QCOMPARE(image.pixel(13, 5), TRSButton::MixColor(hot, pressed, 5.0 / 26).rgb());
    QCOMPARE(image.pixel(0, 13), hot.rgb());

    // Latched styled buttons keep the gradient rather than the checker.
    QCoreApplication::sendEvent(button, &leave);
    button->setGroupIndex(1);
    button->setDown(true);
    image = paint(*button);
    QCOMPARE(image.pixel(6, 13), TRSButton::MixColor(normal, pressed, 13.0 / 26).rgb());
    QCOMPARE(image.pixel(7, 13), TRSButton::MixColor(normal, pressed, 13.0 / 26).rgb());

    // A face left out of the style keeps the plain look, here the checker.
    button->setStyleElements(TRSButton::seFont);
    image = paint(*button);
    QCOMPARE(image.pixel(6, 13), Face);
    QCOMPARE(image.pixel(7, 13), Highlight);
}

void TstTRSButton::cornerPressDoesNothing()
{
    QSignalSpy clicks(button, &TRSButton::clicked);
    placeCursor(button, Centre); // a wrongly raised click would count
    const QImage before = paint(*button);
    QTest::mousePress(button, Qt::LeftButton, {}, Corner);
    QCOMPARE(button->state(), TRSButton::bsUp);
    QCOMPARE(paint(*button), before);
    QTest::mouseRelease(button, Qt::LeftButton, {}, Corner);
    QTest::mouseDClick(button, Qt::LeftButton, {}, Corner);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(button->state(), TRSButton::bsUp);
}

void TstTRSButton::dragOutAndBack()
{
    QSignalSpy clicks(button, &TRSButton::clicked);
    placeCursor(button, Centre);

    QTest::mousePress(button, Qt::LeftButton, {}, Centre);
    QTest::mouseMove(button, Corner);
    QCOMPARE(button->state(), TRSButton::bsUp);
    QTest::mouseMove(button, Centre);
    QCOMPARE(button->state(), TRSButton::bsDown);
    QTest::mouseMove(button, QPoint(40, 40));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(button->state(), TRSButton::bsUp);
    QCOMPARE(paint(*button).pixel(1, 13), Highlight);

    QTest::mousePress(button, Qt::LeftButton, {}, Centre);
    QTest::mouseMove(button, Corner);
    QTest::mouseMove(button, QPoint(20, 13));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 13));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(button->state(), TRSButton::bsUp);
}

void TstTRSButton::clickNeedsCursorOverEllipse_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<int>("clicks");
    QTest::newRow("centre") << Centre << 1;
    QTest::newRow("edge inside") << QPoint(1, 13) << 1;
    QTest::newRow("corner of the rectangle") << Corner << 0;
    QTest::newRow("outside the button") << QPoint(60, 13) << 0;
}

void TstTRSButton::clickNeedsCursorOverEllipse()
{
    QFETCH(QPoint, cursor);
    QFETCH(int, clicks);
    QSignalSpy spy(button, &TRSButton::clicked);
    placeCursor(button, cursor);
    button->Click();
    QCOMPARE(spy.count(), clicks);
    // A full press and release inside still needs the cursor over it.
    QTest::mouseClick(button, Qt::LeftButton, {}, Centre);
    QCOMPARE(spy.count(), 2 * clicks);
}

void TstTRSButton::accelerator()
{
    button->setCaption("&R");
    QSignalSpy spy(button, &TRSButton::clicked);
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host));
    placeCursor(button, Centre);

    QTest::keyClick(host, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(spy.count(), 1);
    button->setEnabled(false);
    QTest::keyClick(host, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(spy.count(), 1);
    button->setEnabled(true);
    button->setCaption("R");
    QTest::keyClick(host, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(spy.count(), 1);
}

void TstTRSButton::groupLatchesOneAtATime()
{
    auto *second = new TRSButton(host);
    second->setGeometry(50, 10, 26, 26);
    auto *elsewhere = new QWidget(host);
    auto *stranger = new TRSButton(elsewhere); // same group number, other parent
    stranger->setGroupIndex(1);
    stranger->setDown(true);
    button->setGroupIndex(1);
    second->setGroupIndex(1);
    QSignalSpy firstClicks(button, &TRSButton::clicked);
    QSignalSpy secondClicks(second, &TRSButton::clicked);

    clickAt(button, Centre);
    QVERIFY(button->down());
    QCOMPARE(button->state(), TRSButton::bsExclusive);
    QCOMPARE(firstClicks.count(), 1);

    clickAt(second, Centre);
    QVERIFY(second->down());
    QVERIFY(!button->down());
    QCOMPARE(button->state(), TRSButton::bsUp);
    QCOMPARE(paint(*button).pixel(1, 13), Highlight);
    QCOMPARE(paint(*second).pixel(1, 13), Shadow);

    // Without AllowAllUp a latched button stays latched but still clicks.
    clickAt(second, Centre);
    QVERIFY(second->down());
    QCOMPARE(second->state(), TRSButton::bsExclusive);
    QCOMPARE(secondClicks.count(), 2);

    // AllowAllUp written on one member reaches the others of its group.
    button->setAllowAllUp(true);
    QVERIFY(second->allowAllUp());
    QVERIFY(!stranger->allowAllUp());
    clickAt(second, Centre);
    QVERIFY(!second->down());
    QCOMPARE(second->state(), TRSButton::bsUp);

    QVERIFY(stranger->down());
}

void TstTRSButton::downNeedsAGroup()
{
    button->setDown(true);
    QVERIFY(!button->down());
    clickAt(button, Centre);
    QVERIFY(!button->down());
    QCOMPARE(button->state(), TRSButton::bsUp);

    // Leaving the group keeps a latched button latched.
    button->setGroupIndex(2);
    button->setDown(true);
    button->setGroupIndex(0);
    QVERIFY(button->down());
}


void TstTRSButton::keyboardFocusRingAndPress()
{
    auto *edit = new QLineEdit(host);
    edit->setGeometry(60, 10, 80, 24);
    edit->show();
    QWidget::setTabOrder(edit, button);
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host));
    QSignalSpy spy(button, &TRSButton::clicked);

    // A click presses the button but leaves the focus where it was.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    clickAt(button, Centre);
    QCOMPARE(spy.count(), 1);
    QVERIFY(edit->hasFocus());
    const QImage unfocused = paint(*button);

    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(button->hasFocus());
    const QImage focused = paint(*button);
    // The ring: blue pixels between the outline and the caption square.
    int ring = 0;
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 26; ++x)
            if (QColor(focused.pixel(x, y)).blue() > 0xA0 && QColor(focused.pixel(x, y)).red() < 0x60)
                ++ring;
    QVERIFY2(ring >= 30, qPrintable(QString::number(ring)));
    QVERIFY(unfocused != focused);
    QCOMPARE(unfocused.pixel(0, 13), focused.pixel(0, 13)); // the outline stays

    // Space clicks when let go, Return at once; with a modifier they are not the button's.
    QTest::keyPress(button, Qt::Key_Space);
    QCOMPARE(button->state(), TRSButton::bsDown);
    QCOMPARE(spy.count(), 1);
    QTest::keyRelease(button, Qt::Key_Space);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(button->state(), TRSButton::bsUp);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(spy.count(), 4);
    QTest::keyClick(button, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(button, Qt::Key_Return, Qt::AltModifier);
    QCOMPARE(spy.count(), 4);

    // Space held while the focus leaves is no click.
    QTest::keyPress(button, Qt::Key_Space);
    edit->setFocus();
    QTest::keyRelease(button, Qt::Key_Space);
    QCOMPARE(spy.count(), 4);
    QCOMPARE(button->state(), TRSButton::bsUp);

    button->setFocus();
    button->setEnabled(false);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(spy.count(), 4);
}

void TstTRSButton::smoothEdgesOnDenseScreens_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void TstTRSButton::smoothEdgesOnDenseScreens()
{
    QFETCH(qreal, ratio);
    QImage image((QSizeF(button->size()) * ratio).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Marker);
    button->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    // Along the rim, pixels between the outline and the background: blended
    // edges. At one device pixel per pixel every pixel is whole, by design.
    const QSet<QRgb> whole{Marker, Face, Shadow, Highlight, Black};
    int blended = 0;
    const int w = image.width();
    const double r = w / 2.0;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            if (d > r - 1.5 && d < r + 0.5 && !whole.contains(image.pixel(x, y)))
                ++blended;
        }
    if (ratio == 1.0)
        QCOMPARE(blended, 0);
    else
        QVERIFY2(blended > 2 * w, qPrintable(QString::number(blended)));
    // The corners stay unpainted and the parts keep their colours.
    QCOMPARE(image.pixel(0, 0), Marker);
    QCOMPARE(image.pixel(w - 1, w - 1), Marker);
    const int mid = w / 2;
    QCOMPARE(image.pixel(mid, mid), Face);
    QCOMPARE(image.pixel(mid, int(2.5 * ratio)), Highlight);
    QCOMPARE(image.pixel(mid, w - 1 - int(2.5 * ratio)), Shadow);
}

void TstTRSButton::screenReaderSeesAButton()
{
    button->setToolTip("リロード");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QString("リロード"));
    button->setAccessibleName("再読み込み");
    QCOMPARE(iface->text(QAccessible::Name), QString("再読み込み"));
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressed by the reader wherever the mouse is.
    QSignalSpy spy(button, &TRSButton::clicked);
    QCursor::setPos(host->mapToGlobal(QPoint(150, 80)));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TstTRSButton)
#include "tst_trsbutton.moc"
