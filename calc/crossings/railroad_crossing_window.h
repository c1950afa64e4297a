#pragma once
// A window class of its own: its first stage reads and tests every box in the method's order
// and says each refusal its own way, and the double-track "Graph" buttons follow the track
// count; the rail loading options write the surface pressure.
// The railroad crossing window: pipe and operating data, soil and installation data with
// the stress check, and the results on three pages.
#include <QList>
#include <optional>

#include "calc/crossings/crossing_window.h"
#include "calc/crossings/railroad_crossing_inputs.h"

class QButtonGroup;
class QPushButton;

namespace crossings {

class RailroadCrossingWindow : public CrossingWindow {
    Q_OBJECT
public:
    explicit RailroadCrossingWindow(ProgramState &program, QWidget *parent = nullptr);
    ~RailroadCrossingWindow() override;

    // Command7(0) to Command7(9).
    QPushButton *graphButton(int i) const { return graphs_.value(i); }

    void resetForRestore() override;
    report::Report filledReport() const override;

protected:
    QList<ResultValue> compute(const InputValues &inputs) override;
    bool otherInputsCheck() override;
    // The first stage reads the boxes itself.
    QList<int> checkOrder() const override { return {}; }
    bool savesRow(const BoxSpec &row) const override;
    QVariant extraColumnValue(const QString &column) const override;
    void restored() override;

private:
    void arrangePages();
    void chooseRailLoading(bool cooper);

    QButtonGroup *railLoading_ = nullptr;
    QList<QPushButton *> graphs_;
    std::optional<RailroadCheckedInputs> checked_; // the first stage's, for compute()
};

} // namespace crossings
