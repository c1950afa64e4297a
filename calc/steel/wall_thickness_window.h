#pragma once
// A subclass: after each Calculate it lists the table walls of the picked size, a reaction no row can describe.
// The list is for reference, so the engineer can choose the next standard wall; it
// feeds nothing.
#include "framework/calculator_window.h"

class QComboBox;
class QGroupBox;
class QLabel;
class SteelPipeSelector;

class WallThicknessWindow : public CalculatorWindow {
    Q_OBJECT
public:
    WallThicknessWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    QGroupBox *referenceFrame() const { return frame_; }
    QComboBox *referenceList() const { return list_; }
    QLabel *referenceCaption() const { return caption_; }
    QLineEdit *referencePick() const { return pick_; }

    void resetForRestore() override;

protected:
    QList<ResultValue> compute(const InputValues &inputs) override;
    void openLists() override;

private:
    void clearReference();
    void listStandardWalls();

    SteelPipeSelector *selector_ = nullptr; // the description's component
    QGroupBox *frame_ = nullptr;
    QLabel *caption_ = nullptr;
    QComboBox *list_ = nullptr;
    QLineEdit *pick_ = nullptr;
};
