// The four steel pipe design windows: worked examples as the boxes show them,
// bad input, numeric faults, the wall thickness reference list, Save and
// reopen, and the reports.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

#include "calc/steel/steel_windows.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/calc/steel/steel_test_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"

namespace {

// Typed as the project location by each test that saves or reports. The report rows and
// saveAndReopen() repeat the text literally, so a change here has to be made there too.
const QString Station = QStringLiteral("Compressor Station 4");

// Box numbers are the window's own indexes, not positions. The hoop window writes two results,
// boxes 4 and 5. The others write box 8, including the percent window, whose typed boxes end at 5,
// so its numbering jumps from 5 to 8.
QList<int> resultBoxes(const QString &formId) { return formId == "frmHoopLongitudinal" ? QList<int>{4, 5} : QList<int>{8}; }

// A complete set of typed inputs per window (English), each giving a result.
QStringList goodInputs(const QString &formId)
{
    // The three factor boxes 5 to 7 are left as the window opens them, so the result rests on
    // those opening values: 2 × 35,000 × 0.25 × 0.72 × 1 × 1 / 20 = 630 psig. The strength comes
    // from box 4 alone, so the grade in box 3 is just text. The blank before the size belongs to
    // the way line pipe sizes are spelled in their list.
    if (formId == "frmDesignPressureSteel")
        return {"0= 20", "1=20", "2=0.25", "3=X52", "4=35,000"};
    // Box 2 is the design pressure here, not a wall as in the other windows. With the opening
    // factors this gives 1000 × 6.63 / (2 × 35,000 × 0.72) = 0.1315 in.
    if (formId == "frmWallThicknessSteel")
        return {"0= 6 5/8", "1=6.63", "2=1000", "3=B", "4=35,000"};
    // Boxes 4 and 5 are results in this window and must not be typed, while in the other windows
    // they are inputs.
    if (formId == "frmHoopLongitudinal")
        return {"0= 4 1/2", "1=4.5", "2=0.237", "3=1000"};
    // Any form id not matched above ends here, so a new window needs its own branch or it is
    // filled with the percent inputs.
    return {"0= 6 5/8", "1=6.63", "2=0.280", "3=X52", "4=52,000", "5=72"};
}

// A window showing the result of its good inputs.
CalculatorWindow *openCalculated(const QString &formId)
{
    // A TestProgram has to exist before this is called, as in each caller. Nothing here checks
    // that a result came out. Tests that depend on one, such as numericFaults(), assert it
    // themselves before they change an input.
    CalculatorWindow *w = openSteel(formId);
    typePairs(w, goodInputs(formId));
    w->calculateButton()->click();
    return w;
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. Each test body makes its own TestProgram first, so the messages and beeps it
// counts are those of one row, and the units are set before the window opens.
class TestSteelWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        // QFETCH looks a column up by this name and checks its type, so the names and types must
        // agree with the fetches in opening(). The same holds for each pair of slots below.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("captions");
        // Captions are listed in the order of the window's box specification and compared letter
        // for letter, units and punctuation included. A changed caption therefore has to be
        // changed in both places.
        QTest::newRow("design pressure") << "frmDesignPressureSteel" << "English" << "Design Pressure - Steel Pipe (Revision: 10.0.0)"
            << QStringList{"Nominal Pipe Size", "Nominal Outside Diameter [in.]", "Nominal Wall Thickness [in.]", "Grade",
                           "Specified Minimum Yield Strength [psi]", "Design Factor", "Longitudinal Joint Factor",
                           "Temperature Derating Factor", "Design Pressure [psig]"};
        // The units setting changes the units inside the captions but not the window title, the
        // number of boxes or their order.
        QTest::newRow("design pressure metric") << "frmDesignPressureSteel" << "Metric" << "Design Pressure - Steel Pipe (Revision: 10.0.0)"
            << QStringList{"Nominal Pipe Size", "Nominal Outside Diameter [mm]", "Nominal Wall Thickness [mm]", "Grade",
                           "Specified Minimum Yield Strength [MPa]", "Design Factor", "Longitudinal Joint Factor",
                           "Temperature Derating Factor", "Design Pressure [MPa]"};
        QTest::newRow("wall thickness") << "frmWallThicknessSteel" << "English"
            << "Minimum Pipe Wall Thickness - Steel Pipe (Revision: 10.0.0)"
            << QStringList{"Nominal Pipe Size", "Nominal Outside Diameter [in.]", "Design Pressure [psig]", "Grade",
                           "Specified Minimum Yield Strength [psi]", "Design Factor", "Longitudinal Joint Factor",
                           "Temperature Derating Factor", "Minimum Pipe Wall Thickness [in.]"};
        QTest::newRow("wall thickness metric") << "frmWallThicknessSteel" << "Metric"
            << "Minimum Pipe Wall Thickness - Steel Pipe (Revision: 10.0.0)"
            << QStringList{"Nominal Pipe Size", "Nominal Outside Diameter [mm]", "Design Pressure [MPa]", "Grade",
                           "Specified Minimum Yield Strength [MPa]", "Design Factor", "Longitudinal Joint Factor",
                           "Temperature Derating Factor", "Minimum Pipe Wall Thickness [mm]"};
        // Two results stand at the end of this list, and there are no grade, strength or factor
        // boxes.
        QTest::newRow("hoop") << "frmHoopLongitudinal" << "English" << "Hoop & Longitudinal Stress (Revision: 10.0.0)"
            << QStringList{"Nominal Pipe Size", "Nominal Outside Diameter [in.]", "Nominal Wall Thickness [in.]",
                           "Internal Pressure [psig]", "Hoop Stress [psi]", "Longitudinal Stress [psi]"};
        QTest::newRow("hoop metric") << "frmHoopLongitudinal" << "Metric" << "Hoop & Longitudinal Stress (Revision: 10.0.0)"
            << QStringList{"Nominal Pipe Size", "Nominal Outside Diameter [mm]", "Nominal Wall Thickness [mm]",
                           "Internal Pressure [MPa]", "Hoop Stress [MPa]", "Longitudinal Stress [Mpa]"};
        // The last caption belongs to box 8 though it is seventh in the list, because opening()
        // goes through the specification and not through consecutive numbers.
        QTest::newRow("percent") << "frmPercentSMYS" << "English" << "Internal Pressure - Percent of SMYS (Revision: 10.0.0)"
            << QStringList{"Nominal Pipe Size", "Nominal Outside Diameter [in.]", "Nominal Wall Thickness [in.]", "Grade",
                           "Specified Minimum Yield Strength [psi]", "Percent of SMYS [%]", "Internal Pressure [psi]"};
        QTest::newRow("percent metric") << "frmPercentSMYS" << "Metric" << "Internal Pressure - Percent of SMYS (Revision: 10.0.0)"
            << QStringList{"Nominal Pipe Size", "Nominal Outside Diameter [mm]", "Nominal Wall Thickness [mm.]", "Grade",
                           "Specified Minimum Yield Strength [MPa]", "Percent of SMYS [%]", "Internal Pressure [MPa]"};
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, caption);
        QFETCH(QStringList, captions);
        TestProgram program(units);
        CalculatorWindow *w = openSteel(formId);
        QCOMPARE(w->windowTitle(), caption);
        // The whole list is compared at once, so a missing, extra or reordered box fails as surely
        // as a wrong caption.
        QStringList shown;
        for (const BoxSpec &b : w->spec().boxes)
            shown << w->caption(b.index)->text();
        QCOMPARE(shown, captions);
        // The percent window is the one that keeps no project: its header frame and its Save and
        // report buttons must be hidden and its date box empty. The frame and buttons are still
        // dereferenced below, so they have to exist in that window as well.
        const bool saving = formId != "frmPercentSMYS";
        // isVisibleTo() asks whether the part would show if the window did, so the answer does not
        // depend on the window being on screen during the test.
        QCOMPARE(w->findChild<QGroupBox *>("Frame8")->isVisibleTo(w), saving);
        QCOMPARE(w->saveButton()->isVisibleTo(w), saving);
        QCOMPARE(w->reportButton()->isVisibleTo(w), saving);
        QCOMPARE(w->calculateButton()->objectName(), QStringLiteral("cmdCalculate"));
        QCOMPARE(w->headerBox(2)->text(), saving ? QStringLiteral("12/5/2026") : QString());
        // Windows without a wall reference give null here and skip the block. Where there is one,
        // both the frame and the label of the picked wall must start hidden, since no calculation
        // has been made.
        if (StandardWallReference *reference = referenceOf(w)) {
            QVERIFY(!reference->isVisibleTo(w));
            QVERIFY(!reference->pick()->isVisibleTo(w));
        }
    }

    // The published examples, typed as the engineer types them.
    void workedExamples_data()
    {
        // Both lists hold "box=text". The results are the exact texts in the boxes, so these rows
        // check rounding, digit grouping and the treatment of zeros as well as the formulas.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        // 2 × 35,000 × 0.25 × 0.72 / 20 is exactly 630, and the mask leaves the decimal point
        // standing with nothing behind it.
        QTest::newRow("design pressure 630 keeps its point") << "frmDesignPressureSteel" << "English"
            << QStringList{"1=20", "2=0.25", "4=35,000"} << QStringList{"8=630."};
        // 2 × 40 × 0.25 × 0.72 / 20 = 0.72, which this mask shows without the leading zero.
        QTest::newRow("design pressure below 1") << "frmDesignPressureSteel" << "English"
            << QStringList{"1=20", "2=0.25", "4=40"} << QStringList{"8=.72"};
        // Typing box 7 replaces the opening temperature factor: 2 × 52,000 × 0.375 × 0.72 × 0.967
        // / 12.75 = 2,129.675, rounded to two decimals. The strength is typed without a comma here
        // and with one in other rows, and both must be read as the same kind of number.
        QTest::newRow("design pressure grouped") << "frmDesignPressureSteel" << "English"
            << QStringList{"1=12.75", "2=0.375", "4=52000", "7=0.967"} << QStringList{"8=2,129.68"};
        // With mm for both lengths and MPa for the strength the same formula needs no conversion
        // factor: 2 × 358.5 × 7.1 × 0.72 / 168.3 = 21.78 MPa.
        QTest::newRow("design pressure metric") << "frmDesignPressureSteel" << "Metric"
            << QStringList{"1=168.3", "2=7.1", "4=358.5"} << QStringList{"8=21.78"};
        // 1000 × 6.63 / (2 × 35,000 × 0.72) = 0.13155, shown to four decimals and with its leading
        // zero, unlike the pressure and stress masks.
        QTest::newRow("wall thickness") << "frmWallThicknessSteel" << "English"
            << QStringList{"1=6.63", "2=1000", "4=35,000"} << QStringList{"8=0.1315"};
        // 6.895 × 168.3 / (2 × 241.3 × 0.72) = 3.34 mm. Metric walls show one decimal, so 3.3 is
        // the expected text.
        QTest::newRow("wall thickness metric") << "frmWallThicknessSteel" << "Metric"
            << QStringList{"1=168.3", "2=6.895", "4=241.3"} << QStringList{"8=3.3"};
        // Sh = 1000 × 4.5 / (2 × 0.237) = 9,493.67 and Sl is half of that, 4,746.84. Each is
        // rounded to one decimal.
        QTest::newRow("hoop") << "frmHoopLongitudinal" << "English"
            << QStringList{"1=4.5", "2=0.237", "3=1000"} << QStringList{"4=9,493.7", "5=4,746.8"};
        // 6.9 × 114.3 / (2 × 6.0) = 65.72 MPa, and the longitudinal stress is 32.86, shown as
        // 32.9.
        QTest::newRow("hoop metric") << "frmHoopLongitudinal" << "Metric"
            << QStringList{"1=114.3", "2=6.0", "3=6.9"} << QStringList{"4=65.7", "5=32.9"};
        // Sh = 0.3 x 1 / (2 x 0.25) = 0.6, Sl = 0.3 x 1 / (4 x 0.25) = 0.3.
        QTest::newRow("hoop below 1") << "frmHoopLongitudinal" << "English"
            << QStringList{"1=1", "2=0.25", "3=0.3"} << QStringList{"4=.6", "5=.3"};
        // A vacuum: Sh = -10 × 4.5 / (2 × 0.237) = -94.94, Sl = -10 × 4.5 / (4 × 0.237) = -47.47.
        QTest::newRow("hoop negative pressure") << "frmHoopLongitudinal" << "English"
            << QStringList{"1=4.5", "2=0.237", "3=-10"} << QStringList{"4=-94.9", "5=-47.5"};
        // 100,000 × 48 / (2 × 0.25) = 9,600,000: the grouping has to work for more than one comma.
        QTest::newRow("hoop large") << "frmHoopLongitudinal" << "English"
            << QStringList{"1=48", "2=0.25", "3=100000"} << QStringList{"4=9,600,000.0", "5=4,800,000.0"};
        // Zero pressure is a valid input with a zero stress. The boxes must show ".0" and not stay
        // empty, because an empty result box stands for a failed or missing calculation.
        QTest::newRow("hoop zero pressure") << "frmHoopLongitudinal" << "English"
            << QStringList{"1=4.5", "2=0.237", "3=0"} << QStringList{"4=.0", "5=.0"};
        QTest::newRow("percent") << "frmPercentSMYS" << "English"
            << QStringList{"1=6.63", "2=0.280", "4=52,000", "5=72"} << QStringList{"8=3,162.35"};
        // The same number as the Metric design pressure row above: 72 % of SMYS plays the part of
        // the design factor 0.72, and the other two factors are 1 there.
        QTest::newRow("percent metric") << "frmPercentSMYS" << "Metric"
            << QStringList{"1=168.3", "2=7.1", "4=358.5", "5=72"} << QStringList{"8=21.78"};
    }
    void workedExamples()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = openSteel(formId);
        typePairs(w, inputs);
        w->calculateButton()->click();
        compareBoxes(w, results);
        // Messages and beeps are separate signals. A failed number check only beeps, a numeric
        // fault shows a message, and a good calculation must do neither.
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.messages.beeps, 0);
    }

    // Physical domains: a value just inside computes; one just outside is a fault of the
    // inputs (the out-of-range message, the result empty), never a result such as the
    // negative design pressure a negative diameter would give.
    void physicalDomains_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<bool>("inside");
        // The base inputs shared by the design pressure rows. They leave the factors at their
        // opening values, so a row that changes box 5, 6 or 7 replaces an opening value and not a
        // typed one.
        const QStringList pressure{"1=20", "2=0.25", "4=35000"};
        // Just above twice the 0.25 in. wall, a pipe still has a bore; a diameter of 0.001 in.
        // under that wall has none.
        QTest::newRow("diameter just above twice the wall") << "frmDesignPressureSteel" << "English" << pressure << "1=0.5001" << true;
        QTest::newRow("diameter just above zero") << "frmDesignPressureSteel" << "English" << pressure << "1=0.001" << false;
        // No pressure asks for no wall: the minimum wall of 0 says nothing more is required.
        QTest::newRow("wall thickness zero pressure") << "frmWallThicknessSteel" << "English"
            << QStringList{"1=6.63", "4=35000"} << "2=0" << true;
        QTest::newRow("diameter zero") << "frmDesignPressureSteel" << "English" << pressure << "1=0" << false;
        QTest::newRow("diameter negative") << "frmDesignPressureSteel" << "English" << pressure << "1=-20" << false;
        QTest::newRow("SMYS negative") << "frmDesignPressureSteel" << "English" << pressure << "4=-35000" << false;
        QTest::newRow("design factor zero") << "frmDesignPressureSteel" << "English" << pressure << "5=0" << false;
        QTest::newRow("joint factor negative") << "frmDesignPressureSteel" << "English" << pressure << "6=-1" << false;
        // There is no lower limit on a factor other than being above zero: the pressure is 630 ×
        // 0.001 = 0.63 psig, small but still a result.
        QTest::newRow("temperature factor just above zero") << "frmDesignPressureSteel" << "English" << pressure << "7=0.001" << true;
        const QStringList wall{"1=20", "2=1000", "4=35000"};
        QTest::newRow("wall: SMYS zero") << "frmWallThicknessSteel" << "English" << wall << "4=0" << false;
        // t = P D / (2 S F E T) is negative under a vacuum: no wall can be that.
        QTest::newRow("wall: negative design pressure gives no wall") << "frmWallThicknessSteel" << "English" << wall << "2=-10" << false;
        // The pressure is 100 psig here, so the rows below differ from a normal case only in the
        // one box they change.
        const QStringList hoop{"1=4.5", "2=0.237", "3=100"};
        QTest::newRow("hoop: wall zero") << "frmHoopLongitudinal" << "English" << hoop << "2=0" << false;
        // 100 × 4.5 / (2 × 0.001) = 225,000 psi. The stress is far past any real strength but is
        // still reported, since this window has no strength to compare it with.
        QTest::newRow("hoop: wall just above zero") << "frmHoopLongitudinal" << "English" << hoop << "2=0.001" << true;
        const QStringList percent{"1=6.63", "2=0.280", "4=52,000", "5=72"};
        QTest::newRow("percent: diameter negative") << "frmPercentSMYS" << "English" << percent << "1=-6.63" << false;
        QTest::newRow("design factor negative") << "frmDesignPressureSteel" << "English" << pressure << "5=-0.72" << false;
        QTest::newRow("wall zero") << "frmDesignPressureSteel" << "English" << pressure << "2=0" << false;
        QTest::newRow("wall: design factor negative") << "frmWallThicknessSteel" << "English" << wall << "5=-0.72" << false;
        QTest::newRow("wall: diameter zero") << "frmWallThicknessSteel" << "English" << wall << "1=0" << false;
        // This pressure is below the floor of -14.73 psig, while the -10 of the earlier row is
        // above it. Neither may give a wall.
        QTest::newRow("wall: design pressure below minus the atmosphere")
            << "frmWallThicknessSteel" << "English" << wall << "2=-15" << false;
        // The same floor in MPa: -14.73 psi × 0.006894757 = -0.10156 MPa.
        const QStringList wallMetric{"1=168.3", "2=6.895", "4=241.3"};
        // -0.1 lies just above the floor, so the pressure alone is possible, but the wall would be
        // -0.1 × 168.3 / (2 × 241.3 × 0.72) = -0.048 mm. The row after it goes below the floor
        // itself.
        QTest::newRow("wall Metric: a vacuum of 0.1 MPa gives no wall")
            << "frmWallThicknessSteel" << "Metric" << wallMetric << "2=-0.1" << false;
        QTest::newRow("wall Metric: design pressure below minus the atmosphere")
            << "frmWallThicknessSteel" << "Metric" << wallMetric << "2=-0.11" << false;
        QTest::newRow("hoop: diameter zero") << "frmHoopLongitudinal" << "English" << hoop << "1=0" << false;
        // A vacuum is allowed in this window, where a negative stress has a meaning: -14.7 × 4.5 /
        // (2 × 0.237) = -139.6 psi. The value sits just above the floor of -14.73, and -100 in the
        // next row is well below it.
        QTest::newRow("hoop: pressure just above minus the atmosphere")
            << "frmHoopLongitudinal" << "English" << hoop << "3=-14.7" << true;
        QTest::newRow("hoop: pressure below minus the atmosphere")
            << "frmHoopLongitudinal" << "English" << hoop << "3=-100" << false;
        QTest::newRow("percent: percent of SMYS negative") << "frmPercentSMYS" << "English" << percent << "5=-72" << false;
        // Reduction factors are at most 1 and a typed percent of SMYS at most 100: a design
        // factor of 5 would thin the wall fivefold, 110 % of SMYS is past yield.
        QTest::newRow("design factor 1") << "frmDesignPressureSteel" << "English" << pressure << "5=1" << true;
        QTest::newRow("design factor above 1") << "frmDesignPressureSteel" << "English" << pressure << "5=1.01" << false;
        QTest::newRow("wall: design factor 5") << "frmWallThicknessSteel" << "English" << wall << "5=5" << false;
        QTest::newRow("joint factor above 1") << "frmDesignPressureSteel" << "English" << pressure << "6=1.5" << false;
        QTest::newRow("temperature factor above 1") << "frmDesignPressureSteel" << "English" << pressure << "7=2" << false;
        // The upper limit is inclusive: at 100 % the pressure is 2 × 52,000 × 0.280 / 6.63 =
        // 4,392.2 psi and must be shown.
        QTest::newRow("percent: 100 % of SMYS") << "frmPercentSMYS" << "English" << percent << "5=100" << true;
        QTest::newRow("percent: 110 % of SMYS") << "frmPercentSMYS" << "English" << percent << "5=110" << false;
    }
    void physicalDomains()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, changed);
        QFETCH(bool, inside);
        TestProgram program(units);
        CalculatorWindow *w = openSteel(formId);
        // The changed pair is appended, so it is typed last and replaces the base text of its box.
        // The other boxes keep the base inputs, which makes the changed value the only possible
        // cause of a fault.
        typePairs(w, inputs + QStringList{changed});
        w->calculateButton()->click();
        // The first result box stands for both in the hoop window. numericFaults() checks that box
        // 5 is emptied too.
        const int result = formId == QLatin1String("frmHoopLongitudinal") ? 4 : 8;
        QCOMPARE(w->box(result)->text().isEmpty(), !inside);
        // Checked for the rows inside the domain as well: a result with a message beside it would
        // be as wrong as a missing result.
        QCOMPARE(program.messages.lastText(), inside ? QString() : QStringLiteral("Input value(s) out of range !"));
    }

    // The same examples with the pipe picked: "Calculate" uses the values as
    // the picks rounded them (6.625 in as 6.63, 0.237 in as 6.0 mm).
    void examplesThroughPicks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("picks");   // list=entry
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");   // boxes after the picks and "Calculate"
        // The 6 5/8 pipe is 6.625 in. across, and the pick writes 6.63 into box 1. The calculation
        // reads the box, so 2 × 52,000 × 0.280 × 0.72 / 6.63 = 3,162.35, whereas 6.625 would give
        // 3,164.74.
        QTest::newRow("design pressure") << "frmDesignPressureSteel" << "English"
            << QStringList{"APICombo1= 6 5/8", "APICombo2=0.280", "APICombo4=X52"} << QStringList{}
            << QStringList{"0= 6 5/8", "1=6.63", "2=0.280", "3=X52", "4=52,000", "8=3,162.35"};
        // The X52 pick writes its 52,000 psi as 358.5 MPa (52,000 × 0.006894757 = 358.53), and the
        // formula then uses the rounded figure in the box.
        QTest::newRow("design pressure metric") << "frmDesignPressureSteel" << "Metric"
            << QStringList{"APICombo1= 6 5/8", "APICombo2=7.1", "APICombo4=X52"} << QStringList{}
            << QStringList{"1=168.3", "2=7.1", "4=358.5", "8=21.78"};
        // The pipe kind is switched first, so that the standard pipe lists are the ones in use
        // when they are picked from. Here the diameter keeps its third decimal, unlike the line
        // pipe pick. The factor lists fill boxes 5 and 7: 2 × 35,000 × 0.280 × 0.50 × 1.0 × 0.933
        // / 6.625 = 1,380.14.
        QTest::newRow("design pressure standard pipe, class 3, 350 F") << "frmDesignPressureSteel" << "English"
            << QStringList{"OptionASTM=", "Combo1ASTM=6", "Combo2ASTM=0.28", "Combo3ASTM=ASTM A106 Grade B",
                           "cboFFactor=Location Class 3", "cboTFactor=350"}
            << QStringList{} << QStringList{"1=6.625", "2=0.280", "4=35,000", "5=0.50", "6=1.0", "7=0.933", "8=1,380.14"};
        QTest::newRow("wall thickness") << "frmWallThicknessSteel" << "English"
            << QStringList{"APICombo1= 6 5/8", "APICombo4=B"} << QStringList{"2=1000"}
            << QStringList{"1=6.63", "4=35,000", "8=0.1315"};
        QTest::newRow("wall thickness metric") << "frmWallThicknessSteel" << "Metric"
            << QStringList{"APICombo1= 6 5/8", "APICombo4=B"} << QStringList{"2=6.895"}
            << QStringList{"1=168.3", "4=241.3", "8=3.3"};
        // The pick writes the diameter as "4.50" where the worked example typed "4.5". The text
        // differs, the stresses do not.
        QTest::newRow("hoop") << "frmHoopLongitudinal" << "English"
            << QStringList{"APICombo1= 4 1/2", "APICombo2=0.237"} << QStringList{"3=1000"}
            << QStringList{"0= 4 1/2", "1=4.50", "2=0.237", "4=9,493.7", "5=4,746.8"};
        QTest::newRow("hoop metric") << "frmHoopLongitudinal" << "Metric"
            << QStringList{"APICombo1= 4 1/2", "APICombo2=6.0"} << QStringList{"3=6.9"}
            << QStringList{"1=114.3", "2=6.0", "4=65.7", "5=32.9"};
        // 18 × 25.4 is 457.2 mm, but the box must show 457.0. Both diameters give 168.4 and 84.2
        // after rounding (7 × 457 / 19 = 168.37, 7 × 457.2 / 19 = 168.44), so the diameter text is
        // the entry that tells them apart.
        QTest::newRow("hoop metric 18 in as whole millimetres") << "frmHoopLongitudinal" << "Metric"
            << QStringList{"APICombo1= 18", "APICombo2=9.5"} << QStringList{"3=7"}
            << QStringList{"1=457.0", "2=9.5", "4=168.4", "5=84.2"};
        QTest::newRow("percent") << "frmPercentSMYS" << "English"
            << QStringList{"APICombo1= 6 5/8", "APICombo2=0.280", "APICombo4=X52"} << QStringList{"5=72"}
            << QStringList{"1=6.63", "2=0.280", "4=52,000", "8=3,162.35"};
        QTest::newRow("percent metric") << "frmPercentSMYS" << "Metric"
            << QStringList{"APICombo1= 6 5/8", "APICombo2=7.1", "APICombo4=X52"} << QStringList{"5=72"}
            << QStringList{"1=168.3", "2=7.1", "4=358.5", "8=21.78"};
    }
    void examplesThroughPicks()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        TestProgram program(units);
        CalculatorWindow *w = openSteel(formId);
        // Picks are made in the order listed, each through the list as a user would do it, so
        // whatever a pick writes into the boxes is part of the test.
        for (const QString &p : picks) {
            // The text is split at the first "=". The rest is passed on untouched, because the
            // leading blank of an entry such as " 6 5/8" is needed to find it in the list.
            const QString name = p.section('=', 0, 0);
            // This name stands for a radio button and not for a list, so it is clicked and the
            // empty text after its "=" is not used.
            if (name == "OptionASTM")
                QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
            else
                QVERIFY2(userPick(list(w, name), p.section('=', 1)), qPrintable(p));
        }
        // What is typed here is what the picks do not supply: the design pressure, the internal
        // pressure or the percent of SMYS.
        typePairs(w, typed);
        w->calculateButton()->click();
        compareBoxes(w, shown);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Junk, blanks and an empty box: the first in the window's order is emptied
    // and focused, with a beep and nothing else.
    void numericInputCheck_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (const QString &formId : steelWindows)
            for (int box : openSteelInputOrder(formId))
                for (const QString text : {"abc", "", " ", "1.2.3", "12 psi", "inf", "nan"})
                    QTest::addRow("%s Text1(%d) '%s'", qPrintable(formId), box, qPrintable(text)) << formId << box << text;
    }
    void numericInputCheck()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        // Starting from a finished calculation makes the later check on the results meaningful:
        // without an old result there would be nothing to clear.
        CalculatorWindow *w = openCalculated(formId);
        const QStringList before = boxTexts(w, resultBoxes(formId));
        QVERIFY(!before.first().isEmpty());
        w->box(box)->setText(text);
        // A later box in the order is not looked at.
        const QList<int> order = w->spec().inputOrder;
        // If the check ran on past the first bad box, this second bad text would cause another
        // beep or draw the focus to the last box. When the last box is itself under test it is
        // left alone, or its text would be replaced.
        if (order.last() != box)
            w->box(order.last())->setText(QStringLiteral("later"));
        w->calculateButton()->click();
        // Exactly one beep and no message. The emptied box with the focus in it is what shows the
        // user where the fault is.
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(box)->text(), QString());
        // The text written was an edit: no earlier result stands beside it.
        QCOMPARE(boxTexts(w, resultBoxes(formId)), QStringList(before.size(), QString()));
        // The focus can arrive only after events have been handled, so the comparison is retried
        // for a while and not made once.
        QTRY_COMPARE(QApplication::focusWidget(), w->box(box));
    }

    // Zero denominators and overflow write no result and say so.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        // The rows give just the boxes that differ from goodInputs(). The remaining boxes keep
        // values that would calculate.
        QTest::newRow("design pressure zero diameter") << "frmDesignPressureSteel" << QStringList{"1=0"};
        // 2 × 1e308 is already past the largest double, about 1.8e308, so the product becomes
        // infinite before the division by the diameter.
        QTest::newRow("design pressure huge strength") << "frmDesignPressureSteel" << QStringList{"4=1e308"};
        // A result no mask can show: P = 2 × 1e18 × 0.25 × 0.72 / 20 = 1.8e16 psig.
        QTest::newRow("design pressure of 1.8e16 psig") << "frmDesignPressureSteel" << QStringList{"4=1e18"};
        // The quotient would be about 5e404, far beyond a double, although each input can be held
        // in one. Such a wall also leaves a pipe of this diameter no bore.
        QTest::newRow("design pressure huge wall, tiny diameter") << "frmDesignPressureSteel" << QStringList{"2=1e200", "1=1e-200"};
        // This row and the next three each put a zero into one factor of the denominator 2 S F E
        // T.
        QTest::newRow("wall thickness zero SMYS") << "frmWallThicknessSteel" << QStringList{"4=0"};
        QTest::newRow("wall thickness zero design factor") << "frmWallThicknessSteel" << QStringList{"5=0"};
        QTest::newRow("wall thickness zero joint factor") << "frmWallThicknessSteel" << QStringList{"6=0"};
        QTest::newRow("wall thickness zero derating") << "frmWallThicknessSteel" << QStringList{"7=0"};
        // Pressure times diameter overflows although each is a finite number on its own.
        QTest::newRow("wall thickness huge") << "frmWallThicknessSteel" << QStringList{"1=1e308", "2=1e308"};
        QTest::newRow("hoop zero wall") << "frmHoopLongitudinal" << QStringList{"2=0"};
        QTest::newRow("hoop huge") << "frmHoopLongitudinal" << QStringList{"1=1e308", "3=1e308"};
        // The same overflow towards minus infinity, so that a test against the positive limit
        // alone would not be enough.
        QTest::newRow("hoop huge negative") << "frmHoopLongitudinal" << QStringList{"1=1e308", "3=-1e308"};
        QTest::newRow("percent zero diameter") << "frmPercentSMYS" << QStringList{"1=0"};
        // Both boxes are huge, so strength times percent overflows, and the percent is also far
        // above its limit of 100.
        QTest::newRow("percent huge") << "frmPercentSMYS" << QStringList{"4=1e308", "5=1e308"};
    }
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = openCalculated(formId);
        // Makes sure a result was showing, so the empty boxes further down prove that the fault
        // removed it.
        QVERIFY(!w->box(resultBoxes(formId).first())->text().isEmpty());
        typePairs(w, inputs);
        w->calculateButton()->click();
        for (int i : resultBoxes(formId))
            QCOMPARE(w->box(i)->text(), QString());
        // One fault gives one message, also in the hoop window, where two results fail together.
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.text, QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(m.title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        QCOMPARE(m.icon, platform::Icon::Critical);
    }

    // Zero, negative and huge values in every box: a result that is a number,
    // or no result and the out-of-range message; never "inf" or "nan".
    void extremeValuesInEveryBox_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        // Input boxes only, but the size and grade boxes are among them although no formula reads
        // them. "1e-308" is tiny enough to overflow a quotient when it is a divisor, and the
        // twenty nines exceed a 64-bit integer while still fitting a double.
        for (const QString &formId : steelWindows)
            for (const BoxSpec &b : steelWindowSpec(qPrintable(formId))->boxes)
                if (!b.result)
                    for (const QString text : {"0", "-1", "-0.5", "1e308", "-1e308", "1e-308", "99999999999999999999"})
                        QTest::addRow("%s Text1(%d) %s", qPrintable(formId), b.index, qPrintable(text)) << formId << b.index << text;
    }
    void extremeValuesInEveryBox()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = openSteel(formId);
        typePairs(w, goodInputs(formId));
        w->box(box)->setText(text);
        w->calculateButton()->click();
        const QStringList results = boxTexts(w, resultBoxes(formId));
        // A row does not say which outcome it expects, only that it is one of the two: no message
        // and numeric texts, or the message and empty results.
        if (program.messages.messages.isEmpty()) {
            // A mask without a "0" prints nothing for a zero result.
            for (const QString &r : results)
                QVERIFY2(r.contains(QRegularExpression("^-?[0-9,]*\\.?[0-9]*$")), qPrintable(r));
        } else {
            // With the fault reported, all results must be empty. A hoop window showing one stress
            // and not the other would fail here.
            QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
            QCOMPARE(results, emptyTexts(results.size()));
        }
        // The size and grade boxes are text the formulas never read.
        if (!w->spec().inputOrder.contains(box))
            QVERIFY(program.messages.messages.isEmpty());
    }

    // After each calculation the wall thickness window lists the table walls of
    // the size in the size list, under a caption quoting the size box.
    void standardWallReference_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("standardPipe");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("walls");
        // Line pipe sizes start with a blank and standard pipe sizes do not, so " 1/8" and "1/8"
        // are entries of different lists.
        QTest::newRow("line pipe 1/8") << "English" << false << " 1/8" << QStringList{"0.068", "0.095"};
        // The walls of the row above in millimetres with one decimal: 0.068 × 25.4 = 1.73 and
        // 0.095 × 25.4 = 2.41.
        QTest::newRow("line pipe 1/8 metric") << "Metric" << false << " 1/8" << QStringList{"1.7", "2.4"};
        QTest::newRow("standard pipe 16") << "English" << true << "16"
            << QStringList{"0.250", "0.312", "0.375", "0.500", "0.656", "0.844", "1.031", "1.219", "1.438", "1.594"};
        QTest::newRow("standard pipe 1/8 metric") << "Metric" << true << "1/8" << QStringList{"1.7", "2.4"};
    }
    void standardWallReference()
    {
        QFETCH(QString, units);
        QFETCH(bool, standardPipe);
        QFETCH(QString, size);
        QFETCH(QStringList, walls);
        TestProgram program(units);
        CalculatorWindow *w = openSteel("frmWallThicknessSteel");
        QVERIFY(w);
        // The pipe kind has to be chosen before the size, since each kind has its own size list.
        if (standardPipe)
            QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
        QVERIFY(userPick(list(w, standardPipe ? "Combo1ASTM" : "APICombo1"), size));
        // 1,000 psig and 35,000 psi, or about 6.9 and 241 MPa (x 0.006894757).
        typePairs(w, units == QLatin1String("Metric") ? QStringList{"2=6.9", "4=241"} : QStringList{"2=1000", "4=35000"});
        w->calculateButton()->click();
        QVERIFY(referenceOf(w)->isVisibleTo(w));
        QCOMPARE(entries(referenceOf(w)->list()), walls);
        // The first wall is current after a calculation although the user has picked none, which
        // is why the label of the picked wall must still be hidden.
        QCOMPARE(referenceOf(w)->list()->currentText(), walls.first());
        // A line pipe size brings its own leading blank, so the caption then has two blanks before
        // the size.
        QCOMPARE(referenceOf(w)->caption()->text(), QStringLiteral("For Pipe Nominal Size ") + size);
        QVERIFY(!referenceOf(w)->pick()->isVisibleTo(w));
        // A pick shows the picked wall; the next calculation hides it again.
        QVERIFY(userPick(referenceOf(w)->list(), walls.last()));
        QVERIFY(referenceOf(w)->pick()->isVisibleTo(w));
        QCOMPARE(referenceOf(w)->pick()->text(), walls.last());
        // The caption quotes the size box, the list follows the size list.
        w->box(0)->setText(QStringLiteral("typed"));
        // Only the text of the size box was changed, not the choice in the size list. The caption
        // must follow the one and the walls the other, and the calculation must hide the label of
        // the earlier pick.
        w->calculateButton()->click();
        QVERIFY(!referenceOf(w)->pick()->isVisibleTo(w));
        QCOMPARE(referenceOf(w)->caption()->text(), QStringLiteral("For Pipe Nominal Size typed"));
        QCOMPARE(entries(referenceOf(w)->list()), walls);
        // A failed input check and a size pick leave it; a switch hides it.
        w->box(1)->setText(QStringLiteral("abc"));
        // The bad diameter stops the calculation at the input check, before the reference is
        // touched, so the frame stays as the last good calculation left it.
        w->calculateButton()->click();
        QVERIFY(referenceOf(w)->isVisibleTo(w));
        // Another size is now chosen, yet the walls of the earlier one must remain. The list is
        // refilled by the next calculation and not by the pick.
        QVERIFY(userPick(list(w, standardPipe ? "Combo1ASTM" : "APICombo1"), standardPipe ? "2" : " 2 3/8"));
        QVERIFY(referenceOf(w)->isVisibleTo(w));
        QCOMPARE(entries(referenceOf(w)->list()), walls);
        // Clicks the option that is not selected, whichever kind the row started with. Clicking
        // the selected one would be no switch.
        QTest::mouseClick(standardPipe ? selectorOf(w)->lineOption() : selectorOf(w)->standardOption(), Qt::LeftButton);
        QVERIFY(!referenceOf(w)->isVisibleTo(w));
    }

    // The window keeps room for the reference frame from its opening: the frame appears
    // inside it, the buttons and the result where they were, and the window keeps its size
    // when the frame comes and when it goes.
    void referenceFrameInsideTheWindow()
    {
        TestProgram program;
        CalculatorWindow *w = openSteel("frmWallThicknessSteel");
        // The calculator sits inside an MDI sub-window, and it is this outer frame whose size the
        // user sees. A null here means the window was not placed in one.
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(sub);
        // Lets pending layout and resize events finish, so that the size taken next is the settled
        // one.
        QCoreApplication::processEvents();
        const QSize opened = sub->size();
        // Maps the part's corner into the sub-window's coordinates and tests its whole rectangle,
        // so a part cut off at an edge fails as well as one lying outside.
        const auto inside = [sub](QWidget *part) {
            return sub->rect().contains(QRect(part->mapTo(sub, QPoint(0, 0)), part->size()));
        };
        typePairs(w, goodInputs("frmWallThicknessSteel"));
        // Taken before the first calculation, while the frame is still hidden, to show afterwards
        // that the button did not move.
        const QPoint calculateAt = w->calculateButton()->mapTo(sub, QPoint(0, 0));
        w->calculateButton()->click();
        QVERIFY(referenceOf(w)->isVisibleTo(w));
        QCoreApplication::processEvents();
        QCOMPARE(sub->size(), opened);
        QCOMPARE(w->calculateButton()->mapTo(sub, QPoint(0, 0)), calculateAt);
        // The element type is spelled out because the pointers are of different classes and the
        // compiler could not deduce a common one.
        for (QWidget *part : std::initializer_list<QWidget *>{w->saveButton(), w->reportButton(), w->calculateButton(),
                                                               w->box(8), referenceOf(w), w})
            QVERIFY2(inside(part), qPrintable(part->objectName()));
        QCOMPARE(w->box(8)->text(), QStringLiteral("0.1315"));
        QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
        QVERIFY(!referenceOf(w)->isVisibleTo(w));
        // Waits for a late resize to settle. The window must be back at its opening size, neither
        // shrunk nor grown by the frame's going.
        QTRY_COMPARE(sub->size(), opened);
        QVERIFY(inside(w));
    }

    void standardWallReferenceWithoutRows()
    {
        TestProgram program;
        // Done before the window opens. The stored size has the leading blank too, and without it
        // in the condition no row would be deleted.
        program.execute("Plexor.mdb", "DELETE FROM API WHERE Nominal_Size = ' 80'");
        CalculatorWindow *w = openSteel("frmWallThicknessSteel");
        // The size must still be offered after its rows are gone. The diameter is then typed, so
        // the calculation does not depend on the deleted rows.
        QVERIFY(userPick(list(w, "APICombo1"), " 80"));
        typePairs(w, {"1=80", "2=1000", "4=35000"});
        w->calculateButton()->click();
        // No walls is not a fault: the frame appears with an empty list and its caption, and the
        // result is written as usual, 1000 × 80 / (2 × 35,000 × 0.72) = 1.5873 in.
        QVERIFY(referenceOf(w)->isVisibleTo(w));
        QCOMPARE(referenceOf(w)->list()->count(), 0);
        QCOMPARE(referenceOf(w)->caption()->text(), QStringLiteral("For Pipe Nominal Size  80"));
        QCOMPARE(w->box(8)->text(), QStringLiteral("1.5873"));
    }

    // The tables as the stores hold them, in both stores, names spelled as stored.
    void tableColumns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        // The columns shared by the tables. They hold the header of a project and come before the
        // columns of the boxes.
        const QString head = "id,project_name_form,project_location,project_date,project_notes,";
        QTest::newRow("design pressure") << "design_pressure_steel"
            << head + "nominal_pipe_size,nominal_outside_diameter,nominal_wall_thickness,Grade,SMYS,design_factor,"
                      "longitudinal_joint_factor,temperture_derating_factor,design_pressure";
        // The result column has the same name as the table, so a query naming it must make clear
        // which of the two is meant.
        QTest::newRow("wall thickness") << "wall_thickness_steel"
            << head + "nominal_pipe_size,nominal_outside_diameter,design_pressure,Grade,SMYS,design_factor,"
                      "longitudinal_joint_factor,temperture_derating_factor,wall_thickness_steel";
        QTest::newRow("hoop") << "hoop_and_longitudinal_stress"
            << head + "nominal_pipe_size,nominal_outside_diameter,nominal_wall_thickness,internal_pressure,hoop_stress,"
                      "longitudinal_stress";
    }
    void tableColumns()
    {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        TestProgram program;
        // Each store has to hold the same columns in the same order. The names are joined as
        // SQLite lists them, so a moved or added column fails as well as a renamed one.
        for (const QString store : {"Projects.mdb", "MProjects.mdb"})
            QCOMPARE(program.scalar(store, QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('%1')").arg(table)).toString(),
                     columns);
        // The window without Save keeps no table.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM sqlite_master WHERE name = ''").toInt(), 0);
    }

    // Save writes the table's columns as named; the loader writes them back
    // through its masks, widened where a mask would drop a stored digit.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("stored"); // column=value as SQLite gives it back
        QTest::addColumn<QStringList>("restored");
        // Numbers are stored without grouping or padding: "52,000" becomes 52000 and the joint
        // factor 1. The loader adds the format again, giving "52,000" and "1.000". The result is
        // stored as shown, 2129.68, and not with its further digits.
        QTest::newRow("design pressure") << "frmDesignPressureSteel" << "English"
            << QStringList{"0= 12 3/4", "1=12.75", "2=0.375", "3=X52", "4=52,000", "7=0.967"} << "design_pressure_steel"
            << QStringList{"nominal_pipe_size= 12 3/4", "nominal_outside_diameter=12.75", "nominal_wall_thickness=0.375",
                           "Grade=X52", "SMYS=52000", "design_factor=0.72", "longitudinal_joint_factor=1",
                           "temperture_derating_factor=0.967", "design_pressure=2129.68"}
            << QStringList{"0= 12 3/4", "1=12.75", "2=0.375", "3=X52", "4=52,000", "5=0.72", "6=1.000", "7=0.967",
                           "8=2,129.68"};
        // 2 × 241.3 × 7.1 × 0.6 / 168.3 = 12.22 MPa. On reopening, the masks pad what was typed:
        // 168.3 returns as 168.30, 7.1 as 7.100 and 0.6 as 0.60.
        QTest::newRow("design pressure metric") << "frmDesignPressureSteel" << "Metric"
            << QStringList{"0=6", "1=168.3", "2=7.1", "3=ASTM A106 Grade B", "4=241.3", "5=0.6"} << "design_pressure_steel"
            << QStringList{"nominal_outside_diameter=168.3", "SMYS=241.3", "design_factor=0.6", "design_pressure=12.22"}
            << QStringList{"0=6", "1=168.30", "2=7.100", "3=ASTM A106 Grade B", "4=241.3", "5=0.60", "8=12.22"};
        // 950.7 × 6.63 / (2 × 35,000 × 0.72) = 0.1251. The pressure has a decimal so that a loader
        // rounding it to whole psig would be noticed.
        QTest::newRow("wall thickness") << "frmWallThicknessSteel" << "English"
            << QStringList{"0= 6 5/8", "1=6.63", "2=950.7", "3=B", "4=35,000"} << "wall_thickness_steel"
            << QStringList{"nominal_pipe_size= 6 5/8", "design_pressure=950.7", "SMYS=35000", "wall_thickness_steel=0.1251"}
            << QStringList{"1=6.63", "2=950.7", "4=35,000", "8=0.1251"};
        // The calculated wall is 3.34 mm but 3.3 was shown and stored. It returns as 3.300: the
        // extra decimals are padding and do not bring back the lost digits.
        QTest::newRow("wall thickness metric") << "frmWallThicknessSteel" << "Metric"
            << QStringList{"0= 6 5/8", "1=168.3", "2=6.9", "3=B", "4=241.3"} << "wall_thickness_steel"
            << QStringList{"design_pressure=6.9", "SMYS=241.3", "wall_thickness_steel=3.3"}
            << QStringList{"1=168.30", "2=6.9", "4=241.3", "8=3.300"};
        QTest::newRow("hoop") << "frmHoopLongitudinal" << "English"
            << QStringList{"0= 4 1/2", "1=4.5", "2=0.25", "3=1000"} << "hoop_and_longitudinal_stress"
            << QStringList{"nominal_pipe_size= 4 1/2", "nominal_outside_diameter=4.5", "nominal_wall_thickness=0.25",
                           "internal_pressure=1000", "hoop_stress=9000", "longitudinal_stress=4500"}
            << QStringList{"0= 4 1/2", "1=4.50", "2=0.250", "3=1,000.0", "4=9,000.0", "5=4,500.0"};
        // The pressure mask has one decimal, as "1,000.0" in the row above shows, and would change
        // 6.95. The loader has to widen it. The stresses are 6.95 × 114.3 / (2 × 6) = 66.2 and
        // half of that, 33.1.
        QTest::newRow("hoop metric, pressure as typed") << "frmHoopLongitudinal" << "Metric"
            << QStringList{"0=4", "1=114.3", "2=6", "3=6.95"} << "hoop_and_longitudinal_stress"
            << QStringList{"internal_pressure=6.95", "hoop_stress=66.2", "longitudinal_stress=33.1"}
            << QStringList{"1=114.30", "2=6.000", "3=6.95", "4=66.2", "5=33.1"};
        // Sh = 0.25 x 1 / (2 x 0.25) = 0.5, Sl = 0.25 x 1 / (4 x 0.25) = 0.25, kept as shown (0.3);
        // the pressure comes back with the digit its mask would drop.
        QTest::newRow("hoop below 1") << "frmHoopLongitudinal" << "English"
            << QStringList{"0=1", "1=1", "2=0.25", "3=0.25"} << "hoop_and_longitudinal_stress"
            << QStringList{"hoop_stress=0.5", "longitudinal_stress=0.3"}
            << QStringList{"2=0.250", "3=0.25", "4=0.5", "5=0.3"};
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
        // The units in force decide the store. The other store is kept at hand to show that
        // nothing was written there.
        const QString store = units == "Metric" ? "MProjects.mdb" : "Projects.mdb";
        const QString other = units == "Metric" ? "Projects.mdb" : "MProjects.mdb";
        CalculatorWindow *w = openSteel(formId);
        typePairs(w, inputs);
        w->calculateButton()->click();
        // The apostrophe in the name is deliberate: it would end a text literal early if the name
        // were pasted into SQL unquoted, on saving or on loading.
        fillHeader(w, QStringLiteral("O'Neil Lateral"), Station);
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("O'Neil Lateral|%1|%2").arg(table, formId));
        QCOMPARE(program.scalar(other, "SELECT count(*) FROM " + table).toInt(), 0);
        for (const QString &s : stored) {
            const QString column = s.section('=', 0, 0);
            // The column name is quoted as an identifier. By default SQLite reads an unknown
            // quoted name as plain text, so a misspelled column would return its own name and fail
            // the comparison.
            const QVariant v = program.scalar(store, QStringLiteral("SELECT \"%1\" FROM %2").arg(column, table));
            QVERIFY2(v.toString() == s.section('=', 1), qPrintable(column + ": " + v.toString()));
        }
        w->parentWidget()->close();
        // Closing may finish only after events are handled. The window has to be gone before the
        // project is opened, or the test would fill the old window and not a new one. The old
        // pointer is not used again.
        QTRY_VERIFY(!openCalculator(formId));

        w = qobject_cast<CalculatorWindow *>(openProject(formId, QStringLiteral("O'Neil Lateral")));
        QVERIFY(w);
        // The selected name must be cleared once the loader has used it, so that a window opened
        // later is not taken for a reopened project.
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("O'Neil Lateral"));
        QCOMPARE(w->headerBox(1)->text(), QStringLiteral("Compressor Station 4"));
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QCOMPARE(w->notesText(), QStringLiteral("MAOP review"));
        // The expected texts can differ from those shown before saving, because the loader's masks
        // are not those of the calculation: a stress of 0.5 returns with its leading zero, where a
        // calculated 0.6 shows as ".6".
        compareBoxes(w, restored);
        // The picker shows its opening state; nothing was recalculated or said.
        QVERIFY(selectorOf(w)->lineOption()->isChecked());
        QVERIFY(program.messages.messages.isEmpty());
        // Saving again under the name asks before overwriting, and keeps one list row.
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        // Saving again must not add a second entry to the project list.
        QCOMPARE(program.scalar(store, "SELECT count(*) FROM projects").toInt(), 1);
    }

    // Save asks for every box, the result and the pipe boxes included.
    void saveNeedsEveryBox_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("emptyBox");
        // The percent window is left out because it has no Save. The rows are taken from the
        // specification, result boxes included, so a new box is covered as soon as it is declared.
        for (const QString formId : {"frmDesignPressureSteel", "frmWallThicknessSteel", "frmHoopLongitudinal"})
            for (const BoxSpec &b : steelWindowSpec(qPrintable(formId))->boxes)
                QTest::addRow("%s Text1(%d)", qPrintable(formId), b.index) << formId << b.index;
    }
    void saveNeedsEveryBox()
    {
        QFETCH(QString, formId);
        QFETCH(int, emptyBox);
        TestProgram program;
        CalculatorWindow *w = openCalculated(formId);
        fillHeader(w, QStringLiteral("Line 7"), Station);
        // Emptied after the calculation, with the header already filled in, so the empty box is
        // what stands in the way of saving.
        w->box(emptyBox)->clear();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        // This refusal both beeps and shows a message, unlike the failed number check, which only
        // beeps.
        QCOMPARE(program.messages.beeps, 1);
        // The refused save must leave no trace: not even an entry in the project list.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // A project reopened into the open window replaces everything of the
    // earlier work, the picker and the factor lists included.
    void reopenIntoTheOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = openCalculated("frmDesignPressureSteel");
        fillHeader(w, QStringLiteral("Line 7"), Station);
        w->saveButton()->click();
        // These changes come after the save and are not part of the project. The two factor picks
        // also alter the design and joint factor boxes, so the loader has real work to undo.
        QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
        QVERIFY(userPick(list(w, "cboFFactor"), "Location Class 4"));
        QVERIFY(userPick(list(w, "cboEFactor"), "ASTM A671  Electric Fusion Welded"));
        // The loader must fill the window already open and return that same one, not open a second
        // window for the form.
        QCOMPARE(openProject("frmDesignPressureSteel", QStringLiteral("Line 7")), w);
        QVERIFY(selectorOf(w)->lineOption()->isChecked());
        QVERIFY(w->findChild<QGroupBox *>("frmAPI5L")->isVisibleTo(w));
        QCOMPARE(list(w, "cboFFactor")->currentText(), QStringLiteral("Location Class 1"));
        // The list must be back to its opening entries for line pipe, after the switch to standard
        // pipe above had put others in it.
        QCOMPARE(entries(list(w, "cboEFactor")).size(), 5);
        // The result returns as "630" without the point that a calculation leaves, since the
        // loader writes it through its own mask.
        compareBoxes(w, {"0= 20", "1=20.00", "2=0.250", "3=X52", "4=35,000", "5=0.72", "6=1.000", "7=1.000", "8=630"});
        QVERIFY(program.messages.messages.isEmpty());
    }

    void loaderWithoutRow()
    {
        TestProgram program;
        // The three windows that can save a project. Opening an unknown name must return null and
        // still clear the selected name, or the next window opened could try to load it again.
        for (const QString formId : {"frmDesignPressureSteel", "frmWallThicknessSteel", "frmHoopLongitudinal"}) {
            QVERIFY(!openProject(formId, QStringLiteral("never saved")));
            QCOMPARE(testState().SelectedProjectName, QString());
        }
        // Checks that the failed loading left no empty window open, for all the steel windows.
        for (const QString &formId : steelWindows)
            QVERIFY(!openCalculator(formId));
        QVERIFY(program.messages.messages.isEmpty());
    }

    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("items"); // item=text
        // Item numbers belong to one layout and do not carry over: 4042 is the date here but the
        // user's name in the wall thickness report. The values are the box texts as they stand, so
        // the result keeps its bare point.
        QTest::newRow("design pressure") << "frmDesignPressureSteel" << "English" << QStringList{
            "4017=Design Pressure - Steel Pipe", "4037=Line 7", "4038=Compressor Station 4", "4042=12/5/2026",
            "4039=Notes: MAOP review", "4040=Reference: CFR Part 192 and ASME B31.8", "4041=Ada Field",
            "4019=Nominal Pipe Size", "4020= 20", "4024=Specified Minimum Yield Strength [psi]", "4028=35,000",
            "4033=Temperature Derating Factor", "4035=1.000", "4034=Design Pressure [psig]", "4036=630.",
            "4016=PIPE AND OPERATIONAL DATA:", "4018=RESULTS OF CALCULATION:", "4044=Revision: 10.0.0"};
        // Only items whose captions carry a unit are checked, since the units are what changes
        // from the row above.
        QTest::newRow("design pressure metric") << "frmDesignPressureSteel" << "Metric" << QStringList{
            "4021=Nominal Outside Diameter [mm]", "4034=Design Pressure [MPa]"};
        // The pressure appears as "1000", just as it was typed, while the strength in the row for
        // design pressure keeps its typed comma. The report does not format the numbers again.
        QTest::newRow("wall thickness") << "frmWallThicknessSteel" << "English" << QStringList{
            "4017=Minimum Pipe Wall Thickness - Steel Pipe", "4037=Line 7", "4038=Compressor Station 4", "4039=12/5/2026",
            "4040=Notes: MAOP review", "4041=Reference: CFR Part 192 and ASME B31.8", "4042=Ada Field",
            "4022=Design Pressure [psig]", "4026=1000", "4023=Grade", "4027=B", "4034=Minimum Pipe Wall Thickness [in.]",
            "4036=0.1315", "4018=RESULT OF CALCULATION:", "4044=Revision: 10.0.0"};
        // This layout has no grade or factor items and two results, so its header items begin at a
        // lower number, 4031.
        QTest::newRow("hoop") << "frmHoopLongitudinal" << "English" << QStringList{
            "4017=Hoop and Longitudinal Stress", "4031=Line 7", "4032=Compressor Station 4", "4033=12/5/2026",
            "4034=Notes: MAOP review", "4035=Reference: DOT Office of Vuzarizo Safety, Handbook", "4036=Ada Field",
            "4023=Internal Pressure [psig]", "4027=1000", "4024=Hoop Stress [psi]", "4028=9,493.7",
            "4029=Longitudinal Stress [psi]", "4030=4,746.8", "4018=RESULTS OF CALCULATION:", "4038=Revision: 10.0.0"};
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, items);
        TestProgram program(units);
        // Set before the report is filled, which joins the two names with a blank into a single
        // item.
        testState().UserFirstName = QStringLiteral("Ada");
        testState().UserLastName = QStringLiteral("Field");
        CalculatorWindow *w = openCalculated(formId);
        fillHeader(w, QStringLiteral("Line 7"), Station);
        // The filled report can be read item by item without being shown. Showing it is left to
        // the last check.
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + w->windowTitle());
        // The layout is named after the form with its first three letters replaced:
        // frmHoopLongitudinal gives rptHoopLongitudinal.
        QCOMPARE(r.layout().name, QStringLiteral("rpt") + formId.mid(3));
        for (const QString &i : items)
            QCOMPARE(r.text(i.section('=', 0, 0).toInt()), i.section('=', 1));
        QVERIFY(r.hasPicture());
        // Item numbers are unique across the layout.
        QSet<int> numbers;
        // Texts are looked up by number, so two items sharing one could not be told apart and the
        // checks above might read the wrong one.
        for (const report::Item &item : r.layout().items) {
            QVERIFY2(!numbers.contains(item.number), qPrintable(QString::number(item.number)));
            numbers.insert(item.number);
        }
        QVERIFY(CalculatorReport(*w));
    }

private:
    // Used to build the rows of numericInputCheck(). It stands outside the slots section so that
    // Qt Test does not run it as a test. The specification is dereferenced without a check, so the
    // id must be that of a known window.
    static QList<int> openSteelInputOrder(const QString &formId) { return steelWindowSpec(qPrintable(formId))->inputOrder; }
};

// The class is declared in a source file, so the moc output has to be included below. Without it
// the functions that Q_OBJECT declares would have no definition and the program would not link.
PLEXOR_TEST(TestSteelWindows)
#include "tst_steel_windows.moc"
