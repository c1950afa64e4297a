// The highway crossing project: the impact factor and safety factors only under the
// methods that read them, and how a stored project comes back with what its picks show.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/highway_crossing_window.h"
#include "framework/number_format.h"
#include "platform/messages.h"

namespace crossings {

bool HighwayCrossingWindow::requiresBox(int index) const
{
    if (index == ImpactFactorRow)
        return userImpactFactor();
    return CrossingWindow::requiresBox(index);
}

// The impact factor and the safety factors are stored as numbers while their method is
// chosen: a text that is no number is asked for like an empty box.
QString HighwayCrossingWindow::saveRefusal() const
{
    QList<int> numbers;
    if (userImpactFactor())
        numbers << ImpactFactorRow;
    if (stressCheck() == StressCheck::GriCornell)
        numbers << SafetyFactorRow << SafetyFactorRow + 1 << SafetyFactorRow + 2;
    for (int row : numbers) {
        if (!ParseNumber(box(row)->text())) {
            platform::beep();
            box(row)->setFocus();
            return QStringLiteral("Please first complete calculation procedure. ");
        }
    }
    return {};
}

// The impact factor is stored only while the engineer gives it: a rewritten record keeps
// the one it held.
bool HighwayCrossingWindow::savesRow(const BoxSpec &row) const
{
    if (row.index == ImpactFactorRow)
        return userImpactFactor();
    return CrossingWindow::savesRow(row);
}

// What the record's picks show: the pipe class, the location class's captions and factors,
// the impact factor and safety factors of the methods picked; the boxes the picks would
// write already hold the stored values, which stay.
void HighwayCrossingWindow::restored()
{
    restorePipeClass(takeRestoredColumns());
    restoreLocationClassAndSoil();
    const bool user = userImpactFactor();
    chooseImpactMethod(user, false);
    if (!user)
        box(ImpactFactorRow)->clear();
    chooseStressCheck(stressCheck());
}

// Back to the opening state of the impact factor the base does not reset.
void HighwayCrossingWindow::resetForRestore()
{
    CrossingWindow::resetForRestore();
    chooseImpactMethod(false, false);
}

} // namespace crossings
