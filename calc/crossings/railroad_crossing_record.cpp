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

namespace {

// The API 5L list holds five classes: a position beyond them was an ASTM class.
constexpr int apiClassCount = 5;

void checkSilently(QButtonGroup *group, int code)
{
    if (QAbstractButton *b = group->button(code))
        b->setChecked(true);
}

} // namespace

// The safety factors are stored only under the GRI/Cornell check, which reads them.
bool RailroadCrossingWindow::savesRow(const BoxSpec &row) const
{
    if (row.index >= RrSafetyFactorRow && row.index < RrSafetyFactorRow + 3)
        return stressCheck() == StressCheck::GriCornell;
    return CalculatorWindow::savesRow(row);
}

bool RailroadCrossingWindow::requiresBox(int index) const
{
    if (index >= RrSafetyFactorRow && index < RrSafetyFactorRow + 3)
        return stressCheck() == StressCheck::GriCornell;
    return CalculatorWindow::requiresBox(index);
}

QVariant RailroadCrossingWindow::extraColumnValue(const QString &column) const
{
    if (column == QLatin1String("cbo_pipe_class"))
        return pickers()->jointFactorList()->currentIndex();
    if (column == QLatin1String("Rail_Loading"))
        return railLoading_->checkedId();
    if (column == QLatin1String("safety_factor_applied"))
        return stressCheck() == StressCheck::GriCornell ? 1 : 2;
    if (column == QLatin1String("pipe_standard"))
        return selector_->standard() == steel::PipeStandard::Astm ? 2 : 1;
    return {};
}

void RailroadCrossingWindow::restoreExtraColumn(const QString &column, const QVariant &value)
{
    restoredExtras_.insert(column, value);
}

// The record's picks and options with what their reactions show; the boxes they would write
// already hold the stored values, which stay.
void RailroadCrossingWindow::restored()
{
    const QHash<QString, QVariant> stored = std::exchange(restoredExtras_, {});
    const auto code = [&stored](const QString &column) {
        bool ok = false;
        const int c = stored.value(column).toInt(&ok);
        return ok ? c : 0;
    };
    // The pipe standard before its class: a record without one knows an ASTM class by its
    // position beyond the API 5L list.
    const int classIndex = stored.contains(QStringLiteral("cbo_pipe_class")) ? code(QStringLiteral("cbo_pipe_class")) : -1;
    int standard = code(QStringLiteral("pipe_standard"));
    if (standard != 1 && standard != 2)
        standard = classIndex >= apiClassCount ? 2 : 1;
    selector_->restoreStandard(standard == 2 ? steel::PipeStandard::Astm : steel::PipeStandard::Api5L);
    if (classIndex >= 0) {
        QComboBox *classes = pickers()->jointFactorList();
        const QSignalBlocker shownOnly(classes);
        classes->setCurrentIndex(classIndex < classes->count() ? classIndex : -1);
    }
    // The location class sets the safety factor captions; its factors stand in the boxes
    // the record does not hold.
    const bool gri = code(QStringLiteral("safety_factor_applied")) != 2;
    const int locationClass = list(RrLocationClassRow)->currentIndex();
    if (locationClass >= 0) {
        QStringList kept;
        for (int i = 0; i < 3; ++i)
            kept << box(RrSafetyFactorRow + i)->text();
        const QString designFactor = box(RrDesignFactorRow)->text();
        pickLocationClass(locationClass);
        box(RrDesignFactorRow)->setText(designFactor);
        if (gri)
            for (int i = 0; i < 3; ++i)
                box(RrSafetyFactorRow + i)->setText(kept[i]);
    }
    const int soil = list(RrSoilRow)->currentIndex();
    const QList<SoilEntry> &soils = highwaySoilEntries();
    if (soil >= 0 && soil < soils.size() && *soils[soil].soilType)
        crossingSoilPicked(program(), QString::fromLatin1(soils[soil].soilType));
    // "Other" keeps the stored surface pressure in its box.
    checkSilently(railLoading_, code(QStringLiteral("Rail_Loading")) == 2 ? 2 : 1);
    checkSilently(stressCheck_, gri ? 1 : 2);
    safetyFactors_->setVisible(gri);
}

// Back to the opening state of what a record may not hold: the location class captions,
// the options; the framework empties the results and locks their page.
void RailroadCrossingWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    restoredExtras_.clear();
    for (int i = 0; i < 3; ++i)
        caption(RrSafetyFactorRow + i)->setText(spec().box(RrSafetyFactorRow + i)->englishCaption);
    checkSilently(railLoading_, 1);
    checkSilently(stressCheck_, 1);
    safetyFactors_->setVisible(true);
    clearResultBoxes();
}

} // namespace crossings
