#include "calc/stations/regulator_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "calc/stations/regulator_description.h"
#include "calc/stations/station_drawing.h"
#include "framework/number_format.h"
#include "framework/program_state.h"

namespace stations {

namespace {

int first(RegulatorSizingWindow::Sizing run)
{
    return run == RegulatorSizingWindow::Sizing::Upstream ? UpstreamRun : DownstreamRun;
}

} // namespace

RegulatorSizingWindow::RegulatorSizingWindow(ProgramState &program, QWidget *parent)
    : CalculatorWindow(regulatorSizingSpec(), program, parent)
{
    connect(this, &CalculatorWindow::restored, this, &RegulatorSizingWindow::followRestore);
    // The project header of this window is Text5(10) to Text5(12): Text5(0) to
    // Text5(9) are the downstream run's boxes.
    QGroupBox *header = headerFrame();
    header->setObjectName(QStringLiteral("Frame8(2)"));
    for (int i = 0; i < 3; ++i)
        headerBox(i)->setObjectName(QStringLiteral("Text5(%1)").arg(10 + i));

    calculateButton()->setText(QStringLiteral("Size"));
    // Each run's page shows the station with that run's pipe marked, below its pipe picker.
    for (int run : {UpstreamRun, DownstreamRun})
        slot(runFrame("Picture", run))
            ->layout()
            ->addWidget(new StationDrawing(run == UpstreamRun ? StationDrawing::Run::Inlet : StationDrawing::Run::Outlet,
                                          runFrame("Image1", run)));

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

// The runs work at the regulator's inlet and outlet pressure and its flow: the texts are
// copied as they stand (both places use the same units), but only a number the regulator's
// check accepts; text it refuses ("nan", "inf", a figure past any double) leaves the run
// box empty, as the check leaves the regulator's. A changed copy is an edit of that run's
// inputs.
void RegulatorSizingWindow::copyRegulatorValues()
{
    const auto copy = [this](int from, int to) {
        QLineEdit *copied = box(to);
        const QString typed = box(from)->text();
        const QString text = ParseNumber(typed) ? typed : QString();
        if (copied->text() == text)
            return;
        copied->setText(text);
        userEdited(copied);
    };
    copy(InletPressure, UpstreamRun + RunPressure);
    copy(OutletPressure, DownstreamRun + RunPressure);
    copy(FlowRate, UpstreamRun + RunFlow);
    copy(FlowRate, DownstreamRun + RunFlow);
}

bool RegulatorSizingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        copyRegulatorValues();
    return CalculatorWindow::eventFilter(watched, event);
}

} // namespace stations
