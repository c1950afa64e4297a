#pragma once
// Conversion factors as the calculators store them, defined once.
// Formulas run in US customary units; Metric entries are converted on the way in and out.

enum class UnitSystem { English, Metric };

namespace UnitFactors {
inline constexpr double MmPerIn = 25.4;
inline constexpr double MPerFt = 0.3048;
inline constexpr double MpaPerPsi = 0.006894757;
inline constexpr double KpaPerPsi = 6.894757;
inline constexpr double KmPerMi = 1.609344;
inline constexpr double StdM3PerStdFt3 = 0.02832784;   // standard volumes
inline constexpr double StdM3PerMscf = 28.32784;       // the same per thousand (10³ Sm³ per MMSCF)
inline constexpr double M3PerFt3 = 0.0283168;          // geometric volumes
inline constexpr double M3PerThousandFt3 = 28.3168;    // the same per thousand
inline constexpr double KnM3PerLbFt3 = 0.157087;
inline constexpr double KnPerLbf = 0.0044482216;
inline constexpr double KgPerLb = 0.4535923;
inline constexpr double Mm2PerIn2 = 645.16;
inline constexpr double RankineOffset = 459.67;
// Atmospheric pressure taken where no base pressure is asked.
inline constexpr double AtmosphericPsia = 14.73;

inline double fahrenheitFromCelsius(double c) { return 9.0 / 5.0 * c + 32; }
inline double celsiusFromFahrenheit(double f) { return (f - 32) * 5.0 / 9.0; }
} // namespace UnitFactors
