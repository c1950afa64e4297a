#include "calc/crossings/railroad_crossing_description.h"

#include <QHash>
#include <QRect>

#include "calc/common/window_components.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/crossing_rows.h"
#include "calc/crossings/highway_crossing_description.h"

namespace crossings {

namespace {

const QString &pipePage = crossingPipePage();
const QString &sitePage = crossingSitePage();
const QString &resultsPage = crossingResultsPage();

namespace Q = crossing_quantity;

BoxSpec result(int index, const char *id, const QString &control, const QString &captionControl, const QString &english,
               const QString &metric, const Quantity &quantity, const QString &englishMask, const QString &metricMask)
{
    BoxSpec b = ::resultRow(index, QLatin1String(id), english, metric, quantity, englishMask, metricMask);
    b.control = control;
    b.captionControl = captionControl;
    b.page = resultsPage;
    b.width = 90;
    return b;
}

// The twenty results of the method's pages and, before the cyclic stresses they scale, the
// two double-track factors.
void addResultRows(CalculatorSpec &s)
{
    static const char *resultCaptions[] = {"Hoop Stress [psi]", "Allowable Hoop Stress [psi]",
                                           "Stiffness Factor for Earth Load Circumferential Stress",
                                           "Burial Factor for Earth Load Circumferential Stress",
                                           "Excavation Factor for Earth Load Circumferential Stress",
                                           "Circumferential Stress from Earth Load [psi]", "Impact Factor",
                                           "Railroad Stiffness Factor for Cyclic Circumferential Stress ",
                                           "Railroad Geometry Factor for Cyclic Circumferential Stress",
                                           "Railroad Cyclic Circumferential Stress [psi]",
                                           "Railroad Stiffness Factor for Cyclic Longitudinal Stress ",
                                           "Railroad Geometry Factor for Cyclic Longitudinal Stress",
                                           "Railroad Cyclic Longitudinal Stress [psi]", "Maximum Circumferential Stress [psi]",
                                           "Maximum Longitudinal Stress [psi]", "Maximum Radial Stress [psi]",
                                           "Total Effective Stress [psi]", "Allowable Effective Stress [psi]",
                                           "Fatigue Resistance of Girth Welds  [psi]",
                                           "Fatigue Resistance of Longitudinal Welds[psi]"};
    static const char *resultIds[] = {"hoopStress", "allowableHoopStress", "kHe", "be", "ee", "earthLoadStress",
                                      "impactFactor", "kHr", "gHr", "cyclicCircumferentialStress", "kLr", "gLr",
                                      "cyclicLongitudinalStress", "maximumCircumferentialStress",
                                      "maximumLongitudinalStress", "maximumRadialStress", "effectiveStress",
                                      "allowableEffectiveStress", "girthWeldFatigueResistance",
                                      "longitudinalWeldFatigueResistance"};
    // The double-track factors stand in Frame14 before the cyclic stresses they scale.
    static const char *trackCaptions[] = {"Railroad Double Track Factor for Circumferential Stress",
                                          "Railroad Double Track Factor for Longitudinal Stress"};
    static const char *trackIds[] = {"nH", "nL"};
    for (int i = 0; i < 20; ++i) {
        if (i == 7 || i == 10) {
            const int t = i == 7 ? 0 : 1;
            BoxSpec track = crossingFactorResult(result(RrTrackFactorRow + t, trackIds[t], arrayMember("Text4", t),
                                                        arrayMember("Label4", t), QLatin1String(trackCaptions[t]),
                                                        QLatin1String(trackCaptions[t]), quantity::ratio,
                                                        QStringLiteral("##0.00"), QStringLiteral("##0.00")));
            track.frame = QStringLiteral("Frame14");
            s.boxes << track;
        }
        const QString english = QLatin1String(resultCaptions[i]);
        QString metric = english;
        metric.replace(QLatin1String("[psi]"), QLatin1String("[MPa]"));
        const bool stress = english.contains(QLatin1String("[psi]"));
        const QString factorMask = (i == 2 || i == 7 || i == 10) ? QStringLiteral("#,###")
                                   : i == 6                     ? QStringLiteral("#,###.00")
                                                                : QStringLiteral("#,##0.00");
        const QString control = arrayMember("Text9", i), label = arrayMember("Label7", i);
        s.boxes << (stress ? result(railroadResultRow(i), resultIds[i], control, label, english, metric, quantity::stressMpa,
                                    QStringLiteral("#,###"), QStringLiteral("#,###.0"))
                           : crossingFactorResult(result(railroadResultRow(i), resultIds[i], control, label, english,
                                                         metric, quantity::ratio, factorMask, factorMask)));
        s.resultBoxes << railroadResultRow(i);
    }
    s.resultBoxes << RrTrackFactorRow << RrTrackFactorRow + 1;
}

CalculatorSpec build()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmGas_Railroad");
    s.title = QStringLiteral("API 1102 - Gas Vuzarizo Crossing Railroad");
    s.revisionSuffix = QStringLiteral(" (Revision: 10.0.0)");
    s.table = QStringLiteral("api_1102_gas_railroad");
    setCrossingPages(s);

    // In the order the record stores them.
    s.boxes << crossingSharedRows({QStringLiteral("Location Class"), QStringLiteral("Specified Minimum Yield Stress [Mpa]"),
                                   QStringLiteral("#,###.00"), QStringLiteral("0.0"), QStringLiteral("#,###0.0")});
    s.boxes
            // The girth weld may stand right under the track centerline: a distance of zero.
            << crossingInput(RrGirthWeldDistanceRow, "girthWeldDistance", arrayMember("Text3", 3),
                             arrayMember("Label3", 3), sitePage,
                             QStringLiteral("Distance of Girth Weld from Track Centerline [ft]"),
                             QStringLiteral("Distance of Girth Weld from Track Centerline [m]"), Q::depthM,
                             num(0, "#,##0.0"), num(0, "#,##0.0"), QStringLiteral("distance_of_girth_weld"))
            << crossingInput(RrTracksRow, "tracks", arrayMember("Text3", 4), arrayMember("Label3", 4), sitePage,
                             QStringLiteral("Number of Tracks (1 or 2)"), QStringLiteral("Number of Tracks (1 or 2)"),
                             quantity::count, num(1, "#,###"), num(1, "#,###"), QStringLiteral("number_of_tracks"))
            << crossingInput(RrSurfacePressureRow, "surfacePressure", arrayMember("Text3", 5), arrayMember("Label3", 5),
                             sitePage, QStringLiteral("Applied Design Surface Pressure [psi]"),
                             QStringLiteral("Applied Design Surface Pressure [MPa]"), Q::surfaceLoadMpa,
                             num(13.9, "#,##0.0000"), num(0.0958371223, "#,##0.0000"),
                             QStringLiteral("applied_design_pressure"));
    // A code none stands for restores Cooper E-80 loading, and GRI/Cornell: a record
    // without the stress check was made under it.
    BoxSpec loading = crossingOptions(RrRailLoadingRow, "railLoading", 1, QStringLiteral("Rail Loading:"),
                                      {QStringLiteral("Cooper E- 80"), QStringLiteral("Other")},
                                      QStringLiteral("Rail_Loading"), 0);
    loading.frame = QStringLiteral("Frame6");
    s.boxes << loading
            << stressCheckRow(RrStressCheckRow, QStringLiteral("GRI/Cornell Guideliness (PC-PISCES)"), 0);
    s.boxes << safetyFactorRows(RrSafetyFactorRow, {});

    addResultRows(s);
    // The masks a reopened railroad project's values are written with, several its own.
    const QHash<QString, QString> restoreMasks{
        {"modulus_of_elasticity", "#,###,##0"}, {"poissons_ratio", "0.0"}, {"coefficient_of_thermal_expansion", "0.0000000"},
        {"operating_pressure", "#,##0.00"}, {"operating_temperature", "#,##0.00"}, {"pipe_outside_diameter", "##0.00"},
        {"pipe_wall_thickness", "0.000"}, {"pipe_smys", "#,###,##0"}, {"design_factor", "0.00"},
        {"longitudinal_joint_factor", "0.000"}, {"temperature_derating_factor", "0.000"},
        {"modulus_of_soil_reaction", "0.0"}, {"resilient_modulus", "#,##0.0"}, {"unit_weight_of_soil", "#,##0.0"},
        {"pipe_depth", "#,##0.00"}, {"bored_diameter", "#,##0.0"}, {"installation_temperature", "#,##0.00"},
        {"distance_of_girth_weld", "#,##0.00"}, {"number_of_tracks", "#,##0.0"}, {"applied_design_pressure", "#,##0.000"},
        {"sf_1", "0.00"}, {"sf_2", "0.00"}, {"sf_3", "0.00"}};
    for (BoxSpec &b : s.boxes)
        if (restoreMasks.contains(b.column))
            b.restoreMask = restoreMasks.value(b.column);
    // The method's own ranges, each checked as its row is read.
    setRange(s, RrPressureRow, pressureRange());
    setRange(s, RrOperatingTemperatureRow, temperatureRange());
    setRange(s, RrDiameterRow, diameterRange());
    setRange(s, RrSmysRow, smysRange());
    setRange(s, RrDepthRow, railroadDepthRange());
    setRange(s, RrBoredDiameterRow, boredDiameterRange(RrDiameterRow));
    setRange(s, RrInstallationTemperatureRow, temperatureRange());
    setRange(s, RrTracksRow, trackCountRange());
    // Calculate first asks for the project date, then reads the pipe page and the site page
    // in the method's order, the safety factors only under GRI/Cornell. The wall is judged
    // against the diameter before the SMYS is read, and against the wall the pressure
    // requires after the last row; both refusals send the engineer to the pipe page.
    s.calculateChecksDate = true;
    s.inputOrder = {RrYoungsModulusRow, RrPoissonRow, RrExpansionRow, RrPressureRow, RrOperatingTemperatureRow,
                    RrDiameterRow, RrWallRow, RrSmysRow, RrDesignFactorRow, RrJointFactorRow, RrDeratingFactorRow,
                    RrSoilReactionRow, RrResilientModulusRow, RrSoilWeightRow, RrDepthRow, RrBoredDiameterRow,
                    RrInstallationTemperatureRow, RrGirthWeldDistanceRow, RrTracksRow, RrSurfacePressureRow,
                    RrSafetyFactorRow, RrSafetyFactorRow + 1, RrSafetyFactorRow + 2};
    s.inputChecks = crossingInputChecks(s.title, -1);

    // The pipe selector on the pipe page, as in the highway crossing window, its sizes
    // those of the reference tables and the user's own pipes.
    s.components = {crossingPipeSelector(true), crossingTemperatureList(), crossingCheckGrid()};
    // Page 0's "Clear" empties the pipe and operating data; page 1's the soil moduli and
    // the installation, keeping the unit weight, the surface pressure and safety factors.
    // Cooper E-80 loading writes its design surface pressure, 13.9 psi, as the box shows it
    // (13.9 x 0.006894757 = 0.096 MPa); "Other" empties the box for the engineer's own.
    Reaction cooper = Reaction::fillRows(RrRailLoadingRow, {RrSurfacePressureRow}, {{QStringLiteral("13.9")}, {QString()}},
                                         {{QStringLiteral("0.096")}, {QString()}});
    cooper.focuses.emptied = true;
    s.reactions = {crossingNextPage(), safetyFactorsUnderGri(RrSafetyFactorRow), cooper, crossingPipeClear(),
                   Reaction::clear(QStringLiteral("Command6"), QStringLiteral("Clear"),
                                   {RrSoilReactionRow, RrResilientModulusRow, RrDepthRow, RrBoredDiameterRow,
                                    RrInstallationTemperatureRow, RrGirthWeldDistanceRow, RrTracksRow},
                                   {}, RrSoilReactionRow)};
    // The surface pressure and the rail loading in a frame of their own within the installation.
    for (BoxSpec &b : s.boxes)
        if (b.index == RrSurfacePressureRow)
            b.frame = QStringLiteral("Frame6");
    // The design says in words what the highway crossing's rectangles draw: the same pages,
    // frames and buttons in the same places; the rail loading below the installation rows.
    setCrossingLayout(s, QStringLiteral("Stress Check: "),
                      {{FrameSpec{.name = QStringLiteral("Frame6"), .caption = QStringLiteral("Rail Loading:")},
                        QRect(120, 2280, 4335, 1455)}},
                      false);
    s.report.layoutName = QStringLiteral("rptGasRailroad");
    s.report.title = s.title;
    s.report.revisionLabel = QStringLiteral("Revision:10.0.0");
    s.report.numberFrameItems(4019);
    s.report.reference = QStringLiteral("Reference: API RP 1102 \"Steel Vuzarizos Crossing Railroads and Highways\"");
    return s;
}

} // namespace

const CalculatorSpec &railroadCrossingSpec()
{
    static const CalculatorSpec spec = build();
    return spec;
}

} // namespace crossings
