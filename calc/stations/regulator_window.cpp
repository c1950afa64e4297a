#include "calc/stations/regulator_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/stations/regulator_description.h"
#include "calc/stations/regulator_formulas.h"
#include "framework/math/checked.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/shared_procedures.h"
#include "platform/messages.h"

namespace stations {

namespace {

const QString programTitle = QStringLiteral("Vuzarizo Plexor");
// The run's missing-value messages carry the application's own title.
const QString applicationTitle = QStringLiteral("Vuzarizo Plexor - Ravovod for Gas ");

int first(RegulatorSizingWindow::Sizing run)
{
    return run == RegulatorSizingWindow::Sizing::Upstream ? UpstreamRun : DownstreamRun;
}

} // namespace

RegulatorSizingWindow::RegulatorSizingWindow(ProgramState &program, QWidget *parent)
    : CalculatorWindow(regulatorSizingSpec(), program, parent)
{
    // The project header of this window is Text5(10) to Text5(12): Text5(0) to
    // Text5(9) are the downstream run's boxes.
    auto *header = findChild<QGroupBox *>(QStringLiteral("Frame8"));
    header->setObjectName(QStringLiteral("Frame8(2)"));
    for (int i = 0; i < 3; ++i) {
        headerBox(i)->setObjectName(QStringLiteral("Text5(%1)").arg(10 + i));
        SelectAllText(headerBox(i), false); // no box of this window selects its text on focus
    }
    SelectAllText(notesBox(), false);

    // Three sizings of their own, and Save with this window's required boxes.
    disconnect(calculateButton(), &QPushButton::clicked, this, nullptr);
    disconnect(saveButton(), &QPushButton::clicked, this, nullptr);
    connect(calculateButton(), &QPushButton::clicked, this, &RegulatorSizingWindow::sizeRegulator);
    connect(saveButton(), &QPushButton::clicked, this, &RegulatorSizingWindow::saveProject);
    calculateButton()->setText(QStringLiteral("Size"));
    buildPickers();
    arrangePages();

    for (int i = InletPressure; i <= Cgr; ++i)
        box(i)->installEventFilter(this);
    // Bringing a run page to the front shows the regulator's values there.
    connect(pages(), &QTabWidget::currentChanged, this, [this] { copyRegulatorValues(); });
}

RegulatorSizingWindow::~RegulatorSizingWindow()
{
    // No copy while the boxes are taken down.
    for (int i = InletPressure; i <= Cgr; ++i)
        box(i)->removeEventFilter(this);
}

QLineEdit *RegulatorSizingWindow::runBox(Sizing run, int number) const { return box(first(run) + number); }

void RegulatorSizingWindow::openLists()
{
    downstreamPipe_->open();
    upstreamPipe_->open();
    designFactors_->open();
    const bool metric = program().units() == UnitSystem::Metric;
    for (int row : {int(UpstreamVelocityList), int(DownstreamVelocityList)}) {
        QComboBox *l = list(row);
        const QSignalBlocker quiet(l);
        l->setCurrentIndex(metric ? -1 : 10); // "200"
        l->setVisible(!metric);
    }
    const QSignalBlocker quiet(list(GasList));
    list(GasList)->setCurrentIndex(0);
}

void RegulatorSizingWindow::rowPicked(int index)
{
    if (index == GasList) {
        const int gas = list(GasList)->currentIndex();
        if (gas < 0 || gas >= gasEntries().size())
            return;
        box(SpecificGravity)->setText(FormatMask(gasEntries()[gas].specificGravity, QStringLiteral("0.00")));
        userEdited(box(SpecificGravity));
        return;
    }
    if (index == UpstreamVelocityList || index == DownstreamVelocityList) {
        const std::optional<double> v = ParseNumber(list(index)->currentText());
        if (!v)
            return;
        const int row = (index == UpstreamVelocityList ? UpstreamRun : DownstreamRun) + RunVelocity;
        QLineEdit *target = box(row);
        // The list holds ft/s; the box shows the velocity in its row's units.
        const bool metric = program().units() == UnitSystem::Metric;
        target->setText(FormatMask(shown(row, *v), metric ? QStringLiteral("#,###.0") : QStringLiteral("#,###")));
        userEdited(target);
    }
}

QList<int> RegulatorSizingWindow::inputRows(Sizing s) const
{
    QList<int> rows;
    const int base = s == Sizing::Regulator ? 0 : first(s);
    for (int i = 0; i < 7; ++i)
        rows << base + i;
    return rows;
}

QList<int> RegulatorSizingWindow::resultRows(Sizing s) const
{
    if (s == Sizing::Regulator)
        return {Cg, Cgr, FlowConditionRow};
    return {first(s) + RunInsideDiameter, first(s) + RunWall, first(s) + RunOutsideDiameter};
}

QStringList RegulatorSizingWindow::inputTexts(Sizing s) const
{
    QStringList texts;
    for (int row : inputRows(s))
        texts << box(row)->text();
    return texts;
}

void RegulatorSizingWindow::clearResults(Sizing s)
{
    for (int row : resultRows(s))
        box(row)->clear();
    sized_[int(s)].clear();
}

// An input edited: each sizing whose inputs no longer read as they did when its results
// were computed loses its results; the other two keep theirs.
void RegulatorSizingWindow::clearResultBoxes()
{
    for (Sizing s : {Sizing::Regulator, Sizing::Upstream, Sizing::Downstream})
        if (inputTexts(s) != sized_[int(s)])
            clearResults(s);
}

void RegulatorSizingWindow::refuseBox(int row)
{
    platform::beep();
    revealBox(row);
    box(row)->clear();
    box(row)->setFocus();
}

void RegulatorSizingWindow::outOfRange()
{
    platform::showMessage(QStringLiteral("Input value(s) out of range !"), platform::Icon::Critical,
                          QStringLiteral("Davezora Deduzavo'v Plexor"));
}

double RegulatorSizingWindow::shown(int row, double working) const
{
    return spec().box(row)->quantity.shown(working, program().units());
}

void RegulatorSizingWindow::writeResult(int row, double working)
{
    box(row)->setText(FormatMask(shown(row, working), spec().box(row)->resultMask(program().units())));
}

QList<int> RegulatorSizingWindow::checkOrder() const { return inputRows(checking_); }

// The sizing's rows as typed against their domains, then in working units; false, with
// the out-of-range message and the sizing's results emptied, when one lies outside.
bool RegulatorSizingWindow::readWorking(Sizing s, const QHash<int, double> &typed, FormulaInputs *in)
{
    checking_ = s;
    const UnitSystem units = program().units();
    const bool inside = insideDomains(typed, units);
    checking_ = Sizing::Regulator;
    if (!inside) {
        clearResults(s);
        outOfRange();
        return false;
    }
    for (int row : inputRows(s)) {
        const BoxSpec *b = spec().box(row);
        in->set(row, b->id, b->quantity.working(typed.value(row), units));
    }
    return true;
}

void RegulatorSizingWindow::sizeRegulator()
{
    QHash<int, double> typed;
    for (int i : inputRows(Sizing::Regulator)) {
        const std::optional<double> read = ParseNumber(box(i)->text());
        if (!read) {
            refuseBox(i);
            return;
        }
        typed.insert(i, *read);
        // The pressure order is checked as soon as both pressures are read.
        if (i == OutletPressure && typed.value(OutletPressure) > typed.value(InletPressure)) {
            platform::showMessage(QStringLiteral("Outlet pressure can not be higher then inlet pressure"),
                                  platform::Icon::Exclamation, programTitle);
            pages()->setCurrentIndex(0);
            box(OutletPressure)->clear();
            box(OutletPressure)->setFocus();
            return;
        }
    }
    FormulaInputs in;
    if (!readWorking(Sizing::Regulator, typed, &in))
        return;
    RegulatorResult r;
    try {
        r = stations::sizeRegulator(regulatorInput(in, program().units()));
        checked::showable(shown(Cg, r.cg));
        checked::showable(shown(Cgr, r.cgr));
    } catch (const checked::NumericFault &) {
        clearResults(Sizing::Regulator);
        outOfRange();
        return;
    }
    writeResult(Cg, r.cg);
    writeResult(Cgr, r.cgr);
    box(FlowConditionRow)->setText(QLatin1String(flowConditionText(r.condition)));
    snapshot(Sizing::Regulator);
}

void RegulatorSizingWindow::sizeRun(Sizing run)
{
    const int base = first(run);
    QHash<int, double> typed;
    for (int i : inputRows(run)) {
        const std::optional<double> read = ParseNumber(box(i)->text());
        if (read) {
            typed.insert(i, *read);
            continue;
        }
        if (i - base > RunFlow) {
            refuseBox(i);
            return;
        }
        // The run's pressure and flow come from the regulator's boxes: ask for them there.
        const int regulatorBox = i - base == RunFlow ? FlowRate : (run == Sizing::Upstream ? InletPressure : OutletPressure);
        const QString text = i - base == RunFlow ? QStringLiteral("Numerical Value for Flow Rate is missing!")
                             : run == Sizing::Upstream
                                 ? QStringLiteral("Numerical Value for Regulator Inlet Pressure is missing!")
                                 : QStringLiteral("Numerical Value for Regulator Outlet Pressure is missing!");
        platform::beep();
        platform::showMessage(text, platform::Icon::Critical, applicationTitle);
        pages()->setCurrentIndex(0);
        box(regulatorBox)->clear();
        box(regulatorBox)->setFocus();
        return;
    }
    FormulaInputs in;
    if (!readWorking(run, typed, &in))
        return;
    RunResult r;
    try {
        r = stations::sizeRun(runInput(in, base, program().units()));
        checked::showable(shown(base + RunInsideDiameter, r.insideDiameter));
        checked::showable(shown(base + RunWall, r.wallThickness));
        checked::showable(shown(base + RunOutsideDiameter, r.outsideDiameter));
    } catch (const checked::NumericFault &) {
        clearResults(run);
        outOfRange();
        return;
    }
    writeResult(base + RunInsideDiameter, r.insideDiameter);
    writeResult(base + RunWall, r.wallThickness);
    writeResult(base + RunOutsideDiameter, r.outsideDiameter);
    snapshot(run);
}

// The runs work at the regulator's inlet and outlet pressure and its flow: the texts are
// copied as they stand (both places use the same units). A changed copy is an edit of
// that run's inputs.
void RegulatorSizingWindow::copyRegulatorValues()
{
    runBox(Sizing::Upstream, RunPressure)->setText(box(InletPressure)->text());
    runBox(Sizing::Downstream, RunPressure)->setText(box(OutletPressure)->text());
    runBox(Sizing::Upstream, RunFlow)->setText(box(FlowRate)->text());
    runBox(Sizing::Downstream, RunFlow)->setText(box(FlowRate)->text());
    clearResultBoxes();
}

bool RegulatorSizingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        copyRegulatorValues();
    return CalculatorWindow::eventFilter(watched, event);
}

} // namespace stations
