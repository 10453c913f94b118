#include "controls/trsbutton.h"

#include "controls/taccessiblecontrols.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPaintEngine>
#include <QPainterPath>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QShortcutEvent>

#include <cmath>
#include <numbers>

const QColor TRSButton::clBtnFace(0xF0, 0xF0, 0xF0);
const QColor TRSButton::clBtnShadow(0xA0, 0xA0, 0xA0);
const QColor TRSButton::clBtnHighlight(0xFF, 0xFF, 0xFF);

namespace {

const QColor DisabledText(0x80, 0x80, 0x80);
// The focus ring: the desktop's usual focus blue, seen on any face colour.
const QColor FocusRing(0x00, 0x78, 0xD7);

// Device pixels per pixel of what the painter paints on (a widget's screen,
// or the image it is rendered into).
qreal DeviceRatio(QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QPaintDevice *device = engine && engine->paintDevice() ? engine->paintDevice()
                                                                 : painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

// Whether the centre of pixel (x, y) lies strictly inside the ellipse
// inscribed in R. Hit test, clip and outline all use this one rule, so what
// is painted and what is clickable are the same pixels.
bool PixelInEllipse(const QRect &R, int x, int y)
{
    if (R.width() <= 0 || R.height() <= 0)
        return false;
    const double rx = R.width() / 2.0, ry = R.height() / 2.0;
    const double dx = (x + 0.5 - R.x() - rx) / rx;
    const double dy = (y + 0.5 - R.y() - ry) / ry;
    return dx * dx + dy * dy < 1.0;
}

// Angle in degrees, counterclockwise on the screen, of (dx, dy) in screen
// coordinates (y downwards), in [0, 360).
double ScreenAngle(double dx, double dy)
{
    double a = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
    return a < 0 ? a + 360.0 : a;
}

// The pixels of a two pixel wide arc on the ellipse of the box (l, t, r, b)
// (right and bottom exclusive), from the radial through p1 counterclockwise to
// the radial through p2. The pen is centred on the ellipse through the centres
// of the box's edge pixels.
QRegion ArcPixels(int l, int t, int r, int b, QPoint p1, QPoint p2)
{
    QRegion arc;
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    const double rx = (r - l) / 2.0 - 0.5, ry = (b - t) / 2.0 - 0.5;
    if (rx <= 0 || ry <= 0)
        return arc;
    const double from = ScreenAngle(p1.x() - cx, p1.y() - cy);
    double span = ScreenAngle(p2.x() - cx, p2.y() - cy) - from;
    if (span <= 0)
        span += 360.0;
    for (int y = t - 1; y <= b; ++y) {
        for (int x = l - 1; x <= r; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double ox = dx / (rx + 1), oy = dy / (ry + 1);
            if (ox * ox + oy * oy > 1.0)
                continue;
            if (rx > 1 && ry > 1) {
                const double ix = dx / (rx - 1), iy = dy / (ry - 1);
                if (ix * ix + iy * iy <= 1.0)
                    continue;
            }
            double rel = ScreenAngle(dx, dy) - from;
            if (rel < 0)
                rel += 360.0;
            if (rel < span)
                arc += QRect(x, y, 1, 1);
        }
    }
    return arc;
}

// The pixels of the ellipse inscribed in R.
QRegion EllipseRegion(const QRect &R)
{
    QRegion region;
    for (int y = R.top(); y <= R.bottom(); ++y) {
        int first = -1;
        for (int x = R.left(); x <= R.right() + 1; ++x) {
            const bool in = x <= R.right() && PixelInEllipse(R, x, y);
            if (in && first < 0)
                first = x;
            else if (!in && first >= 0) {
                region += QRect(first, y, x - first, 1);
                first = -1;
            }
        }
    }
    return region;
}

} // namespace

TRSButton::TRSButton(QWidget *parent)
    : QWidget(parent)
{
    // Corners outside the ellipse are never painted: the parent shows there.
    setAutoFillBackground(false);
    // A style sheet's background-color and color land in these roles.
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
    setGeometry(0, 0, 50, 50);
    setFocusPolicy(Qt::TabFocus);
    InstallControlsAccessibility();
}

TRSButton::~TRSButton() = default;

void TRSButton::setCaption(const QString &value)
{
    if (value == FCaption)
        return;
    FCaption = value;
    if (FShortcutId != 0)
        releaseShortcut(FShortcutId);
    FShortcutId = 0;
    const QKeySequence accel = QKeySequence::mnemonic(value);
    if (!accel.isEmpty())
        FShortcutId = grabShortcut(accel);
    update();
}

void TRSButton::setAllowAllUp(bool value)
{
    if (value == FAllowAllUp)
        return;
    FAllowAllUp = value;
    UpdateExclusive();
}

void TRSButton::setBackFont(const QColor &value)
{
    if (value == FBackFont)
        return;
    FBackFont = value;
    if (FFont3D)
        update();
}

void TRSButton::setColor(const QColor &value)
{
    if (value == FColor)
        return;
    FColor = value;
    update();
}

void TRSButton::setGroupIndex(int value)
{
    if (value == FGroupIndex)
        return;
    FGroupIndex = value;
    UpdateExclusive();
}

void TRSButton::setDown(bool value)
{
    if (FGroupIndex == 0)
        value = false;
    if (value == FDown)
        return;
    if (FDown && !FAllowAllUp)
        return;
    FDown = value;
    FState = value ? bsExclusive : bsUp;
    update();
    if (value)
        UpdateExclusive();
}

void TRSButton::setFont3D(bool value)
{
    if (value == FFont3D)
        return;
    FFont3D = value;
    update();
}

void TRSButton::setFontDepth(int value)
{
    const quint8 depth = quint8(value);
    if (depth == FFontDepth)
        return;
    FFontDepth = depth;
    if (FFont3D)
        update();
}

void TRSButton::setFontColor(const QColor &value)
{
    if (value == FFontColor)
        return;
    FFontColor = value;
    update();
}

void TRSButton::setOutLineColor(const QColor &value)
{
    if (value == FOutLineColor)
        return;
    FOutLineColor = value;
    update();
}

void TRSButton::setStyle3D(TFontStyle3D value)
{
    if (value == FStyle3D)
        return;
    FStyle3D = value;
    update();
}

void TRSButton::setStyleElements(TStyleElements value)
{
    if (value == FStyleElements)
        return;
    FStyleElements = value;
    FPattern = QImage();
    update();
}

void TRSButton::Click()
{
    const QPoint p = mapFromGlobal(QCursor::pos());
    if (InEllipse(p.x(), p.y()))
        emit clicked();
}

bool TRSButton::InEllipse(int X, int Y) const
{
    return PixelInEllipse(rect(), X, Y);
}

void TRSButton::UpdateExclusive()
{
    if (FGroupIndex == 0 || !parentWidget())
        return;
    const QObjectList siblings = parentWidget()->children();
    for (QObject *o : siblings) {
        if (auto *b = qobject_cast<TRSButton *>(o))
            b->GroupNotification(FGroupIndex, this);
    }
}

void TRSButton::GroupNotification(int group, TRSButton *sender)
{
    if (group != FGroupIndex || sender == this)
        return;
    if (sender->FDown && FDown) {
        FDown = false;
        FState = bsUp;
        update();
    }
    FAllowAllUp = sender->FAllowAllUp;
}

bool TRSButton::CustomStyleActive()
{
    return qApp && !qApp->styleSheet().isEmpty();
}

QRect TRSButton::InscribedRect(const QRect &R)
{
    const int L = R.x(), T = R.y(), Rt = R.x() + R.width(), B = R.y() + R.height();
    const int cx = L / 2 + Rt / 2;
    const int cy = T / 2 + B / 2;
    const int hx = int(std::nearbyint((Rt - L) * std::numbers::sqrt2 / 4));
    const int hy = int(std::nearbyint((B - T) * std::numbers::sqrt2 / 4));
    return QRect(QPoint(cx - hx, cy - hy), QPoint(cx + hx - 1, cy + hy - 1));
}

QColor TRSButton::MixColor(const QColor &c1, const QColor &c2, double t)
{
    auto mix = [t](int a, int b) {
        return int(std::nearbyint(a + (b - a) * t)) & 0xFF;
    };
    return QColor(mix(c1.red(), c2.red()), mix(c1.green(), c2.green()),
                  mix(c1.blue(), c2.blue()));
}

void TRSButton::CreatePattern()
{
    FPattern = QImage(8, 8, QImage::Format_RGB32);
    FPattern.fill(clBtnFace);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (x % 2 == y % 2)
                FPattern.setPixelColor(x, y, Qt::white);
}

bool TRSButton::FaceStyled() const
{
    return FStyleElements.testFlag(seClient) && CustomStyleActive();
}

bool TRSButton::CaptionStyled() const
{
    return FStyleElements.testFlag(seFont) && CustomStyleActive();
}

bool TRSButton::Hot() const
{
    return FIsHovered && isEnabled();
}

void TRSButton::paintEvent(QPaintEvent *)
{
    if (!isEnabled()) {
        FState = bsDisabled;
        FDragging = false;
    } else if (FState == bsDisabled) {
        FState = (FDown && FGroupIndex != 0) ? bsExclusive : bsUp;
    }

    const QRect R = rect();
    if (R.isEmpty())
        return;

    QColor face, outline, shadow, highlight, pressed;
    const bool styled = FaceStyled();
    if (styled) {
        // Style colours, derived from the face colour the style sheet gives.
        const QColor normal = palette().color(QPalette::Button);
        const QColor hotColor = normal.lighter(120);
        pressed = normal.darker(150);
        face = Hot() ? hotColor : normal;
        outline = Hot() ? hotColor : normal.darker(200);
        shadow = pressed;
        highlight = hotColor;
    } else {
        face = FColor;
        outline = FOutLineColor;
        shadow = clBtnShadow;
        highlight = clBtnHighlight;
    }

    QPainter painter(this);
    if (DeviceRatio(painter) > 1.0) {
        PaintSmooth(painter, face, pressed, outline, shadow, highlight, styled);
        return;
    }
    const QRegion ellipse = EllipseRegion(R);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRegion(ellipse);

    if (styled) {
        const int H = R.height();
        for (int i = 0; i < H; ++i)
            painter.fillRect(QRect(R.left(), R.top() + i, R.width(), 1),
                             MixColor(face, pressed, double(i) / H));
    } else if (FState == bsExclusive) {
        if (FPattern.isNull())
            CreatePattern();
        painter.fillRect(R, QBrush(FPattern));
    } else {
        painter.fillRect(R, face);
    }

    const bool sunken = FState == bsDown || FState == bsExclusive;
    const QRect R1 = R.adjusted(1, 1, -1, -1);
    const int w1 = R1.width(), h1 = R1.height();
    const QPoint lowerLeft(w1 / 5, 4 * (h1 / 5));
    const QPoint upperRight(4 * (w1 / 5), h1 / 5);
    const int l = R1.x(), t = R1.y(), r = R1.x() + w1, b = R1.y() + h1;
    painter.setClipRegion(ellipse & ArcPixels(l, t, r, b, lowerLeft, upperRight));
    painter.fillRect(R, sunken ? highlight : shadow);
    painter.setClipRegion(ellipse & ArcPixels(l, t, r, b, upperRight, lowerLeft));
    painter.fillRect(R, sunken ? shadow : highlight);

    const QRegion inner = ellipse & ellipse.translated(1, 0) & ellipse.translated(-1, 0)
                          & ellipse.translated(0, 1) & ellipse.translated(0, -1);
    painter.setClipRegion(ellipse - inner);
    painter.fillRect(R, outline);

    painter.setClipRegion(ellipse);
    DrawCaption(painter, R, FState);
    DrawFocusRing(painter);
}

void TRSButton::PaintSmooth(QPainter &painter, const QColor &face, const QColor &pressed,
                            const QColor &outline, const QColor &shadow,
                            const QColor &highlight, bool styled)
{
    // The same parts as pixel by pixel, as shapes: the engine blends their
    // edges into the device pixels.
    const QRectF R = rect();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    if (styled) {
        QLinearGradient gradient(R.topLeft(), R.bottomLeft());
        gradient.setColorAt(0, face);
        gradient.setColorAt(1, pressed);
        painter.setBrush(gradient);
    } else if (FState == bsExclusive) {
        if (FPattern.isNull())
            CreatePattern();
        painter.setBrush(QBrush(FPattern));
    } else {
        painter.setBrush(face);
    }
    painter.drawEllipse(R);

    const bool sunken = FState == bsDown || FState == bsExclusive;
    const QRectF R1 = R.adjusted(1, 1, -1, -1);
    const double cx = R1.center().x(), cy = R1.center().y();
    const double w1 = int(R1.width()), h1 = int(R1.height());
    const double from = ScreenAngle(R1.x() + int(w1) / 5 - cx, R1.y() + 4 * (int(h1) / 5) - cy);
    const double to = ScreenAngle(R1.x() + 4 * (int(w1) / 5) - cx, R1.y() + int(h1) / 5 - cy);
    double span = to - from;
    if (span <= 0)
        span += 360.0;
    const QRectF arcRect = R1.adjusted(1, 1, -1, -1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(sunken ? highlight : shadow, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(arcRect, int(from * 16), int(span * 16));
    painter.setPen(QPen(sunken ? shadow : highlight, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(arcRect, int((from + span) * 16), int((360.0 - span) * 16));
    painter.setPen(QPen(outline, 1));
    painter.drawEllipse(R.adjusted(0.5, 0.5, -0.5, -0.5));

    QPainterPath inside;
    inside.addEllipse(R);
    painter.setClipPath(inside);
    DrawCaption(painter, rect(), FState);
    DrawFocusRing(painter);
}

void TRSButton::DrawFocusRing(QPainter &painter)
{
    if (!hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(FocusRing, 2));
    painter.drawEllipse(QRectF(rect()).adjusted(3, 3, -3, -3));
    painter.restore();
}

void TRSButton::DrawCaption(QPainter &painter, const QRect &R0, TButtonState S)
{
    if (FCaption.isEmpty())
        return;

    QColor text, disabledText;
    if (CaptionStyled()) {
        text = palette().color(QPalette::Active, QPalette::ButtonText);
        disabledText = palette().color(QPalette::Disabled, QPalette::ButtonText);
    } else {
        text = FFontColor;
        disabledText = DisabledText;
    }

    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextShowMnemonic;
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font());
    const QFontMetrics metrics(font());

    const QRect D0 = InscribedRect(R0);
    int L = D0.x(), T = D0.y(), Rt = D0.x() + D0.width(), B = D0.y() + D0.height();
    auto shift = [&](int d) { L += d; T += d; Rt += d; B += d; };
    auto centre = [&] {
        const int th = metrics.boundingRect(QRect(L, T, Rt - L, B - T), flags, FCaption).height();
        T = (T + B - th) / 2;
        B = T + th;
    };
    auto draw = [&](const QColor &colour) {
        const QRect D(L, T, Rt - L, B - T);
        painter.save();
        painter.setClipRect(D, Qt::IntersectClip);
        painter.setPen(colour);
        painter.drawText(D, flags, FCaption);
        painter.restore();
    };

    if (S == bsDisabled) {
        shift(1);
        centre();
        draw(Qt::white);
        shift(-1);
        draw(disabledText);
        return;
    }
    if (S == bsDown || S == bsExclusive)
        shift(1);
    if (!FFont3D) {
        centre();
        draw(text);
        return;
    }
    const int d = FFontDepth;
    const int toCopy = FStyle3D == bsLowered ? d : -d;
    shift(toCopy);
    centre();
    draw(FBackFont);
    shift(-toCopy);
    draw(text);
}

void TRSButton::mousePressEvent(QMouseEvent *event)
{
    // Accepted everywhere: a press in a corner does nothing, not even reach
    // the parent, and the button keeps the mouse until the release.
    event->accept();
    const QPoint p = event->position().toPoint();
    if (!InEllipse(p.x(), p.y()))
        return;
    if (event->button() == Qt::LeftButton && isEnabled()) {
        if (!FDown) {
            FState = bsDown;
            repaint();
        }
        FDragging = true;
    }
}

void TRSButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!FDragging)
        return;
    const QPoint p = event->position().toPoint();
    const TButtonState next = FDown ? bsExclusive : (InEllipse(p.x(), p.y()) ? bsDown : bsUp);
    if (next != FState) {
        FState = next;
        repaint();
    }
}

void TRSButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!FDragging)
        return;
    FDragging = false;
    const QPoint p = event->position().toPoint();
    const bool inside = InEllipse(p.x(), p.y());
    if (FGroupIndex == 0) {
        FState = bsUp;
        repaint();
    } else if (inside) {
        setDown(!FDown);
        FState = FDown ? bsExclusive : bsUp;
        update();
    } else {
        FState = FDown ? bsExclusive : bsUp;
        repaint();
    }
    if (inside)
        Click();
}

void TRSButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click presses the button again.
    mousePressEvent(event);
}

void TRSButton::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (!plain || !isEnabled()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        // Pressed while held, clicked when let go, as a push button.
        if (!event->isAutoRepeat() && !FDown) {
            FSpaceDown = true;
            FState = bsDown;
            update();
        }
        event->accept();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            Press();
        event->accept();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TRSButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !FSpaceDown) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    FSpaceDown = false;
    FState = FDown ? bsExclusive : bsUp;
    update();
    event->accept();
    Press();
}

void TRSButton::Press()
{
    if (!isEnabled())
        return;
    if (FGroupIndex != 0) {
        setDown(!FDown);
        FState = FDown ? bsExclusive : bsUp;
        update();
    }
    emit clicked();
}

void TRSButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TRSButton::focusOutEvent(QFocusEvent *event)
{
    if (FSpaceDown) {
        // Let go elsewhere: no click.
        FSpaceDown = false;
        FState = FDown ? bsExclusive : bsUp;
    }
    QWidget::focusOutEvent(event);
    update();
}

void TRSButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (isEnabled() && FaceStyled()) {
        FIsHovered = true;
        update();
    }
}

void TRSButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (isEnabled() && FIsHovered) {
        FIsHovered = false;
        update();
    }
}

void TRSButton::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

bool TRSButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        auto *se = static_cast<QShortcutEvent *>(event);
        if (FShortcutId != 0 && se->shortcutId() == FShortcutId && isEnabled()) {
            Click();
            return true;
        }
    }
    return QWidget::event(event);
}
