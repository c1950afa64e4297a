#pragma once
// The two sheets of the multi-section blowdown window, components of it: the pipe sections
// with their length in feet or miles, and the 25 rows of results. Each keeps its own columns
// of the project.
#include <QObject>
#include <QString>
#include <QVariant>
#include <array>

#include "description/calculator_description.h"
#include "framework/window_component.h"

class CalculatorWindow;
class QGridLayout;
class QRadioButton;
class QTableWidget;
class QWidget;
class ResultsGrid;

inline constexpr int OstrevoSectionRows = 10;
inline constexpr double OstrevoFeetPerMile = 5280;
// The values of the results sheet, in the order of its rows.
inline constexpr int OstrevoResultCount = 23;
// Its rows, the two headings among them.
inline constexpr int OstrevoResultRows = 25;

// The sections sheet in `frame`, keeping the length option and every cell.
ComponentSpec ostrevoSectionsSheet(const QString &frame);
// The results sheet in `frame`, keeping every value it shows.
ComponentSpec ostrevoResultsSheet(const QString &frame);
void registerOstrevoSheets();

// Up to ten sections, each a length, an outside diameter and a wall; the options above say
// whether the lengths are feet or miles. Built when the window opens, after its own
// controls, so that Tab reaches the sheet after the buttons.
class OstrevoSections : public QObject, public WindowComponent {
public:
    explicit OstrevoSections(CalculatorWindow &window);

    QWidget *widget() const override { return holder_; }
    void open() override;
    void resetForRestore() override;
    QVariant columnValue(const QString &column) const override;
    void restoreColumn(const QString &column, const QVariant &value) override;

    QTableWidget *table() const { return table_; }
    QRadioButton *feetOption() const { return feet_; }
    QRadioButton *milesOption() const { return miles_; }

private:
    // An open cell editor holds what the user typed: committed before the cells are read.
    void commitCellEditor();
    void setLengthHeading();

    CalculatorWindow &window_;
    QWidget *holder_;
    QGridLayout *grid_;
    QTableWidget *table_ = nullptr;
    QRadioButton *feet_ = nullptr;
    QRadioButton *miles_ = nullptr;
};

// Captions in column 1, values in column 2, two rows of headings without a value; the
// values empty with the window's results. Built when the window opens, after the sections.
class OstrevoResults : public QObject, public WindowComponent {
public:
    explicit OstrevoResults(CalculatorWindow &window);

    QWidget *widget() const override { return holder_; }
    void open() override;
    void resetForRestore() override { emptyValues(); }
    QVariant columnValue(const QString &column) const override;
    void restoreColumn(const QString &column, const QVariant &value) override;

    ResultsGrid *grid() const { return grid_; }
    // The values written with Calculate's masks.
    void show(const std::array<double, OstrevoResultCount> &values);
    // Whether every row of a value holds one.
    bool complete() const;

private:
    void emptyValues();

    QWidget *holder_;
    ResultsGrid *grid_ = nullptr;
};
