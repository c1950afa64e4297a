// The regulator station window's project: the run copies refilled on reopening, and the
// report's run headings.
#include "calc/stations/regulator_window.h"

#include <QLabel>
#include <QLineEdit>

#include "calc/stations/regulator_description.h"
#include "framework/number_format.h"

namespace stations {

// After a restore the run copies of the regulator's values and of F and T are refilled
// from what was restored.
void RegulatorSizingWindow::followRestore()
{
    const auto mirror = [this](int from, int to, const char *mask) {
        const std::optional<double> v = ParseNumber(box(from)->text());
        box(to)->setText(v ? FormatKeepingDigits(*v, QLatin1String(mask)) : QString());
    };
    mirror(InletPressure, UpstreamRun + RunPressure, "#,##0");
    mirror(FlowRate, UpstreamRun + RunFlow, "#,##0");
    mirror(OutletPressure, DownstreamRun + RunPressure, "#,##0");
    mirror(FlowRate, DownstreamRun + RunFlow, "#,##0");
    for (int run : {UpstreamRun, DownstreamRun}) {
        mirror(DesignFactorRow, run + RunDesignFactor, "0.00");
        mirror(TemperatureFactorRow, run + RunTemperatureFactor, "0.000");
    }
}

QString RegulatorSizingWindow::reportCaption(int row) const
{
    return row == RunHeadings ? QStringLiteral("Upstream Pipe:") : CalculatorWindow::reportCaption(row);
}

QString RegulatorSizingWindow::reportValue(int row) const
{
    return row == RunHeadings ? QStringLiteral("Downstream Pipe:") : CalculatorWindow::reportValue(row);
}

void RegulatorSizingWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    openLists();
}

} // namespace stations
