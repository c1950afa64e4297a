#include "calc/crossings/railroad_crossing_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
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
#include "calc/crossings/railroad_crossing_analysis.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "calc/crossings/railroad_crossing_inputs.h"
#include "framework/math/checked.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "platform/messages.h"

namespace crossings {

namespace {

enum Page { PipePage = 0, SitePage = 1, ResultsPage = 2 };

// Location classes 1 to 4: the design factor of 49 CFR 192.111 and the GRI/Cornell
// safety factor of the class.
constexpr double classDesignFactor[] = {0.72, 0.60, 0.50, 0.40};
constexpr double classSafetyFactor[] = {1.4, 1.6, 1.8, 2.0};
const char *safetyFactorCaptions[] = {"Safety Factor for Effective Stress - Location Class ",
                                      "Safety Factor for Girth Welds - Location Class ",
                                      "Safety Factor for Longitudinal Welds - Location Class "};

// Cooper E-80 loading: the design surface pressure of the rail loading.
constexpr double cooperE80Psi = 13.9;
constexpr double cooperE80Mpa = 0.0958371223;

// The rows the first stage reads, by its input.
int rowOf(RailroadBox b)
{
    switch (b) {
    case RailroadBox::Date: return -1;
    case RailroadBox::YoungsModulus: return RrYoungsModulusRow;
    case RailroadBox::PoissonsRatio: return RrPoissonRow;
    case RailroadBox::ThermalExpansion: return RrExpansionRow;
    case RailroadBox::Pressure: return RrPressureRow;
    case RailroadBox::OperatingTemperature: return RrOperatingTemperatureRow;
    case RailroadBox::Diameter: return RrDiameterRow;
    case RailroadBox::Wall: return RrWallRow;
    case RailroadBox::Smys: return RrSmysRow;
    case RailroadBox::DesignFactor: return RrDesignFactorRow;
    case RailroadBox::JointFactor: return RrJointFactorRow;
    case RailroadBox::DeratingFactor: return RrDeratingFactorRow;
    case RailroadBox::SoilReaction: return RrSoilReactionRow;
    case RailroadBox::ResilientModulus: return RrResilientModulusRow;
    case RailroadBox::SoilWeight: return RrSoilWeightRow;
    case RailroadBox::Depth: return RrDepthRow;
    case RailroadBox::BoredDiameter: return RrBoredDiameterRow;
    case RailroadBox::InstallationTemperature: return RrInstallationTemperatureRow;
    case RailroadBox::GirthWeldDistance: return RrGirthWeldDistanceRow;
    case RailroadBox::Tracks: return RrTracksRow;
    case RailroadBox::SurfacePressure: return RrSurfacePressureRow;
    case RailroadBox::SafetyFactorEffective: return RrSafetyFactorRow;
    case RailroadBox::SafetyFactorGirth: return RrSafetyFactorRow + 1;
    case RailroadBox::SafetyFactorLongitudinal: return RrSafetyFactorRow + 2;
    case RailroadBox::Count: break;
    }
    return -1;
}

bool isDate(const QString &text)
{
    if (text.trimmed().isEmpty())
        return true;
    const QLocale locale = QLocale::system();
    for (const QString &format : {locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat),
                                  QStringLiteral("M/d/yyyy"), QStringLiteral("yyyy-MM-dd")})
        if (locale.toDate(text.trimmed(), format).isValid())
            return true;
    return false;
}

// The graphed rows, in the order of the buttons Command7(0) to Command7(9).
const int graphedRows[] = {railroadResultRow(2), railroadResultRow(3), railroadResultRow(4), railroadResultRow(6),
                           RrTrackFactorRow,     railroadResultRow(7), railroadResultRow(8), RrTrackFactorRow + 1,
                           railroadResultRow(10), railroadResultRow(11)};

} // namespace

RailroadCrossingWindow::RailroadCrossingWindow(ProgramState &program, QWidget *parent)
    : CalculatorWindow(railroadCrossingSpec(), program, parent)
{
    if (auto *unused = findChild<QGroupBox *>(QStringLiteral("Frame1")))
        unused->setObjectName(QStringLiteral("FrameCommonInputs"));
    grid_ = new CrossingCheckGrid(pages()->widget(ResultsPage));
    selector_ = steelPipeSelectorOf(*this);
    pickers()->designFactorList()->setObjectName(QStringLiteral("cboFFactorPickers"));
    if (auto *caption = pickers()->findChild<QLabel *>(QStringLiteral("Label4")))
        caption->setObjectName(QStringLiteral("Label6"));
    arrangePages();
}

RailroadCrossingWindow::~RailroadCrossingWindow() = default;

DesignFactorPickers *RailroadCrossingWindow::pickers() const { return selector_->pickers(); }

QButtonGroup *RailroadCrossingWindow::options(QGroupBox *frame, int first, const QStringList &captions)
{
    auto *group = new QButtonGroup(frame);
    auto *column = qobject_cast<QVBoxLayout *>(frame->layout());
    if (!column)
        column = new QVBoxLayout(frame);
    for (int i = 0; i < captions.size(); ++i) {
        auto *option = new QRadioButton(captions[i], frame);
        option->setObjectName(QStringLiteral("Option%1").arg(first + i));
        group->addButton(option, i + 1); // the record's code
        column->addWidget(option);
    }
    group->button(1)->setChecked(true);
    return group;
}

void RailroadCrossingWindow::arrangePages()
{
    // Pipe page: header and pipe selector on the left; location class, temperature and the
    // pipe and operational data on the right.
    QGroupBox *header = findChild<QGroupBox *>(QStringLiteral("Frame8"));
    layout()->removeWidget(header);
    header->setParent(pages()->widget(PipePage));
    auto *classFrame = new QGroupBox(selector_);
    classFrame->setObjectName(QStringLiteral("Frame3"));
    auto *classGrid = new QGridLayout(classFrame);
    auto *classCaption = new QLabel(QStringLiteral("Pipe Class:"), classFrame);
    classCaption->setObjectName(QStringLiteral("Label1(0)"));
    QComboBox *pipeClass = pickers()->jointFactorList();
    pipeClass->setParent(classFrame);
    classCaption->setBuddy(pipeClass);
    classGrid->addWidget(classCaption, 0, 0);
    classGrid->addWidget(pipeClass, 0, 1);
    QGroupBox *steel =
        frameOfRows(PipePage, QStringLiteral("Frame3Steel"), QString(), {RrYoungsModulusRow, RrPoissonRow, RrExpansionRow});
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
    right->addWidget(frameOfRows(PipePage, QStringLiteral("Frame2"), QString(), {RrLocationClassRow}));
    right->addWidget(temperature);
    right->addWidget(frameOfRows(PipePage, QStringLiteral("Frame1"), QStringLiteral("Pipe and Operational Data"),
                                 {RrPressureRow, RrOperatingTemperatureRow, RrDiameterRow, RrWallRow, RrGradeRow, RrSmysRow,
                                  RrDesignFactorRow, RrJointFactorRow, RrDeratingFactorRow}));
    auto *pipeButtons = new QHBoxLayout;
    pipeButtons->addStretch();
    auto *clearPipe = findChild<QPushButton *>(QStringLiteral("Command5"));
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

    // Site page: soil and installation with the rail loading on the left, the stress check
    // on the right.
    QGroupBox *soil = frameOfRows(SitePage, QStringLiteral("Frame4"), QStringLiteral("Soil Characteristics:"),
                                  {RrSoilRow, RrSoilReactionRow, RrResilientModulusRow, RrSoilWeightRow});
    caption(RrSoilRow)->hide();
    QGroupBox *installation =
        frameOfRows(SitePage, QStringLiteral("Frame5"), QStringLiteral("Installation Characteristics:"),
                    {RrDepthRow, RrBoredDiameterRow, RrInstallationTemperatureRow, RrGirthWeldDistanceRow, RrTracksRow});
    QGroupBox *rail = frameOfRows(SitePage, QStringLiteral("Frame6"), QStringLiteral("Rail Loading:"), {RrSurfacePressureRow});
    rail->setParent(installation);
    auto *railOptions = new QGroupBox(rail);
    railOptions->setFlat(true);
    railOptions->setObjectName(QStringLiteral("Frame6Options"));
    railLoading_ = options(railOptions, 1, {QStringLiteral("Cooper E- 80"), QStringLiteral("Other")});
    static_cast<QGridLayout *>(rail->layout())->addWidget(railOptions, 10, 0, 1, 2);
    static_cast<QGridLayout *>(installation->layout())->addWidget(rail, 10, 0, 1, 2);

    auto *check = new QGroupBox(QStringLiteral("Stress Check: "), pages()->widget(SitePage));
    check->setObjectName(QStringLiteral("Frame10"));
    auto *checkColumn = new QVBoxLayout(check);
    auto *checkOptions = new QGroupBox(check);
    checkOptions->setFlat(true);
    checkOptions->setObjectName(QStringLiteral("Frame10Options"));
    stressCheck_ = options(checkOptions, 6,
                           {QStringLiteral("GRI/Cornell Guideliness (PC-PISCES)"), QStringLiteral("API 1102 Procedure")});
    checkColumn->addWidget(checkOptions);
    safetyFactors_ = frameOfRows(SitePage, QStringLiteral("fraSF"), QStringLiteral("GRI/Cornell Recommended Safety Factors:"),
                                 {RrSafetyFactorRow, RrSafetyFactorRow + 1, RrSafetyFactorRow + 2});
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
    auto *clearSite = findChild<QPushButton *>(QStringLiteral("Command6"));
    clearSite->setParent(pages()->widget(SitePage));
    calculateButton()->setParent(pages()->widget(SitePage));
    siteButtons->addWidget(clearSite);
    siteButtons->addWidget(calculateButton());
    siteRight->addLayout(siteButtons);
    siteRight->addStretch();
    pageGridAt(SitePage)->addLayout(siteLeft, 0, 0);
    pageGridAt(SitePage)->addLayout(siteRight, 0, 1);
    for (QButtonGroup *group : {railLoading_, stressCheck_})
        connect(group, &QButtonGroup::idClicked, this, [this, group](int) { userEdited(group->checkedButton()); });
    connect(railLoading_, &QButtonGroup::idClicked, this, [this](int code) { chooseRailLoading(code == 1); });
    connect(stressCheck_, &QButtonGroup::idClicked, this, [this](int code) { safetyFactors_->setVisible(code == 1); });

    // Results page: the result frames, their "Graph" buttons, the check grid, Save and Report.
    const auto results = [this](const QString &name, const QList<int> &rows) {
        return frameOfRows(ResultsPage, name, QString(), rows);
    };
    const auto span = [](int first, int last) {
        QList<int> rows;
        for (int i = first; i <= last; ++i)
            rows << railroadResultRow(i);
        return rows;
    };
    QGroupBox *hoop = results(QStringLiteral("Frame11"), span(0, 1));
    QGroupBox *earth = results(QStringLiteral("Frame12"), span(2, 5));
    QGroupBox *impact = results(QStringLiteral("Frame13"), span(6, 6));
    QGroupBox *cyclic = results(QStringLiteral("Frame14"), QList<int>{RrTrackFactorRow} + span(7, 9)
                                                               + QList<int>{RrTrackFactorRow + 1} + span(10, 12));
    QGroupBox *principal = results(QStringLiteral("Frame15"), span(13, 17));
    QGroupBox *fatigue = results(QStringLiteral("Frame16"), span(18, 19));
    for (int b = 0; b < 10; ++b) {
        QLineEdit *target = box(graphedRows[b]);
        auto *frame = static_cast<QGroupBox *>(target->parentWidget());
        auto *grid = static_cast<QGridLayout *>(frame->layout());
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(target), &r, &c, &rs, &cs);
        auto *graph = new QPushButton(QStringLiteral("Graph"), frame);
        graph->setObjectName(QStringLiteral("Command7(%1)").arg(b));
        graph->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(graph, r, 3);
        // A chart reads the design point itself: the button passes nothing.
        connect(graph, &QPushButton::clicked, this, [b] { showFactorChart(railroadFactorChart(b)); });
        graphs_ << graph;
    }
    auto *resultsLeft = new QVBoxLayout;
    for (QGroupBox *f : {hoop, earth, impact, cyclic})
        resultsLeft->addWidget(f);
    resultsLeft->addStretch();
    auto *resultsRight = new QVBoxLayout;
    resultsRight->addWidget(principal);
    resultsRight->addWidget(fatigue);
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

QRadioButton *RailroadCrossingWindow::methodOption(int number) const
{
    return findChild<QRadioButton *>(QStringLiteral("Option%1").arg(number));
}

StressCheck RailroadCrossingWindow::stressCheck() const
{
    return stressCheck_->checkedId() == 1 ? StressCheck::GriCornell : StressCheck::Api1102;
}

void RailroadCrossingWindow::openLists()
{
    crossingWindowLoaded(program());
    for (int row : {RrLocationClassRow, RrSoilRow}) {
        QComboBox *l = list(row);
        fillList(l, spec().box(row)->items);
        l->setCurrentIndex(0); // a pick: its reaction runs
    }
    grid_->showUnits(calculationUnits());
}

void RailroadCrossingWindow::rowPicked(int index)
{
    if (index == RrLocationClassRow)
        pickLocationClass(list(index)->currentIndex());
    else if (index == RrSoilRow)
        pickSoil(list(index)->currentIndex());
}

void RailroadCrossingWindow::pickLocationClass(int index)
{
    if (index < 0 || index > 3)
        return;
    box(RrDesignFactorRow)->setText(FormatMask(classDesignFactor[index], QStringLiteral("0.00")));
    for (int i = 0; i < 3; ++i) {
        box(RrSafetyFactorRow + i)->setText(FormatMask(classSafetyFactor[index], QStringLiteral("0.00")));
        caption(RrSafetyFactorRow + i)->setText(QLatin1String(safetyFactorCaptions[i]) + QString::number(index + 1));
    }
}

void RailroadCrossingWindow::pickSoil(int index)
{
    const QList<SoilEntry> &soils = highwaySoilEntries();
    if (index < 0 || index >= soils.size())
        return;
    const SoilEntry &soil = soils[index];
    if (!*soil.soilType) {
        box(RrSoilReactionRow)->clear();
        box(RrResilientModulusRow)->clear();
        box(RrSoilReactionRow)->setFocus();
        return;
    }
    // The soil's moduli in ksi, or in MPa at 6.894757 per ksi.
    const bool metric = calculationUnits() == UnitSystem::Metric;
    const double toShown = metric ? UnitFactors::KpaPerPsi : 1.0;
    const QString mask = metric ? QStringLiteral("0.00") : QStringLiteral("0.0");
    box(RrSoilReactionRow)->setText(FormatMask(soil.ePrimeKsi * toShown, mask));
    box(RrResilientModulusRow)->setText(FormatMask(soil.erKsi * toShown, mask));
    crossingSoilPicked(program(), QString::fromLatin1(soil.soilType));
}

void RailroadCrossingWindow::chooseRailLoading(bool cooper)
{
    QLineEdit *w = box(RrSurfacePressureRow);
    if (!cooper) {
        w->clear();
        w->setFocus();
        return;
    }
    const bool metric = calculationUnits() == UnitSystem::Metric;
    w->setText(metric ? FormatMask(cooperE80Mpa, QStringLiteral("#,##0.000"))
                      : FormatMask(cooperE80Psi, QStringLiteral("#,##0.0")));
}

QList<ResultValue> RailroadCrossingWindow::compute(const InputValues &)
{
    const UnitSystem units = calculationUnits();
    RailroadTypedInputs typed;
    typed.dateIsValid = isDate(headerBox(2) ? headerBox(2)->text() : QString());
    for (int b = 1; b < int(RailroadBox::Count); ++b)
        if (QLineEdit *e = box(rowOf(RailroadBox(b))))
            typed.values[size_t(b)] = ParseNumber(e->text());
    typed.pipeClass = pickers()->jointFactorList()->currentText().toStdString();
    typed.check = stressCheck();
    const auto checked = checkRailroadInputs(typed, units);
    if (const auto *refusal = std::get_if<RailroadRefusal>(&checked)) {
        using Kind = RailroadRefusal::Kind;
        if (refusal->kind == Kind::Fault)
            throw checked::NumericFault(checked::FaultKind::InvalidArgument);
        const int row = rowOf(refusal->box);
        QLineEdit *offending = row < 0 ? headerBox(2) : box(row);
        const QString text = QString::fromStdString(refusal->message);
        const QString title = QString::fromStdString(refusal->title);
        switch (refusal->kind) {
        case Kind::NotANumber:
            platform::beep();
            pages()->setCurrentIndex(refusal->page);
            offending->clear();
            offending->setFocus();
            break;
        case Kind::OutOfRange:
            platform::showMessage(text, platform::Icon::Exclamation, title);
            platform::beep();
            pages()->setCurrentIndex(refusal->page);
            offending->setFocus();
            break;
        case Kind::WallRule:
            platform::beep();
            platform::showMessage(text, platform::Icon::Critical, title);
            pages()->setCurrentIndex(PipePage);
            pages()->setFocus();
            break;
        case Kind::TrackCount:
            platform::showMessage(text, platform::Icon::Exclamation, title);
            pages()->setCurrentIndex(refusal->page);
            offending->clear();
            offending->setFocus();
            break;
        case Kind::Fault: break;
        }
        // Said above: the calculation ends quietly, the results as they were.
        throw CalculatorMessage{};
    }
    const RailroadCheckedInputs &in = std::get<RailroadCheckedInputs>(checked);
    const RailroadCrossingResults r = analyseRailroadCrossing(
        in.input, stressCheck(), in.weldKind, crossingDesignPoint(program()).CrossingSoilType.toStdString(), units);
    FormulaResults results;
    results.set(QStringLiteral("hoopStress"), r.barlow)
        .set(QStringLiteral("allowableHoopStress"), r.allowableHoop)
        .set(QStringLiteral("kHe"), r.kHe)
        .set(QStringLiteral("be"), r.be)
        .set(QStringLiteral("ee"), r.ee)
        .set(QStringLiteral("earthLoadStress"), r.earthLoad)
        .set(QStringLiteral("impactFactor"), r.impactFactor)
        .set(QStringLiteral("nH"), r.nH)
        .set(QStringLiteral("kHr"), r.kHr)
        .set(QStringLiteral("gHr"), r.gHr)
        .set(QStringLiteral("cyclicCircumferentialStress"), r.cyclicCircumferential)
        .set(QStringLiteral("nL"), r.nL)
        .set(QStringLiteral("kLr"), r.kLr)
        .set(QStringLiteral("gLr"), r.gLr)
        .set(QStringLiteral("cyclicLongitudinalStress"), r.cyclicLongitudinal)
        .set(QStringLiteral("maximumCircumferentialStress"), r.s1)
        .set(QStringLiteral("maximumLongitudinalStress"), r.s2)
        .set(QStringLiteral("maximumRadialStress"), r.s3)
        .set(QStringLiteral("effectiveStress"), r.effective)
        .set(QStringLiteral("allowableEffectiveStress"), r.allowableEffective)
        .set(QStringLiteral("girthWeldFatigueResistance"), r.girthWeldResistance)
        .set(QStringLiteral("longitudinalWeldFatigueResistance"), r.longitudinalWeldResistance);
    // Every result as its row shows it, before anything is written: one that no mask can
    // show is a fault, and the crossing keeps nothing of this calculation.
    QList<ResultValue> shown;
    for (const FormulaResults::Entry &e : results.entries()) {
        const BoxSpec *row = spec().row(e.id);
        shown << ResultValue::number(row->index, checked::showable(row->quantity.shown(e.value, units)),
                                     row->resultMask(units));
    }
    crossingCalculated(program(), {in.input.depth, in.input.resilientModulus, in.input.diameter, in.input.soilReaction,
                                   in.input.wall, in.input.boredDiameter, in.input.tracks});
    grid_->showCheck(CrossingCheckGrid::Barlow, r.hoopCheck.calculated, r.hoopCheck.allowable, units);
    grid_->showCheck(CrossingCheckGrid::Effective, r.effectiveCheck.calculated, r.effectiveCheck.allowable, units);
    grid_->showCheck(CrossingCheckGrid::GirthWelds, r.girthCheck.calculated, r.girthCheck.allowable, units);
    grid_->showCheck(CrossingCheckGrid::LongitudinalWelds, r.longitudinalCheck.calculated, r.longitudinalCheck.allowable,
                     units);
    // The double-track charts mean something only over two tracks.
    for (int b : {4, 7})
        graphs_[b]->setVisible(in.input.tracks != 1);
    computed_ = true;
    return shown;
}

void RailroadCrossingWindow::calculationEnded()
{
    if (!std::exchange(computed_, false))
        return;
    pages()->setCurrentIndex(ResultsPage);
    pages()->setFocus();
}

void RailroadCrossingWindow::clearResultBoxes()
{
    CalculatorWindow::clearResultBoxes();
    if (grid_)
        grid_->clearChecks();
}

} // namespace crossings
