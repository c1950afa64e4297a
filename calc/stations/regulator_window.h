#pragma once
// The regulator station sizing window: three pages, the regulator's sizing and the two
// runs' (calculations of the description), the copy of the regulator's pressures and flow
// into the runs, and the project kept in regulator_sizing.
#include <QStringList>

#include "framework/calculator_window.h"

class DesignFactorPickers;
class QGroupBox;
class QLabel;
class SteelPipeSelector;

namespace stations {

// A subclass: the copy of the regulator's values into the runs when a regulator box loses
// the focus or a page comes to the front, the pages' own arrangement with a pipe picker per
// run and one F and T list for all, and the report's run headings are more than rows say.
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

protected:
    void openLists() override;
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrangePages();
    void copyRegulatorValues();
    void buildPickers();

    SteelPipeSelector *upstreamPipe_ = nullptr;
    SteelPipeSelector *downstreamPipe_ = nullptr;
    DesignFactorPickers *designFactors_ = nullptr;
};

} // namespace stations
