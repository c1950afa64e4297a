#pragma once
// The two accidental release windows: a small hole and a full-bore rupture. Both carry
// the gas picker with its option pair (box 5 a molecular weight or a specific gravity,
// stored as option_specific_gravity, 1 for a molecular weight) and compute in US
// customary units whatever the units system: under Metric they are reached only by
// reopening a project of "MReports.mdb", and show and compute as under English.
#include "calc/common/gas_picker.h"
#include "framework/calculator_window.h"

class QLabel;

// A subclass: the gas picker with its option pair, and the flowing condition shown in a
// label of its own.
class ReleaseWindow : public CalculatorWindow {
    Q_OBJECT
public:
    ReleaseWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    GasPicker *gasPicker() const { return picker_; }
    // The flowing condition of the small hole ("Label6"); nullptr in the full-bore window.
    QLabel *flowingCondition() const { return condition_; }

    UnitSystem calculationUnits() const override { return UnitSystem::English; }
    void resetForRestore() override;
    QString reportCaption(int box) const override;
    QString reportValue(int box) const override;

protected:
    void openLists() override;
    QList<ResultValue> compute(const InputValues &inputs) override;
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
    void clearResultBoxes() override;
    void calculationEnded() override;

private:
    void addFlowingCondition();

    GasPicker *picker_ = nullptr;
    QLabel *condition_ = nullptr;
    QLabel *conditionCaption_ = nullptr;
    QString pendingCondition_;
};

// The report row of the flowing condition, which has no box.
inline constexpr int FlowingConditionRow = -1;
