#include "calc/crossings/highway_crossing_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "calc/crossings/api_1102.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/factor_charts.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/highway_crossing_description.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "framework/shared_procedures.h"
#include "platform/desktop.h"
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

// A "Graph" button shows its chart and passes nothing: the chart reads the design point.
void showHighwayFactorChart(int button) { showFactorChart(highwayFactorChart(button)); }

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

HighwayCrossingWindow::HighwayCrossingWindow(ProgramState &program, QWidget *parent)
    : CalculatorWindow(highwayCrossingSpec(), program, parent)
{
    // The common inputs frame stays empty in a window with pages: its name is this
    // window's pipe and operational data frame.
    if (auto *unused = findChild<QGroupBox *>(QStringLiteral("Frame1")))
        unused->setObjectName(QStringLiteral("FrameCommonInputs"));
    grid_ = new CrossingCheckGrid(pages()->widget(ResultsPage));
    criticalCase_ = new QLabel(pages()->widget(ResultsPage));
    criticalCase_->setObjectName(QStringLiteral("Label8"));
    selector_ = steelPipeSelectorOf(*this);
    // The location class list is the window's "cboFFactor"; the temperature caption Label6.
    pickers()->designFactorList()->setObjectName(QStringLiteral("cboFFactorPickers"));
    if (auto *caption = pickers()->findChild<QLabel *>(QStringLiteral("Label4")))
        caption->setObjectName(QStringLiteral("Label6"));
    arrangePages();
}

HighwayCrossingWindow::~HighwayCrossingWindow() = default;

DesignFactorPickers *HighwayCrossingWindow::pickers() const { return selector_->pickers(); }

QButtonGroup *HighwayCrossingWindow::options(QGroupBox *frame, int first, const QStringList &captions)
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

void HighwayCrossingWindow::arrangePages()
{
    // Pipe page: header and pipe selector on the left; location class, temperature and the
    // pipe and operational data on the right.
    QGroupBox *header = findChild<QGroupBox *>(QStringLiteral("Frame8"));
    layout()->removeWidget(header);
    header->setParent(pages()->widget(PipePage));
    auto *classFrame = new QGroupBox(QStringLiteral("Pipe Class"), selector_);
    classFrame->setTitle(QString());
    classFrame->setObjectName(QStringLiteral("Frame3"));
    auto *classGrid = new QGridLayout(classFrame);
    auto *classCaption = new QLabel(QStringLiteral("Pipe Class:"), classFrame);
    classCaption->setObjectName(QStringLiteral("Label1(0)"));
    QComboBox *pipeClass = pickers()->jointFactorList();
    pipeClass->setParent(classFrame);
    classCaption->setBuddy(pipeClass);
    classGrid->addWidget(classCaption, 0, 0);
    classGrid->addWidget(pipeClass, 0, 1);
    QGroupBox *steel = frameOfRows(PipePage, QStringLiteral("Frame3Steel"), QString(), {YoungsModulusRow, PoissonRow, ExpansionRow});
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
    auto *clearPipe = findChild<QPushButton *>(QStringLiteral("Command5"));
    clearPipe->setParent(pages()->widget(PipePage));
    QPushButton *next = button(pages()->widget(PipePage), QStringLiteral("Command1"), QStringLiteral("Next  ->"));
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

    // Site page: soil and installation on the left, the stress check on the right.
    QGroupBox *soil = frameOfRows(SitePage, QStringLiteral("Frame4"), QStringLiteral("Soil Characteristics:"),
                              {SoilRow, SoilReactionRow, ResilientModulusRow, SoilWeightRow});
    caption(SoilRow)->hide();
    QGroupBox *installation = frameOfRows(SitePage, QStringLiteral("Frame5"), QStringLiteral("Installation Characteristics:"),
                                      {DepthRow, BoredDiameterRow, InstallationTemperatureRow, SingleAxleRow, TandemAxleRow});
    auto *pavementFrame = new QGroupBox(QStringLiteral("Pavament Type:"), installation);
    pavementFrame->setObjectName(QStringLiteral("Frame6"));
    pavement_ = options(pavementFrame, 1, {QStringLiteral("Flexible"), QStringLiteral("Rigid"), QStringLiteral("None")});
    QGroupBox *impactFrame = frameOfRows(SitePage, QStringLiteral("Frame7"), QStringLiteral("Impact Factor Method:"), {ImpactFactorRow});
    impactFrame->setParent(installation);
    auto *impactColumn = new QVBoxLayout;
    static_cast<QGridLayout *>(impactFrame->layout())->addLayout(impactColumn, 0, 0, 1, 2);
    auto *impactOptions = new QGroupBox(impactFrame);
    impactOptions->setFlat(true);
    impactOptions->setObjectName(QStringLiteral("Frame7Options"));
    impactMethod_ = options(impactOptions, 4, {QStringLiteral("ASCE - Highway"), QStringLiteral("User Defined")});
    impactColumn->addWidget(impactOptions);
    auto *methods = new QHBoxLayout;
    methods->addWidget(pavementFrame);
    methods->addWidget(impactFrame);
    static_cast<QGridLayout *>(installation->layout())->addLayout(methods, 10, 0, 1, 2);

    auto *check = new QGroupBox(QStringLiteral("Stress Check:  "), pages()->widget(SitePage));
    check->setObjectName(QStringLiteral("Frame10"));
    auto *checkColumn = new QVBoxLayout(check);
    auto *checkOptions = new QGroupBox(check);
    checkOptions->setFlat(true);
    checkOptions->setObjectName(QStringLiteral("Frame10Options"));
    stressCheck_ = options(checkOptions, 6,
                           {QStringLiteral("GRI/Cornell Guidelines (PC-PISCES)"), QStringLiteral("API 1102 Procedure")});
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
    auto *clearSite = findChild<QPushButton *>(QStringLiteral("Command6"));
    clearSite->setParent(pages()->widget(SitePage));
    calculateButton()->setParent(pages()->widget(SitePage));
    siteButtons->addWidget(clearSite);
    siteButtons->addWidget(calculateButton());
    siteRight->addLayout(siteButtons);
    siteRight->addStretch();
    pageGridAt(SitePage)->addLayout(siteLeft, 0, 0);
    pageGridAt(SitePage)->addLayout(siteRight, 0, 1);
    // Every option is an input of the calculation: a click empties its results.
    for (QButtonGroup *group : {pavement_, impactMethod_, stressCheck_})
        connect(group, &QButtonGroup::idClicked, this, [this, group](int) { userEdited(group->checkedButton()); });
    connect(impactMethod_, &QButtonGroup::idClicked, this, [this](int code) { chooseImpactMethod(code == 2, true); });
    connect(stressCheck_, &QButtonGroup::idClicked, this,
            [this](int code) { chooseStressCheck(code == 1 ? StressCheck::GriCornell : StressCheck::Api1102); });

    // Results page: the result frames, their "Graph" buttons, the check grid, Save and Report.
    const auto results = [this](const QString &name, int first, int last) {
        QList<int> rows;
        for (int i = first; i <= last; ++i)
            rows << resultRow(i);
        return frameOfRows(ResultsPage, name, QString(), rows);
    };
    QGroupBox *hoop = results(QStringLiteral("Frame11"), 0, 1);
    QGroupBox *earth = results(QStringLiteral("Frame12"), 2, 5);
    QGroupBox *impact = results(QStringLiteral("Frame13"), 6, 6);
    QGroupBox *cyclic = results(QStringLiteral("Frame14"), 7, 12);
    QGroupBox *principal = results(QStringLiteral("Frame15"), 13, 17);
    QGroupBox *fatigue = results(QStringLiteral("Frame16"), 18, 19);
    // The critical-axle line stands right of the impact factor, before its "Graph" button.
    {
        auto *grid = static_cast<QGridLayout *>(impact->layout());
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(box(resultRow(6))), &r, &c, &rs, &cs);
        criticalCase_->setParent(impact);
        grid->addWidget(criticalCase_, r, 2);
    }
    // The line as wide as its longest text, so that a calculation moves no "Graph" button.
    criticalCase_->setFixedWidth(qMax(platform::twipsToPixels(2775),
                                      criticalCase_->fontMetrics().horizontalAdvance(
                                          QStringLiteral("Critical Case: Tandem Axles w = 99,999.9"))));
    const int graphed[] = {2, 3, 4, 6, 7, 8, 10, 11};
    for (int b = 0; b < 8; ++b) {
        QLineEdit *target = box(resultRow(graphed[b]));
        auto *frame = static_cast<QGroupBox *>(target->parentWidget());
        auto *grid = static_cast<QGridLayout *>(frame->layout());
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(target), &r, &c, &rs, &cs);
        QPushButton *graph = button(frame, QStringLiteral("Command7(%1)").arg(b), QStringLiteral("Graph"));
        graph->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(graph, r, 3);
        connect(graph, &QPushButton::clicked, this, [b] { showHighwayFactorChart(b); });
    }
    lineUpColumns({hoop, earth, impact, cyclic});
    lineUpColumns({principal, fatigue});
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

void HighwayCrossingWindow::lineUpColumns(const QList<QGroupBox *> &frames)
{
    // Frames one above the other read as one table: each column as wide in every frame as
    // its widest cell (a caption in either units system), the boxes and buttons at the left
    // of their columns, and every frame as wide as the others. Spacing is made part of the
    // columns, as a column empty in one frame takes none.
    QList<int> widths;
    for (QGroupBox *frame : frames) {
        auto *grid = static_cast<QGridLayout *>(frame->layout());
        const int gap = grid->horizontalSpacing();
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                QLayoutItem *item = grid->itemAtPosition(r, c);
                if (!item || !item->widget())
                    continue;
                int width = item->sizeHint().width();
                if (auto *label = qobject_cast<QLabel *>(item->widget()); label && c == 0)
                    for (const BoxSpec &b : spec().boxes)
                        if (caption(b.index) == label) {
                            const QString shown = label->text();
                            for (const QString &text : {b.englishCaption, b.metricCaption}) {
                                label->setText(text);
                                width = qMax(width, label->sizeHint().width());
                            }
                            label->setText(shown);
                        }
                if (widths.size() <= c)
                    widths.resize(c + 1);
                widths[c] = qMax(widths[c], width + gap);
                if (c > 0)
                    grid->setAlignment(item->widget(), Qt::AlignLeft | Qt::AlignVCenter);
            }
    }
    for (QGroupBox *frame : frames) {
        auto *grid = static_cast<QGridLayout *>(frame->layout());
        grid->setHorizontalSpacing(0);
        for (int c = 0; c < widths.size(); ++c)
            grid->setColumnMinimumWidth(c, widths[c]);
        frame->setSizePolicy(QSizePolicy::Fixed, frame->sizePolicy().verticalPolicy());
    }
}

QRadioButton *HighwayCrossingWindow::methodOption(int number) const
{
    return findChild<QRadioButton *>(QStringLiteral("Option%1").arg(number));
}

Pavement HighwayCrossingWindow::pavement() const
{
    switch (pavement_->checkedId()) {
    case 2: return Pavement::Rigid;
    case 3: return Pavement::None;
    default: return Pavement::Flexible;
    }
}

bool HighwayCrossingWindow::userImpactFactor() const { return impactMethod_->checkedId() == 2; }

StressCheck HighwayCrossingWindow::stressCheck() const
{
    return stressCheck_->checkedId() == 1 ? StressCheck::GriCornell : StressCheck::Api1102;
}

void HighwayCrossingWindow::openLists()
{
    crossingWindowLoaded(program());
    for (int row : {LocationClassRow, SoilRow}) {
        QComboBox *l = list(row);
        fillList(l, spec().box(row)->items);
        l->setCurrentIndex(0); // a pick: its reaction runs
    }
    grid_->showUnits(calculationUnits());
}

void HighwayCrossingWindow::rowPicked(int index)
{
    if (index == LocationClassRow)
        pickLocationClass(list(index)->currentIndex());
    else if (index == SoilRow)
        pickSoil(list(index)->currentIndex(), true);
}

void HighwayCrossingWindow::pickLocationClass(int index)
{
    if (index < 0 || index > 3)
        return;
    box(DesignFactorRow)->setText(FormatMask(classDesignFactor[index], QStringLiteral("0.00")));
    for (int i = 0; i < 3; ++i) {
        box(SafetyFactorRow + i)->setText(FormatMask(classSafetyFactor[index], QStringLiteral("0.00")));
        caption(SafetyFactorRow + i)->setText(QLatin1String(safetyFactorCaptions[i]) + QString::number(index + 1));
    }
}

void HighwayCrossingWindow::pickSoil(int index, bool focusUserDefined)
{
    const QList<SoilEntry> &soils = highwaySoilEntries();
    if (index < 0 || index >= soils.size())
        return;
    const SoilEntry &soil = soils[index];
    if (!*soil.soilType) {
        box(SoilReactionRow)->clear();
        box(ResilientModulusRow)->clear();
        if (focusUserDefined)
            box(SoilReactionRow)->setFocus();
        return;
    }
    // The soil's moduli in ksi, shown as their rows show a value.
    const UnitSystem units = calculationUnits();
    const auto shown = [this, units](int row, double ksi) {
        return FormatMask(spec().box(row)->quantity.shown(ksi, units),
                          units == UnitSystem::Metric ? QStringLiteral("0.00") : QStringLiteral("0.0"));
    };
    box(SoilReactionRow)->setText(shown(SoilReactionRow, soil.ePrimeKsi));
    box(ResilientModulusRow)->setText(shown(ResilientModulusRow, soil.erKsi));
    crossingSoilPicked(program(), QString::fromLatin1(soil.soilType));
}

void HighwayCrossingWindow::chooseImpactMethod(bool user, bool asChoice)
{
    caption(ImpactFactorRow)->setVisible(user);
    box(ImpactFactorRow)->setVisible(user);
    if (user && asChoice) {
        box(ImpactFactorRow)->clear();
        box(ImpactFactorRow)->setFocus();
    }
}

void HighwayCrossingWindow::chooseStressCheck(StressCheck check) { safetyFactors_->setVisible(check == StressCheck::GriCornell); }

void HighwayCrossingWindow::clearResultBoxes()
{
    CalculatorWindow::clearResultBoxes();
    if (grid_)
        grid_->clearChecks();
    if (criticalCase_)
        criticalCase_->clear();
}

QList<int> HighwayCrossingWindow::checkOrder() const
{
    QList<int> rows;
    for (int row : spec().inputOrder) {
        if (row >= SafetyFactorRow && row < SafetyFactorRow + 3 && stressCheck() != StressCheck::GriCornell)
            continue;
        if (row == ImpactFactorRow && !userImpactFactor())
            continue;
        rows << row;
    }
    return rows;
}

} // namespace crossings
