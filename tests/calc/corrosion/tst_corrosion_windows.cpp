// The allowable corrosion length window and the five corrosion-cell windows: the
// worked examples as the boxes show them, the band messages, numeric faults, bad
// input, Save and reopen, and the reports.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "calc/corrosion/corrosion_windows.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/calc/corrosion/corrosion_test_helpers.h"
#include "tests/support/test_main.h"

namespace {

// The form ids the loops walk. The length window comes first and the other five are corrosion-cell
// windows. A form id listed here also needs a set of values in goodInputs and the right index from
// resultBox, because the loops pass each id to both or reach the result box through them.
const QStringList windows{"frmB31GC", "frmRateOfElectricalCurrent", "frmRelationshipRR", "frmElectrolyteResistance",
                          "frmElectricalResistanceOfConductor", "frmOhmsLaw"};

// Boxes are numbered from 0 with the inputs first, so this index is also the number of inputs:
// Ohm's law has inputs 0 to 4 and its result in 5, the others inputs 0 to 2 and the result in 3.
// Loops with "< resultBox" visit the inputs alone, those with "<= resultBox" the result as well.
int resultBox(const QString &formId) { return formId == "frmOhmsLaw" ? 5 : 3; }

// Inputs that give a result in each window.
QStringList goodInputs(const QString &formId)
{
    // 0.1 / 0.25 = 40 % of the wall, inside the band that is measured, so the press shows 1.90. It
    // also leaves an information message behind, which callers clear before they check messages of
    // their own.
    if (formId == "frmB31GC")
        return {"0=0.1", "1=12.75", "2=0.25"};
    // (0.5 - (-0.2)) V x 1000 ohm-cm / (1.5 - 0.5) = 700.00 A. The two factors must differ, since
    // their difference is the divisor.
    if (formId == "frmOhmsLaw")
        return {"0=0.5", "1=-0.2", "2=0.5", "3=1.5", "4=1000"};
    // These give 366.72 ohm, the figure the calculate, save and report rows expect as well.
    if (formId == "frmElectrolyteResistance")
        return {"0=1000", "1=100", "2=0.01"};
    // One set serves the three remaining windows, though its boxes mean different things in each:
    // current (0.5 - 0.2) / 2 = 0.15, resistance 0.2 x 0.5 / 2 = 0.05, conductor 2 x 0.2 / 0.5 =
    // 0.8. No divisor is zero and no result rounds away to nothing.
    return {"0=0.2", "1=0.5", "2=2"};
}

// Opens a window and brings it to the state after a successful press. The caller has to build its
// TestProgram first, since the window and its messages live in that set-up. Tests that count
// messages afterwards clear them first, because the length window reports its band on a good press
// too.
CalculatorWindow *calculated(const QString &formId)
{
    CalculatorWindow *w = showCalculator(formId);
    typePairs(w, goodInputs(formId));
    w->calculateButton()->click();
    return w;
}

} // namespace

// QtTest runs each private slot as a test, and a slot named like another plus "_data" supplies
// that test's rows. Every test builds its own TestProgram before it opens a window. Most then
// follow one order: fill the boxes, press a button, compare boxes, messages and, for Save, the
// stores.
class TestCorrosionWindows : public QObject {
    Q_OBJECT
private slots:
    // The texts are compared character by character, spacing and spelling included: "Result: ",
    // "Results:" and "Result:  " are three different frame titles. A caption changed in a window
    // has to be changed here in the same way.
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("resultsFrame");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("length") << "frmB31GC" << "English" << "ASME/ANSI B31G-1991 Maximum Allowable Longitudinal Extent of Corrosion"
            << "Result: "
            << QStringList{"Maximum depth of corroded area [in.]", "Pipe outside diameter [in.]", "Nominal pipe wall thickness [in.]",
                           "Maximum allowable longitudinal extent of corrosion [in.]"};
        // Under Metric the captions still read V, ohm and A.
        QTest::newRow("current metric") << "frmRateOfElectricalCurrent" << "Metric"
            << "Rate of Electrical Current Flow through the Corrosion Cell" << "Result: "
            << QStringList{"Potential of the Cathode with Respect to a Reference Electode [V]",
                           "Potential of the Anode with Respect to the same Reference Electrode [V]",
                           "Total Resistance to Electrical Current Flow through the Cell [ohm]",
                           "Rate of Electrical Current Flow through the Corrosion Cell [A]"};
        QTest::newRow("resistivity") << "frmRelationshipRR" << "English" << "Relationship Between Resistance and Resistivity"
            << "Results:"
            << QStringList{"Electrolyte Resistivity [ohm-cm]", "Distance through the Electrolyte Traveled by the Current [cm]",
                           "Cross Sectional Area through which the Current Flows [sq.cm]", "Electrical Resistance [ohm]"};
        // The title carries the revision, while the report's own title leaves it out and prints
        // the revision in a label; report_data holds that other form.
        QTest::newRow("electrolyte metric") << "frmElectrolyteResistance" << "Metric"
            << "Electrolyte Resistance from the Surface of an Electrode to any Distance (Revision: 10.0.0)" << "Result: "
            << QStringList{"Electrolyte Resistivity [ohm-cm]", "Distance from the Central Electrode [cm]",
                           "Geometry Factor for the Central Electrode", "Resistance of Electrolyte [ohm]"};
        QTest::newRow("conductor") << "frmElectricalResistanceOfConductor" << "English"
            << "Electrical Resistance of a Conductor (Revision: 10.0.0)" << "Result:  "
            << QStringList{"Length of the Conductor [cm]", "Cross Sectional Area of the Conductor [sq.cm]",
                           "Conductor Resistivity [ohm-cm]", "Electrical Resistance of a Conductor [ohm]"};
        QTest::newRow("Ohm's law metric") << "frmOhmsLaw" << "Metric" << "Ohm's Law for Corrosion Current (Revision: 10.0.0)"
            << "Result: "
            << QStringList{"Potential Difference between the Polarized Cathode and Reference Electrode [V]",
                           "Potential Difference between the Polarized Anode and the Same Reference Electrode [V]",
                           "Geometry Factor for a Cathode", "Geometry Factor for an Anode", "Average Soil Resistivity [ohm-cm]",
                           "Corrosion Current [A]"};
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, caption);
        QFETCH(QString, resultsFrame);
        QFETCH(QStringList, captions);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        // QVERIFY leaves the test function when it fails, so a window that did not open is
        // reported here instead of being dereferenced on the next line.
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->findChild<QGroupBox *>("Frame2")->title(), resultsFrame);
        QStringList shown;
        // The captions are gathered in the order of the spec and compared as one list, which
        // checks their number, order and wording together. Each box must also start empty, so a
        // new window shows no value the engineer did not type.
        for (const BoxSpec &b : w->spec().boxes) {
            shown << w->caption(b.index)->text();
            QCOMPARE(w->box(b.index)->text(), QString());
        }
        QCOMPARE(shown, captions);
        // The expected text is a constant, so whatever fills this header box must not depend on
        // the day the test is run.
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        // Only Ohm's law lets the engineer type a current of his own.
        QCOMPARE(w->box(resultBox(formId))->isReadOnly(), formId != "frmOhmsLaw");
    }

    // Each row: the inputs as typed, the boxes after "Calculate" and what was said.
    void calculate_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("messages");
        // The tail of an expected message: said() gives each one as text|icon|title, and the band
        // messages of the length window share this icon and title.
        const QString info = "|information|" + programTitle;
        // 0.06 / 0.5 = 12 % of the wall, low enough for the fixed B: L = 1.12 x 4.0 x sqrt(24 x
        // 0.5) = 4.48 x 3.4641 = 15.52.
        QTest::newRow("length: B 4.0") << "frmB31GC" << "English" << QStringList{"0=0.06", "1=24", "2=0.5"} << "15.52"
                                       << QStringList{"Value of B = 4.0" + info};
        // m = 0.1 / 0.25 = 0.4, so B = sqrt((0.4 / (1.1 x 0.4 - 0.15))^2 - 1) = 0.95 and L = 1.12
        // x 0.95 x sqrt(12.75 x 0.25) = 1.90. The space that opens the message is part of the
        // expected text.
        QTest::newRow("length: 40 %") << "frmB31GC" << "English" << QStringList{"0=0.1", "1=12.75", "2=0.25"} << "1.90"
                                      << QStringList{" Pit Depth more than 10% but less than 80%" + info};
        // m = 0.266667 gives B = 1.5689. The numbers make sqrt(24 x 0.375) exactly 3, so L = 1.12
        // x 1.5689 x 3 = 5.27 is easy to follow by hand.
        QTest::newRow("length: 26.7 %") << "frmB31GC" << "English" << QStringList{"0=0.1", "1=24", "2=0.375"} << "5.27"
                                        << QStringList{" Pit Depth more than 10% but less than 80%" + info};
        // The upper edge belongs to the measured band: 80 % still gets a length, with B = 0.4483
        // and L = 0.90, and no repair message. This window shows a value below one without its
        // leading zero.
        QTest::newRow("length: exactly 80 %") << "frmB31GC" << "English" << QStringList{"0=0.2", "1=12.75", "2=0.25"} << ".90"
                                              << QStringList{" Pit Depth more than 10% but less than 80%" + info};
        // The edge itself takes the fixed B. 4.48 x sqrt(12.75) = 16.00, whereas the formula at m
        // = 0.175 gives B = 3.9944 and would show 15.97, so the result tells which branch ran as
        // surely as the message does.
        QTest::newRow("length: exactly 17.5 %") << "frmB31GC" << "English" << QStringList{"0=0.175", "1=12.75", "2=1"} << "16.00"
                                                << QStringList{"Value of B = 4.0" + info};
        // 0.043751 / 0.25 = 17.5004 %, a hair over the edge, and now the formula runs: B = 3.9940
        // and L = 10.96. The fixed B would show 10.97, so a comparison made with a loose tolerance
        // fails here.
        QTest::newRow("length: just above 17.5 %") << "frmB31GC" << "English" << QStringList{"0=0.043751", "1=24", "2=0.25"}
                                                   << "10.96" << QStringList{" Pit Depth more than 10% but less than 80%" + info};
        // Just above the shallow limit the fixed B is a necessity: at m = 0.1008 the divisor 1.1 m
        // - 0.15 is -0.039, so the formula has no meaning there. 4.48 x 1.7854 = 8.00.
        QTest::newRow("length: 10.08 %") << "frmB31GC" << "English" << QStringList{"0=0.0252", "1=12.75", "2=0.25"} << "8.00"
                                         << QStringList{"Value of B = 4.0" + info};
        // 0.025 / 0.3 = 8.33 %: a shallow pit gets a message and an empty result. The percentage
        // appears with fifteen significant digits, so the way the number is turned into text is
        // tested along with the band.
        QTest::newRow("length: shallow pit") << "frmB31GC" << "English" << QStringList{"0=0.025", "1=12.75", "2=0.3"} << ""
                                             << QStringList{" Pit depth 8.33333333333333 < 10%!" + info};
        // Exactly 10 % counts as shallow, so the measured bands begin above it and the result
        // stays empty.
        QTest::newRow("length: exactly 10 %") << "frmB31GC" << "English" << QStringList{"0=0.05", "1=24", "2=0.5"} << ""
                                              << QStringList{" Pit depth 10 < 10%!" + info};
        // A depth of zero is valid input and gets the shallow message with 0 in it; it is negative
        // depths that are refused, in numericFaults.
        QTest::newRow("length: no pit") << "frmB31GC" << "Metric" << QStringList{"0=0", "1=24", "2=0.5"} << ""
                                        << QStringList{" Pit depth 0 < 10%!" + info};
        // 0.21 / 0.25 = 84 %. Unlike a shallow pit, which leaves the box empty, a pipe to be
        // repaired gets a written zero. That makes a difference on Save: the zero can be stored,
        // as the "length to repair" row of saveAndReopen shows, while an empty result is refused.
        QTest::newRow("length: repair") << "frmB31GC" << "English" << QStringList{"0=0.21", "1=12.75", "2=0.25"} << ".00"
                                        << QStringList{"Pipe should be repaired or replaced!|critical|" + programTitle};
        // The anode's potential less the cathode's, over the resistance: (0.5 - 0.2) / 2 = 0.15.
        // Here the leading zero is shown, unlike in the length and conductor windows.
        QTest::newRow("current") << "frmRateOfElectricalCurrent" << "English" << QStringList{"0=0.2", "1=0.5", "2=2"} << "0.15"
                                 << QStringList{};
        // (-0.5 - (-0.2)) / 2 = -0.15: a current the other way round is a result with its sign,
        // not a fault.
        QTest::newRow("current reversed") << "frmRateOfElectricalCurrent" << "Metric" << QStringList{"0=-0.2", "1=-0.5", "2=2"}
                                          << "-0.15" << QStringList{};
        // 1500 / 0.5 = 3000. From a thousand up the display groups the digits with commas.
        QTest::newRow("current grouped") << "frmRateOfElectricalCurrent" << "English" << QStringList{"0=0", "1=1500", "2=0.5"}
                                         << "3,000.00" << QStringList{};
        // 0.3 / 100 = 0.003 A rounds to 0.00. A result too small for two decimals is still
        // written, and nothing is said about it.
        QTest::newRow("current below half a cent") << "frmRateOfElectricalCurrent" << "English"
                                                   << QStringList{"0=0.2", "1=0.5", "2=100"} << "0.00" << QStringList{};
        // Resistivity x distance / area: 5000 x 30 / 7 = 21428.571, shown to two decimals.
        QTest::newRow("resistivity") << "frmRelationshipRR" << "English" << QStringList{"0=5000", "1=30", "2=7"} << "21,428.57"
                                     << QStringList{};
        QTest::newRow("resistivity metric") << "frmRelationshipRR" << "Metric" << QStringList{"0=1000", "1=100", "2=10"}
                                            << "10,000.00" << QStringList{};
        QTest::newRow("electrolyte") << "frmElectrolyteResistance" << "English" << QStringList{"0=1000", "1=100", "2=0.01"}
                                     << "366.72" << QStringList{};
        QTest::newRow("electrolyte metric") << "frmElectrolyteResistance" << "Metric"
                                            << QStringList{"0=5000", "1=300", "2=0.002"} << "2,708.45" << QStringList{};
        QTest::newRow("conductor") << "frmElectricalResistanceOfConductor" << "English"
                                   << QStringList{"0=100", "1=2", "2=0.01"} << ".50" << QStringList{};
        // Centimetres and ohm-cm in both units systems: 0.01 x 100 / 2 = 0.5 ohm.
        QTest::newRow("conductor metric") << "frmElectricalResistanceOfConductor" << "Metric"
                                          << QStringList{"0=100", "1=2", "2=0.01"} << ".50" << QStringList{};
        // Cathode less anode here, 0.5 - (-0.2) = 0.7 V, the opposite order to the current window.
        // The divisor is the anode's factor less the cathode's, 1.5 - 0.5 = 1.
        QTest::newRow("Ohm's law") << "frmOhmsLaw" << "English" << QStringList{"0=0.5", "1=-0.2", "2=0.5", "3=1.5", "4=1000"}
                                   << "700.00" << QStringList{};
        // Exchanging the factors makes the divisor 0.5 - 1.5 = -1, so the current changes sign and
        // keeps its size.
        QTest::newRow("Ohm's law, factors exchanged") << "frmOhmsLaw" << "Metric"
                                                      << QStringList{"0=0.5", "1=-0.2", "2=1.5", "3=0.5", "4=1000"} << "-700.00"
                                                      << QStringList{};
        // (1.234567 - 0) V x 1000 ohm-cm / (1.5 - 0.5) = 1234.567 A.
        QTest::newRow("Ohm's law grouped") << "frmOhmsLaw" << "English"
                                           << QStringList{"0=1.234567", "1=0", "2=0.5", "3=1.5", "4=1000"} << "1,234.57"
                                           << QStringList{};
    }
    void calculate()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, result);
        QFETCH(QStringList, messages);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        // Puts a text in the result that no calculation produces. Where a row expects an empty
        // result, as for a shallow pit, the check then shows that old text was removed and not
        // merely that nothing was written. setText works on a read-only box too.
        w->box(resultBox(formId))->setText(QStringLiteral("earlier"));
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(resultBox(formId))->text(), result);
        // The whole list is compared, so a second message or a missing one fails the row, and an
        // empty list demands a silent press. The band messages, even the critical one, come
        // without a beep from the program.
        QCOMPARE(said(program.messages), messages);
        QCOMPARE(program.messages.beeps, 0);
    }

    // Faults of the arithmetic write no result and say so (the earlier result goes).
    void numericFaults_data()
    {
        // Each row lists just the boxes to change. The rest keep the values of goodInputs, so
        // "2=0" for the length window means depth 0.1, diameter 12.75 and wall 0.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("length: wall 0") << "frmB31GC" << QStringList{"2=0"};
        // The ratio of depth to wall is still a good 40 %; it is sqrt(-12.75 x 0.25) that has no
        // real value.
        QTest::newRow("length: negative diameter") << "frmB31GC" << QStringList{"1=-12.75"};
        // Two signs cancel in the ratio, -0.1 / -0.25 = 40 %, so a check on the band alone would
        // let this pass.
        QTest::newRow("length: negative depth and wall") << "frmB31GC" << QStringList{"0=-0.1", "2=-0.25"};
        // 1e308 is a number a double can hold, but 1e308 / 0.25 = 4e308 is beyond its limit of
        // about 1.8e308 and becomes infinite.
        QTest::newRow("length: depth 1e308") << "frmB31GC" << QStringList{"0=1e308"};
        // A pit deeper than its wall is a hole, and a negative depth no pit: neither is measured.
        QTest::newRow("length: through the wall") << "frmB31GC" << QStringList{"0=0.3", "2=0.25"};
        QTest::newRow("length: negative depth") << "frmB31GC" << QStringList{"0=-0.05"};
        QTest::newRow("current: resistance 0") << "frmRateOfElectricalCurrent" << QStringList{"2=0"};
        // Each potential is finite, yet their difference of 2e308 overflows. Checking the boxes
        // one at a time cannot catch this, so the computed value has to be checked too.
        QTest::newRow("current: -1e308 to 1e308") << "frmRateOfElectricalCurrent" << QStringList{"0=-1e308", "1=1e308"};
        QTest::newRow("resistivity: area 0") << "frmRelationshipRR" << QStringList{"2=0"};
        // The product is formed before the division and overflows: 1e308 x 30 = 3e309. Dividing by
        // the area of 2 afterwards cannot bring it back.
        QTest::newRow("resistivity: 1e308 x 30") << "frmRelationshipRR" << QStringList{"0=1e308", "1=30"};
        QTest::newRow("electrolyte: distance 0") << "frmElectrolyteResistance" << QStringList{"1=0"};
        QTest::newRow("electrolyte: geometry 0") << "frmElectrolyteResistance" << QStringList{"2=0"};
        QTest::newRow("electrolyte: resistivity 0") << "frmElectrolyteResistance" << QStringList{"0=0"};
        QTest::newRow("electrolyte: negative geometry") << "frmElectrolyteResistance" << QStringList{"2=-0.01"};
        QTest::newRow("conductor: area 0") << "frmElectricalResistanceOfConductor" << QStringList{"1=0"};
        // The potentials are 2 and -2, so 4 V x 1e308 overflows although every input is finite and
        // the factors differ by 1.
        QTest::newRow("Ohm's law: 4 V across 1e308 ohm-cm") << "frmOhmsLaw" << QStringList{"0=2", "1=-2", "4=1e308"};
        QTest::newRow("Ohm's law: potentials -1e308 and 1e308") << "frmOhmsLaw" << QStringList{"0=1e308", "1=-1e308"};
        // A diameter is above zero, a length too, and a resistivity or a resistance is never
        // negative: the inputs' domains refuse them before the method runs.
        QTest::newRow("length: diameter 0") << "frmB31GC" << QStringList{"0=0.1", "1=0", "2=0.25"};
        QTest::newRow("resistivity: negative resistivity") << "frmRelationshipRR" << QStringList{"0=-1000", "1=100", "2=10"};
        QTest::newRow("current: negative resistance") << "frmRateOfElectricalCurrent" << QStringList{"2=-2"};
        QTest::newRow("conductor: negative length") << "frmElectricalResistanceOfConductor" << QStringList{"0=-100"};
        QTest::newRow("Ohm's law: negative soil resistivity") << "frmOhmsLaw" << QStringList{"4=-1000"};
        // Nothing conducts perfectly and no electrode is of no shape: a soil of 0 ohm-cm would
        // carry no current, a cathode's factor of 0 a current the cell cannot drive.
        QTest::newRow("Ohm's law: soil resistivity 0") << "frmOhmsLaw" << QStringList{"4=0"};
        QTest::newRow("Ohm's law: cathode geometry factor 0") << "frmOhmsLaw" << QStringList{"2=0"};
        QTest::newRow("Ohm's law: anode geometry factor 0") << "frmOhmsLaw" << QStringList{"3=0"};
        QTest::newRow("resistivity: resistivity 0") << "frmRelationshipRR" << QStringList{"0=0"};
        QTest::newRow("conductor: resistivity 0") << "frmElectricalResistanceOfConductor" << QStringList{"2=0"};
        // R = rho L / A = 1e14 x 100 / 2 = 5e15 ohm: no resistance of 1e15 or more is shown.
        QTest::newRow("conductor: 5e15 ohm") << "frmElectricalResistanceOfConductor" << QStringList{"0=100", "1=2", "2=1e14"};
    }
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = calculated(formId);
        // Drops what the good press said, the band message of the length window for one, so that
        // the check at the end sees the faulty press alone.
        program.messages.clear();
        // Makes sure there was a result to lose. Without this the empty box expected below would
        // prove nothing.
        QVERIFY(!w->box(resultBox(formId))->text().isEmpty());
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(resultBox(formId))->text(), QString());
        QCOMPARE(said(program.messages), QStringList{outOfRange + "|critical|Davezora Deduzavo'v Plexor"});
    }

    // Equal factors make the divisor zero. The second row writes the same number in another way,
    // so the factors have to be compared as numbers and not as texts.
    void equalGeometryFactors_data()
    {
        QTest::addColumn<QString>("cathode");
        QTest::addColumn<QString>("anode");
        QTest::newRow("0.5 and 0.5") << "0.5" << "0.5";
        QTest::newRow("0.5 and 0.50") << "0.5" << "0.50";
    }
    void equalGeometryFactors()
    {
        QFETCH(QString, cathode);
        QFETCH(QString, anode);
        TestProgram program;
        CalculatorWindow *w = calculated("frmOhmsLaw");
        program.messages.clear();
        typePairs(w, {"2=" + cathode, "3=" + anode});
        w->calculateButton()->click();
        // This case has a message of its own instead of the general out-of-range one. The spaces
        // before the first bar belong to the message text and must stay.
        QCOMPARE(said(program.messages), QStringList{"Incorrect data for geometry factors!     |exclamation|" + programTitle});
        QCOMPARE(program.messages.beeps, 1);
        // The factors typed were edits: the earlier 700.00 went with them.
        QCOMPARE(w->box(5)->text(), QString());
    }

    // The first box that is not a number stops the press: beep, emptied, no message;
    // the boxes after it are not looked at and no result is written.
    void notANumber_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        // The test also writes to the box after the chosen one, so that one must be an input as
        // well: box 3 of Ohm's law is followed by 4, box 1 elsewhere by 2, the last input in both
        // cases. The rows thus cover a fault in the first box and one further on.
        for (const QString &formId : windows)
            for (int box : formId == "frmOhmsLaw" ? QList<int>{0, 3} : QList<int>{0, 1})
                QTest::addRow("%s Text1(%d)", qPrintable(formId), box) << formId << box;
    }
    void notANumber()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        TestProgram program;
        CalculatorWindow *w = calculated(formId);
        QVERIFY(!w->box(resultBox(formId))->text().isEmpty());
        program.messages.clear();
        // Two bad boxes in a row show the order of the reading. The first is emptied, the second
        // keeps "xyz", and there is a single beep; a press that went on after the first fault
        // would change one of these.
        w->box(box)->setText(QStringLiteral("abc"));
        w->box(box + 1)->setText(QStringLiteral("xyz"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(box)->text(), QString());
        QCOMPARE(w->box(box + 1)->text(), QStringLiteral("xyz"));
        // The texts written were edits: no earlier result stands beside them.
        QCOMPARE(w->box(resultBox(formId))->text(), QString());
    }

    // Every box takes anything: the press beeps, shows a message or writes a result,
    // and never a non-finite number.
    void anyInput_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        // Every input of every window meets every text: five windows with three inputs and one
        // with five make 20 boxes, and nine texts make 180 rows. The result box is left out. 1e308
        // and -1e308 provoke overflow, "1,000" and " 2 " test grouping and blanks.
        for (const QString &formId : windows)
            for (int box = 0; box < resultBox(formId); ++box)
                for (const char *text : {"junk", "", "   ", "0", "-3", "1e308", "-1e308", "1,000", " 2 "})
                    QTest::addRow("%s Text1(%d) '%s'", qPrintable(formId), box, text) << formId << box << QString(text);
    }
    void anyInput()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, goodInputs(formId));
        // One box gets the odd text while the others hold good values, so a failing row points at
        // that box.
        w->box(box)->setText(text);
        w->calculateButton()->click();
        const QString result = w->box(resultBox(formId))->text();
        // The press may refuse or calculate, but it may not end with no sign at all. Which outcome
        // each text deserves is left to the other tests.
        QVERIFY(program.messages.beeps > 0 || !program.messages.messages.isEmpty() || !result.isEmpty());
        for (const BoxSpec &b : w->spec().boxes) {
            // Lower case lets one search find "INF" as well as "inf". The inputs are searched
            // along with the result, so a text added to the rows must not contain "inf" or "nan"
            // itself.
            const QString shown = w->box(b.index)->text().toLower();
            QVERIFY2(!shown.contains("inf") && !shown.contains("nan"), qPrintable(shown));
        }
    }

    // Save writes the columns as named, the results as displayed; the loader writes every
    // stored digit back, from the store of the units system.
    void saveAndReopen_data()
    {
        // The stored rows are column=value and the restored rows box=text. The two differ on
        // purpose: one is what the store holds, the other how the loader formats it in the boxes.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("restored");
        // m = 0.08 / 0.375 = 0.213333; B = sqrt((0.213333 / 0.084667)^2 - 1) = 2.312750;
        // L = 2.312750 x 1.12 x sqrt(4.78125) = 5.66. The loader's one decimal would show
        // 0.1 and 0.4 and compute from them: every stored digit comes back.
        QTest::newRow("length") << "frmB31GC" << "English" << QStringList{"0=0.08", "1=12.75", "2=0.375"} << "b31g_c"
            << QStringList{"maximum_depth_of_corrosion=0.08", "pipe_outside_diameter=12.75", "nominal_pipe_wall_thickness=0.375",
                           "maximum_length_of_corrosion=5.66"}
            << QStringList{"0=0.08", "1=12.75", "2=0.375", "3=5.66"};
        // 0.21 / 0.25 = 84 % of the wall: repair, with no allowable length.
        QTest::newRow("length to repair") << "frmB31GC" << "English" << QStringList{"0=0.21", "1=1,000", "2=0.25"} << "b31g_c"
            << QStringList{"pipe_outside_diameter=1000", "maximum_length_of_corrosion=0"}
            << QStringList{"0=0.21", "1=1,000.0", "2=0.25", "3=0.00"};
        // The result column holds the displayed text, comma included, while the typed 1500 is
        // stored without grouping. On reopening the inputs get two decimals and the result one, so
        // 3,000.00 comes back as 3,000.0.
        QTest::newRow("current") << "frmRateOfElectricalCurrent" << "English" << QStringList{"0=0", "1=1500", "2=0.5"}
            << "rate_of_electrical_current"
            << QStringList{"potential_difference_1=0", "potential_difference_2=1500", "total_resistance=0.5",
                           "rate_of_electrical_current=3,000.00"}
            << QStringList{"0=0.00", "1=1,500.00", "2=0.50", "3=3,000.0"};
        // 0.3 / 0.004 = 75 A. Two decimals would turn the resistance into 0.00, a divisor of zero
        // at the next press, so the loader shows 0.004 in full, while 0.2 is still padded to 0.20.
        QTest::newRow("current metric, small resistance") << "frmRateOfElectricalCurrent" << "Metric"
            << QStringList{"0=0.2", "1=0.5", "2=0.004"} << "rate_of_electrical_current"
            << QStringList{"total_resistance=0.004", "rate_of_electrical_current=75.00"}
            << QStringList{"0=0.20", "1=0.50", "2=0.004", "3=75.0"};
        QTest::newRow("resistivity") << "frmRelationshipRR" << "English" << QStringList{"0=5000", "1=30", "2=7"}
            << "resistance_and_resistivity"
            << QStringList{"electrolyte_resistivity=5000", "distance=30", "cross_sectional_area=7", "electrical_resistance=21,428.57"}
            << QStringList{"0=5,000.00", "1=30.00", "2=7.00", "3=21,428.57"};
        QTest::newRow("electrolyte metric") << "frmElectrolyteResistance" << "Metric" << QStringList{"0=1000", "1=100", "2=0.01"}
            << "electrolyte_resistance"
            << QStringList{"electrolyte_resistivity=1000", "distance_from_electrode=100", "geometry_factor=0.01",
                           "resistance_of_electrolyte=366.72"}
            << QStringList{"0=1,000.00", "1=100.00", "2=0.01", "3=366.72"};
        // The result is saved as displayed, ".50", and comes back as 0.5 with its leading zero.
        QTest::newRow("conductor") << "frmElectricalResistanceOfConductor" << "English" << QStringList{"0=100", "1=2", "2=0.01"}
            << "electrical_resistance_of_conductor"
            << QStringList{"conductor_length=100", "cross_sectional_area=2", "conductor_resistivity=0.01", "conductor_resistance=.50"}
            << QStringList{"0=100.00", "1=2.00", "2=0.01", "3=0.5"};
        // Equal factors leave the result empty, and the test types 700.00 itself, so this row
        // shows that a current entered by hand is saved and reopened. The same 1234.5 comes back
        // plain in box 2 and grouped in box 3.
        QTest::newRow("Ohm's law") << "frmOhmsLaw" << "English" << QStringList{"0=0.5", "1=-0.2", "2=1234.5", "3=1234.5", "4=1000"}
            << "ohms_law"
            << QStringList{"potential_difference_1=0.5", "potential_difference_2=-0.2", "geometry_factor_1=1234.5",
                           "geometry_factor_2=1234.5", "soil_resistivity=1000", "corrosion_current=700.00"}
            << QStringList{"0=0.5", "1=-0.2", "2=1234.5", "3=1,234.5", "4=1,000.0", "5=700.0"};
    }
    void saveAndReopen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, table);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        // The units system picks the store, and this holds for the length window as well because
        // its rows here are English ones; its Metric case has a test of its own below.
        const QString store = units == "Metric" ? "MProjects.mdb" : "Projects.mdb";
        const QString other = units == "Metric" ? "Projects.mdb" : "MProjects.mdb";
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, inputs);
        w->calculateButton()->click();
        if (formId == "frmOhmsLaw") // equal factors compute nothing: the engineer types the current
            typePairs(w, {"5=700.00"});
        // The press may have left a band message or the one about equal factors. Clearing here
        // makes the checks below speak for Save and for reopening alone.
        program.messages.clear();
        fillHeader(w, QStringLiteral("Line 9 CP"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("Line 9 CP|%1|%2").arg(table, formId));
        // The other units system's store must stay untouched. Its table has to exist for the count
        // to be made at all.
        QCOMPARE(program.scalar(other, "SELECT count(*) FROM " + table).toInt(), 0);
        // Splits at the first equals sign. The second half takes everything after it, so a value
        // could contain one too.
        for (const QString &s : stored) {
            const QString column = s.section('=', 0, 0);
            const QVariant v = program.scalar(store, QStringLiteral("SELECT \"%1\" FROM %2").arg(column, table));
            QVERIFY2(v.toString() == s.section('=', 1), qPrintable(column + ": " + v.toString()));
        }
        // The window is closed first so that the values compared below come from the store and not
        // from boxes still on screen. The old pointer must not be used after this; the next line
        // replaces it.
        closeWindow(formId);
        w = openProject(formId, QStringLiteral("Line 9 CP"));
        QVERIFY(w);
        // The project name serves a single opening: once the window is loaded it is empty again,
        // so a later opening does not load the same project by accident.
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(1)->text(), QStringLiteral("Station 4"));
        QCOMPARE(w->notesText(), QStringLiteral("MAOP review"));
        compareBoxes(w, restored);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The length window saves into the English store under Metric too; reopening follows
    // the units system, so the project opens only under English.
    void lengthSavesIntoTheEnglishStore()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = calculated("frmB31GC");
        program.messages.clear();
        fillHeader(w, QStringLiteral("Line 9"));
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT form_id FROM projects").toString(), QStringLiteral("frmB31GC"));
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        closeWindow("frmB31GC");
        // Units are still Metric, so the loader looks in the metric store, where the project is
        // not. No window may open, and the selected name must be cleared after this failed attempt
        // too.
        openProject(QStringLiteral("frmB31GC"), QStringLiteral("Line 9"));
        QVERIFY(!openCalculator("frmB31GC"));
        QCOMPARE(testState().SelectedProjectName, QString());
        // Changing the units in the shared state is enough for the next opening to read the
        // English store; the project saved above is then found, with its 1.90.
        testState().UnitsSystem = QStringLiteral("English");
        openProject(QStringLiteral("frmB31GC"), QStringLiteral("Line 9"));
        QVERIFY(openCalculator("frmB31GC"));
        compareBoxes(openCalculator("frmB31GC"), {"0=0.1", "1=12.75", "2=0.25", "3=1.90"});
    }

    // A box edited into text that is not a number after the calculation: Save asks for
    // it and writes nothing, whether its column holds the number or its text.
    void saveRefusesJunk_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        // The bound is inclusive here, so the result box is tested too: 4 boxes in five windows
        // and 6 in Ohm's law, 26 rows.
        for (const QString &formId : windows)
            for (int box = 0; box <= resultBox(formId); ++box)
                QTest::addRow("%s Text1(%d)", qPrintable(formId), box) << formId << box;
    }
    void saveRefusesJunk()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        TestProgram program;
        CalculatorWindow *w = calculated(formId);
        // With the header complete and a good calculation behind it, the text written next is the
        // one reason left for Save to refuse.
        fillHeader(w, QStringLiteral("Line 9"));
        program.messages.clear();
        // Begins with a valid number on purpose: a conversion that reads the leading 12 and
        // ignores the rest would let it through.
        w->box(box)->setText(QStringLiteral("12 ft"));
        w->saveButton()->click();
        QCOMPARE(said(program.messages), QStringList{requiredMessage + "|exclamation|Vuzarizo Plexor"});
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // A store that is missing, broken or lacks the table: one message naming the file,
    // nothing written and the window unchanged. The B31G length window uses the English
    // store under Metric too.
    void brokenStore_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("damage");
        for (const char *damage : {"remove", "drop", "garbage"}) {
            QTest::addRow("length metric %s", damage) << "frmB31GC" << "Metric" << damage;
            QTest::addRow("Ohm's law metric %s", damage) << "frmOhmsLaw" << "Metric" << damage;
            QTest::addRow("conductor %s", damage) << "frmElectricalResistanceOfConductor" << "English" << damage;
        }
    }
    void brokenStore()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, damage);
        TestProgram program(units);
        // The same rule as in saveAndReopen, with the exception for the length window, whose
        // damaged file is the English one even in its Metric rows.
        const QString store = units == "Metric" && formId != "frmB31GC" ? "MProjects.mdb" : "Projects.mdb";
        CalculatorWindow *w = calculated(formId);
        fillHeader(w, QStringLiteral("Line 9"));
        program.messages.clear();
        // The damage is done after the window has opened and calculated, so Save is the step that
        // meets it.
        QVERIFY(program.damageStore(store, damage, w->spec().table));
        // A snapshot of every box, compared again after the failed Save: the engineer must keep
        // both inputs and result.
        QStringList before;
        for (const BoxSpec &b : w->spec().boxes)
            before << w->box(b.index)->text();
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages.first().title, QStringLiteral("Vuzarizo Plexor"));
        QVERIFY2(program.messages.lastText().contains(store), qPrintable(program.messages.lastText()));
        QStringList after;
        for (const BoxSpec &b : w->spec().boxes)
            after << w->box(b.index)->text();
        QCOMPARE(after, before);
        // With only the calculation's table gone the store can still be read, so this shows that
        // the row in projects was not left behind alone. A project listed there without its values
        // could not be reopened.
        if (damage == "drop")
            QCOMPARE(program.scalar(store, "SELECT count(*) FROM projects").toInt(), 0);
        // A missing store must stay missing: Save may not put a new, empty file in its place.
        if (damage == "remove")
            QVERIFY(!QFile::exists(program.path(store)));
    }

    void saveBeforeCalculating()
    {
        for (const QString &formId : windows) {
            // Built anew for each window, so each count below starts from a store of its own.
            // Inputs and header are complete and just the result is empty, which is enough for
            // Save to refuse.
            TestProgram program;
            CalculatorWindow *w = showCalculator(formId);
            typePairs(w, goodInputs(formId));
            fillHeader(w, QStringLiteral("Line 9"));
            w->saveButton()->click();
            QCOMPARE(program.messages.lastText(), requiredMessage);
            QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        }
    }

    // Asking for a project that was not saved opens nothing and says nothing, and the selected
    // name is cleared so that it cannot affect the next window in the loop.
    void loaderWithoutRow()
    {
        TestProgram program;
        for (const QString &formId : windows) {
            QVERIFY(!openProject(formId, QStringLiteral("never saved")));
            QCOMPARE(testState().SelectedProjectName, QString());
        }
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Each item is a report field and the text it must hold, compared exactly, doubled spaces
    // included. The numbering of fields and labels differs between layouts: Label39 is the
    // revision in some and the soil resistivity in Ohm's law. The rows are samples, not complete
    // lists.
    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("items"); // name=text
        QTest::newRow("length") << "frmB31GC" << QStringList{
            "LabelTitle=ANSI B31G-1991 Maximum Allowable Longitudinal Extent of Corrosion", "Label18=INPUT  DATA:",
            "Label35=Maximum depth of corroded area [in.]", "Field1=0.1", "Field3=0.25", "Label34=RESULT OF CALCULATION:",
            "Label38=Maximum allowable longitudinal extent of corrosion [in.]", "Field4=1.90",
            "References=Reference: ASME B31G - Manual for Determining the Remaining Strength of Corroded Vuzarizos",
            "Label39=Revision: 10.0.0", "ProjectName=Line 9", "Notes=Notes: MAOP review", "UserName=Ada Field"};
        QTest::newRow("current") << "frmRateOfElectricalCurrent" << QStringList{
            "LabelTitle=Rate of Electrical Current Flow through the Corrosion Cell", "Label18=INPUT DATA:",
            "Field4=0.15", "References=Reference: DOT  Office of Vuzarizo Safety, Handbook", "Label39=Revision: 10.0.0"};
        QTest::newRow("resistivity") << "frmRelationshipRR" << QStringList{
            "LabelTitle=Relationship Between Resistance and Resistivity", "Label18=INPUT  DATA:",
            "References=Reference: DOT Office of Vuzarizo Safety, Handbook"};
        QTest::newRow("electrolyte") << "frmElectrolyteResistance" << QStringList{
            "LabelTitle=Electrolyte Resistance from the Surface of an Electrode to any Distance", "Field4=366.72",
            "Label38=Resistance of Electrolyte [ohm]"};
        QTest::newRow("conductor") << "frmElectricalResistanceOfConductor" << QStringList{
            "LabelTitle=Electrical Resistance of a Conductor", "Label37=Conductor Resistivity [ohm-cm]"};
        QTest::newRow("Ohm's law") << "frmOhmsLaw" << QStringList{
            "LabelTitle=Ohm's Law for Corrosion Current", "Label18=INPUT DATA:", "Label39=Average Soil Resistivity [ohm-cm]",
            "Field5=1000", "Label40=Corrosion Current [A]", "Field6=700.00", "Label41=Revision: 10.0.0",
            "References=Reference: DOT  Office of Vuzarizo Safety, Handbook"};
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, items);
        TestProgram program;
        // The report joins these two with a space in its UserName field, so they must be set
        // before it is filled.
        testState().UserFirstName = QStringLiteral("Ada");
        testState().UserLastName = QStringLiteral("Field");
        CalculatorWindow *w = calculated(formId);
        fillHeader(w, QStringLiteral("Line 9"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + w->windowTitle());
        // The layout name comes from the form id with its first three letters exchanged: frmB31GC
        // gives rptB31GC.
        QCOMPARE(r.layout().name, QStringLiteral("rpt") + formId.mid(3));
        for (const QString &i : items)
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
        // Item numbers must be unique within a layout; the set catches the first one that appears
        // twice and names it.
        QSet<int> numbers;
        for (const report::Item &item : r.layout().items) {
            QVERIFY2(!numbers.contains(item.number), qPrintable(QString::number(item.number)));
            numbers.insert(item.number);
        }
        QVERIFY(CalculatorReport(*w));
    }
};

// The class is declared in a source file, so the moc output has to be included after it, as the
// next line does. Without it the meta-object that Q_OBJECT declares has no definition and the test
// does not link.
PLEXOR_TEST(TestCorrosionWindows)
#include "tst_corrosion_windows.moc"
