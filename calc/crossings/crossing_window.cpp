#include "calc/crossings/crossing_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/factor_charts.h"
#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "math/checked.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"

namespace crossings {

// Both windows number their shared rows alike: the base addresses them by one name.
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

// The API 5L list holds five classes: a position beyond them was an ASTM class.
constexpr int apiClassCount = 5;

} // namespace

CrossingWindow::CrossingWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent)
{
    // The common inputs frame stays empty in a window with pages: its name is this
    // window's pipe and operational data frame.
    if (QGroupBox *unused = frame(QStringLiteral("Frame1")))
        unused->setObjectName(QStringLiteral("FrameCommonInputs"));
    grid_ = new CrossingCheckGrid(pages()->widget(ResultsPage));
    selector_ = steelPipeSelectorOf(*this);
    // The location class list is the window's "cboFFactor"; the temperature caption Label6.
    pickers()->designFactorList()->setObjectName(QStringLiteral("cboFFactorPickers"));
    if (auto *caption = pickers()->findChild<QLabel *>(QStringLiteral("Label4")))
        caption->setObjectName(QStringLiteral("Label6"));
}

CrossingWindow::~CrossingWindow() = default;

DesignFactorPickers *CrossingWindow::pickers() const { return selector_->pickers(); }

QAbstractButton *CrossingWindow::methodOption(int number) const
{
    for (const BoxSpec &b : spec().boxes)
        if (b.rowKind == RowKind::OptionGroup && number >= b.firstOptionNumber
            && number < b.firstOptionNumber + b.items.size())
            return option(b.index, number - b.firstOptionNumber);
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

QGroupBox *CrossingWindow::optionsBox(int row, const QString &title)
{
    auto *options = static_cast<QGroupBox *>(option(row, 0)->parentWidget());
    pageGridAt(SitePage)->removeWidget(options);
    caption(row)->hide();
    options->setTitle(title);
    return options;
}

void CrossingWindow::arrangePipePage()
{
    QGroupBox *header = headerFrame();
    layout()->removeWidget(header);
    header->setParent(pages()->widget(PipePage));
    auto *classFrame = new QGroupBox(selector_);
    classFrame->setObjectName(QStringLiteral("Frame3"));
    auto *classGrid = new QGridLayout(classFrame);
    pipeClassCaption_ = new QLabel(QStringLiteral("Pipe Class:"), classFrame);
    pipeClassCaption_->setObjectName(QStringLiteral("Label1(0)"));
    QComboBox *pipeClass = pickers()->jointFactorList();
    pipeClass->setParent(classFrame);
    pipeClassCaption_->setBuddy(pipeClass);
    classGrid->addWidget(pipeClassCaption_, 0, 0);
    classGrid->addWidget(pipeClass, 0, 1);
    QGroupBox *steel =
        frameOfRows(PipePage, QStringLiteral("Frame3Steel"), QString(), {YoungsModulusRow, PoissonRow, ExpansionRow});
    steel->setFlat(true);
    classGrid->addWidget(steel, 1, 0, 1, 2);
    selector_->layout()->addWidget(classFrame);
    auto *temperature = new QGroupBox(QStringLiteral("T - Temperature Derating Factor: "), pages()->widget(PipePage));
    temperature->setObjectName(QStringLiteral("Frame9"));
    auto *tLine = new QHBoxLayout(temperature);
    QComboBox *tList = pickers()->temperatureFactorList();
    QLabel *tCaption = pickers()->findChild<QLabel *>(QStringLiteral("Label6"));
    tCaption->setParent(temperature);
    tList->setParent(temperature);
    tLine->addWidget(tCaption);
    tLine->addWidget(tList);
    pickers()->hide();

    pageGridAt(PipePage)->removeWidget(selector_);
    auto *left = new QVBoxLayout;
    left->addWidget(header);
    left->addWidget(selector_);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(frameOfRows(PipePage, QStringLiteral("Frame2"), QString(), {LocationClassRow}));
    right->addWidget(temperature);
    right->addWidget(frameOfRows(PipePage, QStringLiteral("Frame1"), QStringLiteral("Pipe and Operational Data"),
                                 {PressureRow, OperatingTemperatureRow, DiameterRow, WallRow, GradeRow, SmysRow,
                                  DesignFactorRow, JointFactorRow, DeratingFactorRow}));
    auto *pipeButtons = new QHBoxLayout;
    pipeButtons->addStretch();
    QPushButton *clearPipe = buttonNamed(QStringLiteral("Command5"));
    clearPipe->setParent(pages()->widget(PipePage));
    auto *next = new QPushButton(QStringLiteral("Next  ->"), pages()->widget(PipePage));
    next->setObjectName(QStringLiteral("Command1"));
    pipeButtons->addWidget(clearPipe);
    pipeButtons->addWidget(next);
    right->addLayout(pipeButtons);
    right->addStretch();
    pageGridAt(PipePage)->addLayout(left, 0, 0);
    pageGridAt(PipePage)->addLayout(right, 0, 1);
    connect(next, &QPushButton::clicked, this, [this] {
        pages()->setCurrentIndex(SitePage);
        pages()->setFocus();
    });
}

QGroupBox *CrossingWindow::arrangeSitePage(const QList<int> &installationRows, const QString &checkTitle)
{
    QGroupBox *soil = frameOfRows(SitePage, QStringLiteral("Frame4"), QStringLiteral("Soil Characteristics:"),
                                  {SoilRow, SoilReactionRow, ResilientModulusRow, SoilWeightRow});
    // The soil list stands captionless at the head of its frame, which names it.
    caption(SoilRow)->hide();
    list(SoilRow)->setAccessibleName(soil->title());
    QGroupBox *installation =
        frameOfRows(SitePage, QStringLiteral("Frame5"), QStringLiteral("Installation Characteristics:"), installationRows);

    auto *check = new QGroupBox(checkTitle, pages()->widget(SitePage));
    check->setObjectName(QStringLiteral("Frame10"));
    auto *checkColumn = new QVBoxLayout(check);
    QGroupBox *checkOptions = optionsBox(StressCheckRow);
    checkOptions->setParent(check);
    checkColumn->addWidget(checkOptions);
    safetyFactors_ = frameOfRows(SitePage, QStringLiteral("fraSF"), QStringLiteral("GRI/Cornell Recommended Safety Factors:"),
                                 {SafetyFactorRow, SafetyFactorRow + 1, SafetyFactorRow + 2});
    safetyFactors_->setParent(check);
    checkColumn->addWidget(safetyFactors_);
    auto *siteLeft = new QVBoxLayout;
    siteLeft->addWidget(soil);
    siteLeft->addWidget(installation);
    siteLeft->addStretch();
    auto *siteRight = new QVBoxLayout;
    siteRight->addWidget(check);
    auto *siteButtons = new QHBoxLayout;
    siteButtons->addStretch();
    QPushButton *clearSite = buttonNamed(QStringLiteral("Command6"));
    clearSite->setParent(pages()->widget(SitePage));
    calculateButton()->setParent(pages()->widget(SitePage));
    siteButtons->addWidget(clearSite);
    siteButtons->addWidget(calculateButton());
    siteRight->addLayout(siteButtons);
    siteRight->addStretch();
    pageGridAt(SitePage)->addLayout(siteLeft, 0, 0);
    pageGridAt(SitePage)->addLayout(siteRight, 0, 1);
    return installation;
}

QGroupBox *CrossingWindow::resultFrame(const QString &name, const QList<int> &rows)
{
    return frameOfRows(ResultsPage, name, QString(), rows);
}

QPushButton *CrossingWindow::addGraphButton(int number, int row)
{
    QLineEdit *target = box(row);
    auto *frame = static_cast<QGroupBox *>(target->parentWidget());
    auto *grid = static_cast<QGridLayout *>(frame->layout());
    int r = 0, c = 0, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(target), &r, &c, &rs, &cs);
    auto *graph = new QPushButton(QStringLiteral("Graph"), frame);
    graph->setObjectName(QStringLiteral("Command7(%1)").arg(number));
    graph->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(graph, r, 3);
    return graph;
}

void CrossingWindow::arrangeResultsPage(const QList<QGroupBox *> &left, const QList<QGroupBox *> &right)
{
    auto *resultsLeft = new QVBoxLayout;
    for (QGroupBox *f : left)
        resultsLeft->addWidget(f);
    resultsLeft->addStretch();
    auto *resultsRight = new QVBoxLayout;
    for (QGroupBox *f : right)
        resultsRight->addWidget(f);
    resultsRight->addWidget(grid_);
    auto *resultButtons = new QHBoxLayout;
    resultButtons->addStretch();
    saveButton()->setParent(pages()->widget(ResultsPage));
    reportButton()->setParent(pages()->widget(ResultsPage));
    resultButtons->addWidget(saveButton());
    resultButtons->addWidget(reportButton());
    resultsRight->addLayout(resultButtons);
    resultsRight->addStretch();
    pageGridAt(ResultsPage)->addLayout(resultsLeft, 0, 0);
    pageGridAt(ResultsPage)->addLayout(resultsRight, 0, 1);
    grid_->setFixedHeight(grid_->verticalHeader()->defaultSectionSize() * 5 + 4);
}

void CrossingWindow::openLists()
{
    crossingWindowLoaded(program());
    for (int row : {LocationClassRow, SoilRow}) {
        QComboBox *l = list(row);
        fillList(l, spec().box(row)->items);
        l->setCurrentIndex(0); // a pick: its reaction runs
    }
    grid_->showUnits(calculationUnits());
}

void CrossingWindow::rowPicked(int index)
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

void CrossingWindow::chooseStressCheck(StressCheck check) { safetyFactors_->setVisible(check == StressCheck::GriCornell); }

void CrossingWindow::calculationEnded()
{
    if (!std::exchange(computed_, false))
        return;
    pages()->setCurrentIndex(ResultsPage);
    pages()->setFocus();
}

void CrossingWindow::clearResultBoxes()
{
    CalculatorWindow::clearResultBoxes();
    if (grid_)
        grid_->clearChecks();
}

static bool isSafetyFactor(int index) { return index >= SafetyFactorRow && index < SafetyFactorRow + 3; }

// The safety factors are stored only under the GRI/Cornell check, which reads them: a
// rewritten record keeps those it held.
bool CrossingWindow::savesRow(const BoxSpec &row) const
{
    if (isSafetyFactor(row.index))
        return stressCheck() == StressCheck::GriCornell;
    return CalculatorWindow::savesRow(row);
}

bool CrossingWindow::requiresBox(int index) const
{
    if (isSafetyFactor(index))
        return stressCheck() == StressCheck::GriCornell;
    return CalculatorWindow::requiresBox(index);
}

QList<int> CrossingWindow::checkOrder() const
{
    QList<int> rows = CalculatorWindow::checkOrder();
    if (stressCheck() != StressCheck::GriCornell)
        rows.removeIf(isSafetyFactor);
    return rows;
}

QVariant CrossingWindow::extraColumnValue(const QString &column) const
{
    if (column == QLatin1String("cbo_pipe_class"))
        return pickers()->jointFactorList()->currentIndex();
    if (column == QLatin1String("pipe_standard"))
        return selector_->standard() == steel::PipeStandard::Astm ? 2 : 1;
    return {};
}

void CrossingWindow::restoreExtraColumn(const QString &column, const QVariant &value)
{
    restoredColumns_.insert(column, value);
}

QList<ResultValue> CrossingWindow::resultsAsShown(const FormulaResults &results, UnitSystem units) const
{
    QList<ResultValue> shown;
    for (const FormulaResults::Entry &e : results.entries()) {
        const BoxSpec *row = spec().row(e.id);
        shown << ResultValue::number(row->index, checked::showable(row->quantity.shown(e.value, units)),
                                     row->resultMask(units));
    }
    return shown;
}

std::string CrossingWindow::weldKind() const
{
    return weldKindOf(pickers()->jointFactorList()->currentText().toStdString());
}

void CrossingWindow::passDesignPoint(const CrossingPipeInput &pipe, std::optional<int> tracks)
{
    crossingCalculated(program(), {pipe.depth, pipe.resilientModulus, pipe.diameter, pipe.soilReaction, pipe.wall,
                                   pipe.boredDiameter, tracks});
}

QHash<QString, QVariant> CrossingWindow::takeRestoredColumns() { return std::exchange(restoredColumns_, {}); }

int CrossingWindow::storedCode(const QHash<QString, QVariant> &stored, const QString &column)
{
    bool ok = false;
    const int c = stored.value(column).toInt(&ok);
    return ok ? c : 0;
}

void CrossingWindow::restorePipeClass(const QHash<QString, QVariant> &stored)
{
    const QString classColumn = QStringLiteral("cbo_pipe_class");
    const int classIndex = stored.contains(classColumn) ? storedCode(stored, classColumn) : -1;
    int standard = storedCode(stored, QStringLiteral("pipe_standard"));
    if (standard != 1 && standard != 2)
        standard = classIndex >= apiClassCount ? 2 : 1;
    selector_->restoreStandard(standard == 2 ? steel::PipeStandard::Astm : steel::PipeStandard::Api5L);
    if (classIndex >= 0) {
        QComboBox *classes = pickers()->jointFactorList();
        const QSignalBlocker shownOnly(classes);
        classes->setCurrentIndex(classIndex < classes->count() ? classIndex : -1);
    }
}

void CrossingWindow::restoreLocationClassAndSoil()
{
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
}

void CrossingWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    restoredColumns_.clear();
    for (int i = 0; i < 3; ++i)
        caption(SafetyFactorRow + i)->setText(spec().box(SafetyFactorRow + i)->englishCaption);
    chooseStressCheck(StressCheck::GriCornell);
    clearResultBoxes();
}

} // namespace crossings
