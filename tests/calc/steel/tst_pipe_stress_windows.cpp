// The restrained and unrestrained stress, linear thermal expansion and anchor force windows
// driven as the engineer drives them: opening, worked examples, physical domains, the pipe
// selector as each configures it, Save and reopen, and the reports.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "calc/steel/pipe_stress_windows.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/calc/steel/steel_test_helpers.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

// These ids select the window in showCalculator and are also stored as form_id when a project is
// saved. The report test drops their first three letters to build the layout name, so
// frmLinearTExpansion becomes rptLinearTExpansion. Changing an id therefore touches stored
// projects and reports as well as opening.
const QString Restrained = QStringLiteral("frmRestrainedGasVuzarizo");
const QString Unrestrained = QStringLiteral("frmUnrestrainedGasVuzarizo");
const QString Thermal = QStringLiteral("frmLinearTExpansion");
const QString Anchor = QStringLiteral("frmAnchorForceAnalysis");
// Built from the code point, so the expected captions do not depend on the encoding this source is
// saved in.
const QString Deg = QString(QChar(0xB0));

// Poisson's ratio, Young's modulus and the expansion coefficient stand outside Text1.
constexpr int Nu = 20;
// The input lists type these boxes by literal number, as in "21=29,000,000", so the constants and
// those strings have to change together.
constexpr int E = 21;
constexpr int Alpha = 22;

// Result boxes of a window, in display order. The first entry has a second job: several tests read
// it alone to tell whether a calculation has written anything, so it must be a box that is filled
// by any sound calculation.
QList<int> resultsOf(const QString &formId)
{
    if (formId == Restrained)
        return {11, 12, 13, 14, 15, 16, 17};
    if (formId == Unrestrained)
        return {8, 9, 10, 11};
    if (formId == Thermal)
        return {4, 5};
    // Anchor is the fall-through, so an id not tested above would silently get the anchor boxes.
    return {5, 6, 7, 8, 9, 10, 11, 12, 13};
}

// Sound English inputs per window, each giving a result.
QStringList soundInputs(const QString &formId)
{
    // Pairs are "box=text" and are typed in list order, so a test can append a pair for the same
    // box and the later one wins. Boxes 20 to 22 are not listed and keep the values the window
    // opens with. Hoop stress here is 1000 × 12.75 / (2 × 0.375) = 17,000 psi.
    if (formId == Restrained)
        return {"0=1000", "1=12.75", "2=0.375", "3=X52", "4=52000", "5=1.000", "6=60", "7=120", "8=0", "9=0", "10=0.9"};
    // The thousands separators are deliberate input: calculation has to accept "1,000" as 1000.
    // Hoop stress is 1000 × 24 / (2 × 0.5) = 24,000 psi.
    if (formId == Unrestrained)
        return {"0=1,000", "1=24", "2=0.5", "3=X52", "4=52,000", "5=1.000", "6=5,000", "7=1,000"};
    if (formId == Thermal)
        return {"0=1000", "1=0.0000065", "2=100", "3=29,000,000"};
    // Box 3 is a temperature in the anchor window, whereas in the two stress windows it is the
    // grade. Tests that loop over windows have to allow for that.
    return {"0=1000", "1=12.75", "2=0.25", "3=60", "4=120"};
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a test once for each row of its
// _data slot. Each run builds its own TestProgram, which holds the messages, beeps and stores, so
// rows do not depend on one another.
class TestPipeStressWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("shown"); // box=text after opening
        QTest::addColumn<QStringList>("captions"); // object name=caption
        const QString psiAlpha = "Thermal Expansion Cofficient  [1/" + Deg + "F]";
        // An empty text after the equals sign is an expectation too: inputs and results must open
        // blank while the derating factor and the three material properties are already filled.
        QTest::newRow("restrained") << Restrained << "English" << "Restrained Gas Vuzarizo - Stress Analysis (Revision: 14.0.0)"
            << QStringList{"0=", "4=", "5=1.000", "11=", "17=", "20=0.30", "21=29,000,000", "22=0.0000065"}
            << QStringList{"Label1(0)=Pipe Internal Pressure [psig]", "Label1(6)=Pipe Installation Temperature [" + Deg + "F]",
                           "Label1(17)=Maximum Permitted Combined Biaxial Stress [psi]", "Label4(0)=Poisson's Ratio",
                           "Label5(4)=Young's Modulus of Elasticity [psi]", "Label6=" + psiAlpha, "Label5(0)=Project:"};
        // Metric changes the captions of pressure, sizes, temperatures and stresses, but Young's
        // modulus stays in psi and the expansion coefficient per °F, with the same opening numbers
        // as in English.
        QTest::newRow("restrained metric") << Restrained << "Metric" << "Restrained Gas Vuzarizo - Stress Analysis (Revision: 14.0.0)"
            << QStringList{"5=1.000", "20=0.30", "21=29,000,000", "22=0.0000065"}
            << QStringList{"Label1(0)=Pipe Internal Pressure [MPa]", "Label1(1)=Nominal Outside Diameter [mm]",
                           "Label1(7)=Pipe Operating Temperature [" + Deg + "C]", "Label1(8)=Nominal Bending Stress [MPa]",
                           "Label1(11)=Hoop Stress [MPa]", "Label5(4)=Young's Modulus of Elasticity [psi]", "Label6=" + psiAlpha};
        QTest::newRow("unrestrained") << Unrestrained << "English" << "Unrestrained Gas Vuzarizo - Stress Analysis (Revision: 14.0.0)"
            << QStringList{"0=", "5=1.000", "8=", "20=0.30", "21=29,000,000", "22=0.0000065"}
            << QStringList{"Label1(6)=Nominal Bending Stress [psi]", "Label1(11)=Maximum Permitted Longitudinal Stress [psi]",
                           "Label6=" + psiAlpha};
        // The expansion caption carries no unit here and ends in a blank, which the comparison
        // requires.
        QTest::newRow("unrestrained metric") << Unrestrained << "Metric" << "Unrestrained Gas Vuzarizo - Stress Analysis (Revision: 14.0.0)"
            << QStringList{"5=1.000", "21=29,000,000"}
            << QStringList{"Label1(0)=Pipe Internal Pressure [MPa]", "Label1(2)=Nominal Wall Thickness [mm]",
                           "Label1(9)=Longitudinal Stress due to Internal Pressure [MPa]", "Label6=Thermal Expansion Cofficient "};
        // The coefficient is the one box filled on opening. Its value is that of Steel, the
        // material the list opens on.
        QTest::newRow("thermal") << Thermal << "English" << "Linear Thermal Vuzarizo Expansion (Revision: 10.0.0)"
            << QStringList{"0=", "1=0.0000065", "2=", "3=", "4=", "5="}
            << QStringList{"Label1(1)=Coefficient of Linear Expansion [in./in." + Deg + "F]", "Label1(0)=Pipe Length [ft.]"};
        QTest::newRow("thermal metric") << Thermal << "Metric" << "Linear Thermal Vuzarizo Expansion (Revision: 10.0.0)"
            << QStringList{"1=0.0000117"}
            << QStringList{"Label1(1)=Coefficient of Linear Expansion [mm/mm" + Deg + "C]", "Label1(4)=Pipe Linear Elongation [mm]"};
        QTest::newRow("anchor") << Anchor << "English" << "Pipe Anchor Force Analysis (Revision: 10.0.0)"
            << QStringList{"0=", "1=", "13=", "20=0.30", "21=29,000,000", "22=0.0000065"}
            << QStringList{"Label7(0)=Project:", "Label1(10)=Soil Resistance [lbf./ft.]", "Label5=Young's Modulus of Elasticity [psi]",
                           "Label6=Thermal Expansion Coefficient [in./in." + Deg + "F]"};
        // Unlike the stress windows, this one converts its material properties too: the modulus
        // becomes 200,000 MPa, and the coefficient is 0.0000065 × 1.8 = 0.0000117 per °C.
        QTest::newRow("anchor metric") << Anchor << "Metric" << "Pipe Anchor Force Analysis (Revision: 10.0.0)"
            << QStringList{"20=0.30", "21=200,000", "22=0.0000117"}
            << QStringList{"Label1(13)=Anchor Force [kN]", "Label1(10)=Soil Resistance [kN/m]",
                           "Label5=Young's Modulus of Elasticity [MPa]", "Label6=Thermal Expansion Coefficient [mm/mm" + Deg + "C]"};
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, title);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, captions);
        // The program comes before the window because the units system must be in place when the
        // window builds its captions and opening values.
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        // boxPairs reads the boxes named in the list and returns them in the same "box=text" form,
        // so a failure shows the expected and actual pair together.
        QCOMPARE(boxPairs(w, shown), shown);
        for (const QString &c : captions) {
            // The object name is the part before the first equals sign, and the caption is
            // everything after it, so a caption could itself contain an equals sign.
            auto *label = w->findChild<QLabel *>(c.section('=', 0, 0));
            QVERIFY2(label, qPrintable(c));
            QCOMPARE(label->text(), c.section('=', 1));
        }
        // The date is compared with a literal, so this holds only while the test program supplies
        // the date in place of the system clock.
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        // Poisson's part is 0.3 × 17,000 = 5,100 and the thermal part 29,000,000 × 0.0000065 × (60
        // − 120) = −11,310, together −6,210. The combined stress is √(17,000² + 17,000 × 6,210 +
        // 6,210²) = 20,811.9. Both limits come to 46,800 here, because the load factor is 0.9 and
        // the derating factor 1.
        QTest::newRow("restrained heated") << Restrained << "English" << soundInputs(Restrained)
            << QStringList{"11=17,000.0", "12=5,100.0", "13=-11,310.0", "14=-6,210.0", "15=46,800.0", "16=20,811.9", "17=46,800.0"};
        // This row tells the two limits apart. Box 15 is 0.9 × 42,000 = 37,800, without load or
        // derating factor, while box 17 is 1.0 × 42,000 × 0.967 = 40,614. It also brings in the
        // applied stresses: 5,184 + 3,770 + 1,500 − 2,000 = 8,454. With cooling, the thermal part
        // turns positive.
        QTest::newRow("restrained cooled") << Restrained << "English"
            << QStringList{"0=720", "1=24", "2=0.5", "3=X42", "4=42000", "5=0.967", "6=50", "7=30", "8=1500", "9=-2000", "10=1.0"}
            << QStringList{"11=17,280.0", "12=5,184.0", "13=3,770.0", "14=8,454.0", "15=37,800.0", "16=14,966.1", "17=40,614.0"};
        // The grade box is not read: free text or none passes.
        QTest::newRow("restrained without grade") << Restrained << "English" << (QStringList(soundInputs(Restrained)) << "3=")
            << QStringList{"11=17,000.0"};
        // The heated example in Metric units: 6.894757 MPa, 323.85 mm, 9.525 mm and
        // 358.527364 MPa are exactly 1,000 psi, 12.75 in, 0.375 in and 52,000 psi; 15 and
        // 50 °C are 59 and 122 °F. SH 17,000 psi = 117.21 MPa; SP 5,100 psi = 35.16 MPa;
        // ST = 188.5 × (59 − 122) = −11,875.5 psi = −81.88 MPa; SL = −6,775.5 psi = −46.72 MPa;
        // 46,800 psi = 322.67 MPa; √(17,000² + 17,000 × 6,775.5 + 6,775.5²) = 21,215.4 psi
        // = 146.27 MPa.
        QTest::newRow("restrained metric") << Restrained << "Metric"
            << QStringList{"0=6.894757", "1=323.85", "2=9.525", "4=358.527364", "5=1.000", "6=15", "7=50", "8=0", "9=0", "10=0.9"}
            << QStringList{"11=117.2", "12=35.2", "13=-81.9", "14=-46.7", "15=322.7", "16=146.3", "17=322.7"};
        // Box 9 is 0.3 × 24,000 = 7,200, box 10 adds the bending and axial stresses, 7,200 + 5,000
        // + 1,000 = 13,200, and box 11 is 0.75 × 52,000 = 39,000.
        QTest::newRow("unrestrained") << Unrestrained << "English" << soundInputs(Unrestrained)
            << QStringList{"8=24,000.0", "9=7,200.0", "10=13,200.0", "11=39,000.0"};
        // Homogeneous: SH = 6.9 × 610 / 25.4 = 165.71; Sp = 49.71; SL = 34.5 + 49.71 + 6.9
        // = 91.11; 0.75 × 358.5 = 268.875.
        QTest::newRow("unrestrained metric") << Unrestrained << "Metric"
            << QStringList{"0=6.9", "1=610", "2=12.7", "4=358.5", "6=34.5", "7=6.9"}
            << QStringList{"8=165.7", "9=49.7", "10=91.1", "11=268.9"};
        // Elongation is 1000 ft × 12 × 0.0000065 × 100 = 7.80 in. Stress is 29,000,000 × 0.0000065
        // × 100 = 18,850 psi and does not depend on the length.
        QTest::newRow("thermal") << Thermal << "English" << soundInputs(Thermal) << QStringList{"4=7.80", "5=18,850"};
        // The appended pair overrides the earlier "2=100", so only the sign of the temperature
        // change differs and both results must turn negative.
        QTest::newRow("thermal cooled") << Thermal << "English" << (QStringList(soundInputs(Thermal)) << "2=-100")
            << QStringList{"4=-7.80", "5=-18,850"};
        // The exponent form 1.17e-5 has to be read as a number. Elongation is 300 m × 1000 ×
        // 0.0000117 × 50 = 175.50 mm, and stress is 200,000 × 0.0000117 × 50 = 117 MPa.
        QTest::newRow("thermal metric") << Thermal << "Metric" << QStringList{"0=300", "1=1.17e-5", "2=50", "3=200000"}
            << QStringList{"4=175.50", "5=117"};
        // Hoop stress uses the inside diameter here: 1000 × (12.75 − 0.5) / 0.5 = 24,500. Net
        // stress is 0.3 × 24,500 − 11,310 = −3,960. The force is (12,250 + 3,960) × π × 12.5 ×
        // 0.25 = 159,141 lbf, and dividing by the unrounded soil resistance, 90.3125, gives the
        // 1,762.1 ft zone. Movement is half of strain × zone: 0.000559 × 1,762.1 × 12 / 2 = 5.91
        // in.
        QTest::newRow("anchor") << Anchor << "English" << soundInputs(Anchor)
            << QStringList{"5=24,500", "6=11,310", "7=-3,960", "8=12,250", "9=0.000559", "10=90.3", "11=1,762.1",
                           "12=5.910", "13=159,141"};
        // The same chain in metric units: 7 × (323.9 − 12.7) / 12.7 = 171.53 MPa, then 200,000 ×
        // 0.0000117 × 35 = 81.90 MPa. The force comes out in newtons and is shown divided by 1000,
        // as 736.14 kN.
        QTest::newRow("anchor metric") << Anchor << "Metric" << QStringList{"0=7", "1=323.9", "2=6.35", "3=15", "4=50"}
            << QStringList{"5=171.53", "6=81.90", "7=-30.44", "8=85.76", "9=0.000581", "10=1.32", "11=558.4",
                           "12=162.2093", "13=736.14"};
        // With no temperature change the thermal stress is zero, and its English mask shows zero
        // as an empty box. Box 7 proves the calculation still ran: 0.3 × 24,500 = 7,350.
        QTest::newRow("anchor equal temperatures") << Anchor << "English" << QStringList{"0=1000", "1=12.75", "2=0.25", "3=70", "4=70"}
            << QStringList{"5=24,500", "6=", "7=7,350"};
        // The metric mask has decimals, so the same zero is shown as ".00" and not as an empty
        // box.
        QTest::newRow("anchor equal temperatures metric") << Anchor << "Metric"
            << QStringList{"0=7", "1=323.9", "2=6.35", "3=20", "4=20"} << QStringList{"6=.00"};
    }
    void workedExamples()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, inputs);
        w->calculateButton()->click();
        // The message count is checked before the results, so a refused input is reported with its
        // own text and not as a list of empty boxes.
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        // A beep is how a box without a number is reported, so zero beeps means the inputs that
        // were read all parsed.
        QCOMPARE(program.messages.beeps, 0);
        QCOMPARE(boxPairs(w, results), results);
    }

    // The material list writes its coefficient in the units of the caption.
    void materialPick_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("coefficient");
        // English coefficients are per °F and the metric ones are 1.8 times as large: plastic goes
        // from 0.0000900 to 0.0001620.
        QTest::newRow("plastic") << "English" << "Plastic" << "0.0000900";
        QTest::newRow("copper") << "English" << "Copper" << "0.0000090";
        QTest::newRow("plastic metric") << "Metric" << "Plastic" << "0.0001620";
        QTest::newRow("steel metric") << "Metric" << "Steel" << "0.0000117";
        QTest::newRow("cast iron metric") << "Metric" << "Cast Iron" << "0.0000119";
    }
    void materialPick()
    {
        QFETCH(QString, units);
        QFETCH(QString, material);
        QFETCH(QString, coefficient);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Thermal);
        QComboBox *materials = list(w, "cboMaterial");
        QCOMPARE(materials->currentText(), QStringLiteral("Steel"));
        // Copper is picked first because the list opens on Steel: in the Steel row, picking the
        // entry already shown would be no change and would prove nothing about the write.
        QVERIFY(userPick(materials, "Copper"));
        QVERIFY(userPick(materials, material));
        QCOMPARE(w->box(1)->text(), coefficient);
    }

    // Values outside the domains the method allows are faults of the inputs; elsewhere a sign
    // computes as typed.
    void domainsAndFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<bool>("computes");
        QTest::newRow("restrained: no wall") << Restrained << "2=0" << false;
        QTest::newRow("restrained: negative wall") << Restrained << "2=-0.375" << false;
        QTest::newRow("restrained: no derating factor") << Restrained << "5=0" << false;
        QTest::newRow("restrained: no load factor") << Restrained << "10=0" << false;
        QTest::newRow("restrained: negative load factor") << Restrained << "10=-0.9" << false;
        QTest::newRow("restrained: negative pressure computes") << Restrained << "0=-10" << true;
        // Yield strengths and moduli are above zero, lengths too; a temperature lies above
        // absolute zero, while an applied stress, a pressure and a change of temperature may
        // take either sign.
        QTest::newRow("restrained: negative yield strength") << Restrained << "4=-52000" << false;
        QTest::newRow("restrained: no modulus") << Restrained << "21=0" << false;
        QTest::newRow("restrained: negative Poisson's ratio") << Restrained << "20=-5" << false;
        // Hoop stress would be 1e308 × 12.75 / 0.75 = 1.7e309, above the largest double of about
        // 1.8e308, so the result cannot be finite. It has to be treated like any other value out
        // of range.
        QTest::newRow("restrained: overflow") << Restrained << "0=1e308" << false;
        QTest::newRow("unrestrained: no wall") << Unrestrained << "2=0" << false;
        QTest::newRow("unrestrained: no derating factor") << Unrestrained << "5=0" << false;
        // Zero is accepted for Poisson's ratio, in contrast to the wall, derating factor and
        // modulus, where zero is a fault.
        QTest::newRow("unrestrained: Poisson's ratio 0 computes") << Unrestrained << "20=0" << true;
        QTest::newRow("thermal: no modulus") << Thermal << "3=0" << false;
        QTest::newRow("thermal: negative modulus") << Thermal << "3=-5" << false;
        QTest::newRow("thermal: negative length") << Thermal << "0=-1000" << false;
        // The order of multiplication matters to this value. 1e308 ft × 12 is 1.2e309 and
        // overflows, while multiplying by the coefficient and temperature change first gives
        // 7.8e305, which fits. A rearranged formula could therefore stop reaching the fault
        // through overflow.
        QTest::newRow("thermal: overflow") << Thermal << "0=1e308" << false;
        QTest::newRow("anchor: no wall") << Anchor << "2=0" << false;
        QTest::newRow("anchor: no diameter") << Anchor << "1=0" << false;
        QTest::newRow("anchor: negative diameter") << Anchor << "1=-12.75" << false;
        QTest::newRow("anchor: no modulus") << Anchor << "21=0" << false;
        // The drop from 60 to −20 reverses the sign of the temperature change, which is a valid
        // case and not a fault.
        QTest::newRow("anchor: cooled computes") << Anchor << "4=-20" << true;
    }
    void domainsAndFaults()
    {
        QFETCH(QString, formId);
        QFETCH(QString, changed);
        QFETCH(bool, computes);
        // With no units named the program runs in English units, which the values of soundInputs
        // are written for.
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        w->calculateButton()->click();
        // A sound calculation comes first so that there are results to lose. Without it, empty
        // boxes after the fault would show nothing, because they open empty.
        QVERIFY(!w->box(resultsOf(formId).first())->text().isEmpty());
        typePairs(w, {changed});
        w->calculateButton()->click();
        const QStringList shown = boxTexts(w, resultsOf(formId));
        if (computes) {
            QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
            QVERIFY(!shown.first().isEmpty());
        } else {
            // One message for the whole calculation, however many results the bad value affects.
            QCOMPARE(program.messages.messages.size(), 1);
            QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
            // All result boxes must be empty, so that no figure of the earlier calculation is left
            // beside the changed input.
            QCOMPARE(shown, emptyTexts(shown.size()));
        }
    }

    // A box that holds no number: beep, the box emptied and focused, no result written.
    void numberCheckOrder_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("bad");
        QTest::addColumn<int>("asked");
        // Both boxes are bad, yet only the first is asked for. Box 2 must keep its "abc" until the
        // next attempt.
        QTest::newRow("restrained: first of two") << Restrained << QStringList{"0=abc", "2=abc"} << 0;
        // An empty box counts as holding no number, just like text.
        QTest::newRow("restrained: expansion coefficient") << Restrained << QStringList{"22="} << Alpha;
        // The modulus is checked even though no unrestrained result uses it, so a bad value there
        // still stops the calculation.
        QTest::newRow("unrestrained: modulus though unused") << Unrestrained << QStringList{"21=x"} << E;
        QTest::newRow("anchor: expansion coefficient") << Anchor << QStringList{"22=?"} << Alpha;
        QTest::newRow("thermal: temperature change") << Thermal << QStringList{"2=junk"} << 2;
    }
    void numberCheckOrder()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, bad);
        QFETCH(int, asked);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        // Typed after the sound inputs so that these texts replace the good ones and are the only
        // bad boxes in the window.
        typePairs(w, bad);
        w->calculateButton()->click();
        // Exactly one beep shows that checking stops at the first bad box and does not go on to
        // the others.
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QVERIFY(w->box(asked)->text().isEmpty());
        // Nothing was calculated before this click, so any text here would have been written in
        // spite of the bad box.
        QVERIFY(w->box(resultsOf(formId).first())->text().isEmpty());
        // The bad boxes that were not asked for must still hold what was typed, because only the
        // reported one is emptied.
        for (const QString &b : bad)
            if (b.section('=', 0, 0).toInt() != asked)
                QCOMPARE(w->box(b.section('=', 0, 0).toInt())->text(), b.section('=', 1));
    }

    void junkInEveryBox_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QList<int>>("inputs");
        // Box 3 is left out for the two stress windows because the grade is free text that
        // calculation does not read. In the anchor window box 3 is a temperature and belongs in
        // the list.
        QTest::newRow("restrained") << Restrained << QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, Nu, E, Alpha};
        QTest::newRow("unrestrained") << Unrestrained << QList<int>{0, 1, 2, 4, 5, 6, 7, Nu, E, Alpha};
        QTest::newRow("thermal") << Thermal << QList<int>{0, 1, 2, 3};
        QTest::newRow("anchor") << Anchor << QList<int>{0, 1, 2, 3, 4, Nu, E, Alpha};
    }
    void junkInEveryBox()
    {
        QFETCH(QString, formId);
        QFETCH(QList<int>, inputs);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        const QStringList sound = soundInputs(formId);
        // Puts the whole window back to good values. soundInputs does not cover boxes 20 to 22, so
        // they are typed again here. Otherwise junk left in one of them would spoil the check of
        // the next box. The thermal window does not take these properties, hence the exception.
        const auto typeSound = [w, &sound, &formId] {
            typePairs(w, sound);
            if (formId != Thermal)
                typePairs(w, {"20=0.30", "21=29,000,000", "22=0.0000065"});
        };
        // The anchor window's "###,###" masks show a zero stress as an empty box: the strain,
        // soil resistance, zone and movement stand for its results here.
        const QList<int> results = formId == Anchor ? QList<int>{9, 10, 11, 12} : resultsOf(formId);
        // The list passed for results must contain boxes that show text after a sound calculation,
        // or an empty box could not be told from a refused calculation.
        checkJunkInEveryBox(w, program.messages, typeSound, inputs, results);
    }

    // The pickers of the stress windows: grade, SMYS and derating factor in the units system's
    // units, and diameters as the line pipe and standard pipe sides show them.
    void stressPicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("picks"); // list=entry, or "ASTM" for the switch
        QTest::addColumn<QStringList>("shown");
        // Yield strengths are converted from psi and rounded to one decimal: 25,000 psi is 172.4
        // MPa, and 52,000 psi is 358.5 MPa.
        QTest::newRow("A25 metric") << "Metric" << QStringList{"APICombo4=A25"} << QStringList{"3=A25", "4=172.4"};
        QTest::newRow("X52 metric") << "Metric" << QStringList{"APICombo4=X52"} << QStringList{"3=X52", "4=358.5"};
        QTest::newRow("X52") << "English" << QStringList{"APICombo4=X52"} << QStringList{"4=52,000"};
        QTest::newRow("A333 grade 8 metric") << "Metric" << QStringList{"ASTM", "Combo3ASTM=ASTM A333 Grade 8"}
                                             << QStringList{"3=ASTM A333 Grade 8", "4=517.1"};
        // Metric diameters are not simply inches × 25.4: 18 in would give 457.2, but 457.0 is
        // expected, while 16 in gives 406.4 either way. The blank before the size belongs to the
        // line pipe entry and must match.
        QTest::newRow("18 in metric") << "Metric" << QStringList{"APICombo1= 18"} << QStringList{"1=457.0"};
        QTest::newRow("16 in metric") << "Metric" << QStringList{"APICombo1= 16"} << QStringList{"1=406.4"};
        // The two sides show sizes with different precision: 2.375 in appears as 2.38 from the
        // line pipe list and as 2.375 from the standard pipe list in the next row.
        QTest::newRow("2 3/8 line pipe") << "English" << QStringList{"APICombo1= 2 3/8"} << QStringList{"1=2.38"};
        QTest::newRow("2 standard pipe") << "English" << QStringList{"ASTM", "Combo1ASTM=2"} << QStringList{"1=2.375"};
        // 149 °C corresponds to 300 °F, so this row and the next must give the same factor, 0.967.
        QTest::newRow("derating 149 metric") << "Metric" << QStringList{"cboTFactor=149"} << QStringList{"5=0.967"};
        QTest::newRow("derating 300") << "English" << QStringList{"cboTFactor=300"} << QStringList{"5=0.967"};
        // A size pick keeps the wall typed until a wall is picked.
        QTest::newRow("size keeps the wall") << "English" << QStringList{"APICombo1= 6 5/8"} << QStringList{"1=6.63", "2=0.375"};
    }
    void stressPicks()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, shown);
        // Both windows go through the same picks. The program is declared inside the loop so that
        // the second window starts without the stores, messages or picks of the first.
        for (const QString &formId : {Restrained, Unrestrained}) {
            TestProgram program(units);
            CalculatorWindow *w = showCalculator(formId);
            // The wall is typed before the picks so that the row about keeping it has a value that
            // a size pick could overwrite.
            typePairs(w, {"2=0.375"});
            // An empty return stands for all picks having succeeded. Order counts, because "ASTM"
            // must switch the selector before an entry of a list on that side is picked.
            QCOMPARE(pickInOrder(w, picks), QString());
            QCOMPARE(boxPairs(w, shown), shown);
            QVERIFY(program.messages.messages.isEmpty());
        }
    }

    // The stress windows' switch empties pressure and pipe and widens the grade box; the
    // anchor window's empties every box of Text1, the anchor force included.
    void switches_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QList<int>>("emptied");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("restrained") << Restrained << QList<int>{0, 1, 2, 3, 4} << QList<int>{5, 6, 10, Nu};
        QTest::newRow("unrestrained") << Unrestrained << QList<int>{0, 1, 2, 3, 4} << QList<int>{5, 6, 7};
        // Boxes 5, 9, 12 and 13 are results, so the calculation before the switch is what gives
        // them text to lose.
        QTest::newRow("anchor") << Anchor << QList<int>{0, 1, 2, 3, 4, 5, 9, 12, 13} << QList<int>{Nu, E, Alpha};
    }
    void switches()
    {
        QFETCH(QString, formId);
        QFETCH(QList<int>, emptied);
        QFETCH(QList<int>, kept);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        w->calculateButton()->click();
        // Box 3 of the anchor window is a temperature and does not change size, so there is no
        // grade width to remember.
        const int gradeWidth = formId == Anchor ? 0 : w->box(3)->width();
        selectorOf(w)->standardOption()->click();
        // isVisibleTo asks whether the group would show within the window, so the answer does not
        // depend on the window itself being on screen.
        QVERIFY(w->findChild<QGroupBox *>("frmASTM")->isVisibleTo(w));
        QVERIFY(!w->findChild<QGroupBox *>("frmAPI5L")->isVisibleTo(w));
        for (int i : emptied)
            QVERIFY2(w->box(i)->text().isEmpty(), qPrintable(QString::number(i)));
        for (int i : kept)
            QVERIFY2(!w->box(i)->text().isEmpty(), qPrintable(QString::number(i)));
        // Going back to line pipe must restore the exact first width. A box that grew by a step on
        // each switch would pass the first check and fail the second.
        if (formId != Anchor) {
            QVERIFY(w->box(3)->width() > gradeWidth);
            selectorOf(w)->lineOption()->click();
            QCOMPARE(w->box(3)->width(), gradeWidth);
        }
    }

    // Tab runs through the boxes in the windows' own order.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("unrestrained") << Unrestrained
            << QStringList{"Text5(1)", "RichTextBox1", "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)",
                           "Text1(6)", "Text1(7)", "cmdCalculate", "Text5(2)", "OptionAPI"};
        // In this window Text2, Text3 and Text4 come after the Calculate button, and the first
        // result box follows them.
        QTest::newRow("anchor") << Anchor
            << QStringList{"Text5(1)", "RichTextBox1", "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)",
                           "cmdCalculate", "Text5(2)", "Text2", "Text3", "Text4", "Text1(5)"};
    }
    void tabOrder()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, stops);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        // The walk starts from the first header box, which is not itself in the list, and takes as
        // many steps as there are expected names.
        QCOMPARE(tabStops(w->headerBox(0), int(stops.size())), stops);
    }

    // The selector as each window opens it: the stress windows' editable wall list shows the
    // opening wall and the derating list its first entry; the anchor window's pick-only wall
    // list has the first size's first wall picked, and none of its boxes keeps a pick.
    void selectorOpening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("frameCaption");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QStringList>("temperatures");
        const QStringList english{"250 or less", "300", "350", "400", "450"};
        // These entries are a list of their own and not rounded conversions: 350 °F is 176.7 °C
        // and appears as 176, while 300 °F is 148.9 °C and appears as 149.
        const QStringList metric{"121 or less", "149", "176", "204", "232"};
        QTest::newRow("restrained") << Restrained << "English" << "Select Pipe Data: " << "0.068" << english;
        QTest::newRow("restrained metric") << Restrained << "Metric" << "Select Pipe Data: " << "1.7" << metric;
        QTest::newRow("unrestrained") << Unrestrained << "English" << "Select Pipe Data: " << "0.068" << english;
        // An empty temperature list means that the window has no derating list at all, and the
        // test checks for its absence.
        QTest::newRow("anchor") << Anchor << "English" << "Select Pipe Properties: " << "0.068" << QStringList();
        QTest::newRow("anchor metric") << Anchor << "Metric" << "Select Pipe Properties: " << "1.7" << QStringList();
    }
    void selectorOpening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, frameCaption);
        QFETCH(QString, wall);
        QFETCH(QStringList, temperatures);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QCOMPARE(w->findChild<QGroupBox *>("frmSelectPipe")->title(), frameCaption);
        QVERIFY(selectorOf(w)->lineOption()->isChecked());
        QCOMPARE(list(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(list(w, "APICombo2")->currentText(), wall);
        QCOMPARE(list(w, "APICombo2")->isEditable(), formId != Anchor);
        QCOMPARE(list(w, "APICombo4")->currentText(), QStringLiteral("A25"));
        QCOMPARE(list(w, "Combo3ASTM")->currentText(), QStringLiteral("ASTM A53 Type F"));
        // The lists show an entry from the start, but diameter and wall stay empty. Setting up the
        // selector must not count as a pick by the engineer.
        QCOMPARE(boxTexts(w, {1, 2}), QStringList({"", ""}));
        if (temperatures.isEmpty()) {
            QVERIFY(!list(w, "cboTFactor"));
        } else {
            QCOMPARE(entries(list(w, "cboTFactor")), temperatures);
            QCOMPARE(list(w, "cboTFactor")->currentText(), temperatures.first());
        }
    }

    // The anchor window's wall list takes picks only: a size pick shows its first wall and
    // the inside diameters at once; no grade pick writes a box.
    void anchorSizePick()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Anchor);
        QVERIFY(!list(w, "APICombo2")->isEditable());
        QVERIFY(userPick(list(w, "APICombo1"), " 6 5/8"));
        // The wall is compared with the first entry of the refilled list, so the test does not
        // depend on which walls the table holds for this size.
        QCOMPARE(boxTexts(w, {1, 2}), QStringList({"6.63", list(w, "APICombo2")->itemText(0)}));
        // Needed beside the comparison above: itemText(0) of an empty list is an empty string,
        // which would equal an empty box.
        QVERIFY(!w->box(2)->text().isEmpty());
        QVERIFY(list(w, "APICombo3")->count() > 0);
        QVERIFY(userPick(list(w, "APICombo4"), "X52"));
        // Boxes 3 and 4 hold temperatures here, whereas in the stress windows the same numbers
        // take grade and yield strength. A grade pick handled as in those windows would write
        // "X52" into a temperature.
        QCOMPARE(boxTexts(w, {0, 3, 4}), QStringList({"", "", ""}));
        QVERIFY(!list(w, "cboTFactor"));
    }

    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("restored");
        // The stress windows do not bring results back: boxes 11 and 17 are empty after reopening
        // and have to be calculated again. Inputs return in the masks of the window, so "1000"
        // typed comes back as "1,000.0".
        QTest::newRow("restrained") << Restrained << "English"
            << QStringList{"0=1000", "1=12.75", "2=0.25", "3=X52", "4=52000", "5=0.967", "6=60", "7=120", "8=1500", "9=-2000", "10=0.95"}
            << "Reports.mdb" << "restrained_gas_vuzarizo" << "projects_gas"
            << QStringList{"internal_pressure=1000", "SMYS=52000", "temperture_derating_factor=0.967", "load_factor=0.95",
                           "Grade=X52", "installation_temperature=60"}
            << QStringList{"0=1,000.0", "1=12.75", "2=0.250", "3=X52", "4=52,000", "5=0.967", "6=60.0", "7=120.0",
                           "8=1,500.0", "9=-2,000.0", "10=0.95", "11=", "17=", "20=0.30"};
        // Metric projects go to stores with an M before the name, under the same table names.
        QTest::newRow("restrained metric") << Restrained << "Metric"
            << QStringList{"0=6.9", "1=323.9", "2=6.35", "3=X52", "4=358.5", "5=1.000", "6=15", "7=50", "8=0", "9=0", "10=0.9"}
            << "MReports.mdb" << "restrained_gas_vuzarizo" << "projects_gas"
            << QStringList{"internal_pressure=6.9", "SMYS=358.5"}
            << QStringList{"0=6.9", "1=323.90", "2=6.350", "4=358.5", "5=1.00", "10=0.9"};
        // The pressure is kept as typed, "1,000", whereas the bending stress typed as "5,000" is
        // stored as the number 5000.
        QTest::newRow("unrestrained") << Unrestrained << "English" << soundInputs(Unrestrained)
            << "Reports.mdb" << "unrestrained_gas_vuzarizo" << "projects_gas"
            << QStringList{"internal_pressure=1,000", "nominal_bending_stress=5000", "axial_loading_stress=1000"}
            << QStringList{"0=1,000.0", "4=52,000", "5=1.00", "6=5,000.0", "7=1,000.0", "8=", "11="};
        // A length of 1,234.56 comes back with every digit, not as the mask "#,##0.0" would show it.
        QTest::newRow("thermal") << Thermal << "English" << (QStringList(soundInputs(Thermal)) << "0=1234.56")
            << "Projects.mdb" << "thermal_expansion" << "projects"
            << QStringList{"pipe_length=1234.56", "longitudinal_stress=18850", "linear_elongation=9.63"}
            << QStringList{"0=1,234.56", "1=0.0000065", "2=100.0", "3=29,000,000.00", "4=9.63", "5=18850.0"};
        QTest::newRow("thermal metric") << Thermal << "Metric" << QStringList{"0=300", "1=1.17e-5", "2=50", "3=200000"}
            << "MProjects.mdb" << "thermal_expansion" << "projects"
            << QStringList{"pipe_length=300", "longitudinal_stress=117"}
            << QStringList{"0=300.0", "1=0.0000117", "4=175.50", "5=117.0"};
        // Results are saved as shown, with their rounding: the strain is stored as 0.000559 and
        // the force as 159141. Reopening uses other masks than calculating does, so 5.910 returns
        // as 5.9100 and 159,141 as 159,141.0.
        QTest::newRow("anchor") << Anchor << "English" << soundInputs(Anchor)
            << "Projects.mdb" << "anchor_force_analysis" << "projects"
            << QStringList{"poissons_ratio=0.3", "youngs_modulus_of_elasticity=29000000", "anchor_force=159141",
                           "net_longitudinal_strain_b=0.000559"}
            << QStringList{"20=0.30", "21=29,000,000", "22=0.00000650", "0=1,000.0", "1=12.75", "2=0.250", "3=60.0",
                           "5=24,500", "7=-3,960", "9=0.000559", "12=5.9100", "13=159,141.0"};
        // A pressure of 6.895 must keep its three decimals, although the English row shows its
        // pressure with one.
        QTest::newRow("anchor metric") << Anchor << "Metric" << QStringList{"0=6.895", "1=323.9", "2=6.35", "3=15", "4=50"}
            << "MProjects.mdb" << "anchor_force_analysis" << "projects"
            << QStringList{"design_pressure=6.895", "youngs_modulus_of_elasticity=200000"}
            << QStringList{"0=6.895", "21=200,000", "22=0.00001170"};
    }
    void saveAndReopen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, store);
        QFETCH(QString, table);
        // This local variable hides the helper function list() for the rest of the test, so no
        // selector list can be looked up by that name here.
        QFETCH(QString, list);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, inputs);
        w->calculateButton()->click();
        // The apostrophe is there on purpose: it would end an SQL string early if the name were
        // pasted unescaped into a statement, on saving or on reopening.
        fillHeader(w, QStringLiteral("O'Neil Lateral"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        // The project list row ties the name to its table and window. All three are joined into
        // one text so that a single query checks them.
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM " + list).toString(),
                 QStringLiteral("O'Neil Lateral|%1|%2").arg(table, formId));
        for (const QString &s : stored) {
            const QString column = s.section('=', 0, 0);
            const QVariant v = program.scalar(store, QStringLiteral("SELECT \"%1\" FROM %2").arg(column, table));
            // A number column compares as the number it holds, a text column as typed.
            bool number = false;
            const double expected = s.section('=', 1).toDouble(&number);
            // Both sides must be numeric for the numeric comparison. A text column holding "1000"
            // is compared character by character, even though the expected text parses. Exact
            // equality is enough because both numbers come from the same short decimals.
            const bool same = number && v.typeId() == QMetaType::Double ? v.toDouble() == expected
                                                                          : v.toString() == s.section('=', 1);
            QVERIFY2(same, qPrintable(column + ": " + v.toString()));
        }
        // Closing first makes the reopened window start afresh, so its boxes can only have been
        // filled from the store. The pointer is replaced because the old window is gone.
        closeWindow(formId);
        w = openProject(formId, QStringLiteral("O'Neil Lateral"));
        QVERIFY(w);
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("O'Neil Lateral"));
        QCOMPARE(boxPairs(w, restored), restored);
        // The selected project name is a request handed over through the program state. It must be
        // cleared once used, or the next window opened could try to restore it as well.
        QVERIFY(testState().SelectedProjectName.isEmpty());
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
    }

    // A project of one units system is not found under the other.
    void otherUnitsSystem()
    {
        {
            TestProgram program(QStringLiteral("Metric"));
            CalculatorWindow *w = showCalculator(Restrained);
            // The figures are English ones typed under Metric, which does no harm because this
            // test looks only at where the project is stored and found.
            typePairs(w, soundInputs(Restrained));
            fillHeader(w, QStringLiteral("Line 9"));
            w->saveButton()->click();
            QCOMPARE(program.scalar("MReports.mdb", "SELECT count(*) FROM restrained_gas_vuzarizo").toInt(), 1);
            QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM restrained_gas_vuzarizo").toInt(), 0);
            // The units system changes while the program keeps running on the same stores, so the
            // lookup fails because of the units and not because the data was lost.
            testState().UnitsSystem = QStringLiteral("English");
            closeWindow(Restrained);
            QVERIFY(!openProject(Restrained, QStringLiteral("Line 9")));
            // The request must be cleared after a failed lookup too, not just after a successful
            // one.
            QVERIFY(testState().SelectedProjectName.isEmpty());
        }
    }

    // Restoring into an open window leaves nothing of the earlier work beside the project.
    void restoreIntoOpenWindow_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::newRow("restrained") << Restrained;
        QTest::newRow("unrestrained") << Unrestrained;
        QTest::newRow("anchor") << Anchor;
    }
    void restoreIntoOpenWindow()
    {
        QFETCH(QString, formId);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        fillHeader(w, QStringLiteral("Saved before calculating"));
        // The stress windows can be saved with inputs alone, but saving an anchor project needs
        // its results, which are stored with it.
        if (formId == Anchor)
            w->calculateButton()->click();
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        // A different pressure and a new calculation leave work in the window that differs from
        // the saved project, both in an input and in the results.
        typePairs(w, {"0=500"});
        w->calculateButton()->click();
        QVERIFY(!w->box(resultsOf(formId).first())->text().isEmpty());
        CalculatorWindow *again = openProject(formId, QStringLiteral("Saved before calculating"));
        // Opening a project must reuse the window that is already open, which is what makes
        // leftovers possible in the first place.
        QCOMPARE(again, w);
        QCOMPARE(w->box(0)->text(), QStringLiteral("1,000.0"));
        // The anchor force must be the saved one for 1000 psig and not the one just calculated for
        // 500. For the stress windows the results must be empty, since figures for 500 would
        // otherwise stand beside a pressure of 1,000.0.
        if (formId == Anchor)
            QCOMPARE(w->box(13)->text(), QStringLiteral("159,141.0"));
        else
            QCOMPARE(boxTexts(w, resultsOf(formId)), emptyTexts(resultsOf(formId).size()));
    }

    // Save refuses a pressure or pipe property that is not a number, before anything is written.
    void saveRefusesNonNumbers_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("table");
        // A number followed by a unit is refused as a whole. Reading only the leading 1000 would
        // let it through.
        QTest::newRow("restrained pressure") << Restrained << "0=1000 psig" << "restrained_gas_vuzarizo";
        QTest::newRow("unrestrained pressure") << Unrestrained << "0=high" << "unrestrained_gas_vuzarizo";
        QTest::newRow("anchor modulus") << Anchor << "21=steel" << "anchor_force_analysis";
        QTest::newRow("anchor Poisson's ratio empty") << Anchor << "20=" << "anchor_force_analysis";
        // Box 5 is a result in this window, so the check on saving covers results that were typed
        // over and not only inputs.
        QTest::newRow("thermal stress typed over") << Thermal << "5=n/a" << "thermal_expansion";
    }
    void saveRefusesNonNumbers()
    {
        QFETCH(QString, formId);
        QFETCH(QString, bad);
        QFETCH(QString, table);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        w->calculateButton()->click();
        typePairs(w, {bad});
        // A changed property empties the anchor results: typed back, they are the engineer's.
        if (formId == Anchor)
            typePairs(w, {"5=1", "6=1", "7=1", "8=1", "9=1", "10=1", "11=1", "12=1", "13=1"});
        fillHeader(w, QStringLiteral("Line 3"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        // The two gas stress tables are kept in the reports store and the other two in the
        // projects store, so the end of the table name is enough to choose.
        const QString store = table.endsWith("vuzarizo") ? "Reports.mdb" : "Projects.mdb";
        // A message alone would not prove the refusal, so the table is checked to be empty as
        // well.
        QCOMPARE(program.scalar(store, "SELECT count(*) FROM " + table).toInt(), 0);
    }

    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("items"); // name=text
        // Report fields are numbered one above their boxes: box 0 prints in Field1, the grade from
        // box 3 in Field4 and box 17 in Field18. Inputs print as typed, so "1000" has no
        // separator, while results carry the mask of the window.
        QTest::newRow("restrained") << Restrained << "English" << QStringList{
            "LabelTitle=Restrained Gas Vuzarizo - Stress Analysis", "References=Reference: ASME B31.8",
            "Notes=Notes: MAOP review", "Label35=Pipe Internal Pressure [psig]", "Field1=1000", "Label38=Grade", "Field4=X52",
            "Label45=Stress due to Axial Loading [psi]", "Label46=k - Load Factor", "Field11=0.9",
            "Label53=Maximum Permitted Combined Biaxial Stress [psi]", "Field18=46,800.0", "Label44=Revision: 14.0.0"};
        QTest::newRow("unrestrained metric") << Unrestrained << "Metric" << QStringList{
            "LabelTitle=Unrestrained Gas Vuzarizo - Stress Analysis", "Label35=Pipe Internal Pressure [MPa]",
            "Label47=Maximum Permitted Longitudinal Stress [MPa]", "Label44=Revision: 14.0.0"};
        QTest::newRow("thermal") << Thermal << "English" << QStringList{
            "LabelTitle=Linear Thermal Vuzarizo Expansion", "References=Reference: DOT  Office of Vuzarizo Safety, Handbook",
            "Label39=Pipe Linear Elongation [in.]", "Field5=7.80", "Field6=18,850", "Label41=Revision: 10.0.0"};
        // Boxes 20 to 22 follow directly after the results here: box 13 prints in Field14 and the
        // three material properties in Field15 to Field17.
        QTest::newRow("anchor") << Anchor << "English" << QStringList{
            "LabelTitle=Pipe Anchor Force Analysis", "References=Reference: Pipe Line Industry, February 1963 ",
            "Label49=Poisson's Ratio", "Field15=0.30", "Label50=Young's Modulus of Elasticity [psi]", "Field16=29,000,000",
            "Field17=0.0000065", "Label35=Design Pressure [psig]", "Field1=1000", "Label48=Anchor Force [lbs.]",
            "Field14=159,141", "Label52=Revision: 10.0.0"};
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, items);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 7"));
        const report::Report r = FillCalculatorReport(*w);
        // mid(3) removes "frm", so the layout name follows from the form id and the two must stay
        // in step.
        QCOMPARE(r.layout().name, QStringLiteral("rpt") + formId.mid(3));
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + w->windowTitle());
        for (const QString &i : items)
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
        // The anchor report prints the pipe properties above the inputs.
        if (formId == Anchor) {
            // Both labels were found by the item checks above, so the starting zeros are replaced.
            // If neither were, 0 < 0 would fail.
            int poissonTop = 0, pressureTop = 0;
            for (const report::Item &i : r.layout().items) {
                if (i.name == "Label49")
                    poissonTop = i.box.top();
                if (i.name == "Label35")
                    pressureTop = i.box.top();
            }
            // Tops are measured downwards, so the smaller value is higher on the page.
            QVERIFY(poissonTop < pressureTop);
        }
        QVERIFY(CalculatorReport(*w));
    }

    // Without the reference database the windows open, with one message.
    void missingReferenceDatabase_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::newRow("restrained") << Restrained;
        QTest::newRow("anchor") << Anchor;
    }
    void missingReferenceDatabase()
    {
        QFETCH(QString, formId);
        TestProgram program;
        // The store has to be gone before the window opens, because opening is when the missing
        // database is noticed and reported.
        QVERIFY(program.damageStore("Plexor.mdb", "remove"));
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        // Still one message, although the selector fills several lists from reference data.
        QCOMPARE(program.messages.messages.size(), 1);
        typePairs(w, soundInputs(formId));
        w->calculateButton()->click();
        // Typed values are enough to calculate. Boxes 20 to 22 are not typed here, so their
        // opening values must be present without the database as well.
        QVERIFY(!w->box(resultsOf(formId).first())->text().isEmpty());
    }
};

// Q_OBJECT is used in a .cpp file, so the .moc include below is required and must come after the
// class. Without it the meta-object code would be missing when linking.
PLEXOR_TEST(TestPipeStressWindows)
#include "tst_pipe_stress_windows.moc"
