#include "controls/tstatusled.h"

#include "controls/taccessiblecontrols.h"

#include <QAccessible>
#include <QPainter>
#include <QPolygon>

#include <cstdlib>

namespace {

const QColor Grey(0x80, 0x80, 0x80);
const QColor Silver(0xC0, 0xC0, 0xC0);

// Paints the pixels of the line from p0 towards p1 the way the desktop's line
// drawing does: the start point is painted, the end point is not, so joined
// segments and a following figure keep the pixel at the joint.
void Line(QPainter &painter, QPoint p0, QPoint p1, const QColor &colour)
{
    int x = p0.x(), y = p0.y();
    const int dx = std::abs(p1.x() - x), dy = -std::abs(p1.y() - y);
    const int sx = x < p1.x() ? 1 : -1, sy = y < p1.y() ? 1 : -1;
    int err = dx + dy;
    while (x != p1.x() || y != p1.y()) {
        painter.fillRect(x, y, 1, 1, colour);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Polyline(QPainter &painter, const QPolygon &points, const QColor &colour)
{
    for (int i = 0; i + 1 < points.size(); ++i)
        Line(painter, points[i], points[i + 1], colour);
}

// A filled polygon: the pixels whose centres lie inside (odd-even rule), then
// the outline through every point, closed, so every vertex is painted.
void Polygon(QPainter &painter, const QPolygon &points, const QColor &pen, const QColor &brush)
{
    const QRect box = points.boundingRect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            bool inside = false;
            for (qsizetype i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const QPointF a = points[i], b = points[j];
                if ((a.y() > cy) != (b.y() > cy)
                    && cx < (b.x() - a.x()) * (cy - a.y()) / (b.y() - a.y()) + a.x())
                    inside = !inside;
            }
            if (inside)
                painter.fillRect(x, y, 1, 1, brush);
        }
    }
    for (qsizetype i = 0; i < points.size(); ++i)
        Line(painter, points[i], points[(i + 1) % points.size()], pen);
}

} // namespace

TStatusLED::TStatusLED(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    resize(24, 13);
    InstallControlsAccessibility();
}

void TStatusLED::setStateTexts(const QString &on, const QString &off)
{
    FOnText = on;
    FOffText = off;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TStatusLED::setStatus(bool value)
{
    if (value == FStatus)
        return;
    FStatus = value;
    repaint();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TStatusLED::setColor(const QColor &value)
{
    if (value == FColor)
        return;
    FColor = value;
    repaint();
}

void TStatusLED::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor body = FStatus ? FColor : Grey;
    const int W = width(), H = height();

    if (H <= W) {
        const int a = H / 2, d = W - a;
        Polygon(painter, QPolygon({{0, a + 2}, {a - 1, 3}, {d + 1, 3}, {W - 1, a + 1},
                                   {d, H - 1}, {a - 2, H - 1}, {0, a + 2}}),
                Qt::black, body);
        Polyline(painter, QPolygon({{0, a}, {a - 1, 1}, {d + 1, 1}, {W - 1, a - 1},
                                    {d, H - 3}, {a - 3, H - 3}}),
                 Qt::white);
        Polyline(painter, QPolygon({{0, a + 1}, {a - 1, 2}, {d, 2}, {W - 2, a}}), Grey);
        Polyline(painter, QPolygon({{W - 1, a}, {d, H - 2}, {a - 2, H - 2}, {0, a + 1}}), Grey);
        Line(painter, {a - 2, H - 3}, {0, a}, Silver);
    } else {
        const int a = W / 2, d = H - a;
        Polygon(painter, QPolygon({{a + 2, 0}, {W - 1, a - 2}, {W - 1, d}, {a + 1, H - 1},
                                   {3, d + 1}, {3, a - 1}, {a + 2, 0}}),
                Qt::black, body);
        Polyline(painter, QPolygon({{a, 0}, {1, a - 1}, {1, d + 1}, {a - 1, H - 1},
                                    {W - 3, d}, {W - 3, a - 3}}),
                 Qt::white);
        Polyline(painter, QPolygon({{a + 1, 0}, {2, a - 1}, {2, d}, {a, H - 2}}), Grey);
        Polyline(painter, QPolygon({{a, H - 1}, {W - 2, d}, {W - 2, a - 2}, {a + 1, 0}}), Grey);
        Line(painter, {W - 3, a - 2}, {a, 0}, Silver);
    }
}
