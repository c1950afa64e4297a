/*
 * Draws a section through a welded branch in fixed drawing units and serves the same picture to
 * the screen and to the report. drawReinforcementZone() does the drawing: the sketch widget calls
 * it when it paints, and reinforcementZoneImage() calls it on an image.
 * registerReinforcementFigures() adds two makers, one for the sketch and one for a note on the
 * pad's thickness, and each wraps a new child widget of the window in a Figure. Of the two, the
 * sketch alone hands the report a picture.
 */
#include "calc/stations/reinforcement_sketch.h"

#include <QLabel>
#include <QPainter>
#include <any>
#include <memory>

#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "framework/window_component.h"

namespace {

// The drawing's own units: 329 x 241, the sketch's size on the window.
constexpr double Width = 329;
// Width and Height are the divisors of the scale in drawReinforcementZone(), while most
// coordinates there are plain numbers. A change here therefore shrinks or stretches the whole
// picture instead of making room in it.
constexpr double Height = 241;

// Draws two strokes of 5 units from the tip, each turned 20 degrees off the line back to the other
// end. setLength() and setAngle() move the second point of a QLineF and leave the first, so both
// strokes stay on the tip.
void arrowHead(QPainter &p, QPointF tip, QPointF from)
{
    const QLineF back(tip, from);
    QLineF side = back;
    side.setLength(5);
    side.setAngle(back.angle() + 20);
    p.drawLine(side);
    side.setAngle(back.angle() - 20);
    p.drawLine(side);
}

// A dimension between two points with arrows at both ends and its name beside it.
void dimension(QPainter &p, QPointF a, QPointF b, const QString &name, QPointF label)
{
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
    p.drawText(label, name);
}

// The text rectangle is 22 x 16, twice the radii 11 and 8, so the name is centred on the ellipse.
void circled(QPainter &p, QPointF centre, const QString &name)
{
    p.drawEllipse(centre, 11, 8);
    p.drawText(QRectF(centre.x() - 11, centre.y() - 8, 22, 16), Qt::AlignCenter, name);
}

} // namespace

void drawReinforcementZone(QPainter &p, const QRectF &area)
{
    // Paired with the restore() at the end: the caller gets back its own pen, font and transform.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    // Moving before scaling keeps the area's corner in the caller's units. The two scale factors
    // are independent, so an area of 658 x 241 draws everything twice as wide and no taller.
    p.translate(area.topLeft());
    p.scale(area.width() / Width, area.height() / Height);
    QFont f = p.font();
    f.setPointSizeF(6.5);
    p.setFont(f);
    const QPen line(Qt::black, 1.1);
    const QPen thin(Qt::black, 0.7);
    p.setPen(line);

    // Header wall (H) across the drawing, its bore below; the branch (B) rises from it
    // with its bore d, and the pad (M) lies on the header around the branch.
    const double wallTop = 150, wallBottom = 172;
    const double padTop = 138;
    // The bore is 50 units wide with its middle at x = 165. The walls, the zone and most dimension
    // lines are worked out from these two edges, but the circles and labels are plain numbers and
    // have to be moved by hand.
    const double boreLeft = 140, boreRight = 190;
    const double branchWall = 12;
    const QBrush steel(QColor(225, 225, 225));
    p.fillRect(QRectF(20, wallTop, boreLeft - 20, wallBottom - wallTop), steel);
    p.fillRect(QRectF(boreRight, wallTop, 300 - boreRight, wallBottom - wallTop), steel);
    p.drawLine(QPointF(20, wallTop), QPointF(boreLeft - branchWall, wallTop));
    p.drawLine(QPointF(boreRight + branchWall, wallTop), QPointF(300, wallTop));
    p.drawLine(QPointF(20, wallBottom), QPointF(boreLeft, wallBottom));
    p.drawLine(QPointF(boreRight, wallBottom), QPointF(300, wallBottom));
    // Pad.
    p.fillRect(QRectF(70, padTop, boreLeft - branchWall - 70, wallTop - padTop), QColor(240, 240, 240));
    // Both halves of the pad are 58 units wide: 140 - 12 - 70 on the left and 260 - 190 - 12 on
    // the right.
    p.fillRect(QRectF(boreRight + branchWall, padTop, 260 - boreRight - branchWall, wallTop - padTop), QColor(240, 240, 240));
    p.drawRect(QRectF(70, padTop, boreLeft - branchWall - 70, wallTop - padTop));
    p.drawRect(QRectF(boreRight + branchWall, padTop, 260 - boreRight - branchWall, wallTop - padTop));
    // Branch walls, up from the header's bore.
    p.fillRect(QRectF(boreLeft - branchWall, 40, branchWall, wallBottom - 40), steel);
    // The branch walls come after the header, so their fill covers the header's steel between x =
    // 128 and 140 and between 190 and 202, and their outline runs down to the header's bore.
    p.fillRect(QRectF(boreRight, 40, branchWall, wallBottom - 40), steel);
    p.drawRect(QRectF(boreLeft - branchWall, 40, branchWall, wallBottom - 40));
    p.drawRect(QRectF(boreRight, 40, branchWall, wallBottom - 40));

    // The reinforcement zone, dash-dotted: the height L above the header, d either side.
    p.setPen(QPen(Qt::black, 0.9, Qt::DashDotLine));
    const double zoneTop = 100;
    // One bore width is added on either side: the zone starts at 140 - 50 = 90 and is 3 * 50 = 150
    // wide, so it ends at 240.
    p.drawRect(QRectF(boreLeft - (boreRight - boreLeft), zoneTop, 3 * (boreRight - boreLeft), wallBottom - zoneTop));
    p.drawLine(QPointF((boreLeft + boreRight) / 2, 30), QPointF((boreLeft + boreRight) / 2, 200));
    p.setPen(thin);
    p.drawText(QPointF(236, 92), QStringLiteral("REINFORCEMENT"));
    p.drawText(QPointF(258, 102), QStringLiteral("ZONE"));

    // The areas.
    circled(p, QPointF(165, 161), QStringLiteral("AR"));
    circled(p, QPointF(105, 161), QStringLiteral("A1"));
    circled(p, QPointF(122, 118), QStringLiteral("A2"));
    circled(p, QPointF(220, 144), QStringLiteral("A3"));

    // Dimensions.
    dimension(p, QPointF(boreLeft - branchWall, 60), QPointF(boreLeft, 60), QStringLiteral("B"), QPointF(118, 56));
    dimension(p, QPointF(boreRight, 72), QPointF(boreRight + 8, 72), QStringLiteral("tb"), QPointF(205, 75));
    dimension(p, QPointF(62, padTop), QPointF(62, wallTop), QStringLiteral("M"), QPointF(52, 147));
    dimension(p, QPointF(30, wallTop), QPointF(30, wallBottom), QStringLiteral("H"), QPointF(20, 164));
    dimension(p, QPointF(45, wallTop + 8), QPointF(45, wallBottom), QStringLiteral("t"), QPointF(48, 170));
    dimension(p, QPointF(285, zoneTop), QPointF(285, wallTop), QStringLiteral("L"), QPointF(290, 128));
    dimension(p, QPointF(boreLeft, 190), QPointF(boreRight, 190), QStringLiteral("d"), QPointF(162, 200));
    dimension(p, QPointF(boreLeft - (boreRight - boreLeft), 185), QPointF(boreLeft, 185), QStringLiteral("d"),
              QPointF(112, 195));
    dimension(p, QPointF(boreRight, 185), QPointF(boreRight + (boreRight - boreLeft), 185), QStringLiteral("d"),
              QPointF(212, 195));
    // This one is to scale: the header wall is drawn 172 - 150 = 22 units thick, and 2.5 * 22 =
    // 55. The character 0xBD is the one-half sign.
    dimension(p, QPointF(300, wallBottom - 55), QPointF(300, wallBottom), QStringLiteral("2") + QChar(0xBD) + " H",
              QPointF(303, 150));

    p.drawText(QRectF(0, 212, Width, 26), Qt::AlignCenter,
               QStringLiteral("L = the smaller of 2") + QChar(0xBD) + QStringLiteral(" H or 2") + QChar(0xBD)
                   + QStringLiteral(" B + M"));
    p.restore();
}

QImage reinforcementZoneImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A QImage made from a size starts with uninitialised pixels.
    image.fill(Qt::white);
    QPainter p(&image);
    drawReinforcementZone(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

ReinforcementZoneSketch::ReinforcementZoneSketch(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    // Within the constructor this calls the class's own sizeHint(), even for a derived class. The
    // fixed 329 x 241 equals the drawing's units, so the widget paints at a scale of 1.
    setFixedSize(sizeHint());
}

void ReinforcementZoneSketch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawReinforcementZone(p, rect());
}

namespace {

// A figure that only shows: it keeps nothing with the project. The zone's sketch also
// prints in the report.
class Figure : public WindowComponent {
public:
    explicit Figure(QWidget *widget, bool zone = false) : widget_(widget), zone_(zone) {}
    QWidget *widget() const override { return widget_; }
    // The argument is ignored. A figure without the zone flag gives a null image.
    QImage reportImage(int) const override { return zone_ ? reinforcementZoneImage({328, 240}) : QImage(); }

private:
    // Not deleted here: both makers create the widget with the window as its parent, and the
    // parent deletes it.
    QWidget *widget_;
    bool zone_;
};

} // namespace

void registerReinforcementFigures()
{
    ComponentMakers &makers = ComponentMakers::instance();
    makers.add(ReinforcementZoneKind, [](CalculatorWindow &window, const ComponentSpec &spec) {
        // The configuration must hold exactly a QString, or any_cast throws std::bad_any_cast.
        return std::make_unique<Figure>(new ReinforcementZoneSketch(std::any_cast<QString>(spec.config), &window), true);
    });
    makers.add(PadThicknessNoteKind, [](CalculatorWindow &window, const ComponentSpec &) {
        auto *note = new QLabel(&window);
        note->setObjectName(QStringLiteral("Label5(0)"));
        note->setStyleSheet(QStringLiteral("color: blue"));
        // The units are read once, when the maker runs; nothing here rewrites the text afterwards.
        note->setText(window.program().units() == UnitSystem::Metric
                          ? QStringLiteral("In accordance with ASME B31.8 value of M >= 6.35 [mm]")
                          : QStringLiteral("In accordance with ASME B31.8 value of M >= 0.25 [in.]"));
        return std::make_unique<Figure>(note);
    });
}
