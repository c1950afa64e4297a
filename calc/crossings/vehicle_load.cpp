#include "calc/crossings/vehicle_load.h"

#include "framework/math/checked.h"

namespace crossings {

using checked::div;
using checked::finite;

double MarstonLoadCoefficient(double b, double h, double kuPrime)
{
    const double exponent = finite(div(h, b) * (-2 * kuPrime));
    return div(finite(1 - checked::exp(exponent)), finite(2 * kuPrime));
}

double OverburdenLoad(double b, double h, double w, double kuPrime)
{
    return finite(finite(b * b) * finite(MarstonLoadCoefficient(b, h, kuPrime) * w) * 0.0833);
}

double AverageVehicularLoad(double d, double e1, double e2, double nu1, double nu2, double h, double topLayer,
                            double soilDepth, double impact, double p)
{
    const double load = div(finite(p * 0.0104 * d * impact), finite(h * 3.14159 * h));
    const double ratio = div(finite(nu1 * e1), finite(nu2 * e2));
    const double exponent = -0.5 * checked::pow(div(topLayer, finite(12 * soilDepth)), 0.7);
    return finite(checked::pow(ratio, exponent) * load);
}

double SpanglerCircumferentialStress(double d, double e, double kb, double kz, double p, double t, double we,
                                     double wl)
{
    const double numerator = finite(kb * 3 * e * d * t);
    const double denominator = finite(finite(t * t * t) * e + finite(d * d * d) * (kz * 3 * p));
    return finite(div(numerator, denominator) * finite(we + wl));
}

double HoopStress(double p, double d, double t) { return div(finite(p * d), finite(2 * t)); }

double TotalCircumferentialStress(double a, double b) { return finite(a + b); }

double LongitudinalBendingStress(double e, double d, double x, double y)
{
    return div(finite(e * d * y), finite(x * x * 48));
}

double CombinedStress(double a, double b) { return checked::sqrt(finite(b * b + (a * a + a * b))); }

double InfluenceFactorM(double b, double h) { return div(b, finite(2 * 12 * h)); }

double InfluenceFactorN(double l, double h) { return div(l, finite(2 * h)); }

double TrackPressureAtDepth(double w, double b, double l, double f)
{
    return finite(div(finite(w * 0.5), finite(b / 12 * l)) * f);
}

double TotalTrackLoad(double impact, double q, double d) { return finite(finite(impact * q) / 12 * (d / 12)); }

} // namespace crossings
