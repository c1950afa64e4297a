// The railroad crossing project: what Save writes beside the boxes (the pipe class and its
// standard, the rail loading, the stress check), and how a stored project comes back with
// the reactions of its picks and options.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "calc/crossings/railroad_crossing_window.h"

namespace crossings {

// The safety factors are stored only under the GRI/Cornell check, which reads them.
bool RailroadCrossingWindow::savesRow(const BoxSpec &row) const
{
    if (row.index >= RrSafetyFactorRow && row.index < RrSafetyFactorRow + 3)
        return stressCheck() == StressCheck::GriCornell;
    return CalculatorWindow::savesRow(row);
}

QVariant RailroadCrossingWindow::extraColumnValue(const QString &column) const
{
    if (column == QLatin1String("Rail_Loading"))
        return railLoading_->checkedId();
    return CrossingWindow::extraColumnValue(column);
}

// The record's picks and options with what their reactions show; the boxes they would write
// already hold the stored values, which stay.
void RailroadCrossingWindow::restored()
{
    const QHash<QString, QVariant> stored = takeRestoredColumns();
    restorePipeClass(stored);
    // A record without the stress check was made under GRI/Cornell, the opening choice.
    const bool gri = storedCode(stored, QStringLiteral("safety_factor_applied")) != 2;
    restoreLocationClassAndSoil(gri);
    // "Other" keeps the stored surface pressure in its box.
    checkSilently(railLoading_, storedCode(stored, QStringLiteral("Rail_Loading")) == 2 ? 2 : 1);
    restoreStressCheck(gri);
}

// Back to the opening rail loading; the base resets the rest.
void RailroadCrossingWindow::resetForRestore()
{
    CrossingWindow::resetForRestore();
    checkSilently(railLoading_, 1);
}

} // namespace crossings
