#include "calc/crossings/crossing_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/factor_charts.h"
#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "math/checked.h"

namespace crossings {

// Both crossings number their shared rows alike: the window addresses them by one name.
constexpr bool sameRow(int railroad, int highway) { return railroad == highway; }
static_assert(sameRow(RrPressureRow, PressureRow));
static_assert(sameRow(RrDiameterRow, DiameterRow));
static_assert(sameRow(RrWallRow, WallRow));
static_assert(sameRow(RrGradeRow, GradeRow));
static_assert(sameRow(RrSmysRow, SmysRow));
static_assert(sameRow(RrDesignFactorRow, DesignFactorRow));
static_assert(sameRow(RrJointFactorRow, JointFactorRow));
static_assert(sameRow(RrDeratingFactorRow, DeratingFactorRow));
static_assert(sameRow(RrYoungsModulusRow, YoungsModulusRow));
static_assert(sameRow(RrPoissonRow, PoissonRow));
static_assert(sameRow(RrExpansionRow, ExpansionRow));
static_assert(sameRow(RrSoilReactionRow, SoilReactionRow));
static_assert(sameRow(RrResilientModulusRow, ResilientModulusRow));
static_assert(sameRow(RrSoilWeightRow, SoilWeightRow));
static_assert(sameRow(RrDepthRow, DepthRow));
static_assert(sameRow(RrBoredDiameterRow, BoredDiameterRow));
static_assert(sameRow(RrInstallationTemperatureRow, InstallationTemperatureRow));
static_assert(sameRow(RrSafetyFactorRow, SafetyFactorRow));
static_assert(sameRow(RrOperatingTemperatureRow, OperatingTemperatureRow));
static_assert(sameRow(RrLocationClassRow, LocationClassRow));
static_assert(sameRow(RrSoilRow, SoilRow));
static_assert(sameRow(RrStressCheckRow, StressCheckRow));

namespace {

// Location classes 1 to 4: the design factor of 49 CFR 192.111 and the GRI/Cornell
// safety factor of the class.
constexpr double classDesignFactor[] = {0.72, 0.60, 0.50, 0.40};
constexpr double classSafetyFactor[] = {1.4, 1.6, 1.8, 2.0};
const char *safetyFactorCaptions[] = {"Safety Factor for Effective Stress - Location Class ",
                                      "Safety Factor for Girth Welds - Location Class ",
                                      "Safety Factor for Longitudinal Welds - Location Class "};

} // namespace

CrossingWindow::CrossingWindow(const CalculatorSpec &spec, const CrossingMethod &method, ProgramState &program,
                               QWidget *parent)
    : CalculatorWindow(spec, program, parent), method_(method)
{
    connect(this, &CalculatorWindow::resultsEmptied, this, &CrossingWindow::emptyNote);
    connect(this, &CalculatorWindow::rowPicked, this, &CrossingWindow::followPick);
    connect(this, &CalculatorWindow::restored, this, &CrossingWindow::followRestore);
    grid_ = componentOf<CrossingCheckGrid>(*this);
    selector_ = steelPipeSelectorOf(*this);
    // The location class list is the window's "cboFFactor", the temperature list the one of
    // its own frame: the selector's lists of the same names stay out of sight.
    pickers()->designFactorList()->setObjectName(QStringLiteral("cboFFactorPickers"));
    pickers()->temperatureFactorList()->setObjectName(QStringLiteral("cboTFactorPickers"));
    designFactorListsOf(*this)->temperatureFactorList()->setObjectName(QStringLiteral("cboTFactor"));
    // On a result's line, at its frame's right, its "Graph" button, as the design stands them
    // in one column at the frames' right edge; the analysis's line where the method notes one
    // stands between the box and the button.
    for (int b = 0; b < method_.graphedRows.size(); ++b) {
        const int row = method_.graphedRows.at(b);
        if (!box(row))
            continue;
        auto *holder = new QWidget(this);
        auto *line = new QHBoxLayout(holder);
        line->setContentsMargins(0, 0, 0, 0);
        if (row == method_.notedRow) {
            note_ = new QLabel(holder);
            note_->setObjectName(QStringLiteral("Label8"));
            note_->setMinimumWidth(fontMetrics().horizontalAdvance(method_.widestNote));
            line->addWidget(note_);
        }
        line->addStretch(1);
        auto *graph = new QPushButton(QStringLiteral("Graph"), holder);
        graph->setObjectName(QStringLiteral("Command7(%1)").arg(b));
        graph->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        line->addWidget(graph);
        // A chart reads the design point itself: the button passes nothing.
        const QString chart = method_.chart(b);
        connect(graph, &QPushButton::clicked, this, [chart] { showFactorChart(chart); });
        graphs_ << graph;
        placeBesideBox(row, holder, BesideBox::FrameRight);
    }
    // Every other result box keeps to the left of its column as those do, the spare width
    // of a frame standing right of it.
    for (int row : spec.resultBoxes)
        if (box(row) && !method_.graphedRows.contains(row))
            placeBesideBox(row, new QWidget(this), BesideBox::AfterBox);
}

CrossingWindow::~CrossingWindow() = default;

DesignFactorPickers *CrossingWindow::pickers() const { return selector_->pickers(); }

QAbstractButton *CrossingWindow::methodOption(int number) const
{
    for (const BoxSpec &b : spec().boxes)
        if (b.rowKind == RowKind::OptionGroup && number >= b.optionGroup.firstNumber
            && number < b.optionGroup.firstNumber + b.items.size())
            return option(b.index, number - b.optionGroup.firstNumber);
    return nullptr;
}

bool CrossingWindow::picks(int row, int entry) const
{
    const QAbstractButton *o = option(row, entry);
    return o && o->isChecked();
}

StressCheck CrossingWindow::stressCheck() const
{
    return picks(StressCheckRow, 0) ? StressCheck::GriCornell : StressCheck::Api1102;
}

void CrossingWindow::openLists()
{
    crossingWindowLoaded(program());
    for (int row : {LocationClassRow, SoilRow}) {
        QComboBox *l = list(row);
        fillList(l, spec().box(row)->items);
        l->setCurrentIndex(0); // a pick: its reaction runs
    }
}

void CrossingWindow::followPick(int index)
{
    if (index == LocationClassRow)
        pickLocationClass(list(index)->currentIndex());
    else if (index == SoilRow)
        pickSoil(list(index)->currentIndex());
    else if (index == StressCheckRow)
        chooseStressCheck(stressCheck());
}

void CrossingWindow::pickLocationClass(int index)
{
    if (index < 0 || index > 3)
        return;
    box(DesignFactorRow)->setText(FormatMask(classDesignFactor[index], QStringLiteral("0.00")));
    for (int i = 0; i < 3; ++i) {
        box(SafetyFactorRow + i)->setText(FormatMask(classSafetyFactor[index], QStringLiteral("0.00")));
        caption(SafetyFactorRow + i)->setText(QLatin1String(safetyFactorCaptions[i]) + QString::number(index + 1));
    }
}

void CrossingWindow::pickSoil(int index)
{
    const QList<SoilEntry> &soils = highwaySoilEntries();
    if (index < 0 || index >= soils.size())
        return;
    const SoilEntry &soil = soils[index];
    if (!*soil.soilType) {
        box(SoilReactionRow)->clear();
        box(ResilientModulusRow)->clear();
        box(SoilReactionRow)->setFocus();
        return;
    }
    // The soil's moduli in ksi, or in MPa as the rows convert them (6.894757 per ksi).
    const UnitSystem units = calculationUnits();
    const QString mask = units == UnitSystem::Metric ? QStringLiteral("0.00") : QStringLiteral("0.0");
    const std::pair<int, double> moduli[] = {{SoilReactionRow, soil.ePrimeKsi}, {ResilientModulusRow, soil.erKsi}};
    for (const auto &[row, ksi] : moduli)
        box(row)->setText(FormatMask(spec().box(row)->quantity.shown(ksi, units), mask));
    crossingSoilPicked(program(), QString::fromLatin1(soil.soilType));
}

void CrossingWindow::chooseStressCheck(StressCheck check)
{
    frame(QStringLiteral("fraSF"))->setVisible(check == StressCheck::GriCornell);
}

QList<ResultValue> CrossingWindow::compute(const InputValues &inputs)
{
    const UnitSystem units = calculationUnits();
    const CrossingContext context{stressCheck(), weldKindOf(pickers()->jointFactorList()->currentText().toStdString()),
                                  crossingDesignPoint(program()).CrossingSoilType.toStdString(), units};
    const CrossingAnalysis a = method_.analyse(inputs, context);
    // Every result as its row shows it, before anything is written: one that no mask can
    // show is a fault, and the crossing keeps nothing of this calculation.
    QList<ResultValue> shown;
    for (const FormulaResults::Entry &e : a.results.entries()) {
        const BoxSpec *row = spec().row(e.id);
        shown << ResultValue::number(row->index, checked::showable(row->quantity.shown(e.value, units)),
                                     row->resultMask(units));
    }
    if (note_)
        note_->setText(a.note);
    const CrossingPipeInput &pipe = a.pipe;
    crossingCalculated(program(), {pipe.depth, pipe.resilientModulus, pipe.diameter, pipe.soilReaction, pipe.wall,
                                   pipe.boredDiameter, a.tracks});
    const CrossingCheckGrid::Check lines[] = {CrossingCheckGrid::Barlow, CrossingCheckGrid::Effective,
                                              CrossingCheckGrid::GirthWelds, CrossingCheckGrid::LongitudinalWelds};
    for (int i = 0; i < 4; ++i)
        grid_->showCheck(lines[i], a.checks[i].calculated, a.checks[i].allowable, units);
    // The double-track charts mean something only over two tracks.
    for (int b : method_.doubleTrackGraphs)
        graphs_.at(b)->setVisible(a.tracks != 1);
    return shown;
}

void CrossingWindow::emptyNote()
{
    if (note_)
        note_->clear();
}

void CrossingWindow::followRestore()
{
    // The location class's captions, its factors standing in the boxes the record does not
    // hold (the safety factors outside GRI/Cornell).
    const bool gri = stressCheck() == StressCheck::GriCornell;
    const int locationClass = list(LocationClassRow)->currentIndex();
    if (locationClass >= 0) {
        QStringList kept;
        for (int i = 0; i < 3; ++i)
            kept << box(SafetyFactorRow + i)->text();
        const QString designFactor = box(DesignFactorRow)->text();
        pickLocationClass(locationClass);
        box(DesignFactorRow)->setText(designFactor);
        if (gri)
            for (int i = 0; i < 3; ++i)
                box(SafetyFactorRow + i)->setText(kept[i]);
    }
    const int soil = list(SoilRow)->currentIndex();
    const QList<SoilEntry> &soils = highwaySoilEntries();
    if (soil >= 0 && soil < soils.size() && *soils[soil].soilType)
        crossingSoilPicked(program(), QString::fromLatin1(soils[soil].soilType));
    chooseStressCheck(stressCheck());
}

void CrossingWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    for (int i = 0; i < 3; ++i)
        caption(SafetyFactorRow + i)->setText(spec().box(SafetyFactorRow + i)->caption.english);
    chooseStressCheck(StressCheck::GriCornell);
    clearResultBoxes();
}

} // namespace crossings
