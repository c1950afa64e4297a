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
// °F + 460: the whole-degree absolute temperature the compressor and station piping methods use.
inline constexpr double RankineOffsetWhole = 460;
inline constexpr double KelvinOffset = 273.15;
// The size of a degree: 1.8 °F (°R) to the °C (K); a coefficient per °C is 1.8 times its
// value per °F.
inline constexpr double FahrenheitPerCelsius = 1.8;

// The US customary units against each other, exactly.
inline constexpr double InPerFt = 12;
inline constexpr double FtPerIn = 1.0 / 12;
inline constexpr double FtPerMi = 5280;
inline constexpr double In2PerFt2 = 144;
inline constexpr double PsiPerPsfExact = 1.0 / 144;
inline constexpr double In3PerFt3 = 1728;
inline constexpr double LbfPerKip = 1000;
inline constexpr double PsiPerKsi = 1000;
inline constexpr double HoursPerDay = 24;
inline constexpr double SecondsPerDay = 86400;
inline constexpr double SecondsPerHour = 3600;
inline constexpr double HoursPerMinute = 1.0 / 60;
// The Julian year of 365.25 days, as a life in years is counted.
inline constexpr double HoursPerYear = 365.25 * HoursPerDay;
// A microhm-cm, the unit of a metal's resistivity, is a millionth of an ohm-cm.
inline constexpr double OhmCmPerMicrohmCm = 1e-6;

// Further factors as the methods that use them state them, each at the digits it is worked
// with (a rounding kept by its name where another rounding is in use too).
inline constexpr double MPerIn = 0.0254;
inline constexpr double FtPerM = 3.280839895;           // 1 / 0.3048 to nine places
inline constexpr double FtPerKm = 3280.839895;
inline constexpr double FtPerMTwelvePlaces = 3.280839895013;
inline constexpr double FtPerMSixPlaces = 3.280839;
inline constexpr double FtPerMThreePlaces = 3.281;
inline constexpr double FtPerInSixPlaces = 0.083333;    // 1 / 12
inline constexpr double FtPerInNinePlaces = 0.083333333;
inline constexpr double Ft2PerIn2 = 0.006944444;        // 1 / 144
inline constexpr double Ft3PerIn3 = 0.0005787037037;    // 1 / 1728
inline constexpr double MiPerKm = 0.621371;
inline constexpr double MiPerM = 0.000621371;
inline constexpr double M2PerFt2 = 0.092903;
inline constexpr double Cm2PerIn2 = 6.4516;
inline constexpr double Cm3PerIn3 = 16.387064;
inline constexpr double Cm4PerIn4 = 41.623143;          // second moments of area
inline constexpr double Cm3PerFt3 = 28316.85;
inline constexpr double M3PerThousandFt3SixPlaces = 28.316846;
inline constexpr double M3PerGal = 0.00378542;          // US gallons, as the hydrostatic test method states it
inline constexpr double Ft3PerGal = 0.1336806;          // US gallons
inline constexpr double PaPerPsi = 6894.75728;
inline constexpr double PsiPerPa = 0.0001450377;        // 1 / 6894.757
inline constexpr double PsiPerBar = 14.5037738;
inline constexpr double PsiPerPsf = 0.0069444;          // 1 / 144
inline constexpr double KpaPerPsf = 0.04788026;
inline constexpr double KpaPerPsfFivePlaces = 0.04788;
inline constexpr double InH2OPerKpa = 4.018;            // 401.8 in.H2O per bar
inline constexpr double InH2OPerPsi = 27.707;
inline constexpr double KgM3PerLbFt3 = 16.01846337396;
inline constexpr double KgM3PerKnM3 = 101.971;          // mass density per unit weight, g = 9.80665 m/s²
inline constexpr double KnPerMPerLbfPerFt = 0.01459;    // loads per length
inline constexpr double KnPerMPerLbfPerIn = 0.175127;
inline constexpr double KnMPerLbfFt = 0.00135582;       // moments
inline constexpr double KwPerHp = 0.74569987;
inline constexpr double KjPerKgPerFtLbfPerLbm = 0.002989; // specific head
inline constexpr double BtuPerLbPerKjPerKg = 0.4299226;   // 0.45359237 / 1.05505585
inline constexpr double BtuPerScfPerKjPerM3 = 0.02683919; // 0.0283168466 / 1.05505585
inline constexpr double ScfmPerMcfd = 0.6944;             // 1000 / 1440

// Atmospheric pressure taken where no base pressure is asked.
inline constexpr double AtmosphericPsia = 14.73;

inline double fahrenheitFromCelsius(double c) { return 9.0 / 5.0 * c + 32; }
inline double celsiusFromFahrenheit(double f) { return (f - 32) * 5.0 / 9.0; }
} // namespace UnitFactors
