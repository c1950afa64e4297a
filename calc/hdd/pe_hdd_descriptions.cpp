#include "calc/hdd/pe_hdd_descriptions.h"

#include <QChar>
#include <utility>

#include "calc/hdd/pe_hdd_rows.h"
#include "calc/hdd/pe_hdd_windows.h"
#include "calc/hdd/pe_installation.h"
#include "description/formula.h"
#include "framework/calculator_window.h"

namespace {

namespace U = UnitFactors;
using namespace quantity;
using namespace pe_hdd_rows;

const QString degree = QString(QChar(0xB0));

// ---- Allowable tensile load (ASTM F1804-08) ----

FormulaResults allowableTensileLoad(const FormulaInputs &in, UnitSystem)
{
    return FormulaResults().set(QStringLiteral("load"),
                                hdd::AllowableTensileLoad(in["outsideDiameter"], in["dimensionRatio"],
                                                          in["yieldFactor"], in["timeFactor"], in["yieldStrength"]));
}

ReportSpec atlReport()
{
    ReportSpec r;
    r.layoutName = QStringLiteral("rptATL_PE_GasPipe");
    r.title = QStringLiteral("ATL - Allowable Tensile Load for PE Pipe During Pull-In Installation");
    r.reference = QStringLiteral("Reference: ASTM F 1804 - 08 \"Standard Practice for Determining Allowable Tensile "
                                 "Load for Polyethylene (PE) Gas Pipe During Pull-In Installation\"");
    r.sectionCaption = QStringLiteral("INPUT PARAMETERS:");
    r.resultsCaption = QStringLiteral("RESULT OF CALCULATION:");
    r.revisionLabel = QStringLiteral("Revision: 12.0.0");
    r.revisionName = QStringLiteral("Label48");
    r.titleBox = {2250, 3060, 8820, 360};
    r.sectionBox = {2250, 4410, 3600, 270};
    r.resultsBox = {2160, 7560, 3600, 270};
    r.numberFrameItems(4031);
    r.notesBox = {2160, 10530, 7920, 2250};
    r.referencesBox = {2160, 12960, 7920, 1170};
    const int items[][3] = {{0, 4019, 4020}, {1, 4021, 4025}, {2, 4022, 4026}, {3, 4023, 4027}, {4, 4024, 4028}};
    for (const auto &row : items) {
        const int top = 5310 + 360 * row[0];
        r.rows << reportRow(row[0], row[1], row[2], {2160, top, 5670, 270}, {7830, top, 1170, 270});
    }
    r.rows << reportRow(5, 4029, 4030, {2160, 8370, 5670, 270}, {7830, 8370, 1170, 270});
    return r;
}

const TableRow atlRows[] = {
    {0, "outsideDiameter", "Pipe Outside Diameter", inch, outsideDiameterMm, "#,##0.000", "pipe_od"},
    {1, "dimensionRatio", "Pipe Dimension Ratio", noUnit, dimensionRatio, "#,##0.00", "pipe_sdr"},
    // Design factors that take a share of the yield strength: above zero, at most all of it.
    {2, "yieldFactor", "Tensile Yield Design Safety Factor", noUnit, reductionFactor, "#,##0.0", "yield_safety_factor"},
    {3, "timeFactor", "Time Under Tension Design Safety Factor", noUnit, reductionFactor, "#,##0.00", "time_safety_factor"},
    {4, "yieldStrength", "Tensile Yield Strength", psiMpa, strengthMpa, "#,##0", "tensile_yield_strength"},
    {5, "load", "ATL - Allowable Tensile Load", lbf, forceKn, "#,##0", nullptr, "#,##0.0"},
};

CalculatorSpec makeAtlSpec()
{
    CalculatorSpec s = peHddSpec("frmATL_PE_GasPipe", "Allowable Tensile Load (ATL) for PE Pipe During Pull-In Installation",
                                 "hdd_atl");
    s.opening.topTwips = 200;
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.header.selectsAll = false;
    s.inputsFrame.caption = QStringLiteral("Input Variables: ");
    s.resultsFrame.name = QStringLiteral("Frame2");
    s.resultsFrame.caption = QStringLiteral("Result: ");
    s.boxes = tableBoxes(atlRows);
    for (BoxSpec &b : s.boxes)
        b.selectsAll = false;
    // A negative dimension ratio is refused with the method's own message; one of 2 or less
    // (a wall of half the diameter or more) is no pipe, and the out-of-range message.
    s.deriveOrdersFromRows();
    // A stored box that holds no number is asked for with the focus in it.
    s.saveRules.focusOnEmpty.beforeMessage = s.requiredBoxes;
    s.inputChecks << InputCheck{-1, [](const FormulaInputs &in, UnitSystem) {
                                    if (in["dimensionRatio"] < 0) {
                                        CalculatorMessage m;
                                        m.text = QStringLiteral("Pipe dimension ratio can not be less then zero!    ");
                                        m.title = QStringLiteral("HDD Plexor - Velmaro Ravovod");
                                        m.about = {QStringLiteral("dimensionRatio")};
                                        throw m;
                                    }
                                },
                                {}};
    s.formula = allowableTensileLoad;
    s.reactions = {Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), {0, 1, 2, 3, 4})};
    // The usual safety factors and yield strengths, for the engineer to read beside the inputs.
    FrameSpec notes;
    notes.name = QStringLiteral("Frame3");
    notes.caption = QStringLiteral("Note: Reference from ASTM F 1804 - 08 for Gas Pipe: ");
    notes.place = FrameSpec::Place::Side;
    notes.texts = {{QStringLiteral("Image1"),
                    "<ol><li>The tensile yield design safety factor is usually 0.5 or less; where the manufacturer "
                    "gives no value, 0.4 is used.</li>"
                    "<li>The time under tension design safety factor, based on 5 % strain, is 1.00 for times up to "
                    "1 hour, 0.95 for times up to 12 hours and 0.91 for times up to 24 hours.</li>"
                    "<li>For an installation temperature of 100 "
                        + degree
                        + "F or less the tensile yield strength is 2600 psi for PE2406, PE2606 and PE2708, and 3000 "
                          "psi for PE3408, PE3608, PE3710, PE4608 and PE4710, or the pipe manufacturer's value; above "
                          "100 "
                        + degree + "F the manufacturers' values for elevated tensile yield strength are to be used.</li></ol>"}};
    notes.wrap.texts = 330;
    s.frames = {notes};
    // The note down the left at the full height of the window's frames; the header, the
    // inputs, the result and the buttons in a row one under another at the right.
    s.layout = {Placement::frame(notes.name).at(120, 120, 5895, 5415), Placement::header().at(6120, 120, 5775, 1935),
                Placement::frame(s.inputsFrame.name).at(6120, 2160, 5775, 2295),
                Placement::frame(s.resultsFrame.name).at(6120, 4680, 5775, 855),
                Placement::buttonRow({QStringLiteral("Command4"), QStringLiteral("Command3"), QStringLiteral("Command2"),
                                      QStringLiteral("Command1")})
                    .at(6360, 5760, 5535, 375)};
    s.report = atlReport();
    return s;
}

// ---- PE collapse after installation (ASTM F1962-05) ----

double lbPerIn3FromKnM3(double knM3) { return knM3 / U::KnM3PerLbFt3 / 1728; }
double knM3FromLbPerIn3(double lbIn3) { return lbIn3 * 1728 * U::KnM3PerLbFt3; }
// The fluid is typed per cubic foot (or kN/m³) and computed per cubic inch.
constexpr Quantity fluidUnitWeight = workedIn(
    shownInEnglishAs(convertedBy(Quantity{Quantity::Kind::UnitWeight}, lbPerIn3FromKnM3, knM3FromLbPerIn3,
                                 "kN/m3 to lb/ft3 by the stored 0.157087, then 1,728 in3 per ft3"),
                     1.0 / 1728),
    U::In3PerFt3);
// The bend radius is typed in ft (or m) and computed in inches.
constexpr Quantity radiusInches =
    workedIn(shownInEnglishAs(Quantity{Quantity::Kind::Length, U::MPerFt / 12}, 12), U::FtPerIn);
// The live load is typed in lb/ft² (or kPa) and computed in lb/ft²: a pressure on the pipe.
constexpr Quantity liveLoadPsf = workedIn({Quantity::Kind::LoadPressure, U::KpaPerPsi / 144}, U::PsiPerPsfExact);

FormulaResults peCollapse(const FormulaInputs &in, UnitSystem)
{
    hdd::PeCollapseInputs p;
    p.boreholeDiameter = in["boreholeDiameter"];
    p.depth = in["depth"];
    p.fluidUnitWeight = in["fluidUnitWeight"];
    p.soilUnitWeight = in["soilUnitWeight"];
    p.frictionAngle = in["frictionAngle"];
    p.outsideDiameter = in["outsideDiameter"];
    p.dimensionRatio = in["dimensionRatio"];
    p.ovality = in["ovality"];
    p.modulus = in["modulus"];
    p.poissonsRatio = in["poissonsRatio"];
    p.radius = in["radius"];
    p.liveLoad = in["liveLoad"];
    const hdd::PeCollapse c = hdd::ComputePeCollapse(p);
    return FormulaResults()
        .set(QStringLiteral("earthPressureCoefficient"), c.earthPressureCoefficient)
        .set(QStringLiteral("archingFactor"), c.archingFactor)
        .set(QStringLiteral("earthPressure"), c.earthPressure)
        .set(QStringLiteral("netPressure"), c.netPressure)
        .set(QStringLiteral("pressureDeflection"), c.pressureDeflection)
        .set(QStringLiteral("buoyantDeflection"), c.buoyantDeflection)
        .set(QStringLiteral("reissnerDeflection"), c.reissnerDeflection)
        .set(QStringLiteral("f0"), c.f0)
        .set(QStringLiteral("collapsePressure"), c.collapsePressure)
        .set(QStringLiteral("safetyFactor"), c.safetyFactor);
}

ReportSpec collapseReport()
{
    ReportSpec r;
    r.layoutName = QStringLiteral("rptPE_Collapse");
    r.title = QStringLiteral("PE Pipe Post-Installation Loads, Deflection, and Critical Collapse Pressure");
    r.reference = QStringLiteral("Reference: ASTM F 1962 - 05");
    r.sectionCaption = QStringLiteral("INPUT PARAMETERS:");
    r.revisionLabel = QStringLiteral("Revision: 12.0.0");
    r.revisionName = QStringLiteral("Label48");
    r.titleBox = {2160, 2160, 8460, 360};
    r.sectionBox = {2160, 3060, 3600, 270};
    r.resultsBox = {2160, 8370, 3600, 270};
    r.numberFrameItems(4039);
    r.notesBox = {2160, 12510, 8910, 810};
    r.referencesBox = {2160, 13410, 8820, 720};
    const int items[][3] = {{4019, 4020, 3510},  {4021, 4025, 3870},  {4022, 4026, 4230},  {4023, 4027, 4590},
                            {4024, 4028, 4950},  {4029, 4030, 5310},  {4047, 4048, 5670},  {4031, 4033, 6030},
                            {4032, 4034, 6390},  {4035, 4037, 6750},  {4036, 4038, 7110},  {4049, 4052, 7470},
                            {4050, 4053, 7830},  {4051, 4054, 8820},  {4055, 4058, 9180},  {4056, 4059, 9540},
                            {4057, 4060, 9900},  {4061, 4067, 10260}, {4062, 4068, 10620}, {4063, 4069, 10980},
                            {4064, 4070, 11340}, {4065, 4071, 11700}, {4066, 4072, 12060}};
    for (int box = 0; box < 23; ++box) {
        const int top = items[box][2];
        r.rows << reportRow(box, items[box][0], items[box][1], {2160, top, 5040, 270},
                            {7200, top, box < 13 ? 1170 : 1080, 270});
        // Label46 to Label48 name other items: the captions run on from Label49 at box 11.
        r.rows.last().captionName = QStringLiteral("Label%1").arg(box < 11 ? 35 + box : 38 + box);
        r.rows.last().valueName = QStringLiteral("Field%1").arg(1 + box);
    }
    return r;
}

const Domain ringDeflection = Domain::fromZeroBelow(100);

// The inputs, then the results. Stored format: pipe_wt holds the dimension ratio and sdr the
// ovality.
const TableRow collapseRows[] = {
    {0, "boreholeDiameter", "Internal Borehole Diameter", inch, diameterMm, "#,##0.0", "borehole_diameter"},
    {1, "depth", "Depth of the Borehole below Ground Surface", foot, lengthM, "#,##0.0", "depth_of_borehole"},
    {2, "fluidUnitWeight", "Unit Weight of Fluid in Borehole", perFt3, fluidUnitWeight, "#,##0.00", "mud_weight"},
    {3, "soilUnitWeight", "Unit Weight of Soil", perFt3, unitWeightKnM3, "#,##0.00", "soil_weight"},
    {4, "frictionAngle", "Internal Friction Angle of Soil [\u00b0]", noUnit, angle, "#,##0.0", "friction_angle"},
    {5, "outsideDiameter", "Pipe Outside Diameter", inch, outsideDiameterMm, "#,##0.000", "pipe_od"},
    {6, "dimensionRatio", "Standard Dimension Ratio", noUnit, dimensionRatio, "#,##0.000", "pipe_wt"},
    {hdd::kCollapseOvalityRow, "ovality", "Percent of Ovality", noUnit, percent, "#,##0.0", "sdr"},
    {8, "modulus", "Apparent Modulus of Elasticity", psiMpa, modulusMpa, "#,##0", "modulus_of_elasticity"},
    {9, "poissonsRatio", "Poisson's Ratio", noUnit, poissonsRatio, "#,##0.00", "poisson_ratio"},
    {10, "radius", "Radius of Curvature", foot, radiusInches, "#,##0.0", "radius_of_curvature"},
    {11, "liveLoad", "Live Load", {" [lb/ft\u00b2]", " [kPa]"}, liveLoadPsf, "#,##0.0", "p_live"},
    {13, "earthPressureCoefficient", "Earth Pressure Coefficient", noUnit, coefficient, "##0.00", nullptr, nullptr, {},
     "Rankine's earth pressure coefficient tan²(45° - phi/2) of the soil's friction angle: 1 with no friction, "
     "less with more"},
    {14, "archingFactor", "Arching Factor", noUnit, ratio, "##0.00", nullptr, nullptr, {},
     "the silo arching factor of the soil over the borehole, from its friction angle and cover: above zero, 1 "
     "where the soil arches none"},
    {15, "earthPressure", "External Earth Pressure", {" [psi] ", " [kPa] "}, stressKpa, "#,##0.00", nullptr, "#,##0.0"},
    {16, "netPressure", "Net External Pressure", {" [psi] ", " [kPa] "}, stressKpa, "##0.00", nullptr, "##0.0"},
    // A ring deflected by its whole diameter or more has collapsed: no deflection to show.
    {17, "pressureDeflection", "External Pressure Deflection [%]", noUnit, percent, "##0.00", nullptr, nullptr, ringDeflection},
    {18, "buoyantDeflection", "Buoyant Deflection [%]", noUnit, percent, "##0.00", nullptr, nullptr, ringDeflection},
    {19, "reissnerDeflection", "Deflection due to Reissner Effect [%]", noUnit, percent, "##0.00", nullptr, nullptr,
     ringDeflection},
    // An oval pipe holds less than a round one: f0 takes a share of the collapse pressure.
    {20, "f0", "Ovality Compensation Factor [%]", noUnit, reductionFactor, "##0.00"},
    {21, "collapsePressure", "Critical Collapse Pressure (No Safety Factor)", {" [psi]", " [KPa]"}, stressKpa, "##0.00",
     nullptr, "##0.0", notNegative},
    {22, "safetyFactor", "Safety Factor against Buckling", noUnit, safetyFactor, "##0.00", nullptr, nullptr, notNegative},
};

CalculatorSpec makeCollapseSpec()
{
    CalculatorSpec s = peHddSpec("frmPE_Collapse", "PE Pipe Post-Installation Loads, Deflection, & Unconstrained Collapse",
                                 "hdd_pe_collapse");
    s.opening.topTwips = 100;
    ComponentSpec messages;
    messages.kind = hdd::kCollapseMessagesKind;
    s.components = {messages};
    s.inputsFrame.caption = QStringLiteral("Input Parameters: ");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    s.restoreRules.inputsOnly = true;
    BoxSpec pressure = makeBox(hdd::kCollapsePressureRow, QStringLiteral("Pipe Internal Pressure [psi]"),
                               QStringLiteral("Pipe Internal Pressure [kPa]"));
    pressure.id = QStringLiteral("internalPressure");
    pressure.hidden = true;
    pressure.outOfReach = true;
    const DefaultValue poisson = DefaultValue::number(0.45, QStringLiteral("0.00"));
    for (BoxSpec b : tableBoxes(collapseRows)) {
        if (b.index == hdd::kCollapsePressureRow + 1)
            s.boxes << pressure;
        // Every value box is drawn 975 twips wide, inputs and results alike.
        b.width = 975 / 15;
        s.boxes << (b.index == 9 ? withDefaults(b, poisson, poisson) : b);
    }
    s.deriveOrdersFromRows();
    // A stored box that holds no number is asked for with the focus in it.
    s.saveRules.focusOnEmpty.beforeMessage = s.requiredBoxes;
    s.inputChecks << pipeInBorehole(QStringLiteral("Please check numerical values for pipe outside diameter and internal "
                                                   "borehole diameter!  "),
                                    QStringLiteral("HDD Plexor"), hdd::kCollapseOvalityRow);
    s.formula = peCollapse;
    s.reactions = {Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"),
                                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {9}, 0)};
    // The header above the inputs at the left; the results, the buttons in a row and the
    // safe deflection table at the right. The design's figure, 8865 twips wide from 6240,
    // runs past the client area's right edge at 11490, which cuts its blank right half: the
    // window shows it as far as its column reaches, flush with the results frame over it
    // (which ends at 11295, the design's margin beyond), the table its drawing holds whole.
    s.layout = {Placement::header().at(120, 120, 5895, 1935),
                Placement::frame(s.inputsFrame.name).at(120, 2280, 5895, 4935),
                Placement::frame(s.resultsFrame.name).at(6240, 120, 5055, 3975),
                Placement::buttonRow({QStringLiteral("Command4"), QStringLiteral("Command3"), QStringLiteral("Command2"),
                                      QStringLiteral("Command1")})
                    .at(6240, 4200, 5055, 375),
                Placement::frame(hdd::kDeflectionTableFrame).at(6240, 4680, 5055, 3075)};
    // ASTM F1962-05's safe long-term deflections by dimension ratio, for the engineer to read.
    QString table = QStringLiteral("<p><b>Safe Long-Term Deflection Design values for Buried Pressurized Polyethylene "
                                   "Pipe</b></p><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">"
                                   "<tr><th>DR or SDR</th><th>Safe Deflection as % of Diameter</th></tr>");
    for (const auto &[dr, deflection] : {std::pair{"21", "7.5"}, std::pair{"17", "6.0"}, std::pair{"13.5", "6.0"},
                                         std::pair{"11", "5.0"}, std::pair{"9", "4.0"}, std::pair{"7.3", "3.0"}})
        table += QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"center\">%2</td></tr>")
                     .arg(QLatin1String(dr), QLatin1String(deflection));
    table += QStringLiteral("</table><p>Reference: ASTM F 1962 - 05</p>");
    FrameSpec deflections;
    deflections.name = hdd::kDeflectionTableFrame;
    deflections.place = FrameSpec::Place::Side;
    deflections.texts = {{QStringLiteral("Image1"), table}};
    // Within the drawing's half of the figure: 8865 / 2 twips, 295 px.
    deflections.wrap.texts = 295;
    s.frames = {deflections};
    s.report = collapseReport();
    return s;
}

} // namespace

const CalculatorSpec &atlSpec()
{
    static const CalculatorSpec spec = makeAtlSpec();
    return spec;
}

const CalculatorSpec &peCollapseSpec()
{
    static const CalculatorSpec spec = makeCollapseSpec();
    return spec;
}
