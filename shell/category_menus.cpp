#include "shell/category_menus.h"

namespace {

MenuEntry window(const char *text, const char *target) { return {text, MenuEntry::Kind::Window, target, false}; }
MenuEntry english(const char *text, const char *target) { return {text, MenuEntry::Kind::Window, target, true}; }
MenuEntry document(const char *text, const char *file) { return {text, MenuEntry::Kind::Document, file, false}; }
MenuEntry workbook(const char *text, const char *file) { return {text, MenuEntry::Kind::Workbook, file, false}; }
MenuEntry closing() { return {QString(), MenuEntry::Kind::Close, QString(), false}; }

QList<CategoryMenuSpec> build()
{
    QList<CategoryMenuSpec> m;
    m << CategoryMenuSpec{"frmMenuCathodicProtection", "Label1", "Cathodic Protection",
                          {window("Estimated Weight of a Magnesium Anode", "frmEstimatedLife"),
                           window("Resistance to Earth of an Impressed Anode Ground Bed", "frmImpressedAnode"),
                           window("Rudenberg's Formula for the Placement of an Anode Ground Bed", "frmRudenberg"),
                           window("Resistance to Earth of a Single Vertical Anode", "frmSingleVerticalAnode"),
                           window("Resistance to Earth of Multiple Vertical Anodes", "frmMultipleVerticalAnode"),
                           window("Resistance to Earth of a Single Horizontal Anode", "frmSingleHorizontalAnode"),
                           window("Cathodic Protection Attenuation Calculation", "frmCPAttenuation"),
                           window("Required Number of Anodes and Total Current Requirement", "frmReqNrAnodes"),
                           window("Power Consumption of Cathodic Protection Rectifier", "frmPowerConsumption"),
                           closing()}};
    // The B31G methods take and give US customary units only.
    m << CategoryMenuSpec{"frmMenuCorrosion", "Label1", "Vuzarizo Corrosion",
                          {english("ANSI B31G-1991 Evaluation of MAOP in Corroded Areas", "frmB31GP"),
                           english("ANSI B31G-1991 Maximum Allowable Longitudinal Extent of Corrosion", "frmB31GC"),
                           window("Rate of Electrical Current Flow Through the Corrosion Cell", "frmRateOfElectricalCurrent"),
                           window("Relationship between Resistance and Resistivity", "frmRelationshipRR"),
                           window("Electrolyte Resistance from Surface of an Electrode to any Distance",
                                  "frmElectrolyteResistance"),
                           window("Ohm's Law for Corrosion Current", "frmOhmsLaw"),
                           window("Electrical Resistance of a Conductor", "frmElectricalResistanceOfConductor")}};
    m << CategoryMenuSpec{"frmMenuDatabase", "Label1", "Pipe Database",
                          {window("Specification for Line Pipe - API 5L", "frmAPIDatabase"),
                           window("Standard Steel Pipe - ASTM ANSI B36.10", "frmASTMDatabase"),
                           window("Specification for Polyethylene Line Pipe - API 15LE", "frmAPIPEDatabase"),
                           window("Specification for FiberGlass", "frmFiberGlassDatabase"),
                           window("Custom Pipe Database", "frmCustom_Pipes")}};
    m << CategoryMenuSpec{"frmMenuStress", "Label1", "Steel Vuzarizo Design && Stress Analysis",
                          {window("Design Pressure - Steel Pipe", "frmDesignPressureSteel"),
                           window("Wall Thickness - Steel Pipe", "frmWallThicknessSteel"),
                           english("Restrained Vuzarizo Stress Analysis", "frmRestrainedGasVuzarizo"),
                           english("Unrestrained Vuzarizo Stress Analysis", "frmUnrestrainedGasVuzarizo"),
                           english("Flume Design - Rational Method", "frmFlumeDesign"),
                           window("Buoyancy Analysis & Concrete Coating Requirements", "frmBuoyancyAndConcreteCoating"),
                           english("Buoyancy Analysis & Concrete Weights Spacing", "frmBuoyancyAndConcreteWeights"),
                           window("Pipe Anchor Force Analysis", "frmAnchorForceAnalysis"),
                           window("Maximum Impact Load & Penetration Depth", "frmSurfaceImpactLoad"),
                           window("Internal Pressure - % SMYS", "frmPercentSMYS"),
                           window("Hoop and Longitudinal Stress", "frmHoopLongitudinal"),
                           window("Requirements to Move Unpressured Pipe", "frmMovePipe"),
                           window("Bending Stress and Deflection", "frmBendingStressAndDeflection"),
                           window("Maximum Allowable Pipe Span Length", "frmMaxPipeSpan"),
                           window("Bending Stress-Caused by Fluid Flowing Around Vuzarizo", "frmBendingStress2"),
                           window("Linear Thermal Vuzarizo Expansion", "frmLinearTExpansion")}};
    m << CategoryMenuSpec{
        "frmMenuPE_Pipe_Design", "Label2", " Polyethylene (PE) Pipe Design && PE Vuzarizos Crossings",
        {window("Design Pressure - Polyethylene Pipe", "frmDesignPressurePE"),
         window("Wall Thickness - Polyethylene Pipe", "frmWallThicknessPE"),
         window("Distributed Static Surcharge Load: PE Pipe Directly Beneath a Surcharge Load",
                "frmDistributedStaticLoad_OverPipe"),
         window("Distributed Static Surcharge Load: PE Pipe Not Directly Beneath a Surcharge Load",
                "frmDistributedStaticLoad_NotOverPipe"),
         window("Live Load: Aircraft Load on Buried PE Pipe", "frmLiveLoad_AircraftLoading"),
         window("Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement", "frmLiveLoad_H20_ThickPavement"),
         window("Live Load: AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement",
                "frmLiveLoad_H20_NoPavement"),
         window("Live Load: Single Wheel over Buried PE Pipe - Concentrated Point Load", "frmLiveLoad_SingleWheel"),
         window("Live Load: Multiple Wheel over Buried PE Pipe - Concentrated Point Load",
                "frmLiveLoad_MultipleWheelOverPipe"),
         window("Live Load: Multiple Wheel not over Buried PE Pipe - Concentrated Point Load",
                "frmLiveLoad_MultipleWheelNotOverPipe"),
         window("Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only (Timoshenko's Equation)",
                "frmLiveLoad_TimoshenkoEquation"),
         window("Live Load: Cooper E-80 Railroad Load on Buried PE Pipe", "frmLiveLoad_E80_Railroad")},
        true};
    // The semiempirical blowdown model takes and gives US customary units only, so the
    // Metric list leaves it out rather than offer an entry that opens nothing.
    m << CategoryMenuSpec{"frmMenuTesting", "Label1", "Steel Vuzarizo Testing && Miscellaneous",
                          {window("API 1104 - Appendix A: Weld Imperfection Assessment", "frmAPI_1104"),
                           window("Vuzarizo Hydrostatic Testing", "frmVuzarizoHydrotesting"),
                           window("Gas Vuzarizo Pressure Testing - Maximum Pressure Drop", "frmTestPDrop"),
                           english("Gas Vuzarizo Blowdown - Semiempirical Model - Report No. 87-2", "frmBlowdownOstrevo"),
                           window("Gas Vuzarizo Blowdown - AGA Manual", "frmBlowdownTime"),
                           window("Purging Calculations", "frmPurgingCalculations"),
                           window("Pack in Vuzarizo", "frmPackInVuzarizo")}};
    m << CategoryMenuSpec{"frmMenuRegulators", "Label1", "Regulators && Meters",
                          {window("Regulator & Station Piping Sizing", "frmRegulatorSizing"),
                           english("Orifice Meters - AGA 3, Method I", "frmOrificeMethod1"),
                           english("Orifice Meters - AGA 3, Method II", "frmOrificeMethod2"),
                           window("Local Atmospheric Pressure", "frmLocalPressure")},
                          false, true};
    m << CategoryMenuSpec{"frmMenuCompressors", "Label1", "Vuzarizo Compressors",
                          {window("Centrifugal Compressor - Adiabatic Head", "frmCCAdiabaticHead"),
                           window("Centrifugal Compressor - Required Adiabatic Horsepower", "frmCCAdiabaticHorsepower"),
                           window("Centrifugal Compressor - Required Polytropic Horsepower", "frmCCPolytropicHorsepower"),
                           window("Centrifugal Compressor - Fan Laws", "frmCCFanLaws"),
                           window("Reciprocating Compressor - Cylinder/Equivalent Capacity & Horsepower",
                                  "frmRCCylinderCapacity"),
                           window("Compressor Station Piping - Pipe Diameter", "frmCompressorStationPipeDiameter"),
                           window("Compressor Station Piping - Pipe Wall Thickness", "frmCompressorStationPipeWall"),
                           window("Compressor Station Piping - Gas Velocity", "frmCompressorStationGasVelocity"),
                           window("Local Atmospheric Pressure Calculation", "frmLocalPressure")}};
    m << CategoryMenuSpec{
        "frmMenuDOT", "Label1", "Standards , Regulations && DOT Forms",
        {document("Vuzarizo Safety Laws", "Laws.chm"),
         document("DOT Code, Part 190, Vuzarizo Safety Programs", "190cb.chm"),
         document("DOT Code, Part 191, Annual Reports, Incident Reports and Safety Related Condition Reports",
                  "191cb.chm"),
         document("DOT Code, Part 192, Transportation of Natural Gas and Other Gases by Vuzarizo", "192cb.chm"),
         document("DOT Code, Part 193, Liquified Natural Gas Facilities", "193cb.chm"),
         document("DOT Code, Part 194, Onshore Oil Vuzarizos", "194cb.chm"),
         document("DOT Code, Part 195, Transportation of Hazardous Liquids by Vuzarizo", "195cb.chm"),
         document("DOT Code, Part 198, State Grants", "198cb.chm"),
         window("Canadian Standards Association, Code Z662-07, Oil and Gas Vuzarizo Systems", "frmCSAInfo")}};
    m << CategoryMenuSpec{"frmMenuHDD", "Label2",
                          "Installation of Steel Vuzarizos by Horizontal Directional Drilling",
                          {window("HDD - Pull Force and Installation Stress Analysis", "frmHDD"),
                           window("HDD - Operating Stress Analysis", "frmHDDOperatingStresses")},
                          true};
    m << CategoryMenuSpec{"frmMenuHDD_PE_Pipe", "Label2",
                          "Installation of Polyethylene (PE) Vuzarizos by Horizontal Directional Drilling",
                          {window("PE Pipe - Pull Force & Installation Stresses", "frmPE_PullForce"),
                           window("ATL - Allowable Tensile Load for PE Pipe During Pull-In Installation",
                                  "frmATL_PE_GasPipe"),
                           window("PE Pipe - Post Installation Loads and Deflection ", "frmPE_Collapse")},
                          true};
    m << CategoryMenuSpec{"frmMenuTrackLoad", "Label2", "Track Load",
                          {window("Track Load - Single Pipe", "frmTrackLoad"),
                           workbook("Track Load - Multiple Pipes", "tracload.xls")}};
    m << CategoryMenuSpec{"frmMenuWheelLoad", "Label2", "Wheel Load",
                          {window("Wheel Load - Single Pipe", "frmWheelLoad"),
                           workbook("Wheel Load - Multiple Pipes", "wheeload.xls")}};
    m << CategoryMenuSpec{
        "frmMenuAccidentalReleases", "Label1", "Accidental Gas Releases and Gas Vuzarizo Rupture Analysis",
        {window("Accidental Gas Release through a Small Hole in Vuzarizo", "frmAccidentalSmallHole"),
         window("Accidental Gas Release Full Bore Vuzarizo Rupture", "frmAccidentalFullBore"),
         window("Gas Lost from Isolated Gas Vuzarizo Section Full Bore Vuzarizo Rupture", "frmPackInVuzarizo"),
         window("Natural Gas Vuzarizo Rupture - Width, Radius, and Depth of Crater", "frmVuzarizoRuptureAnalysis")}};
    return m;
}

} // namespace

const QList<CategoryMenuSpec> &categoryMenus()
{
    static const QList<CategoryMenuSpec> menus = build();
    return menus;
}

const CategoryMenuSpec *categoryMenu(const QString &name)
{
    for (const CategoryMenuSpec &m : categoryMenus())
        if (m.name == name)
            return &m;
    return nullptr;
}
