#pragma once
// A window class of its own for what the crossing windows share and no row describes: the
// check grid, the location class that writes the design and safety factors with their
// captions, the stress-check options that show or hide the safety factors, and the layout
// of their three pages.
// The base of the highway and railroad crossing windows: pipe and operating data, soil and
// installation data with the stress check, and the results with the check grid.
#include <QHash>
#include <QList>
#include <QVariant>
#include <optional>
#include <string>

#include "calc/crossings/crossing_checks.h"
#include "calc/crossings/crossing_pipe_input.h"
#include "description/formula.h"
#include "framework/calculator_window.h"

class DesignFactorPickers;
class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class SteelPipeSelector;

namespace crossings {

class CrossingCheckGrid;

class CrossingWindow : public CalculatorWindow {
    Q_OBJECT
public:
    ~CrossingWindow() override;

    SteelPipeSelector *selector() const { return selector_; }
    // "Pipe Class:", the caption of the selector's pipe class list.
    QLabel *pipeClassCaption() const { return pipeClassCaption_; }
    DesignFactorPickers *pickers() const;
    CrossingCheckGrid *grid() const { return grid_; }
    // Option1 to Option7 by their number.
    QAbstractButton *methodOption(int number) const;
    StressCheck stressCheck() const;

    // Back to the opening state of what a record may not hold: the safety factor captions
    // and the stress check; the results and grid emptied, their page locked.
    void resetForRestore() override;

protected:
    enum Page { PipePage = 0, SitePage = 1, ResultsPage = 2 };

    CrossingWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent);

    // The pipe page: header and pipe selector with the pipe class and steel constants on
    // the left; location class, temperature and the pipe and operational data on the right.
    void arrangePipePage();
    // The site page: soil and installation (the given rows) on the left, the stress check
    // with the safety factors on the right. Gives the installation frame, where a window
    // adds its loading options.
    QGroupBox *arrangeSitePage(const QList<int> &installationRows, const QString &checkTitle);
    // The results page: the given frames in two columns, the check grid, Save and Report
    // under the right one.
    void arrangeResultsPage(const QList<QGroupBox *> &left, const QList<QGroupBox *> &right);
    QGroupBox *resultFrame(const QString &name, const QList<int> &rows);
    // A "Graph" button Command7(number) right of a result box.
    QPushButton *addGraphButton(int number, int row);
    // The box of a row's options, titled, without their caption, for the page's own frames.
    QGroupBox *optionsBox(int row, const QString &title = {});
    // Whether option `entry` of an option row is the one picked.
    bool picks(int row, int entry) const;

    void pickLocationClass(int index);
    // The soil's moduli written in the units shown; "User defined" empties them for typing.
    void pickSoil(int index);
    void chooseStressCheck(StressCheck check);

    void openLists() override;
    void rowPicked(int index) override;
    void calculationStarting() override { computed_ = false; }
    // A completed calculation shows the results page.
    void calculationEnded() override;
    void clearResultBoxes() override;
    // The safety factors only under GRI/Cornell: Save asks for them, and Calculate reads
    // them, only under the check that uses them.
    bool requiresBox(int index) const override;
    QList<int> checkOrder() const override;
    bool savesRow(const BoxSpec &row) const override;
    // The pipe class and its standard.
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;

    // Every result as its row shows it, before anything is written: one that no mask can
    // show is a fault, and the crossing keeps nothing of this calculation.
    QList<ResultValue> resultsAsShown(const FormulaResults &results, UnitSystem units) const;
    // The seam kind of the pipe class picked, for the longitudinal welds' endurance limit.
    std::string weldKind() const;
    // A completed calculation's design point, for the factor charts; a railroad crossing
    // gives its track count, a highway crossing leaves the count as it is.
    void passDesignPoint(const CrossingPipeInput &pipe, std::optional<int> tracks);
    // The calculation completed: calculationEnded brings the results forward.
    void markCalculated() { computed_ = true; }

    // The columns a restore handed over, taken once.
    QHash<QString, QVariant> takeRestoredColumns();
    static int storedCode(const QHash<QString, QVariant> &stored, const QString &column);
    // The pipe standard before its class: a record without one knows an ASTM class by its
    // position beyond the API 5L list.
    void restorePipeClass(const QHash<QString, QVariant> &stored);
    // The location class's captions, its factors standing in the boxes the record does not
    // hold (the safety factors outside GRI/Cornell); the stored soil's type for the charts.
    void restoreLocationClassAndSoil();

private:
    SteelPipeSelector *selector_ = nullptr;
    CrossingCheckGrid *grid_ = nullptr;
    QGroupBox *safetyFactors_ = nullptr;
    QLabel *pipeClassCaption_ = nullptr;
    QHash<QString, QVariant> restoredColumns_;
    bool computed_ = false;
};

} // namespace crossings
