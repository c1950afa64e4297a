#include "calc/hdd/hdd_schematics.h"

#include <QFontMetricsF>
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
constexpr double kDimension = 24; // y of the drilled length's dimension line

void arrowUp(QPainter &p, QPointF tip, double length, const QString &name)
{
    p.drawLine(tip, tip + QPointF(0, length));
    p.drawLine(tip, tip + QPointF(-4, 8));
    p.drawLine(tip, tip + QPointF(4, 8));
    const QRectF text(tip.x() - 40, tip.y() + length + 2, 80, 14);
    p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, name);
}

const QPointF a(610, kGround), b(520, 120), c(430, kBottom), d(250, kBottom), e(160, 120), f(70, kGround);
// The centres of the two bends, above the ground and below the dimension line, so the bends'
// radial lines, which run down from them, stand clear of it.
const QPointF descentCentre(470, kDimension + 8), ascentCentre(210, kDimension + 8);

QFont pictureFont()
{
    QFont font;
    font.setPixelSize(10);
    return font;
}

} // namespace

QList<QLineF> HddSchematicConstructionLines()
{
    return {{descentCentre, b}, {descentCentre, c}, {ascentCentre, e}, {ascentCentre, d}};
}

QLineF HddSchematicDimensionLine() { return {QPointF(f.x(), kDimension), QPointF(a.x(), kDimension)}; }

// Above the ground, under the drilled length's dimension line, beside the point the angle is
// at: clear of the bends' radial lines, which cross the ground further in.
QList<HddSchematicLabel> HddSchematicAngleLabels()
{
    const QFontMetricsF metrics(pictureFont());
    const auto label = [&metrics](const QString &text, double left) {
        return HddSchematicLabel{QRectF(left, kGround - 2 - metrics.height(), metrics.horizontalAdvance(text), metrics.height()), text};
    };
    const QString descent = QStringLiteral("ANGLE OF DESCENT"), ascent = QStringLiteral("ANGLE OF ASCENT");
    return {label(descent, a.x() - 6 - metrics.horizontalAdvance(descent)), label(ascent, f.x() + 6)};
}

// Rig side on the left (exit "F"), pipe side on the right (entry "A"): the pipe is pulled
// from A down through B, the bend B - C, the level C - D, the bend D - E and up to F.
QImage HddSchematicPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setFont(pictureFont());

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
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    for (const QLineF &line : HddSchematicConstructionLines())
        p.drawLine(line);
    p.setPen(QPen(Qt::black, 1));
    for (const auto &[centre, side] : {std::pair{descentCentre, 1.0}, std::pair{ascentCentre, -1.0}}) {
        p.drawText(QRectF(centre.x() + side * 6 - 10, centre.y() + 55, 20, 14), Qt::AlignCenter, QStringLiteral("R"));
        p.drawText(QRectF(centre.x() + side * 4 - 8, centre.y() + 30, 16, 14), Qt::AlignCenter,
                   QString(QChar(0x03B1)));
    }
    p.drawArc(QRectF(a.x() - 40, a.y() - 40, 80, 80), 180 * 16, 25 * 16);
    p.drawArc(QRectF(f.x() - 40, f.y() - 40, 80, 80), -25 * 16, 25 * 16);
    for (const HddSchematicLabel &label : HddSchematicAngleLabels())
        p.drawText(label.box, Qt::AlignLeft | Qt::AlignVCenter, label.text);
    p.drawText(QRectF(600, 6, 80, 14), Qt::AlignRight, QStringLiteral("PIPE SIDE"));
    p.drawText(QRectF(4, 6, 80, 14), Qt::AlignLeft, QStringLiteral("RIG SIDE"));

    // The horizontal drilled length over the whole profile, F to A.
    const double dim = kDimension;
    p.drawLine(HddSchematicDimensionLine());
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
