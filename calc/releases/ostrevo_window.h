#pragma once
// Stays a class: the sections' cells are checked and computed over, the results sheet's rows reported, and Save refused before a calculation.
// The multi-section blowdown window: a main line and up to ten pipe sections typed into a
// sheet, the blowdown pipe and its choke; Calculate fills a 25-row results sheet. One set
// of captions in US customary units, saved into the English store whatever the units.
#include "framework/calculator_window.h"

class OstrevoResults;
class OstrevoSections;
class QRadioButton;
class QTableWidget;
class ResultsGrid;

inline const QString OstrevoFormId = QStringLiteral("frmBlowdownOstrevo");

const CalculatorSpec &ostrevoSpec();

// The sheets are components of the window; the document button opens the method's report.
class OstrevoWindow : public CalculatorWindow {
    Q_OBJECT
public:
    OstrevoWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    QTableWidget *sections() const;
    ResultsGrid *results() const;
    QRadioButton *feetOption() const;
    QRadioButton *milesOption() const;

    QString reportCaption(int box) const override;
    QString reportValue(int box) const override;

protected:
    QList<ResultValue> compute(const InputValues &inputs) override;
    bool otherInputsCheck() override;
    QString saveRefusal() const override;

private:
    void openReportDocument();

    OstrevoSections *sheet_ = nullptr;
    OstrevoResults *results_ = nullptr;
};
