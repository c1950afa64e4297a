/*
 * Wraps standard math so that bad input or a runaway result throws NumericFault. Arguments are
 * screened for inf and nan first, then for the function's domain, and results that can still
 * overflow go through finite. No state is kept between calls.
 */
#include "math/checked.h"

#include <cmath>

namespace checked {

namespace {
const char *describe(FaultKind kind)
{
    switch (kind) {
    case FaultKind::InvalidArgument: return "invalid argument";
    case FaultKind::DivisionByZero: return "division by zero";
    case FaultKind::Overflow: return "overflow";
    case FaultKind::NoConvergence: return "no convergence";
    }
    return "numeric fault";
}

[[noreturn]] void raise(FaultKind kind) { throw NumericFault(kind); }

// An argument that is already inf or nan stems from an earlier overflow.
void requireFinite(double x)
{
    if (!std::isfinite(x))
        raise(FaultKind::Overflow);
}
} // namespace

NumericFault::NumericFault(FaultKind kind) : std::runtime_error(describe(kind)), kind_(kind) {}

double sqrt(double x)
{
    requireFinite(x);
    if (x < 0)
        raise(FaultKind::InvalidArgument);
    return std::sqrt(x);
}

double ln(double x)
{
    requireFinite(x);
    if (x <= 0)
        raise(FaultKind::InvalidArgument);
    return std::log(x);
}

// The quotient can miss whole numbers by a rounding step: 1000 may give 2.9999999999999996, so
// don't truncate it.
double log10(double x) { return ln(x) / std::log(10.0); }

double exp(double x)
{
    requireFinite(x);
    // exp(710) becomes inf and faults; exp(-1000) underflows to 0 and passes.
    return finite(std::exp(x));
}

double pow(double base, double exponent)
{
    requireFinite(base);
    requireFinite(exponent);
    if (base < 0 && std::trunc(exponent) != exponent)
        raise(FaultKind::InvalidArgument);
    // Must precede std::pow, whose inf here would be reported as Overflow.
    if (base == 0 && exponent < 0)
        raise(FaultKind::DivisionByZero);
    return finite(std::pow(base, exponent));
}

double div(double a, double b)
{
    requireFinite(a);
    requireFinite(b);
    // Also catches -0.0 and 0/0.
    if (b == 0)
        raise(FaultKind::DivisionByZero);
    return finite(a / b);
}

double finite(double x)
{
    requireFinite(x);
    return x;
}

double positive(double x)
{
    requireFinite(x);
    if (!(x > 0))
        throw NumericFault(FaultKind::InvalidArgument);
    return x;
}

double showable(double x)
{
    requireFinite(x);
    // The limit itself faults, with either sign.
    if (std::fabs(x) >= ShowableLimit)
        raise(FaultKind::Overflow);
    return x;
}

} // namespace checked
