#pragma once
// The PE pipe design windows: a calculator window with the PE pipe, design basis and
// design factor pickers above its "Selected Data" boxes. The minimum wall window also
// lists, after each calculation, the standard walls of the nominal size for reference.
#include "calc/pe/pe_pipe_pickers.h"
#include "framework/calculator_window.h"

class QComboBox;
class QGroupBox;
class QLabel;

struct PeDesignVariant {
    CalculatorSpec spec;
    PePipePickersConfig pickers;
    bool standardWallReference = false;
};

// Report rows that print a picker rather than a box.
inline constexpr int kMaterialReportRow = -1;
inline constexpr int kTemperatureReportRow = -2;

class PeDesignWindow : public CalculatorWindow {
    Q_OBJECT
public:
    PeDesignWindow(const PeDesignVariant &variant, ProgramState &program, QWidget *parent = nullptr);

    PePipePickers *pickers() const { return pickers_; }
    QGroupBox *referenceFrame() const { return referenceFrame_; }
    QLabel *referenceCaption() const { return referenceCaption_; }
    QComboBox *referenceList() const { return referenceList_; }
    QLineEdit *referencePick() const { return referencePick_; }

    void resetForRestore() override;
    QString reportCaption(int box) const override;
    QString reportValue(int box) const override;

protected:
    void openLists() override;
    void calculationStarting() override;
    QList<ResultValue> compute(const InputValues &inputs) override;

private:
    void listStandardWalls();

    const PeDesignVariant &variant_;
    PePipePickers *pickers_ = nullptr;
    QGroupBox *referenceFrame_ = nullptr;
    QLabel *referenceCaption_ = nullptr;
    QComboBox *referenceList_ = nullptr;
    QLineEdit *referencePick_ = nullptr;
};
