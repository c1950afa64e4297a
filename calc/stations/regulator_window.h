#pragma once
// The regulator station sizing window: three pages, three separate "Size"
// calculations (the regulator, the upstream run, the downstream run), the copy of the
// regulator's pressures and flow into the runs, and the project kept in
// regulator_sizing.
#include <QStringList>

#include "framework/calculator_window.h"

class DesignFactorPickers;
class QGroupBox;
class QLabel;
class SteelPipeSelector;

namespace stations {

// A subclass: three "Size" calculations of their own, the copies of the regulator's values
// into the runs and the pickers are more than rows can describe.
class RegulatorSizingWindow : public CalculatorWindow {
    Q_OBJECT
public:
    enum class Sizing { Regulator = 0, Upstream = 1, Downstream = 2 };

    explicit RegulatorSizingWindow(ProgramState &program, QWidget *parent = nullptr);
    ~RegulatorSizingWindow() override;

    // The box of a run (Upstream or Downstream), number 0 to 9.
    QLineEdit *runBox(Sizing run, int number) const;
    SteelPipeSelector *pipeSelector(Sizing run) const { return run == Sizing::Downstream ? downstreamPipe_ : upstreamPipe_; }
    DesignFactorPickers *designFactors() const { return designFactors_; }
    void resetForRestore() override;
    QString reportCaption(int row) const override;
    QString reportValue(int row) const override;

public slots:
    void sizeRegulator();
    void sizeUpstream() { sizeRun(Sizing::Upstream); }
    void sizeDownstream() { sizeRun(Sizing::Downstream); }
    void saveProject();

protected:
    void openLists() override;
    void rowPicked(int index) override;
    void clearResultBoxes() override;
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The rows of the sizing being checked: each "Size" checks its own.
    QList<int> checkOrder() const override;

private:
    void arrangePages();
    void sizeRun(Sizing run);
    // NumericInputCheck of one box: the beep, its page in front, emptied and focused.
    void refuseBox(int row);
    void outOfRange();
    void copyRegulatorValues();
    // A working value as the row shows it, and written into its box.
    double shown(int row, double working) const;
    void writeResult(int row, double working);
    // Checks the sizing's typed values against their rows' domains and reads them in
    // working units by id.
    bool readWorking(Sizing s, const QHash<int, double> &typed, FormulaInputs *in);
    QList<int> inputRows(Sizing s) const;
    QList<int> resultRows(Sizing s) const;
    QStringList inputTexts(Sizing s) const;
    void snapshot(Sizing s) { sized_[int(s)] = inputTexts(s); }
    void clearResults(Sizing s);

    void buildPickers();

    SteelPipeSelector *upstreamPipe_ = nullptr;
    SteelPipeSelector *downstreamPipe_ = nullptr;
    DesignFactorPickers *designFactors_ = nullptr;
    QStringList sized_[3]; // the inputs each sizing's results were computed from
    Sizing checking_ = Sizing::Regulator;
};

} // namespace stations
