#pragma once
// The hydrostatic test window: the steel pipe picked or typed, the test pressure,
// water temperature and length; five correction factors, three water volumes, water's
// compressibility and the pressure change per degree.
// Its formula reads the water factor from the store at the test temperature.
struct CalculatorSpec;

namespace testing {
const CalculatorSpec &hydrotestSpec();
void registerHydrotestWindow();
} // namespace testing
