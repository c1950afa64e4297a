#pragma once
// A window class of its own: its first stage reads and tests every box in the method's order
// and says each refusal its own way, and it keeps a check grid and the double-track "Graph"
// buttons that follow the track count.
// The railroad crossing window: pipe and operating data, soil and installation data with
// the stress check, and the results on three pages.
#include <QHash>
#include <QList>
#include <QVariant>

#include "calc/crossings/crossing_checks.h"
#include "framework/calculator_window.h"

class DesignFactorPickers;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class SteelPipeSelector;

namespace crossings {

class CrossingCheckGrid;

class RailroadCrossingWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit RailroadCrossingWindow(ProgramState &program, QWidget *parent = nullptr);
    ~RailroadCrossingWindow() override;

    SteelPipeSelector *selector() const { return selector_; }
    DesignFactorPickers *pickers() const;
    CrossingCheckGrid *grid() const { return grid_; }
    // Command7(0) to Command7(9).
    QPushButton *graphButton(int i) const { return graphs_.value(i); }
    QRadioButton *methodOption(int number) const;
    StressCheck stressCheck() const;

    void resetForRestore() override;

protected:
    QList<ResultValue> compute(const InputValues &inputs) override;
    void calculationStarting() override { computed_ = false; }
    void calculationEnded() override;
    void openLists() override;
    void rowPicked(int index) override;
    void clearResultBoxes() override;
    // The first stage reads the boxes itself.
    QList<int> checkOrder() const override { return {}; }
    bool savesRow(const BoxSpec &row) const override;
    bool requiresBox(int index) const override;
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
    void restored() override;

private:
    void arrangePages();
    QButtonGroup *options(QGroupBox *frame, int first, const QStringList &captions);
    void pickLocationClass(int index);
    void pickSoil(int index);
    void chooseRailLoading(bool cooper);

    SteelPipeSelector *selector_ = nullptr;
    CrossingCheckGrid *grid_ = nullptr;
    QGroupBox *safetyFactors_ = nullptr;
    QButtonGroup *railLoading_ = nullptr;
    QButtonGroup *stressCheck_ = nullptr;
    QList<QPushButton *> graphs_;
    QHash<QString, QVariant> restoredExtras_;
    bool computed_ = false;
};

} // namespace crossings
