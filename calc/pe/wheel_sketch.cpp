#include "calc/pe/wheel_sketch.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace {

void arrowHead(QPainter &p, QPointF tip, QPointF from, double size)
{
    const QLineF back(tip, from);
    const double a = std::atan2(back.dy(), back.dx());
    const QPointF left = tip + QPointF(std::cos(a + 0.4) * size, std::sin(a + 0.4) * size);
    const QPointF right = tip + QPointF(std::cos(a - 0.4) * size, std::sin(a - 0.4) * size);
    p.drawPolygon(QPolygonF{{tip, left, right}});
}

// A dimension line with arrow heads at both ends and its label beside its middle.
void dimension(QPainter &p, QPointF a, QPointF b, const QString &text, QPointF labelShift)
{
    p.drawLine(a, b);
    arrowHead(p, a, b, 7);
    arrowHead(p, b, a, 7);
    const QPointF mid = (a + b) / 2 + labelShift;
    p.drawText(QRectF(mid.x() - 15, mid.y() - 9, 30, 18), Qt::AlignCenter, text);
}

// A line's name beside its middle, on its lower left, clear of it.
void lineLabel(QPainter &p, QPointF from, QPointF to, const QString &text)
{
    const QLineF line(from, to);
    const QPointF normal(-line.dy() / line.length(), line.dx() / line.length());
    const QPointF at = line.center() + normal * 14;
    p.drawText(QRectF(at.x() - 10, at.y() - 9, 20, 18), Qt::AlignCenter, text);
}

// A dual wheel standing on the ground at x, its load P drawn as an arrow between the tyres.
void dualWheel(QPainter &p, double x, double ground, double unit)
{
    const double tyreW = unit * 0.45, tyreH = unit * 1.5, gap = unit * 0.3;
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(x - gap / 2 - tyreW, ground - tyreH, tyreW, tyreH), 3, 3);
    p.drawRoundedRect(QRectF(x + gap / 2, ground - tyreH, tyreW, tyreH), 3, 3);
    p.setBrush(Qt::black);
    const QPointF tip(x, ground - unit * 0.1);
    const double tail = ground - tyreH - unit * 0.6;
    p.drawLine(QPointF(x, tail), tip);
    arrowHead(p, tip, QPointF(x, ground - tyreH), 7);
    // P over the arrow's tail, clear of it.
    p.drawText(QRectF(x - 15, tail - 19, 30, 18), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("P"));
}

} // namespace

QImage drawWheelSketch(pe::WheelPlace place, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(qMax(10, size.height() / 22));
    p.setFont(f);
    const double w = size.width(), h = size.height();
    const double unit = h / 12;
    const double ground = h * 0.32;
    // The ground surface with its hatching.
    p.setPen(QPen(QColor(120, 80, 40), 2));
    p.drawLine(QPointF(0, ground), QPointF(w, ground));
    p.setPen(QPen(QColor(120, 80, 40), 1));
    for (double x = 4; x < w; x += 12)
        p.drawLine(QPointF(x, ground + 1), QPointF(x - 6, ground + 7));
    p.setPen(QPen(Qt::black, 1));

    // X is dimensioned above the ground, from the shaft of a load's arrow to a dashed line
    // standing up from the point it is measured to, clear of the tyres and the ground's
    // hatching; H runs down to the crown it names, along a line that meets it.
    const double xLine = ground - unit * 1.8;
    const double above = ground - unit * 2.1;
    const QPen dashed(Qt::black, 1, Qt::DashLine);
    if (place == pe::WheelPlace::OverPipe) {
        const double left = w * 0.2, right = w * 0.8, middle = w / 2;
        // The axle between the two dual wheels.
        p.drawLine(QPointF(left, ground - unit * 0.8), QPointF(right, ground - unit * 0.8));
        dualWheel(p, left, ground, unit);
        dualWheel(p, right, ground, unit);
        // The pipe lengthwise beneath the axle.
        const double crown = h * 0.72, pipeH = unit * 1.4;
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(w * 0.06, crown, w * 0.88, pipeH));
        p.setBrush(Qt::black);
        p.drawText(QRectF(w * 0.06, crown, w * 0.88, pipeH), Qt::AlignCenter, QStringLiteral("Pipe"));
        // R from the left load's contact point to the crown under the middle of the axle,
        // where H ends.
        const QPointF contact(left, ground), point(middle, crown);
        p.setPen(QPen(Qt::blue, 1.5));
        p.drawLine(contact, point);
        lineLabel(p, contact, point, QStringLiteral("R"));
        p.setPen(dashed);
        p.drawLine(QPointF(middle, above), QPointF(middle, ground));
        p.setPen(QPen(Qt::black, 1));
        dimension(p, QPointF(left, xLine), QPointF(middle, xLine), QStringLiteral("X"), QPointF(0, -10));
        dimension(p, QPointF(middle, ground), point, QStringLiteral("H"), QPointF(14, 0));
    } else {
        const double load = w * 0.25;
        dualWheel(p, load, ground, unit);
        // The pipe in cross-section beside the wheel.
        const double radius = qMin(w, h) * 0.14;
        const QPointF centre(w * 0.72, h * 0.68);
        const double crown = centre.y() - radius;
        p.setBrush(QColor(230, 230, 230));
        p.drawEllipse(centre, radius, radius);
        p.setBrush(Qt::black);
        const QPointF contact(load, ground);
        // The nearest point of the pipe wall: on the line from the contact point to the centre.
        const QLineF toCentre(contact, centre);
        const QPointF nearest = toCentre.pointAt(1 - radius / toCentre.length());
        p.setPen(QPen(Qt::blue, 1.5));
        p.drawLine(contact, nearest);
        lineLabel(p, contact, nearest, QStringLiteral("R"));
        // The pipe's vertical centre line, up through the ground to X; the crown's and the
        // nearest point's levels out to their dimensions.
        const double hAt = centre.x() + radius + unit * 0.4, hPrimeAt = nearest.x() - 24;
        p.setPen(dashed);
        p.drawLine(QPointF(centre.x(), above), QPointF(centre.x(), centre.y() + radius + 6));
        p.drawLine(QPointF(centre.x(), crown), QPointF(hAt + 4, crown));
        p.drawLine(QPointF(hPrimeAt - 4, nearest.y()), nearest);
        p.setPen(QPen(Qt::black, 1));
        dimension(p, QPointF(load, xLine), QPointF(centre.x(), xLine), QStringLiteral("X"), QPointF(0, -10));
        dimension(p, QPointF(hAt, ground), QPointF(hAt, crown), QStringLiteral("H"), QPointF(14, 0));
        dimension(p, QPointF(hPrimeAt, ground), QPointF(hPrimeAt, nearest.y()), QStringLiteral("H'"), QPointF(14, 0));
        p.drawText(QRectF(centre.x() - radius, centre.y() - 9, 2 * radius, 18), Qt::AlignCenter, QStringLiteral("Pipe"));
    }
    return image;
}
