#pragma once
// The shared components as rows of a description: a window lists a ComponentSpec of kind
// "steelPipeSelector" (with a SteelPipeSelectorConfig, and the design factor lists with a
// DesignFactorPickersConfig in `pickers`) or "gasPicker" (with a GasPickerConfig), and names by
// role the row ids its picks write. The framework builds, opens, resets and stores it.
//
// Roles of the steel pipe selector: "size", "outsideDiameter", "wallThickness", "grade",
// "smys", "insideDiameter", "switchEmpties" (one entry per row the line pipe / standard pipe
// switch empties), and of its design factor lists "designFactor", "jointFactor",
// "temperatureFactor". A role a window does not name leaves that value unwritten. Column
// "pipe_standard" keeps the standard picked (1 line pipe, 2 standard pipe); a selector with
// design factor lists may also keep its pipe class pick (see SteelPipeComponent).
//
// Steel pipe selectors of one window share one set of pipe tables (a missing file is told
// once per window).
//
// "designFactorLists" (with a DesignFactorPickersConfig): the factor lists on their own,
// roles "designFactor", "jointFactor", "temperatureFactor"; a role named more than once
// writes every row named, in that order (one F or T serving several calculations).
//
// Roles of the gas picker: "molecularWeight", "heatRatio", "criticalRatio", "gravity".
// Column "option_molecular_weight" keeps the option pair (1: the box holds a molecular weight).
#include <optional>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/gas_picker.h"
#include "calc/common/steel_pipe_selector.h"
#include "description/calculator_description.h"

inline const QString SteelPipeSelectorKind = QStringLiteral("steelPipeSelector");
inline const QString GasPickerKind = QStringLiteral("gasPicker");
inline const QString DesignFactorListsKind = QStringLiteral("designFactorLists");

// The steel pipe selector's configuration with the design factor lists it may carry.
struct SteelPipeComponent {
    SteelPipeSelectorConfig selector;
    std::optional<DesignFactorPickersConfig> pickers;
    // The component column that keeps the joint factor list's pick (the pipe class) by its
    // position; every other column of the component keeps the standard. A record whose
    // standard is missing knows a standard pipe class by its position beyond the line pipe
    // list. Empty: the pick is not kept.
    QString pipeClassColumn;
};

// Registers the makers of the shared components; once, before any window opens.
void registerCommonComponents();

// The outside diameter, wall and bore rows that a steel pipe selector of the description
// writes, shown as its picks write them in each units system (the line pipe diameter to
// 0.01 in., a bore to the wall's decimals), so that the pipe's three boxes agree within the
// decimals the engineer sees; a window calls it once its components are listed.
void showPipeRowsAsPicked(CalculatorSpec &spec);

// The component of a window of that kind, or nullptr.
SteelPipeSelector *steelPipeSelectorOf(const CalculatorWindow &window);
GasPicker *gasPickerOf(const CalculatorWindow &window);
DesignFactorPickers *designFactorListsOf(const CalculatorWindow &window);

