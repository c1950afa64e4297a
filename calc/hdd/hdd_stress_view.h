#pragma once
// The stress page of the HDD pull force window: the five stress grids of points "B" to "F",
// filled from the stress checks beside the pull force results, the schematic button of the
// profile page and the stress report. A component of the window: the grids in its own place,
// the two buttons in the window's slots.
#include <QObject>
#include <array>
#include <memory>
#include <optional>

#include "calc/hdd/hdd_description.h"
#include "calc/hdd/hdd_grids.h"
#include "framework/window_component.h"

class CalculatorWindow;
class QWidget;
class ResultsGrid;

class HddStressView : public QObject, public WindowComponent {
public:
    HddStressView(CalculatorWindow &window, std::shared_ptr<const hdd::Found> found);

    QWidget *widget() const override { return holder_; }
    // Once the window stands: its slots are placed by then. The grids start from their
    // stored texts.
    void open() override;

    // The stress grid of point "B" (0) to "F" (4).
    ResultsGrid *grid(int index) const { return grids_[size_t(index)]; }
    void showStressReport();

private:
    void build();
    // The stress grids of a calculation that wrote its results written, the pull force page in
    // front; those of any other dropped.
    void showPendingGrids(bool resultsWritten);
    void emptyGrids();

    CalculatorWindow &window_;
    std::shared_ptr<const hdd::Found> found_;
    QWidget *holder_;
    std::array<ResultsGrid *, 5> grids_{};
    // The grid texts of the calculation under way, written once every result is known.
    std::optional<std::array<HddGridTexts, 5>> pendingGrids_;
};

// Registers the stress component's maker; once, before the window opens.
void registerHddStressView();
