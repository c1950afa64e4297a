#include "calc/pe/buried_pe_rows.h"

#include <optional>

#include "calc/common/broad_kind_reasons.h"
#include "calc/pe/buried_pipe_references.h"
#include "description/formula.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "description/divided_by.h"

namespace pe {

QString withPower(const char *text, const char *power) { return QString::fromUtf8(text) + QString::fromUtf8(power) + ']'; }

ReportRow twoColumnReportRow(int box, int caption, int field, int top, bool right)
{
    ReportRow r;
    r.box = box;
    r.captionOnly = field == 0;
    r.top = top;
    r.captionName = QStringLiteral("Label%1").arg(caption);
    r.captionBox = right ? QRect{6300, top, 3780, 270} : QRect{1170, top, field == 0 ? 4950 : 3960, 270};
    if (field != 0) {
        r.valueName = QStringLiteral("Field%1").arg(field);
        r.valueBox = right ? QRect{10080, top, 1170, 270} : QRect{5130, top, 1170, 270};
    }
    return r;
}

FormulaResults &setLoadOnRing(FormulaResults &out, double loadPressure, const RingResults &ring)
{
    return out.set(QStringLiteral("PL"), loadPressure)
        .set(QStringLiteral("BdDo"), ring.trenchRatio)
        .set(QStringLiteral("EnE"), ring.modulusRatio)
        .set(QStringLiteral("Fs"), ring.soilSupport)
        .set(QStringLiteral("deflection"), ring.deflectionPercent)
        .set(QStringLiteral("S"), ring.compressiveStress);
}

BoxSpec framed(BoxSpec b, const QString &frame)
{
    b.frame = frame;
    b.captionControl = QStringLiteral("Label2(%1)").arg(b.index <= 2 ? b.index : b.index + 1);
    return b;
}

CalculatorSpec buriedPeLoadSpec(const QString &formId, const QString &title, const QString &table,
                                const QString &soilFrameCaption, const Arrangement &arrangement)
{
    CalculatorSpec s;
    s.formId = formId;
    s.title = title;
    s.revisionSuffix = QStringLiteral(" (Revision: 12.0.0)");
    s.store = StorePair::Reports;
    s.table = table;
    s.header.captionNames = indexedNames(QStringLiteral("Label7"), {0, 1, 2, 3});
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.save = QStringLiteral("Command2");
    s.buttons.report = QStringLiteral("Command3");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    s.resultsFrame.name = QStringLiteral("Frame9");
    s.restoreRules.inputsOnly = true;
    // The soil, pipe and load frames stand within one frame of input data, in the order
    // listed: the method first where the engineer chooses it before the data. Their longer
    // captions wrap within the width the design gives them.
    s.inputsFrame.name = QStringLiteral("fraDeadLoad");
    s.inputsFrame.caption = QStringLiteral("Input Data: ");
    const auto dataFrame = [](const QString &name, const QString &caption) {
        FrameSpec f{name, caption, FrameSpec::Place::WithinInputs};
        f.wrap.captions = 225;
        return f;
    };
    s.frames = {dataFrame(QStringLiteral("Frame2"), soilFrameCaption),
                dataFrame(QStringLiteral("Frame5"), QStringLiteral("Pipe Data: "))};
    if (!arrangement.loadFrameCaption.isEmpty())
        s.frames << dataFrame(QStringLiteral("Frame11"), arrangement.loadFrameCaption);
    const QString method = QStringLiteral("Frame10");
    const bool headsInputs = arrangement.methodHeadsInputs;
    const FrameSpec methodFrame{method, QStringLiteral("Select Earth/Dead Load Calculation Method: "),
                                headsInputs ? FrameSpec::Place::WithinInputs : FrameSpec::Place::Inputs};
    if (headsInputs)
        s.frames.prepend(methodFrame);
    else
        s.frames << methodFrame;

    const auto ofKind = [](const QString &kind) {
        ComponentSpec c;
        c.kind = kind;
        return c;
    };
    // The sketch's component keeps its picture, out of sight, where the load has none.
    ComponentSpec sketch = ofKind(kLoadSketchKind);
    sketch.config = arrangement.sketch;
    s.components = {ofKind(kReferenceFramesKind), sketch};
    const DesignedPlaces &at = arrangement.places;
    const auto placed = [](const Placement &p, const QRect &r) { return p.at(r.x(), r.y(), r.width(), r.height()); };
    s.layout = {Placement::header().at(120, 120, 5175, 1935), placed(Placement::ofComponent(0), at.references)};
    if (arrangement.impactFactors) {
        s.layout << placed(Placement::ofComponent(int(s.components.size())), at.impactFactors);
        s.components << ofKind(kImpactFactorsKind);
    }
    if (!headsInputs)
        s.layout << placed(Placement::frame(method), at.method);
    s.layout << placed(Placement::frame(s.inputsFrame.name), at.inputs);
    if (arrangement.inputsNote) {
        s.layout << placed(Placement::ofComponent(int(s.components.size())).in(s.inputsFrame.name), at.note);
        s.components << ofKind(kInputsNoteKind);
    }
    if (arrangement.sketch.draw)
        s.layout << placed(Placement::ofComponent(kSketchComponent), at.sketch);
    s.layout << placed(Placement::frame(s.resultsFrame.name), at.results)
             << placed(Placement::buttonRow({s.buttons.report, s.buttons.save, s.buttons.calculate}), at.buttons);
    QList<QStringList> frictionCoefficients;
    for (int soil = 0; soil < int(soilNames().size()); ++soil) {
        const std::optional<double> typical = soilFrictionCoefficient(soil);
        frictionCoefficients << QStringList{typical ? FormatMask(*typical, QStringLiteral("0.000")) : QString()};
    }
    s.reactions = {Reaction::fillRows(kSoilRow, {3}, frictionCoefficients)};
    s.reactions[0].focuses.emptied = true;
    return s;
}

BoxSpec methodRow()
{
    // Its caption stays hidden: the frame names the choice.
    const QString caption = QLatin1String(kMethodCaption);
    BoxSpec b = makeBox(kMethodRow, caption, caption, QStringLiteral("option_dead_load"), {}, ColumnKind::Integer);
    b.id = QStringLiteral("method");
    b.rowKind = RowKind::OptionGroup;
    b.control = QStringLiteral("Option%1");
    b.optionGroup.firstNumber = 3;
    b.frame = QStringLiteral("Frame10");
    b.acrossFrame = true;
    b.items = {QStringLiteral("Prism Load"), QStringLiteral("Marston Load"), QStringLiteral("Combined Prism and Marston Load")};
    b.storedPick.values = {1, 2, 3};
    b.defaults.english = b.defaults.metric = DefaultValue::number(0, {});
    // Tab stops at the chosen method.
    b.optionGroup.chosenTabs = true;
    // The report names the method picked after the caption.
    b.report.caption = caption + QStringLiteral(" %2");
    b.report.pickRow = kMethodRow;
    return b;
}

ReportRow methodReportRow(int item, const QString &name, const QRect &box, bool bold)
{
    ReportRow r;
    r.box = kMethodRow;
    r.captionOnly = true;
    r.captionItem = item;
    r.top = box.top();
    r.captionName = name;
    r.captionBox = box;
    r.emphasised = bold;
    return r;
}

ReportDrawing sketchDrawing(int item, const QRect &box)
{
    ReportDrawing d;
    d.item = item;
    d.name = QStringLiteral("Image2");
    d.box = box;
    d.component = kSketchComponent;
    return d;
}

BoxSpec framedInput(int index, const QString &english, const QString &metric, const QString &frame, const QString &id,
                    const Quantity &quantity, const QString &column, const QString &restoreMask)
{
    return framed(inputRow(index, id, english, metric, quantity, column, restoreMask), frame);
}

BoxSpec framedResult(int index, const QString &english, const QString &metric, const QString &id, const Quantity &quantity,
                     const QString &englishMask, const QString &metricMask, const QString &frame)
{
    return framed(resultRow(index, id, english, metric, quantity, englishMask, metricMask), frame);
}

QList<BoxSpec> soilAndPipeRows(const SoilAndPipeCaptions &c)
{
    const QString soilFrame = QStringLiteral("Frame2");
    const QString pipeFrame = QStringLiteral("Frame5");
    BoxSpec soil = makeBox(kSoilRow, QStringLiteral("For Soil:"), QStringLiteral("For Soil:"), QStringLiteral("cbo_soil_index"),
                           {}, ColumnKind::Integer);
    soil.id = QStringLiteral("soil");
    soil.rowKind = RowKind::List;
    soil.control = QStringLiteral("cboSoil");
    soil.captionControl = QStringLiteral("Label2(3)");
    soil.frame = soilFrame;
    for (std::string_view n : soilNames())
        soil.items << QString::fromUtf8(n.data(), qsizetype(n.size()));
    soil.defaults.english = soil.defaults.metric = DefaultValue::number(0, {});
    // The report names the soil picked after the caption.
    soil.report.caption = QStringLiteral("%1  %2");
    soil.report.pickRow = kSoilRow;
    const DefaultValue ku = DefaultValue::literal(QStringLiteral("0.110"));
    const DefaultValue bedding = DefaultValue::literal(QStringLiteral("0.1"));
    // A box of the layout that the method does not use: it measures nothing.
    BoxSpec hidden = framed(inputRow(13, QStringLiteral("unused"), {}, {}, Quantity{}), pipeFrame);
    hidden.hidden = true;
    const QString reaction = c.reactionWord;
    return {
        framedInput(0, QStringLiteral("Unit Weight of Soil ") + withPower("[lb/ft", "³"),
                    QStringLiteral("Unit Weight of Soil ") + withPower("[kN/m", "³"), soilFrame, QStringLiteral("w"),
                    quantity::unitWeightKnM3, QStringLiteral("unit_weight_of_soil"), QStringLiteral("#,##0.0")),
        framedInput(1, c.heightEnglish, c.heightMetric, soilFrame, QStringLiteral("H"), quantity::lengthM,
                    QStringLiteral("soil_height"), QStringLiteral("###.0")),
        framedInput(2, QStringLiteral("Bd - Trench Width at Pipe Crown [ft]"), QStringLiteral("Bd - Trench Width at Pipe Crown [m]"),
                    soilFrame, QStringLiteral("Bd"), quantity::trenchWidthM, QStringLiteral("trench_width"), QStringLiteral("#,###.0")),
        soil,
        broadKindBecause(dividedBy(withDefaults(framedInput(3, QStringLiteral("Friction Force Coefficent Ku'"),
                                                            QStringLiteral("Friction Force Coefficent Ku'"), soilFrame,
                                                            QStringLiteral("Ku"), quantity::coefficient,
                                                            QStringLiteral("friction_force_coefficient"),
                                                            QStringLiteral("#,##0.000")),
                                                ku, ku),
                                   broad_kind_reasons::MarstonDivisor),
                         broad_kind_reasons::MarstonFriction),
        framedInput(4, QStringLiteral("E' - Modulus of Soil %1 [psi]").arg(reaction),
                    QStringLiteral("E' - Modulus of Soil %1 [kPa]").arg(reaction), soilFrame, QStringLiteral("Ep"),
                    quantity::modulusKpa, QStringLiteral("modulus_of_soil_reaction"), QStringLiteral("#,###.0")),
        framedInput(5, QStringLiteral("E'n- Native Soil Modulus of Soil %1 [psi]").arg(reaction), c.nativeMetric, soilFrame,
                    QStringLiteral("Epn"), quantity::modulusKpa, QStringLiteral("native_modulus_of_soil"), QStringLiteral("0.0")),
        // The lag raises the ring's first deflection to what the soil's settling leaves in time:
        // 1.0 to 1.5 in practice, never below 1.
        framedInput(6, QStringLiteral("Deflection Lag Factor (Typically 1.0 - 1.5)"),
                    QStringLiteral("Deflection Lag Factor (Typically 1.0 - 1.5)"), soilFrame, QStringLiteral("DL"),
                    quantity::raisingFactor, QStringLiteral("deflection_lag_factor"), QStringLiteral("#,##0.0")),
        withDefaults(framedInput(7, QStringLiteral("Bedding Factor (Typically 0.1)"),
                                 QStringLiteral("Bedding Factor (Typically 0.1)"), soilFrame, QStringLiteral("K"),
                                 quantity::beddingConstant, QStringLiteral("bedding_factor"), QStringLiteral("#,##0.000")),
                     bedding, bedding),
        framedInput(8, QStringLiteral("Do - PE Pipe Outside Diameter [in]"), QStringLiteral("Do - PE Pipe Outside Diameter [mm]"),
                    pipeFrame, QStringLiteral("Do"), quantity::outsideDiameterMm, QStringLiteral("pipe_outside_diameter"),
                    QStringLiteral("#,##0.00")),
        framedInput(9, QStringLiteral("PE Pipe DR or SDR"), QStringLiteral("PE Pipe DR or SDR"), pipeFrame, QStringLiteral("DR"),
                    quantity::dimensionRatio, QStringLiteral("sdr"), QStringLiteral("#,##0.0")),
        framedInput(10, QStringLiteral("PE Pipe Apparent Modulus of Elasticity [psi]"),
                    QStringLiteral("PE Pipe Apparent Modulus of Elasticity [MPa]"), pipeFrame, QStringLiteral("E"),
                    quantity::modulusMpa, QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,##0")),
        framedInput(11, QStringLiteral("Safe Deflection as % of Diameter [%]"), QStringLiteral("Safe Deflection as % of Diameter [%]"),
                    pipeFrame, QStringLiteral("safeDeflection"), quantity::percent, QStringLiteral("safe_deflection"),
                    QStringLiteral("#,##0.00")),
        framedInput(12, QStringLiteral("Allowable Compressive Stress [psi]"), QStringLiteral("Allowable Compressive Stress [kPa]"),
                    pipeFrame, QStringLiteral("allowableStress"), allowableStressKpa, QStringLiteral("allowable_compressive_stress"),
                    QStringLiteral("#,##0")),
        hidden,
    };
}

BuriedPipeInputs soilAndPipeInputs(const FormulaInputs &in)
{
    BuriedPipeInputs x;
    x.w = in["w"];
    x.H = in["H"];
    x.Ku = in["Ku"];
    x.method = EarthLoadMethod(in.picked(QStringLiteral("method")));
    x.pipe.trenchWidthFt = in["Bd"];
    x.pipe.soilModulus = in["Ep"];
    x.pipe.nativeSoilModulus = in["Epn"];
    x.pipe.deflectionLag = in["DL"];
    x.pipe.bedding = in["K"];
    x.pipe.outsideDiameterIn = in["Do"];
    x.pipe.dimensionRatio = in["DR"];
    x.pipe.pipeModulus = in["E"];
    return x;
}

QStringList boxNames(int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QStringLiteral("Text1(%1)").arg(i);
    return names;
}

QStringList inputsTabOrder(int lastInput)
{
    // The hidden row 13 takes no stop where a window hides it.
    return QStringList{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")}
           << boxNames(0, 2) << QStringLiteral("cboSoil") << boxNames(3, lastInput)
           << QStringList{QStringLiteral("cboModulusOfElasticity"), QStringLiteral("Option2"), QStringLiteral("Option1"),
                          QStringLiteral("cboModulusOfElasticity2")};
}

QStringList referencesTabOrder()
{
    return {QStringLiteral("Text5(2)"), QStringLiteral("cboPipeMaterial"), QStringLiteral("cboPipeSDR")};
}

QStringList buttonsTabOrder() { return {QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command3")}; }

QString referenceLines()
{
    // The entries as published, without their authors' names.
    return QStringLiteral(
        "\n1. Soil Engineering, Third Ravovod, Intext Educational "
        "\n2. Polyethylene Pipe Handbook: Design of PE Piping Systems, Second Ravovod, Plastic Pipe Institute, Inc."
        "\n3. Modulus of Soil Reaction Values for Buried Flexible Pipe, Journal of the Geotechnical Engineering Division, ASCE, "
        "Vol. 103, No GT 1"
        "\n4. Evaluation of Modulus of Soil Reaction E' and its Variation with Depth, Report No. UCB/GT/82-02, "
        "University of California, Berkeley");
}

} // namespace pe
