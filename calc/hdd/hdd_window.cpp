#include "calc/hdd/hdd_window.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <cmath>

#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "calc/hdd/hdd_description.h"
#include "calc/hdd/hdd_formulas.h"
#include "calc/hdd/hdd_stress_report.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "framework/results_grid.h"
#include "framework/shared_procedures.h"
#include "framework/window_host.h"
#include "platform/desktop.h"

HddWindow::HddWindow(ProgramState &program, QWidget *parent) : CalculatorWindow(hddSpec(), program, parent)
{
    connect(this, &CalculatorWindow::resultsEmptied, this, &HddWindow::emptyGrids);
    connect(this, &CalculatorWindow::calculationEnded, this, &HddWindow::showPendingGrids);
    selector_ = steelPipeSelectorOf(*this);
    pages()->setUsesScrollButtons(false); // every page's caption in sight
    QWidget *grids = slot(hdd::kStressGridsSlot);
    for (int k = 0; k < 5; ++k) {
        auto *g = new ResultsGrid(6, 4, grids);
        g->setObjectName(QStringLiteral("F1Book1(%1)").arg(k));
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        const int widths[] = {300, 80, 70, 70};
        for (int c = 0; c < 4; ++c)
            g->setColumnWidth(c, widths[c]);
        for (int r = 0; r < 6; ++r)
            g->setRowHeight(r, 17);
        g->setFixedSize(300 + 80 + 70 + 70 + 2 * g->frameWidth(), 6 * 17 + 2 * g->frameWidth() + 4);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grids->layout()->addWidget(g);
        grids_[size_t(k)] = g;
    }
    QPushButton *schematics =
        slotButton(slot(hdd::kSchematicsSlot), QStringLiteral("Command8"), QStringLiteral("Schematics"));
    connect(schematics, &QPushButton::clicked, this, [] {
        if (QWidget *w = WindowHost::show(QStringLiteral("frmHDDSchematics")))
            w->setFocus();
    });
    QPushButton *stressReport =
        slotButton(slot(hdd::kStressReportSlot), QStringLiteral("Command10"), QStringLiteral("Report"));
    connect(stressReport, &QPushButton::clicked, this, &HddWindow::showStressReport);
    // The notes keep the caret where the click puts it.
    SelectAllText(notesBox(), false);
}

bool HddWindow::filledWithWater() const { return option(hdd::kWaterRow, 0)->isChecked(); }

void HddWindow::openLists()
{
    // The grids start from their stored texts, the stress rows naming the units shown.
    QString suffix;
    if (program().UnitsSystem == QLatin1String("English"))
        suffix = QStringLiteral(" [psi]");
    else if (program().UnitsSystem == QLatin1String("Metric"))
        suffix = QStringLiteral(" [MPa]");
    for (int k = 0; k < 5; ++k)
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 4; ++c)
                grids_[size_t(k)]->setCell(r, c, HddGridStoredText(k, r, c) + (c == 1 && r >= 2 && r <= 4 ? suffix : QString()));
}

void HddWindow::emptyGrids()
{
    pendingGrids_.reset();
    for (ResultsGrid *g : grids_)
        for (int r = 2; r <= 6; ++r)
            for (int c = 2; c <= 4; ++c)
                g->setCell(r, c, QString());
}

HddInputs hddInputsOf(const FormulaInputs &in)
{
    return HddInputs{.outsideDiameter = in["outsideDiameter"], .wallThickness = in["wallThickness"],
                     .smys = in["smys"],
                     // The row holds ksi; the method works in psi.
                     .youngsModulus = in["youngsModulus"] * 1000,
                     .poissonsRatio = in["poissonsRatio"], .mudWeight = in["mudWeight"],
                     .soilFriction = in["soilFriction"], .fluidDrag = in["fluidDrag"],
                     .waterDensity = in["waterDensity"], .lengthAB = in["lengthAB"], .angleAB = in["angleAB"],
                     .lengthBC = in["lengthBC"], .halfAngleBC = in["halfAngleBC"], .radiusBC = in["radiusBC"],
                     .lengthCD = in["lengthCD"], .lengthDE = in["lengthDE"], .halfAngleDE = in["halfAngleDE"],
                     .radiusDE = in["radiusDE"], .lengthEF = in["lengthEF"], .angleEF = in["angleEF"],
                     // The option's first entry is "Yes".
                     .filledWithWater = in.picked(QStringLiteral("filledWithWater")) == 0};
}

FormulaResults hddPullForceResults(const HddPullForceResult &pull)
{
    FormulaResults r;
    r.set(QStringLiteral("airWeight"), pull.airWeight)
        .set(QStringLiteral("exteriorVolume"), pull.exteriorVolume)
        .set(QStringLiteral("interiorVolume"), pull.interiorVolume)
        .set(QStringLiteral("waterWeight"), pull.waterWeight)
        .set(QStringLiteral("displacedMudWeight"), pull.displacedMudWeight)
        .set(QStringLiteral("effectiveWeight"), pull.effectiveWeight);
    for (int k = 0; k < 5; ++k) {
        const HddSectionForces &s = pull.sections[size_t(k)];
        if (k == 1 || k == 3) // the curved sections
            r.set(hdd::sectionResultId("normalForce", k), s.normalForce);
        // Friction is shown as a magnitude.
        r.set(hdd::sectionResultId("friction", k), std::fabs(s.soilFriction))
            .set(hdd::sectionResultId("drag", k), s.mudDrag)
            .set(hdd::sectionResultId("tension", k), s.sectionTension)
            .set(hdd::sectionResultId("pullLoad", k), s.cumulativePullLoad);
    }
    r.set(QStringLiteral("totalPullForce"), pull.totalPullForce);
    return r;
}

QList<ResultValue> HddWindow::compute(const InputValues &in)
{
    const UnitSystem units = calculationUnits();
    const HddInputs inputs = hddInputsOf(in);
    const HddPullForceResult pull = ComputeHddPullForce(inputs);
    // The stress checks run before anything is shown: a fault there leaves no pull force
    // results beside empty grids.
    const HddStressChecks checks = ComputeHddStressChecks(inputs, pull);

    const FormulaResults computed = hddPullForceResults(pull);
    QList<ResultValue> results;
    for (const FormulaResults::Entry &r : computed.entries()) {
        const BoxSpec *row = spec().row(r.id);
        if (!row)
            throw UnreadInput(QStringLiteral("frmHDD has no result \"%1\"").arg(r.id));
        results << ResultValue::number(row->index, checked::finite(row->quantity.shown(r.value, units)),
                                       row->resultMask(units));
    }
    std::array<HddGridTexts, 5> texts;
    for (int k = 0; k < 5; ++k)
        texts[size_t(k)] = HddStressGridTexts(checks.allowables, checks.points[size_t(k)], k, units == UnitSystem::Metric);
    pendingGrids_ = texts;
    return results;
}

void HddWindow::showPendingGrids()
{
    if (!pendingGrids_)
        return;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                grids_[size_t(k)]->setCell(r + 2, c + 2, (*pendingGrids_)[size_t(k)][size_t(r)][size_t(c)]);
    pendingGrids_.reset();
    pages()->setTabEnabled(hdd::kPullForcePage, true);
    pages()->setCurrentIndex(hdd::kPullForcePage);
}

QString HddWindow::reportCaption(int box) const
{
    if (box <= hdd::kFrameHeadingRow) {
        for (const FrameSpec &f : spec().frames)
            if (f.name == QStringLiteral("Frame%1").arg(-box))
                return f.caption;
        return {};
    }
    return CalculatorWindow::reportCaption(box);
}

QString HddWindow::reportValue(int box) const
{
    if (box == hdd::kWaterRow)
        return filledWithWater() ? QStringLiteral("Yes") : QStringLiteral("No");
    return CalculatorWindow::reportValue(box);
}

void HddWindow::showStressReport()
{
    platform::BusyPointer busy;
    ShowReportWindow(QStringLiteral("frmHDD/rptHDDStressAnalysis"), QStringLiteral("rptHDDStressAnalysis"),
                     FillHddStressReport(*this), headerBox(0)->text(), HddStressReportTitle());
}
