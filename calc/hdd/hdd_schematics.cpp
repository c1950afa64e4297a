#include "calc/hdd/hdd_schematics.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace {

constexpr int kWidth = 684, kHeight = 274;
constexpr double kGround = 40;  // y of the ground line
constexpr double kBottom = 170; // y of the level section "C - D"

void arrowUp(QPainter &p, QPointF tip, double length, const QString &name)
{
    p.drawLine(tip, tip + QPointF(0, length));
    p.drawLine(tip, tip + QPointF(-4, 8));
    p.drawLine(tip, tip + QPointF(4, 8));
    const QRectF text(tip.x() - 40, tip.y() + length + 2, 80, 14);
    p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, name);
}

} // namespace

// Rig side on the left (exit "F"), pipe side on the right (entry "A"): the pipe is pulled
// from A down through B, the bend B - C, the level C - D, the bend D - E and up to F.
QImage HddSchematicPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);

    const QPointF a(610, kGround), b(520, 120), c(430, kBottom), d(250, kBottom), e(160, 120), f(70, kGround);
    p.drawLine(QPointF(20, kGround), QPointF(664, kGround));
    QPainterPath profile(a);
    profile.lineTo(b);
    profile.quadTo(QPointF(480, kBottom), c);
    profile.lineTo(d);
    profile.quadTo(QPointF(200, kBottom), e);
    profile.lineTo(f);
    p.setPen(QPen(Qt::black, 3));
    p.drawPath(profile);
    p.setPen(QPen(Qt::black, 1));

    // Bends: two radial lines from each centre with the angle between them.
    for (const auto &[centre, from, to, side] :
         {std::tuple{QPointF(470, 20), b, c, 1.0}, std::tuple{QPointF(210, 20), e, d, -1.0}}) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(centre, from);
        p.drawLine(centre, to);
        p.setPen(QPen(Qt::black, 1));
        p.drawText(QRectF(centre.x() + side * 6 - 10, centre.y() + 55, 20, 14), Qt::AlignCenter, QStringLiteral("R"));
        p.drawText(QRectF(centre.x() + side * 4 - 8, centre.y() + 30, 16, 14), Qt::AlignCenter,
                   QString(QChar(0x03B1)));
    }
    p.drawArc(QRectF(a.x() - 40, a.y() - 40, 80, 80), 180 * 16, 25 * 16);
    p.drawText(QRectF(a.x() - 150, a.y() + 4, 100, 14), Qt::AlignRight, QStringLiteral("ANGLE OF DESCENT"));
    p.drawArc(QRectF(f.x() - 40, f.y() - 40, 80, 80), -25 * 16, 25 * 16);
    p.drawText(QRectF(f.x() + 50, f.y() + 4, 100, 14), Qt::AlignLeft, QStringLiteral("ANGLE OF ASCENT"));
    p.drawText(QRectF(600, 6, 80, 14), Qt::AlignRight, QStringLiteral("PIPE SIDE"));
    p.drawText(QRectF(4, 6, 80, 14), Qt::AlignLeft, QStringLiteral("RIG SIDE"));

    // The horizontal drilled length over the whole profile, F to A.
    const double dim = 24;
    p.drawLine(QPointF(f.x(), dim), QPointF(a.x(), dim));
    p.drawLine(QPointF(f.x(), dim - 5), QPointF(f.x(), dim + 5));
    p.drawLine(QPointF(a.x(), dim - 5), QPointF(a.x(), dim + 5));
    p.drawText(QRectF(f.x(), dim - 16, a.x() - f.x(), 14), Qt::AlignCenter, QStringLiteral("HORIZONTAL DRILLED LENGTH"));

    const QList<QPair<QPointF, QString>> points{{a, "POINT A"}, {b, "POINT B"}, {c, "POINT C"},
                                                 {d, "POINT D"}, {e, "POINT E"}, {f, "POINT F"}};
    for (const auto &[at, name] : points)
        arrowUp(p, at + QPointF(0, 6), kBottom + 50 - at.y(), name);
    p.drawText(QRectF(8, kHeight - 18, 400, 14), Qt::AlignLeft,
               QStringLiteral("Reference: PRCI Technical Report PR-227-9424"));
    return image;
}

HddSchematicsWindow::HddSchematicsWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmHDDSchematics"));
    setWindowTitle(QStringLiteral("HDD Schematics"));
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap::fromImage(HddSchematicPicture()));
    picture->setFixedSize(kWidth, kHeight);
    auto *layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, Qt::AlignCenter);
    // 10890 by 4950 twips of client area.
    setFixedSize(726, 330);
}
