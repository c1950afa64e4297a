#pragma once
// A window class of its own for the check grid and critical-axle line that follow the results.
// The highway crossing window: pipe and operating data, soil and installation data and the
// results on three pages; "Calculate" checks the inputs as its description says, analyses
// the crossing by API RP 1102 and judges it in the check grid; the project keeps the inputs
// only.
#include <QHash>
#include <QVariant>
#include <optional>

#include "calc/crossings/crossing_checks.h"
#include "calc/crossings/highway_crossing_analysis.h"
#include "framework/calculator_window.h"

class DesignFactorPickers;
class QButtonGroup;
class QGroupBox;
class QRadioButton;
class SteelPipeSelector;

namespace crossings {

class CrossingCheckGrid;

class HighwayCrossingWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit HighwayCrossingWindow(ProgramState &program, QWidget *parent = nullptr);
    ~HighwayCrossingWindow() override;

    SteelPipeSelector *selector() const { return selector_; }
    DesignFactorPickers *pickers() const;
    CrossingCheckGrid *grid() const { return grid_; }
    QLabel *criticalCase() const { return criticalCase_; }
    // Option1 to Option7 by their number.
    QRadioButton *methodOption(int number) const;

    // The method choices, as the record codes them.
    Pavement pavement() const;
    bool userImpactFactor() const;
    StressCheck stressCheck() const;

    void resetForRestore() override;
    report::Report filledReport() const override;

protected:
    // The analysis of the checked inputs; beside the result boxes it fills the check grid
    // and the critical-axle line and hands the design point to the factor charts.
    QList<ResultValue> compute(const InputValues &inputs) override;
    void calculationStarting() override { computed_ = false; }
    // A completed calculation shows the results page.
    void calculationEnded() override;
    void openLists() override;
    void rowPicked(int index) override;
    void clearResultBoxes() override;
    bool requiresBox(int index) const override;
    // The description's order, the safety factors and the impact factor only while their
    // method is chosen.
    QList<int> checkOrder() const override;
    QString saveRefusal() const override;
    QVariant extraColumnValue(const QString &column) const override;
    bool savesExtraColumn(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
    void restored() override;

private:
    void arrangePages();
    QButtonGroup *options(QGroupBox *frame, int first, const QStringList &captions);
    void lineUpColumns(const QList<QGroupBox *> &frames);
    void pickLocationClass(int index);
    void pickSoil(int index, bool focusUserDefined);
    void chooseImpactMethod(bool user, bool asChoice);
    void chooseStressCheck(StressCheck check);

    SteelPipeSelector *selector_ = nullptr;
    CrossingCheckGrid *grid_ = nullptr;
    QLabel *criticalCase_ = nullptr;
    QGroupBox *safetyFactors_ = nullptr;
    QButtonGroup *pavement_ = nullptr;
    QButtonGroup *impactMethod_ = nullptr;
    QButtonGroup *stressCheck_ = nullptr;
    QHash<QString, QVariant> restoredExtras_;
    bool computed_ = false;
};

} // namespace crossings
