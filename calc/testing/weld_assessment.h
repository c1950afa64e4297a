#pragma once
// Acceptable sizes of a weld imperfection by API 1104 Appendix A, Option 2: for a falling
// series of heights a, the half length c at which the assessment point (Lr, Kr) reaches the
// failure assessment curve. Inches and ksi; numeric faults raise checked::NumericFault.
#include <vector>

namespace testing {

struct WeldInputs {
    double poisson = 0.3;
    double modulusKsi = 0;       // Young's modulus E
    double outsideDiameter = 0;  // D, in
    double wallThickness = 0;    // t, in
    double yieldKsi = 0;         // SMYS
    double ctod = 0;             // minimum CTOD toughness, in
    double appliedKsi = 0;       // applied stress
};

// One acceptable imperfection: the last evaluation of its height.
struct WeldRow {
    double beta = 0; // 2c / (pi D), 5 decimals
    double eta = 0;  // a / t as evaluated (at least 0.1), 5 decimals
    double a = 0;    // height, in
    double c = 0;    // half length, in
    double lr = 0;   // stress ratio
    double kr = 0;   // toughness ratio, 3 decimals
};

struct WeldAssessment {
    double lrCutoff = 0; // flow stress over yield
    std::vector<WeldRow> rows;
};

// The method's own bounds: at most this many rows, and evaluations for one row.
inline constexpr int kMaxWeldRows = 100;
inline constexpr int kMaxEvaluationsPerRow = 1001;

WeldAssessment assessWeld(const WeldInputs &in);

} // namespace testing
