#pragma once
// The cases each gas-flow window computes, in each units system, as typed into Text1(0)
// onwards: the worked examples the window tests check, and the sound case the test of junk
// in every box types first.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The project details the window tests type into the header and read back.
inline const QString shortLocation = QStringLiteral("Main St.");
inline const QString shortNotes = QStringLiteral("service line\nsteel main");
inline const QString transmissionLocation = QStringLiteral("Station 12");
inline const QString transmissionNotes = QStringLiteral("first line\nsecond line");

namespace agaCases {

// The diameter window's English case: 1000 and 800 psig, 100,000 MCFD, 50 miles, level.
inline const QStringList diameterCase{"60", "14.73", "60", "0.6", "0.9", "0.0018", "1000", "100000", "800", "50", "0", "0"};

} // namespace agaCases

namespace cwCases {

// The English defaults (base 60 °F, 14.71 psia, flowing 60 °F, G 0.6, Z 1.0, roughness
// 0.0018 in., both elevations 0) with the three line quantities of the window.
inline QStringList english(const QString &box6, const QString &box7, const QString &box8, const QString &h1 = "0",
                    const QString &h2 = "0")
{
    return {"60", "14.71", "60", "0.6", "1.0", "0.0018", box6, box7, box8, "50", h1, h2};
}

// A case of each window that computes, in each units system.
inline QStringList baseCase(const QString &formId, const QString &units)
{
    const bool metric = units == QLatin1String("Metric");
    if (formId == QLatin1String("frmCWGasD"))
        return metric ? QStringList{"15", "101.325", "15", "0.6", "1.0", "0.0457", "7", "2000000", "5.5", "80", "0", "0"}
                      : english("1000", "100000", "800");
    if (formId == QLatin1String("frmCWGasP1"))
        return metric ? QStringList{"15", "101.325", "18", "0.6", "1.0", "0.0457", "5.0", "3000000", "490", "80", "0", "0"}
                      : english("800", "100000", "19.25");
    if (formId == QLatin1String("frmCWGasP2"))
        return metric ? QStringList{"15", "101.325", "18", "0.6", "1.0", "0.0457", "7.0", "3000000", "490", "80", "0", "0"}
                      : english("1000", "100000", "19.25");
    return metric ? QStringList{"15", "101.325", "18", "0.6", "1.0", "0.0457", "6.9", "5.5", "300", "80", "0", "0"}
                  : english("1000", "800", "12");
}

inline const QStringList forms{"frmCWGasD", "frmCWGasP1", "frmCWGasP2", "frmCWGasQ"};

} // namespace cwCases

namespace fundamentalCases {

// The English case (base 60 °F, 14.71 psia, flowing 60 °F, G 0.6, Z 1.0,
// roughness 0.0018 in., L 50 mi) with the three line quantities of the window.
inline QStringList english(const QString &box6, const QString &box7, const QString &box8, const QString &h1 = "0",
                    const QString &h2 = "0", const QString &roughness = "0.0018")
{
    return {"60", "14.71", "60", "0.6", "1.0", roughness, box6, box7, box8, "50", h1, h2};
}

// A case of each window that computes, in each units system.
inline QStringList baseCase(const QString &formId, const QString &units)
{
    const bool metric = units == QLatin1String("Metric");
    if (formId == QLatin1String("frmFMD"))
        return metric ? QStringList{"15", "101.325", "15", "0.6", "1.0", "0.0457", "7", "2000000", "5.5", "80", "0", "0"}
                      : english("1000", "100000", "800");
    if (formId == QLatin1String("frmFMP1"))
        return metric ? QStringList{"15", "101.325", "18", "0.6", "1.0", "0.0457", "5.0", "3000000", "490", "80", "0", "0"}
                      : english("800", "100000", "19.25");
    if (formId == QLatin1String("frmFMP2"))
        return metric ? QStringList{"15", "101.325", "18", "0.6", "1.0", "0.0457", "7.0", "3000000", "490", "80", "0", "0"}
                      : english("1000", "100000", "19.25");
    return metric ? QStringList{"15", "101.325", "18", "0.6", "1.0", "0.0457", "6.9", "5.5", "300", "80", "0", "0"}
                  : english("1000", "800", "12");
}

inline const QStringList forms{"frmFMD", "frmFMP1", "frmFMP2", "frmFMQ"};

} // namespace fundamentalCases

namespace panhandleCases {

// The English defaults (base 60 °F, 14.71 psia, flowing 60 °F, G 0.6, Z 1.0, E 0.98, 50 miles,
// both elevations 0) with the three line quantities of the window.
inline QStringList english(const QString &box6, const QString &box7, const QString &box8, const QString &h1 = "0",
                    const QString &h2 = "0")
{
    return {"60", "14.71", "60", "0.6", "1.0", "0.98", box6, box7, box8, "50", h1, h2};
}

inline QStringList metric(const QString &tf, const QString &box6, const QString &box7, const QString &box8)
{
    return {"15", "101.325", tf, "0.6", "1.0", "0.98", box6, box7, box8, "80", "0", "0"};
}

// The unknown of a window from the end of its name: D, P1, P2 or Q.
inline QString unknownOf(const QString &formId)
{
    return formId.endsWith("P1") ? "P1" : formId.endsWith("P2") ? "P2" : formId.right(1);
}

// A case of each window that computes, in each units system (the worked examples).
inline QStringList baseCase(const QString &formId, const QString &units)
{
    const bool m = units == QLatin1String("Metric");
    const QString u = unknownOf(formId);
    if (u == "D")
        return m ? metric("18", "7", "1400000", "3.5") : english("1000", "50000", "500");
    if (u == "P1")
        return m ? metric("15", "4.5", "1400000", "300") : english("500", "50000", "12");
    if (u == "P2")
        return m ? metric("15", "6.9", "1400000", "300") : english("1000", "50000", "12");
    return m ? metric("15", "6.9", "5.5", "300") : english("1000", "800", "12");
}

inline const QStringList formsA{"frmPanhandleAD", "frmPanhandleAP1", "frmPanhandleAP2", "frmPanhandleAQ"};
inline const QStringList formsB{"frmPanhandleBD", "frmPanhandleBP1", "frmPanhandleBP2", "frmPanhandleBQ"};
inline const QStringList forms = formsA + formsB;

} // namespace panhandleCases

namespace igtCases {

// The worked examples (gravity 0.6; 5000 ft English, 2000 m Metric): inputs of Text1(0) to
// Text1(4) and the result as the box shows it.
struct Example {
    QStringList inputs;
    QString result;
};

inline Example workedExample(const QString &formId, const QString &units)
{
    const bool metric = units == QLatin1String("Metric");
    if (formId == QLatin1String("frmIGTD"))
        return metric ? Example{{"400", "1500", "350", "0.6", "2000"}, "105.6"}
                      : Example{{"60", "50", "50", "0.6", "5000"}, "3.59"};
    if (formId == QLatin1String("frmIGTP1"))
        return metric ? Example{{"350", "1500", "100", "0.6", "2000"}, "413.97"}
                      : Example{{"50", "50", "4.026", "0.6", "5000"}, "55.93"};
    if (formId == QLatin1String("frmIGTP2"))
        return metric ? Example{{"400", "1500", "100", "0.6", "2000"}, "333.98"}
                      : Example{{"60", "50", "4.026", "0.6", "5000"}, "54.42"};
    return metric ? Example{{"400", "350", "100", "0.6", "2000"}, "1,297.6"}
                  : Example{{"60", "50", "4.026", "0.6", "5000"}, "67.9"};
}

inline const QStringList windows{"frmIGTD", "frmIGTP1", "frmIGTP2", "frmIGTQ"};

inline QString tableOf(const QString &formId)
{
    return QStringLiteral("igt_") + formId.mid(6).toLower();
}

} // namespace igtCases

namespace muellerCases {

// The worked examples (gravity 0.60): inputs of Text1(0) to Text1(4) and the result as the
// box shows it. High pressure: 100 and 80 psig, 4.026 in, 5280 ft; 700 and 550 kPa,
// 102.3 mm, 1600 m. Low pressure: in.H2O in English; 2.5 and 1.57 kPa, 40 standard m3/h,
// 50 mm, 150 m in Metric (4.018 in.H2O per kPa; derivation in tst_mueller_formulas).
struct Example {
    QStringList inputs;
    QString result;
};

inline Example workedExample(const QString &formId, const QString &units)
{
    const bool metric = units == QLatin1String("Metric");
    const QString kind = formId.mid(10); // "HPD", "LP1", ...
    if (kind == QLatin1String("HPD"))
        return metric ? Example{{"700", "4098.5", "550", "0.60", "1600"}, "102.3"}
                      : Example{{"100", "136.8", "80", "0.60", "5280"}, "4.03"};
    if (kind == QLatin1String("HP1"))
        return metric ? Example{{"550", "4098.5", "102.3", "0.60", "1600"}, "700.0"}
                      : Example{{"80", "136.8", "4.026", "0.60", "5280"}, "100.01"};
    if (kind == QLatin1String("HP2"))
        return metric ? Example{{"700", "4098.5", "102.3", "0.60", "1600"}, "550.0"}
                      : Example{{"100", "136.8", "4.026", "0.60", "5280"}, "79.99"};
    if (kind == QLatin1String("HPQ"))
        return metric ? Example{{"700", "550", "102.3", "0.60", "1600"}, "4,098.5"}
                      : Example{{"100", "80", "4.026", "0.60", "5280"}, "136.8"};
    if (kind == QLatin1String("LPD"))
        return metric ? Example{{"2.5", "40", "1.57", "0.60", "150"}, "50.0"}
                      : Example{{"10", "500", "9", "0.60", "1000"}, "26.03"};
    if (kind == QLatin1String("LP1"))
        return metric ? Example{{"1.57", "40", "50", "0.60", "150"}, "2.50"}
                      : Example{{"5", "10", "3", "0.60", "2000"}, "67.05"};
    if (kind == QLatin1String("LP2"))
        return metric ? Example{{"2.5", "40", "50", "0.60", "150"}, "1.57"}
                      : Example{{"70", "10", "3", "0.60", "2000"}, "7.95"};
    return metric ? Example{{"2.5", "1.57", "50", "0.60", "150"}, "40.0"}
                  : Example{{"10", "9", "26.03", "0.60", "1000"}, "500.4"};
}

inline const QStringList windows{"frmMuellerHPD", "frmMuellerHP1", "frmMuellerHP2", "frmMuellerHPQ",
                          "frmMuellerLPD", "frmMuellerLP1", "frmMuellerLP2", "frmMuellerLPQ"};

inline QString tableOf(const QString &formId) { return QStringLiteral("mueller_") + formId.mid(10).toLower(); }

// The stored columns of Text1(0) to Text1(4) and Text1(12): one map for the pair of
// windows that solve for the same quantity.
inline QStringList columnsOf(const QString &formId)
{
    const QString g = QStringLiteral("gas_specific_gravity");
    const QString l = QStringLiteral("length_of_vuzarizo");
    const QChar solved = formId.at(12);
    if (solved == QLatin1Char('D'))
        return {"upstream_pressure", "flow_rate", "downstream_pressure", g, l, "internal_pipe_diameter"};
    if (solved == QLatin1Char('1'))
        return {"downstream_pressure", "flow_rate", "internal_pipe_diameter", g, l, "upstream_pressure"};
    if (solved == QLatin1Char('2'))
        return {"upstream_pressure", "flow_rate", "internal_pipe_diameter", g, l, "downstream_pressure"};
    return {"upstream_pressure", "downstream_pressure", "internal_pipe_diameter", g, l, "flow_rate"};
}

} // namespace muellerCases

namespace pittsburghCases {

// English: the hand derivations in pittsburgh_flow.h and spitzglass_flow.h; Metric: the
// conversions in tst_pittsburgh_formulas.cpp.
struct Example {
    QStringList inputs; // Text1(0) to Text1(4)
    QString result;
};

// English: 1000 ft; Metric: 300 m; gravity 0.6.
inline Example workedExample(const QString &formId, const QString &units)
{
    const bool metric = units == QLatin1String("Metric");
    if (formId == QLatin1String("frmPittsburghD"))
        return metric ? Example{{"350", "2800", "275", "0.6", "300"}, "105.0"}
                      : Example{{"50", "100", "40", "0.6", "1000"}, "4.25"};
    if (formId == QLatin1String("frmPittsburghP1"))
        return metric ? Example{{"275", "2800", "105", "0.6", "300"}, "349.9"}
                      : Example{{"40", "100", "4.25", "0.6", "1000"}, "50.03"};
    if (formId == QLatin1String("frmPittsburghP2"))
        return metric ? Example{{"350", "2800", "105", "0.6", "300"}, "275.1"}
                      : Example{{"50", "100", "4.25", "0.6", "1000"}, "39.97"};
    if (formId == QLatin1String("frmPittsburghQ"))
        return metric ? Example{{"350", "275", "105", "0.6", "300"}, "2,801.2"}
                      : Example{{"50", "40", "4.25", "0.6", "1000"}, "99.8"};
    if (formId == QLatin1String("frmSpitzglassP1"))
        return metric ? Example{{"14", "600", "102.3", "0.6", "300"}, "23.13"}
                      : Example{{"2", "30", "4", "0.6", "1000"}, "4.70"};
    if (formId == QLatin1String("frmSpitzglassP2"))
        return metric ? Example{{"23.13", "600", "102.3", "0.6", "300"}, "13.99"}
                      : Example{{"5", "20", "4", "0.6", "1000"}, "3.87"};
    return metric ? Example{{"23.13", "14", "102.3", "0.6", "300"}, "599.8"}
                  : Example{{"5", "4", "4", "0.6", "1000"}, "18.8"};
}

inline const QStringList windows{"frmPittsburghD",  "frmPittsburghP1", "frmPittsburghP2", "frmPittsburghQ",
                          "frmSpitzglassP1", "frmSpitzglassP2", "frmSpitzglassQ"};

// "frmPittsburghP1" -> "pittsburgh_p1"
inline QString tableOf(const QString &formId)
{
    const QString name = formId.mid(3);
    const int split = name.lastIndexOf(QRegularExpression(QStringLiteral("(D|P1|P2|Q)$")));
    return name.left(split).toLower() + QLatin1Char('_') + name.mid(split).toLower();
}

} // namespace pittsburghCases
