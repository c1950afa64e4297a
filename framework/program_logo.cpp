#include "framework/program_logo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/worker.h"

namespace {

const QColor kSteelBlue(20, 45, 80);

// A steel pipe seen from the side: light on its crown, dark at its invert.
void drawPipe(QPainter &p, const QRectF &body)
{
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(120, 160, 200));
    shade.setColorAt(0.5, QColor(40, 80, 130));
    shade.setColorAt(1, kSteelBlue);
    p.fillRect(body, shade);
}

// A line valve: its stem rises from the pipe's crown to the hand wheel centred at wheelY.
void drawValve(QPainter &p, qreal x, qreal crown, qreal wheelY, qreal wheelRadius, qreal pen)
{
    p.setPen(QPen(kSteelBlue, pen));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(x, crown), QPointF(x, wheelY + wheelRadius - pen / 3));
    p.drawEllipse(QPointF(x, wheelY), wheelRadius, wheelRadius);
}

QImage iconPicture(int side)
{
    QImage pm(side, side, QImage::Format_ARGB32_Premultiplied);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    QPainterPath plate;
    plate.addRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.16, s * 0.16);
    p.fillPath(plate, Qt::white);
    p.setPen(QPen(kSteelBlue, qMax(1.0, s / 32)));
    p.drawPath(plate);
    // The logo's proportions: pipe 1/7 of the height, valve stem and wheel above it.
    const QRectF pipe(s * 0.08, s * 0.62, s * 0.84, s * 0.2);
    drawPipe(p, pipe);
    drawValve(p, s / 2, pipe.top(), s * 0.3, s * 0.15, qMax(1.5, s / 14));
    return pm;
}

} // namespace

QImage programLogo()
{
    QImage image(420, 140, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawPipe(p, QRectF(10, 90, 400, 20));
    for (int x : {60, 210, 360})
        drawValve(p, x, 90, 62, 9, 3);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kSteelBlue);
    p.drawText(QRect(0, 4, 420, 44), Qt::AlignCenter, QStringLiteral("Vuzarizo Plexor"));
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 118, 420, 20), Qt::AlignCenter, QStringLiteral("Ravovod for Gas Service"));
    p.end();
    return image;
}

namespace {

QList<QImage> iconPictures()
{
    QList<QImage> pictures;
    for (int side : {16, 24, 32, 48, 64, 128})
        pictures << iconPicture(side);
    return pictures;
}

Worker<QList<QImage>> &iconDrawing()
{
    static Worker<QList<QImage>> drawing;
    return drawing;
}

bool &iconBuilt()
{
    static bool built = false;
    return built;
}

} // namespace

void startDrawingProgramIcon()
{
    if (!iconBuilt() && !iconDrawing().valid())
        iconDrawing() = Worker<QList<QImage>>(iconPictures);
}

QIcon programIcon()
{
    static const QIcon icon = [] {
        const QList<QImage> pictures = iconDrawing().valid() ? iconDrawing().get() : iconPictures();
        iconDrawing() = {};
        QIcon i;
        for (const QImage &p : pictures)
            i.addPixmap(QPixmap::fromImage(p));
        iconBuilt() = true;
        return i;
    }();
    return icon;
}
