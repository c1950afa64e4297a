#pragma once
// The worked examples of the buried PE pipe load windows as their boxes take them, by
// family: the form, the boxes typed in order and their texts in both units systems.
#include <QList>
#include <QString>
#include <QStringList>

#include "tests/calc/pe/buried_pe_window_test_support.h"

namespace buried_pe_test {

// The H-20 traffic windows and the wheel spread over its imprint.
namespace surface {

inline const QString kThick = QStringLiteral("frmLiveLoad_H20_ThickPavement");
inline const QString kUnpaved = QStringLiteral("frmLiveLoad_H20_NoPavement");
inline const QString kTimoshenko = QStringLiteral("frmLiveLoad_TimoshenkoEquation");

inline QList<int> inputBoxes(const QString &formId)
{
    QList<int> boxes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    if (formId == kUnpaved)
        boxes << 13;
    if (formId == kTimoshenko)
        boxes << 14 << 15 << 16;
    return boxes;
}
// The worked example: w 120, H 5, Bd 3, Ku' 0.110, E' = E'n 1000, L 1.0, K 0.1, Do 12, DR 11,
// E 28200, safe deflection 5, allowable stress 800; IF 1.0 on unpaved roads; W 16000, A 200,
// If 2 for the wheel's imprint.
inline QStringList english(const QString &formId)
{
    QStringList l{"120", "5", "3", "0.110", "1000", "1000", "1.0", "0.1", "12", "11", "28200", "5", "800"};
    if (formId == kUnpaved)
        l << "1.0";
    if (formId == kTimoshenko)
        l << "16000" << "200" << "2";
    return l;
}
// The Metric example: w 18.85, H 1.5, Bd 0.9144, Ku' 0.110, E' = E'n 6895, L 1.0, K 0.1,
// Do 304.8, DR 11, E 194.4, 5, 5516; IF 1.0; W 71.17 kN, A 1290.32 cm², If 2.
inline QStringList metric(const QString &formId)
{
    QStringList l{"18.85", "1.5", "0.9144", "0.110", "6895", "6895", "1.0", "0.1", "304.8", "11", "194.4", "5", "5516"};
    if (formId == kUnpaved)
        l << "1.0";
    if (formId == kTimoshenko)
        l << "71.17" << "1290.32" << "2";
    return l;
}

} // namespace surface

// The aircraft and railroad windows.
namespace rail {

inline const QString kAircraft = QStringLiteral("frmLiveLoad_AircraftLoading");
inline const QString kRailroad = QStringLiteral("frmLiveLoad_E80_Railroad");
// The inputs 0 to 12, typed in that order.
inline const QList<int> kInputs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The example of the aircraft and railroad windows: w 120, H 6, Bd 2, Ku' 0.110,
// E' = E'n 1000, DL 1.0, K 0.1, Do 6.625, DR 11, E 28000, 5, 800; prism load.
inline const QStringList kRailExample{"120", "6", "2", "0.110", "1000", "1000", "1.0", "0.1", "6.625", "11", "28000",
                                      "5", "800"};
// The same in Metric units (x 0.157087, 0.3048, 6.894757, 25.4, 0.006894757).
inline const QStringList kRailExampleMetric{"18.85044", "1.8288", "0.6096", "0.110", "6894.757", "6894.757", "1.0",
                                            "0.1", "168.275", "11", "193.053196", "5", "5515.8056"};

} // namespace rail

// The static surcharge windows beneath and beside a loaded surface.
namespace surcharge {

inline const QString kOver = QStringLiteral("frmDistributedStaticLoad_OverPipe");
inline const QString kBeside = QStringLiteral("frmDistributedStaticLoad_NotOverPipe");
inline const QList<int> kInputs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17};

// The cases of the worked examples: inputs 0-12, 14-17 in the order typed.
// Beneath: w 120, H 5, Bd 2, Ku' 0.110, E' = E'n 1000, DL 1, K 0.1, Do 12, DR 11, E 28,200,
// ws 0, N = M = M1 1.
inline const QStringList kBeneathEnglish{"120", "5", "2", "0.110", "1000", "1000", "1.0", "0.1", "12", "11", "28,200",
                                         "7.5", "800", "0", "1", "1", "1"};
// The same case with every input that has a unit times its factor.
inline const QStringList kBeneathMetric{"18.85044", "1.524", "0.6096", "0.110", "6894.757", "6894.757", "1.0", "0.1",
                                        "304.8", "11", "194.4321474", "7.5", "5515.8056", "0", "0.3048", "0.3048",
                                        "0.3048"};
// Beside: w 120, H 10, Bd 3, Ku' 0.110, E' = E'n 1000, DL 1, K 0.1, Do 12, DR 11, E 28250,
// 5, 800, q 500, N 5, M 0, M1 5.
inline const QStringList kBesideEnglish{"120", "10", "3", "0.110", "1000", "1000", "1.0", "0.1", "12", "11", "28250",
                                        "5", "800", "500", "5", "0", "5"};
inline const QStringList kBesideMetric{"18.85044", "3.048", "0.9144", "0.110", "6894.757", "6894.757", "1.0", "0.1",
                                       "304.8", "11", "194.77688525", "5", "5515.8056", "23.94013", "1.524", "0",
                                       "1.524"};

} // namespace surcharge

// The wheel-load windows: one wheel over the pipe, two over it, one beside it.
namespace wheel {

inline const QString kSingle = QStringLiteral("frmLiveLoad_SingleWheel");
inline const QString kOver = QStringLiteral("frmLiveLoad_MultipleWheelOverPipe");
inline const QString kBeside = QStringLiteral("frmLiveLoad_MultipleWheelNotOverPipe");
inline const QList<int> kInputs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16};

// The worked example: w 120, H 3, Bd 6, Ku' 0.110, E' = E'n 1000, DL 1.0, K 0.1, Do 36,
// DR 11, E 28250, safe deflection 5, allowable stress 800, one wheel of 16000 lb, L 3 ft
// (X 4 ft in the two-wheel windows), If 1.0.
inline const QStringList kEnglish{"120", "3", "Bd", "0.110", "1000", "1000", "1.0", "0.1", "36", "11", "28250", "5",
                                  "800", "16000", "3", "1.0"};
inline QStringList english(const QString &formId)
{
    QStringList l = with(kEnglish, 2, "6");
    return formId == kSingle ? l : with(l, 14, "4");
}
// The same with every input that has a unit times its factor (0.157087 kN/m³, 0.3048 m,
// 6.894757 kPa, 25.4 mm, 0.006894757 MPa, 0.0044482216 kN).
inline QStringList metric(const QString &formId)
{
    const QStringList l{"18.85044", "0.9144", "1.8288", "0.110", "6894.757", "6894.757", "1.0", "0.1", "914.4", "11",
                        "194.77688525", "5", "5515.8056", "71.1715456", "0.9144", "1.0"};
    return formId == kSingle ? l : with(l, 14, "1.2192");
}

} // namespace wheel

} // namespace buried_pe_test
