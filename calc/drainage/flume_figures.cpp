// The reference table of runoff coefficients beside the runoff grid and the channel's sketch
// over the geometry frame, and the makers of the flume's three kinds.
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

#include "calc/drainage/flume_components.h"
#include "calc/drainage/flume_description.h"
#include "framework/calculator_window.h"
#include "framework/results_grid.h"
#include "framework/window_component.h"

using namespace flume;

namespace {

// A holder named as the design names the place, its contents edge to edge.
QWidget *holderNamed(CalculatorWindow &window, const QString &name)
{
    auto *holder = new QWidget(&window);
    holder->setObjectName(name);
    (new QVBoxLayout(holder))->setContentsMargins(0, 0, 0, 0);
    return holder;
}

// Runoff coefficients by land use, for the engineer to read beside the grid.
class RunoffReferenceTable : public WindowComponent {
public:
    explicit RunoffReferenceTable(CalculatorWindow &window) : holder_(holderNamed(window, RunoffReferenceSlot))
    {
        static const char *const reference[][3] = {
            {"1", "BUSINESS:", ""}, {"2", "Downtown areas", "0.70 - 0.95"}, {"3", "Neighborhood areas", "0.50 - 0.70"},
            {"5", "RESIDENTIAL:", ""}, {"6", "Single-family areas", "0.30 - 0.50"},
            {"7", "Multi units, detached", "0.40 - 0.60"}, {"8", "Multi units, attached", "0.60 - 0.75"},
            {"9", "Suburban", "0.25 - 0.40"}, {"11", "INDUSTRIAL:", ""}, {"12", "Light areas", "0.50 - 0.80"},
            {"13", "Heavy areas", "0.60 - 0.90"}, {"15", "Park, cemeteries", "0.10 - 0.25"},
            {"17", "Playgrounds", "0.20 - 0.35"}, {"19", "Railroads yard areas", "0.20 - 0.40"},
            {"21", "Unimproved Areas", "0.10 - 0.30"}, {"23", "STREETS:", ""}, {"24", "Asphalt", "0.70 - 0.95"},
            {"25", "Concrete", "0.80 -0.95"}, {"26", "Brick", "0.70 - 0.85"}, {"28", "Drives and walks", "0.75 - 0.85"},
            {"30", "Roofs", "0.75 - 0.85"}, {"32", "LAWNS:", ""}, {"33", "Sandy soil, flat, 2%", "0.05 - 0.10"},
            {"34", "Sandy soil, ave.,  2 - 7%", "0.10 - 0.15"}, {"35", "Sandy soil, steep, 7%", "0.15 - 0.20"},
            {"36", "Heavy soil, flat, 2%", "0.13 - 0.17"}, {"37", "Heavy soil, ave., 2 - 7%", "0.18 - 0.22"},
            {"38", "Heavy soil, steep, 7%", "0.25 - 0.35"}, {"40", "AGRICULTURAL LAND:", ""}, {"41", "Bare packed soil:", ""},
            {"42", "Smooth", "0.30 - 0.60"}, {"43", "Rough", "0.20 - 0.50"}, {"44", "Cultivated rows:", ""},
            {"45", "Heavy soil no crop", "0.30 - 0.60"}, {"46", "Heavy soil with crop", "0.20 - 0.50"},
            {"47", "Sandy soil no crop", "0.20 - 0.40"}, {"48", "Sandy soil with crop", "0.10 - 0.25"},
            {"49", "Pasture:", ""}, {"50", "Heavy soil", "0.15 - 0.45"}, {"51", "Sandy soil", "0.05 - 0.25"},
            {"52", "Woodlands", ""}};
        auto *frame = new QGroupBox(QStringLiteral("Reference for C- Runoff Coefficient for Rational Formula:"), holder_);
        frame->setObjectName(QStringLiteral("Frame11"));
        auto *referenceGrid = new ResultsGrid(52, 2, frame);
        referenceGrid->setObjectName(QStringLiteral("F1Book2"));
        referenceGrid->setHeading(1, QStringLiteral("Land Conditions"));
        referenceGrid->setHeading(2, QStringLiteral("C"));
        for (const auto &line : reference) {
            referenceGrid->setCell(QString::fromLatin1(line[0]).toInt(), 1, QString::fromLatin1(line[1]));
            referenceGrid->setCell(QString::fromLatin1(line[0]).toInt(), 2, QString::fromLatin1(line[2]));
        }
        referenceGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        // Lines as close as the runoff grid's, the table as tall as the grid and the runoff
        // inputs beside it.
        const FlumeRunoffGrid *runoff = componentOf<FlumeRunoffGrid>(window);
        referenceGrid->verticalHeader()->setDefaultSectionSize(runoff->table()->verticalHeader()->defaultSectionSize());
        referenceGrid->setMinimumHeight(runoff->widget()->sizeHint().height() +
                                        window.box(Composite)->parentWidget()->sizeHint().height());
        (new QVBoxLayout(frame))->addWidget(referenceGrid);
        holder_->layout()->addWidget(frame);
    }

    QWidget *widget() const override { return holder_; }

private:
    QWidget *holder_;
};

// The channel's cross-section as the geometry frame shows it: ground, sloping sides, the
// water surface and the two dimension arrows, with the labels that name them.
class ChannelSketch : public QWidget {
public:
    explicit ChannelSketch(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Image1"));
        setFixedSize(336, 173);
        bottom_ = new QLabel(this);
        bottom_->setObjectName(QStringLiteral("Label17"));
        bottom_->setGeometry(130, 150, 110, 18);
        depth_ = new QLabel(this);
        depth_->setObjectName(QStringLiteral("Label18"));
        depth_->setGeometry(250, 75, 80, 18);
    }

    // The labels of the bottom width and the depth arrows.
    void name(const QString &bottom, const QString &depth)
    {
        bottom_->setText(bottom);
        depth_->setText(depth);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().windowText().color(), 1.5));
        // Ground, the sides down to the bottom, the bottom.
        p.drawLine(10, 30, 60, 30);
        p.drawLine(276, 30, 326, 30);
        p.drawPolyline(QPolygon{{60, 30}, {120, 130}, {216, 130}, {276, 30}});
        // The water surface with its level mark.
        p.setPen(QPen(Qt::blue, 1.2));
        p.drawLine(78, 60, 258, 60);
        p.drawPolygon(QPolygon{{168, 60}, {162, 52}, {174, 52}});
        p.setPen(QPen(palette().windowText().color(), 1));
        // Depth of flow: from the surface down to the bottom.
        p.drawLine(240, 60, 240, 130);
        p.drawPolygon(QPolygon{{240, 60}, {236, 68}, {244, 68}});
        p.drawPolygon(QPolygon{{240, 130}, {236, 122}, {244, 122}});
        // Bottom width, under the bottom.
        p.drawLine(120, 142, 216, 142);
        p.drawPolygon(QPolygon{{120, 142}, {128, 138}, {128, 146}});
        p.drawPolygon(QPolygon{{216, 142}, {208, 138}, {208, 146}});
    }

private:
    QLabel *bottom_ = nullptr;
    QLabel *depth_ = nullptr;
};

// The sketch heads the geometry frame, above the boxes it names; its labels name the bottom
// width and the depth as typed.
class ChannelSketchFigure : public QObject, public WindowComponent {
public:
    explicit ChannelSketchFigure(CalculatorWindow &window)
        : window_(window), holder_(holderNamed(window, ChannelSketchSlot)), sketch_(new ChannelSketch(holder_))
    {
        holder_->layout()->addWidget(sketch_);
        holder_->layout()->setAlignment(sketch_, Qt::AlignHCenter);
        for (int i = Bottom; i <= Perimeter; ++i)
            connect(window_.box(i), &QLineEdit::textChanged, this, [this] { name(); });
        name();
    }

    QWidget *widget() const override { return holder_; }

private:
    void name()
    {
        const QString feet = QStringLiteral(" ft.");
        sketch_->name(window_.box(Bottom)->text() + feet, window_.box(FullDepth)->text() + feet);
    }

    CalculatorWindow &window_;
    QWidget *holder_;
    ChannelSketch *sketch_;
};

} // namespace

void registerFlumeComponents()
{
    ComponentMakers &makers = ComponentMakers::instance();
    makers.add(FlumeRunoffGridKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<FlumeRunoffGrid>(window);
    });
    makers.add(RunoffReferenceKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<RunoffReferenceTable>(window);
    });
    makers.add(ChannelSketchKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<ChannelSketchFigure>(window);
    });
}
