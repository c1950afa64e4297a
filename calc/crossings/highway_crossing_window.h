#pragma once
// A window class of its own for the critical-axle line and the pavement and impact-factor
// options, beside what the crossing window base keeps.
// The highway crossing window: pipe and operating data, soil and installation data and the
// results on three pages; "Calculate" checks the inputs as its description says, analyses
// the crossing by API RP 1102 and judges it in the check grid; the project keeps the inputs
// only.
#include <optional>

#include "calc/crossings/crossing_window.h"
#include "calc/crossings/highway_crossing_analysis.h"

class QGroupBox;
class QLabel;

namespace crossings {

class HighwayCrossingWindow : public CrossingWindow {
    Q_OBJECT
public:
    explicit HighwayCrossingWindow(ProgramState &program, QWidget *parent = nullptr);
    ~HighwayCrossingWindow() override;

    QLabel *criticalCase() const { return criticalCase_; }

    // The method choices, as the record codes them.
    Pavement pavement() const;
    bool userImpactFactor() const;

    void resetForRestore() override;
    report::Report filledReport() const override;

protected:
    // The analysis of the checked inputs; beside the result boxes it fills the check grid
    // and the critical-axle line and hands the design point to the factor charts.
    QList<ResultValue> compute(const InputValues &inputs) override;
    void clearResultBoxes() override;
    bool requiresBox(int index) const override;
    // The crossing's order, the impact factor only while the engineer gives it.
    QList<int> checkOrder() const override;
    QString saveRefusal() const override;
    bool savesRow(const BoxSpec &row) const override;
    void rowPicked(int index) override;
    void restored() override;

private:
    void arrangePages();
    void lineUpColumns(const QList<QGroupBox *> &frames);
    void chooseImpactMethod(bool user, bool asChoice);

    QLabel *criticalCase_ = nullptr;
};

} // namespace crossings
