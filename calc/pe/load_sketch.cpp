#include "calc/pe/load_sketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// The ground plane seen from above and in front: u runs across (the M widths), v away
// from the viewer (the N lengths); both from 0 to 1 of the drawn area.
struct Plane {
    QRectF area;
    QPointF at(double u, double v) const
    {
        const double depth = area.height();
        return {area.left() + u * area.width() * 0.78 + v * area.width() * 0.22, area.bottom() - v * depth};
    }
    QPolygonF patch(double u0, double u1, double v0, double v1) const
    {
        return QPolygonF{{at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}};
    }
};

void label(QPainter &p, QPointF centre, const QString &text)
{
    const QRectF box(centre.x() - 20, centre.y() - 9, 40, 18);
    p.drawText(box, Qt::AlignCenter, text);
}

void arrowHead(QPainter &p, QPointF tip, double size)
{
    p.drawPolygon(QPolygonF{{tip, tip + QPointF(-size / 2, -size), tip + QPointF(size / 2, -size)}});
}

} // namespace

QImage drawSurchargeSketch(pe::SurchargePlace place, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QFont font = p.font();
    font.setPixelSize(qMax(9, int(h / 18)));
    p.setFont(font);

    const Plane plane{QRectF(w * 0.10, h * 0.08, w * 0.78, h * 0.30)};
    const bool beneath = place == pe::SurchargePlace::Beneath;
    // Across: beneath, the loaded widths M | M1 around the point; beside, the loaded M,
    // then the unloaded M1 up to the point.
    const double split = beneath ? 0.55 : 0.6;
    const QColor load(205, 170, 125);
    p.setPen(QPen(Qt::black, 1.2));
    if (beneath) {
        p.setBrush(load);
        p.drawPolygon(plane.patch(0, 1, 0, 1));
    } else {
        p.setBrush(load);
        p.drawPolygon(plane.patch(0, split, 0, 1));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawPolygon(plane.patch(split, 1, 0, 1));
        p.setPen(QPen(Qt::black, 1.2));
    }
    // The N lengths meet at the point above the pipe, halfway along v.
    const double point = beneath ? split : 1.0;
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(plane.at(0, 0.5), plane.at(1, 0.5));
    p.drawLine(plane.at(point, 0), plane.at(point, 1));
    p.setPen(QPen(Qt::black, 1.2));
    label(p, plane.at(split / 2, 0.75), QStringLiteral("a"));
    label(p, plane.at((1 + split) / 2, 0.75), QStringLiteral("b"));
    label(p, plane.at(split / 2, 0.25), QStringLiteral("c"));
    label(p, plane.at((1 + split) / 2, 0.25), QStringLiteral("d"));
    // Edge marks: M and M1 across the front edge, N along the side.
    const double front = plane.area.bottom() + font.pixelSize();
    label(p, QPointF(plane.at(split / 2, 0).x(), front), QStringLiteral("M"));
    label(p, QPointF(plane.at((split + 1) / 2, 0).x(), front), QStringLiteral("M1"));
    label(p, plane.at(0, 0.25) - QPointF(font.pixelSize() * 0.8, 0), QStringLiteral("N"));

    // The vertical from the point above the pipe down to the crown.
    const QPointF top = plane.at(point, 0.5);
    const double pipeRadius = h * 0.09;
    const double crownY = h * 0.78 - pipeRadius;
    const QPointF crown(top.x(), crownY);
    p.setBrush(Qt::black);
    p.drawLine(top, crown - QPointF(0, 6));
    arrowHead(p, crown, 7);
    label(p, QPointF(top.x() + font.pixelSize() * 1.2, top.y() + (crownY - top.y()) * 0.65), QStringLiteral("H"));

    // The pipe as a cylinder running away from the viewer's left to right.
    const double pipeLeft = w * 0.12, pipeRight = w * 0.9;
    const double cy = crownY + pipeRadius;
    p.setBrush(QColor(60, 60, 60));
    QPainterPath body;
    body.moveTo(pipeLeft, cy - pipeRadius);
    body.lineTo(pipeRight, cy - pipeRadius);
    body.arcTo(QRectF(pipeRight - pipeRadius * 0.5, cy - pipeRadius, pipeRadius, 2 * pipeRadius), 90, -180);
    body.lineTo(pipeLeft, cy + pipeRadius);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(140, 140, 140));
    p.drawEllipse(QRectF(pipeLeft - pipeRadius * 0.5, cy - pipeRadius, pipeRadius, 2 * pipeRadius));
    return image;
}
