#pragma once
// Checked arithmetic for engineering formulas.
//
// Every operation that can leave the real numbers raises NumericFault instead of
// producing inf or nan, so a calculation either yields finite numbers or stops.
// The three kinds are the ones an engineer's calculator distinguishes: an
// argument outside the function's domain, a division by zero, and an overflow.
#include <stdexcept>

namespace checked {

enum class FaultKind { InvalidArgument, DivisionByZero, Overflow, NoConvergence };

class NumericFault : public std::runtime_error {
public:
    explicit NumericFault(FaultKind kind);
    FaultKind kind() const { return kind_; }

private:
    FaultKind kind_;
};

// Square root; a negative argument is invalid.
double sqrt(double x);
// Natural logarithm; zero or a negative argument is invalid.
double ln(double x);
// Base-10 logarithm as ln(x) / ln(10), the quotient form the published results use.
double log10(double x);
// e^x; a result too large for a double is an overflow.
double exp(double x);
// base^exponent; a negative base with a fractional exponent is invalid,
// zero to a negative power is a division by zero.
double pow(double base, double exponent);
// a / b; b == 0 is a division by zero.
double div(double a, double b);
// The value itself when finite, else an overflow (products and sums that ran away).
double finite(double x);
// A result as shown: finite and of a magnitude below 1e15 in the units it is shown in, else an
// overflow. No result of these methods is that large; a mask would print 20 to 400 digits.
double showable(double x);
inline constexpr double ShowableLimit = 1e15;
// A result the physics holds above zero (an absolute pressure solved for, a collapse
// pressure): the value itself when finite and above zero, else an invalid argument.
double positive(double x);

} // namespace checked

// The program's base-10 logarithm (ln x / ln 10), faulting on x <= 0.
inline double Log10Of(double x) { return checked::log10(x); }
