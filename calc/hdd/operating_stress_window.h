#pragma once
// The HDD operating stress window. A subclass: the verdict label shows only while it holds
// a verdict (hidden at opening and with the emptied results), and the design guide button.
#include "framework/calculator_window.h"

class QLabel;
class QPushButton;

class OperatingStressWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit OperatingStressWindow(ProgramState &program, QWidget *parent = nullptr);

    QLabel *status() const;
    QPushButton *designGuideButton() const { return designGuide_; }

protected:
    void clearResultBoxes() override;
    void calculationEnded() override;
    void restored() override;
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;

private:
    void showStatus();

    QPushButton *designGuide_ = nullptr;
};
