#pragma once
// Stays a class: its boxes are arrays of their own, saved and reported by array, and its three method boxes chain.
// frmAGA: the natural-gas mixture window. Its boxes are arrays of their own (fractions,
// base conditions, wet-analysis data, results), its method boxes are chained, and it
// works in US customary units whatever the units system.
#include <QHash>
#include <optional>

#include "calc/gasprops/gas_mixture_description.h"
#include "calc/gasprops/mixture_calculate.h"
#include "framework/calculator_window.h"

class QCheckBox;
class QGroupBox;

class GasMixtureWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit GasMixtureWindow(ProgramState &program, QWidget *parent = nullptr);

    QLineEdit *valueBox(MixtureArray array, int index) const;
    QLabel *valueCaption(MixtureArray array, int index) const;
    QCheckBox *method(int index) const; // Check1 to Check3
    QGroupBox *wetFrame() const { return wetFrame_; }              // Frame4
    QPushButton *clearButton() const { return buttonNamed(QStringLiteral("Command2")); }

    void resetForRestore() override;
    QString reportCaption(int id) const override;
    QString reportValue(int id) const override;

protected:
    QList<ResultValue> compute(const InputValues &inputs) override;
    QString saveRefusal() const override;
    bool savesRow(const BoxSpec &row) const override;

private:
    static gasprops::GasMixtureEntry entryOf(const InputValues &inputs);
    static QList<ResultValue> analysisResults(const gasprops::AnalysisResult &result);
    // The message, naming its box to empty and focus, with the results that stand before it.
    static CalculatorMessage messageOf(const gasprops::CalculatorMessage &message, const QList<ResultValue> &standing);
    // The compressibility of a completed analysis, for the windows that use one, once its
    // results are written (a result the window refuses hands nothing over).
    void handOverCompressibility(bool resultsWritten);
    void clearResults();
    void dryClicked();
    void wetClicked();
    void enableWetData(bool enabled);
    bool wetChecked() const;

    QGroupBox *wetFrame_ = nullptr;
    std::optional<double> compressibilityToHandOver_;
};
