#include "calc/stations/regulator_window.h"

#include <QComboBox>
#include <QEvent>
#include <QLatin1String>
#include <QLineEdit>
#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <any>
#include <memory>
#include <optional>

#include "calc/stations/regulator_description.h"
#include "calc/stations/station_drawing.h"
#include "description/calculator_description.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "framework/window_component.h"

namespace stations {

namespace {

// A run's page below its pipe picker: the station with the run's pipe marked. The run works
// at the regulator's inlet (upstream) or outlet (downstream) pressure and at its flow, so it
// copies them from the first page on leaving a regulator box or turning a page, and refills
// its copies, and those of F and T, after a restore.
class RegulatorRun : public QObject, public WindowComponent {
public:
    RegulatorRun(CalculatorWindow &window, int run) : window_(window), run_(run), picture_(new QWidget)
    {
        picture_->setObjectName(runFrame("Picture", run));
        auto *holder = new QVBoxLayout(picture_);
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(new StationDrawing(run == UpstreamRun ? StationDrawing::Run::Inlet : StationDrawing::Run::Outlet,
                                             runFrame("Image1", run)));
    }

    QWidget *widget() const override { return picture_; }

    void open() override
    {
        for (int i = InletPressure; i <= Cgr; ++i)
            window_.box(i)->installEventFilter(this);
        // Bringing a run page to the front shows the regulator's values there.
        connect(window_.pages(), &QTabWidget::currentChanged, this, [this] { copyRegulatorValues(); });
        connect(&window_, &CalculatorWindow::restored, this, [this] { followRestore(); });
        openVelocityList();
    }

    void resetForRestore() override { openVelocityList(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            copyRegulatorValues();
        return QObject::eventFilter(watched, event);
    }

private:
    int regulatorPressure() const { return run_ == UpstreamRun ? InletPressure : OutletPressure; }

    // The assumed velocity opens at 200 ft/s; the Metric window leaves it to the engineer,
    // with no list.
    void openVelocityList()
    {
        const bool metric = window_.program().units() == UnitSystem::Metric;
        QComboBox *l = window_.list(run_ == UpstreamRun ? UpstreamVelocityList : DownstreamVelocityList);
        const QSignalBlocker quiet(l);
        l->setCurrentIndex(metric ? -1 : 10); // "200"
        l->setVisible(!metric);
    }

    // The texts are copied as they stand (both places use the same units), but only a number
    // the regulator's check accepts; text it refuses ("nan", "inf", a figure past any double)
    // leaves the run box empty, as the check leaves the regulator's. A changed copy is an edit
    // of the run's inputs.
    void copyRegulatorValues()
    {
        const auto copy = [this](int from, int to) {
            QLineEdit *copied = window_.box(to);
            const QString typed = window_.box(from)->text();
            const QString text = ParseNumber(typed) ? typed : QString();
            if (copied->text() == text)
                return;
            copied->setText(text);
            window_.userEdited(copied);
        };
        copy(regulatorPressure(), run_ + RunPressure);
        copy(FlowRate, run_ + RunFlow);
    }

    // The run's copies of the regulator's pressure and flow, and of F and T, refilled from
    // what was restored.
    void followRestore()
    {
        const auto mirror = [this](int from, int to, const char *mask) {
            const std::optional<double> v = ParseNumber(window_.box(from)->text());
            window_.box(to)->setText(v ? FormatKeepingDigits(*v, QLatin1String(mask)) : QString());
        };
        mirror(regulatorPressure(), run_ + RunPressure, "#,##0");
        mirror(FlowRate, run_ + RunFlow, "#,##0");
        mirror(DesignFactorRow, run_ + RunDesignFactor, "0.00");
        mirror(TemperatureFactorRow, run_ + RunTemperatureFactor, "0.000");
    }

    CalculatorWindow &window_;
    const int run_;
    QWidget *picture_;
};

} // namespace

void registerRegulatorSizingWindow()
{
    ComponentMakers::instance().add(QLatin1String(RegulatorRunKind), [](CalculatorWindow &window, const ComponentSpec &spec) {
        return std::make_unique<RegulatorRun>(window, std::any_cast<int>(spec.config));
    });
    CalculatorRegistry::instance().add({QStringLiteral("frmRegulatorSizing"), regulatorSizingSpec});
}

} // namespace stations
