#pragma once
// The multi-section blowdown window: a main line and up to ten pipe sections typed into a
// sheet, the blowdown pipe and its choke; Calculate fills a 25-row results sheet. One set
// of captions in US customary units, saved into the English store whatever the units.
#include <array>

#include "framework/calculator_window.h"

class QRadioButton;
class QTableWidget;
class ResultsGrid;

inline const QString OstrevoFormId = QStringLiteral("frmBlowdownOstrevo");

const CalculatorSpec &ostrevoSpec();

// A subclass: the sections sheet, its length options and the results sheet are no rows,
// and the document button opens the method's report.
class OstrevoWindow : public CalculatorWindow {
    Q_OBJECT
public:
    OstrevoWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    QTableWidget *sections() const { return sections_; }
    ResultsGrid *results() const { return results_; }
    QRadioButton *feetOption() const { return feet_; }
    QRadioButton *milesOption() const { return miles_; }

    QString reportCaption(int box) const override;
    QString reportValue(int box) const override;

protected:
    QList<ResultValue> compute(const InputValues &inputs) override;
    bool otherInputsCheck() override;
    QString saveRefusal() const override;
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
    void resetForRestore() override;

private:
    // An open cell editor holds what the user typed: committed before the cells are read.
    void commitCellEditor();
    void emptyResultsSheet();
    void openReportDocument();
    void setLengthHeading();

    QTableWidget *sections_ = nullptr;
    ResultsGrid *results_ = nullptr;
    QRadioButton *feet_ = nullptr;
    QRadioButton *miles_ = nullptr;
};
