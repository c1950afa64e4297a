#pragma once
// Stays a class: the runs copy the regulator's values on leaving its box or turning a page, and show the station's picture.
// The regulator station sizing window: three pages, the regulator's sizing and the two
// runs' (calculations of the description), and the project kept in regulator_sizing.
#include "framework/calculator_window.h"

namespace stations {

class RegulatorSizingWindow : public CalculatorWindow {
    Q_OBJECT
public:
    enum class Sizing { Regulator = 0, Upstream = 1, Downstream = 2 };

    explicit RegulatorSizingWindow(ProgramState &program, QWidget *parent = nullptr);
    ~RegulatorSizingWindow() override;

    // The box of a run (Upstream or Downstream), number 0 to 9.
    QLineEdit *runBox(Sizing run, int number) const;
    void resetForRestore() override;
    QString reportCaption(int row) const override;
    QString reportValue(int row) const override;

protected:
    void openLists() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followRestore();
    void copyRegulatorValues();
};

} // namespace stations
