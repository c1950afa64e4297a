#include "calc/testing/hydrotest_formulas.h"
// Equations, units, sources and worked examples: hydrotest_formulas.h.

#include <algorithm>
#include <cmath>

#include "math/checked.h"
#include "math/rounding.h"
#include "math/unit_factors.h"

namespace testing {

int lookupTemperature(double fahrenheit)
{
    if (std::isnan(fahrenheit) || fahrenheit > 104)
        return 104;
    if (fahrenheit < 35)
        return 35;
    const double whole = roundHalfEven(fahrenheit, 0);
    return int(std::clamp(whole, 35.0, 104.0));
}

namespace {

constexpr double PsiPerBar = UnitFactors::PsiPerBar;

} // namespace

HydrotestResults hydrotest(const HydrotestInputs &in, double fwt)
{
    using checked::finite;
    HydrotestResults r;
    const double D = in.outsideDiameter;
    const double t = in.wallThickness;
    const double P = in.pressure;
    const double T = in.temperature;
    const double bore = finite(D - 2 * t);
    r.fillVolume = finite(0.0408 * finite(bore * bore) * in.lengthFeet);
    r.fwp = checked::div(1.0, finite(1 - 0.000045 * P / 14.73));
    r.fpp = finite(1 + finite(0.91 * P / 30000000 * checked::div(D, t)) + 0.00000368 * (T - 60));
    r.fpt = finite(1 + (T - 60) * 18.2e-6);
    r.fwt = fwt;
    r.fpwt = checked::div(r.fpt, fwt);
    r.requiredVolume = finite(r.fillVolume * r.fwp * r.fpp * r.fpwt);
    r.incrementalVolume = finite(r.requiredVolume - r.fillVolume);
    // Water's own expansion and compressibility, fitted in °C.
    const double tc = finite((T + 40) * 5 / 9 - 40);
    const double tc2 = finite(tc * tc), tc3 = finite(tc2 * tc), tc4 = finite(tc3 * tc), tc5 = finite(tc4 * tc);
    const double expansion = finite(17.0105 * tc - 64.268 - 0.20369 * tc2 + 0.0016048 * tc3) * 1e-6;
    // Isothermal compressibility of water at atmospheric pressure, 0 to 100 °C: Kell (1975),
    // J. Chem. Eng. Data 20, 97, in 1e-6 per bar, over 14.5037738 psi per bar.
    const double perBar = checked::div(finite(50.88496 + 0.6163813 * tc + 1.459187e-3 * tc2 + 20.08438e-6 * tc3 -
                                              58.47727e-9 * tc4 + 410.4110e-12 * tc5),
                                       finite(1 + 19.67348e-3 * tc));
    r.compressibility = perBar / PsiPerBar;
    const double steelExpansion = 1.116e-5;
    const double modulus = 30000000;
    const double hoopTerm = checked::div(finite((1 - 0.3 * 0.3) * D), finite(modulus * t));
    r.pressureChangePerC = checked::div(finite(expansion - 2 * steelExpansion), finite(hoopTerm + r.compressibility * 1e-6));
    return r;
}

} // namespace testing
