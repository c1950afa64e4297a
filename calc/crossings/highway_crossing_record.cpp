// The highway crossing project: what Save writes beside the boxes (the picks and options,
// the impact factor and safety factors of the methods chosen, the pipe standard), and how
// a stored project comes back with the reactions of its picks and options.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <cmath>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/highway_crossing_window.h"
#include "framework/number_format.h"
#include "platform/messages.h"

namespace crossings {

namespace {

const QString impactColumn = QStringLiteral("impact_factor");
const QString safetyColumns[] = {QStringLiteral("sf_1"), QStringLiteral("sf_2"), QStringLiteral("sf_3")};

std::optional<double> storedNumber(const QVariant &v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (v.isNull() || !ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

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

QVariant HighwayCrossingWindow::extraColumnValue(const QString &column) const
{
    const auto number = [this](int row) -> QVariant {
        const std::optional<double> v = ParseNumber(box(row)->text());
        return v ? QVariant(*v) : QVariant();
    };
    if (column == QLatin1String("Pavement_type"))
        return pavement_->checkedId();
    if (column == QLatin1String("impact_factor_method"))
        return impactMethod_->checkedId();
    if (column == impactColumn)
        return number(ImpactFactorRow);
    for (int i = 0; i < 3; ++i)
        if (column == safetyColumns[i])
            return number(SafetyFactorRow + i);
    return CrossingWindow::extraColumnValue(column);
}

// A value the chosen method does not use is not written: a rewritten row keeps it.
bool HighwayCrossingWindow::savesExtraColumn(const QString &column) const
{
    if (column == impactColumn)
        return userImpactFactor();
    for (const QString &sf : safetyColumns)
        if (column == sf)
            return stressCheck() == StressCheck::GriCornell;
    return true;
}

// The record's picks and options with the reactions a loader's pick runs, in the record's
// order; the boxes they would write already hold the stored values, which stay.
void HighwayCrossingWindow::restored()
{
    const QHash<QString, QVariant> stored = takeRestoredColumns();
    const auto code = [&stored](const QString &column) { return storedCode(stored, column); };
    restorePipeClass(stored);
    // The location class sets the safety factor captions, and its factors stand in the boxes
    // that the record does not hold.
    const bool gri = code(QStringLiteral("safety_factor_applied")) == 1;
    restoreLocationClassAndSoil(gri);

    const int pavementCode = code(QStringLiteral("Pavement_type"));
    if (pavementCode >= 1 && pavementCode <= 3)
        checkSilently(pavement_, pavementCode);
    const bool user = code(QStringLiteral("impact_factor_method")) == 2;
    checkSilently(impactMethod_, user ? 2 : 1);
    chooseImpactMethod(user, false);
    if (user) {
        const std::optional<double> v = storedNumber(stored.value(impactColumn));
        box(ImpactFactorRow)->setText(v ? FormatKeepingDigits(*v, QStringLiteral("0.00")) : QString());
    }
    restoreStressCheck(gri);
    if (gri) {
        for (int i = 0; i < 3; ++i) {
            const std::optional<double> v = storedNumber(stored.value(safetyColumns[i]));
            box(SafetyFactorRow + i)->setText(v ? FormatKeepingDigits(*v, QStringLiteral("0.00")) : QString());
        }
    }
}

// Back to the opening state of the options the base does not reset.
void HighwayCrossingWindow::resetForRestore()
{
    CrossingWindow::resetForRestore();
    checkSilently(pavement_, 1);
    checkSilently(impactMethod_, 1);
    chooseImpactMethod(false, false);
}

} // namespace crossings
