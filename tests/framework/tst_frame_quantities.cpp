// What a row measures: Metric entries reach the formula in working units and results come
// back in the units of their box, inputs held to their quantity's domain, inputs whose roles
// must agree, results that must stay above zero or within what a mask can show, and a
// quantity shown in thousands.
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include "description/quantity.h"
#include "framework/calculator_window.h"
#include "tests/framework/calculator_fixtures.h"

namespace {

// Rows that measure something: a length, a temperature, a Poisson's ratio and a bend
// angle in, the length and temperature back out, and the working values the formula read
// shown as plain numbers, so both directions of each conversion can be seen. A water
// temperature (row 9, opening at 60 F or 15 C) is held to liquid water: 32 to 212 F, 0 to
// 100 C.
CalculatorSpec quantitiesSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmQuantitiesFixture");
    s.title = QStringLiteral("Quantities fixture");
    s.table = QStringLiteral("quantities_fixture");
    const QString two = QStringLiteral("0.00");
    BoxSpec unbounded = inputRow(4, QStringLiteral("offset"), QStringLiteral("Offset [ft]"), QStringLiteral("Offset [m]"),
                                 quantity::lengthM);
    unbounded.domain = Domain::any(); // a widened domain stands over the quantity's
    BoxSpec water = withDefaults(inputRow(9, QStringLiteral("water"), QStringLiteral("Water [F]"), QStringLiteral("Water [C]"),
                                          quantity::temperatureC),
                                 DefaultValue::number(60, QStringLiteral("0")), DefaultValue::number(15, QStringLiteral("0")));
    water.domain = Domain::between(32, 212, 0, 100);
    s.boxes = {inputRow(0, QStringLiteral("length"), QStringLiteral("Length [ft]"), QStringLiteral("Length [m]"),
                        quantity::lengthM),
               inputRow(1, QStringLiteral("temperature"), QStringLiteral("Temperature [F]"),
                        QStringLiteral("Temperature [C]"), quantity::temperatureC),
               inputRow(2, QStringLiteral("poisson"), QStringLiteral("Poisson's ratio"), {}, quantity::poissonsRatio),
               inputRow(3, QStringLiteral("angle"), QStringLiteral("Bend angle [deg]"), {}, quantity::angle),
               unbounded,
               resultRow(5, QStringLiteral("shownLength"), QStringLiteral("Length [ft]"), QStringLiteral("Length [m]"),
                         quantity::lengthM, two),
               resultRow(6, QStringLiteral("shownTemperature"), QStringLiteral("Temperature [F]"),
                         QStringLiteral("Temperature [C]"), quantity::temperatureC, two),
               resultRow(7, QStringLiteral("feet"), QStringLiteral("Working length"), {}, quantity::plainNumber, two),
               resultRow(8, QStringLiteral("fahrenheit"), QStringLiteral("Working temperature"), {}, quantity::plainNumber, two),
               water};
    s.inputOrder = {0, 1, 2, 3, 4, 9};
    s.resultBoxes = {5, 6, 7, 8};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults()
            .set(QStringLiteral("shownLength"), in["length"] + in["offset"])
            .set(QStringLiteral("shownTemperature"), in["temperature"])
            .set(QStringLiteral("feet"), in["length"] + in["offset"])
            .set(QStringLiteral("fahrenheit"), in["temperature"]);
    };
    return s;
}

const CalculatorSpec &quantities() { return kept<quantitiesSpec>(); }

// A wall the method requires beside one it computes, each the value typed in inches: the
// first may be zero, the second may not; each is shown in mm to one decimal, as the
// regulator's runs show theirs, beside an outside diameter it is held to.
CalculatorSpec requirementsSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmRequirementsFixture");
    s.title = QStringLiteral("Requirements fixture");
    s.table = QStringLiteral("requirements_fixture");
    s.boxes = {inputRow(0, QStringLiteral("outside"), QStringLiteral("Outside diameter [in.]"), QStringLiteral("Outside diameter [mm]"),
                        quantity::outsideDiameterMm),
               unlimitedBecause(inputRow(1, QStringLiteral("value"), QStringLiteral("Value [in.]"), {}, quantity::plainNumber),
                                QStringLiteral("the wall the fixture shows, of any sign")),
               resultRow(2, QStringLiteral("required"), QStringLiteral("Required wall [in.]"), QStringLiteral("Required wall [mm]"),
                         quantity::requirement(quantity::wallMm), QStringLiteral("0.000"), QStringLiteral("0.0")),
               resultRow(3, QStringLiteral("computed"), QStringLiteral("Computed wall [in.]"), QStringLiteral("Computed wall [mm]"),
                         quantity::wallMm, QStringLiteral("0.000"), QStringLiteral("0.0"))};
    s.inputOrder = {0, 1};
    s.resultBoxes = {2, 3};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("required"), in["value"]).set(QStringLiteral("computed"), in["value"]);
    };
    return s;
}
const CalculatorSpec &requirements() { return kept<requirementsSpec>(); }

} // namespace

class TestFrameQuantities : public QObject {
    Q_OBJECT
private slots:
    // A Metric entry reaches the formula in working units, and a working result is shown in
    // the units of the box: the formula sees feet and degrees Fahrenheit either way.
    void quantitiesConvertBothWays_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        // 100 ft, 68 F as typed; the working values are the same numbers.
        QTest::newRow("English") << "English" << QStringList{"100", "68", "0.3", "45", "0"}
                                 << QStringList{"100.00", "68.00", "100.00", "68.00"};
        // 30.48 m / 0.3048 = 100 ft, 20 C x 9/5 + 32 = 68 F; shown back as 100 x 0.3048 =
        // 30.48 m and (68 - 32) x 5/9 = 20 C.
        QTest::newRow("Metric") << "Metric" << QStringList{"30.48", "20", "0.3", "45", "0"}
                                << QStringList{"30.48", "20.00", "100.00", "68.00"};
    }
    void quantitiesConvertBothWays()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        Fixture f(units, &quantities());
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->calculateButton()->click();
        QCOMPARE(f.messages.messages.size(), 0);
        QStringList results;
        for (int i = 5; i <= 8; ++i)
            results << f.window->box(i)->text();
        QCOMPARE(results, shown);
    }

    // A value outside the domain its quantity brings is a fault of the inputs: the
    // out-of-range message and no result, in both units systems.
    void quantityDomains_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fault");
        for (const char *units : {"English", "Metric"}) {
            QTest::addRow("%s length 0", units) << units << 0 << "0" << true;
            QTest::addRow("%s length -400", units) << units << 0 << "-400" << true;
            QTest::addRow("%s Poisson -0.3", units) << units << 2 << "-0.3" << true;
            QTest::addRow("%s Poisson 0.5", units) << units << 2 << "0.5" << false;
            QTest::addRow("%s Poisson 0.51", units) << units << 2 << "0.51" << true;
            QTest::addRow("%s angle 0", units) << units << 3 << "0" << false;
            QTest::addRow("%s angle 90", units) << units << 3 << "90" << false;
            QTest::addRow("%s angle 400", units) << units << 3 << "400" << true;
            QTest::addRow("%s widened offset -10", units) << units << 4 << "-10" << false;
            // A magnitude below 1e-300 counts as zero: no length, yet a Poisson's ratio of 0.
            QTest::addRow("%s length 1e-320", units) << units << 0 << "1e-320" << true;
            QTest::addRow("%s Poisson -1e-320", units) << units << 2 << "-1e-320" << false;
        }
        // Absolute zero: -459.67 F and -273.15 C.
        QTest::newRow("English -459.67 F") << "English" << 1 << "-459.67" << true;
        QTest::newRow("English -459 F") << "English" << 1 << "-459" << false;
        QTest::newRow("Metric -273.15 C") << "Metric" << 1 << "-273.15" << true;
        QTest::newRow("Metric -273 C") << "Metric" << 1 << "-273" << false;
        QTest::newRow("Metric -300 C") << "Metric" << 1 << "-300" << true;
        // Limits of each units system's own, both included.
        QTest::newRow("English water 31.9 F") << "English" << 9 << "31.9" << true;
        QTest::newRow("English water 32 F") << "English" << 9 << "32" << false;
        QTest::newRow("English water 212 F") << "English" << 9 << "212" << false;
        QTest::newRow("English water 212.1 F") << "English" << 9 << "212.1" << true;
        QTest::newRow("Metric water -0.1 C") << "Metric" << 9 << "-0.1" << true;
        QTest::newRow("Metric water 0 C") << "Metric" << 9 << "0" << false;
        QTest::newRow("Metric water 100 C") << "Metric" << 9 << "100" << false;
        QTest::newRow("Metric water 100.1 C") << "Metric" << 9 << "100.1" << true;
        QTest::newRow("Metric water 150 C") << "Metric" << 9 << "150" << true;
        // A magnitude has a ceiling no real input reaches, one figure in whatever unit the row
        // is typed in: a length of once round the earth, 25,000 miles = 132,000,000 ft =
        // 40,233,600 m (x 0.3048), and 10,000 °F = (10,000 - 32) x 5/9 = 5,537.78 °C. The
        // ceiling itself is taken.
        QTest::newRow("English 25,000 miles") << "English" << 0 << "132000000" << false;
        QTest::newRow("English just past") << "English" << 0 << "133320000" << true;
        QTest::newRow("English 1e20 ft") << "English" << 0 << "1e20" << true;
        QTest::newRow("Metric 25,000 miles") << "Metric" << 0 << "40233600" << false;
        QTest::newRow("Metric just past") << "Metric" << 0 << "40640000" << true;
        QTest::newRow("Metric 1e308 m") << "Metric" << 0 << "1e308" << true;
        QTest::newRow("English 10,000 F") << "English" << 1 << "10000" << false;
        QTest::newRow("English 10,100 F") << "English" << 1 << "10100" << true;
        QTest::newRow("Metric 5,537 C") << "Metric" << 1 << "5537" << false;
        QTest::newRow("Metric 5,538 C") << "Metric" << 1 << "5538" << true;
    }
    // A wall the method requires is zero or more: shown as zero by its mask it says nothing
    // more is needed and stands with the other results; a computed wall is judged by its value:
    // 0.03 mm shown "0.0" is still a wall, none is no pipe. Both are held below half the
    // outside diameter (12 in.), the required one too.
    void requirementsShownAsZero_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // 0.0012 in. x 25.4 = 0.03 mm, shown as 0.0.
        QTest::newRow("required, 0.03 mm") << "Metric" << 2 << "0.0012" << "0.0";
        QTest::newRow("required, none") << "English" << 2 << "0" << "0.000";
        QTest::newRow("required, below zero") << "English" << 2 << "-0.1" << "";
        QTest::newRow("required, half the diameter") << "English" << 2 << "12" << "";
        QTest::newRow("computed, 0.03 mm") << "Metric" << 3 << "0.0012" << "0.0";
        QTest::newRow("computed, none") << "English" << 3 << "0" << "";
        QTest::newRow("computed, 0.1 in.") << "English" << 3 << "0.1" << "0.100";
    }
    void requirementsShownAsZero()
    {
        QFETCH(QString, units);
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        // The other result is a sound 0.25 in. wall of its own, so only the row judged varies.
        CalculatorSpec spec = requirements();
        const int other = row == 2 ? 3 : 2;
        spec.formula = [row, other](const FormulaInputs &in, UnitSystem) {
            return FormulaResults()
                .set(row == 2 ? QStringLiteral("required") : QStringLiteral("computed"), in["value"])
                .set(other == 2 ? QStringLiteral("required") : QStringLiteral("computed"), 0.25);
        };
        Fixture g(units, &spec);
        g.window->box(0)->setText(units == QLatin1String("Metric") ? QStringLiteral("609.6") : QStringLiteral("24"));
        g.window->box(1)->setText(value);
        g.window->calculateButton()->click();
        QCOMPARE(g.window->box(row)->text(), shown);
        QCOMPARE(g.messages.lastText(), shown.isEmpty() ? QStringLiteral("Input value(s) out of range !") : QString());
        QCOMPARE(g.window->box(other)->text().isEmpty(), shown.isEmpty());
    }

    void quantityDomains()
    {
        QFETCH(QString, units);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, fault);
        Fixture f(units, &quantities());
        const QStringList typed{"100", "68", "0.3", "45", "0"};
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->calculateButton()->click();
        QVERIFY(!f.window->box(5)->text().isEmpty());
        f.window->box(box)->setText(text);
        f.window->calculateButton()->setFocus();
        f.window->calculateButton()->click();
        if (fault) {
            QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
            for (int i = 5; i <= 8; ++i)
                QCOMPARE(f.window->box(i)->text(), QString());
            // The box at fault takes the focus after the message.
            QCOMPARE(f.window->focusWidget(), f.window->box(box));
        } else {
            QCOMPARE(f.messages.messages.size(), 0);
            QVERIFY(!f.window->box(5)->text().isEmpty());
        }
    }

    // Inputs that must agree, by the roles their rows play and nothing else: the lesser row
    // (box 1) below its share of the greater (box 0); otherwise the out-of-range message,
    // no result and the focus on the lesser row. Rows of two different pipes are no pair.
    void inputsThatMustAgree_data()
    {
        using R = Quantity::Role;
        QTest::addColumn<int>("greater");
        QTest::addColumn<int>("lesser");
        QTest::addColumn<QString>("lesserPipe");
        QTest::addColumn<QString>("greaterText");
        QTest::addColumn<QString>("lesserText");
        QTest::addColumn<bool>("agrees");
        const auto add = [](const char *name, R greater, R lesser, const char *g, const char *l, bool agrees,
                            const char *pipe = "") {
            QTest::newRow(name) << int(greater) << int(lesser) << QString::fromLatin1(pipe) << QString::fromLatin1(g)
                                << QString::fromLatin1(l) << agrees;
        };
        // D/t must stay above 2: 10 / 4.99 = 2.004 agrees, 10 / 5 = 2 does not.
        add("wall below half the diameter", R::OutsideDiameter, R::Wall, "10", "4.99", true);
        add("wall of half the diameter", R::OutsideDiameter, R::Wall, "10", "5", false);
        add("wall above the diameter", R::OutsideDiameter, R::Wall, "10", "30", false);
        add("bore within the pipe", R::OutsideDiameter, R::InsideDiameter, "10", "9.99", true);
        add("bore equal to the outside", R::OutsideDiameter, R::InsideDiameter, "10", "10", false);
        add("pit within the wall", R::Wall, R::FlawDepth, "5", "4.9", true);
        add("pit through the wall", R::Wall, R::FlawDepth, "5", "5", false);
        // A roughness below the Moody chart's highest curve, eps / D = 0.05: 0.49 / 10 = 4.9 %
        // agrees, 0.5 / 10 = 5 % (typed exactly, whatever its binary digits) does not.
        add("roughness of 4.9 % of the bore", R::InsideDiameter, R::Roughness, "10", "0.49", true);
        add("roughness of 5 % of the bore", R::InsideDiameter, R::Roughness, "10", "0.5", false);
        add("roughness of half the bore", R::InsideDiameter, R::Roughness, "10", "5", false);
        add("roughness of the whole bore", R::InsideDiameter, R::Roughness, "10", "10", false);
        // Without a bore the outside diameter stands for it: 0.6 on 12 is 5 %.
        add("roughness of 5 % of the outside", R::OutsideDiameter, R::Roughness, "12", "0.6", false);
        add("roughness of 4.9 % of the outside", R::OutsideDiameter, R::Roughness, "12", "0.588", true);
        add("pressure falling", R::PressureFrom, R::PressureTo, "500", "400", true);
        add("pressure level", R::PressureFrom, R::PressureTo, "500", "500", false);
        add("pressure rising", R::PressureFrom, R::PressureTo, "500", "600", false);
        add("a branch's wall beside the header's diameter", R::OutsideDiameter, R::Wall, "10", "6", true, "branch");
    }
    void inputsThatMustAgree()
    {
        QFETCH(int, greater);
        QFETCH(int, lesser);
        QFETCH(QString, lesserPipe);
        QFETCH(QString, greaterText);
        QFETCH(QString, lesserText);
        QFETCH(bool, agrees);
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmAgreeingFixture");
        s.boxes[0].quantity = inRole(quantity::lengthM, Quantity::Role(greater));
        s.boxes[1].quantity = inRole(quantity::lengthM, Quantity::Role(lesser));
        s.boxes[1].checkedAs.pipe = lesserPipe;
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["area"]);
        };
        Fixture f(QStringLiteral("English"), &s);
        f.window->box(0)->setText(greaterText);
        f.window->box(1)->setText(lesserText);
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text().isEmpty(), !agrees);
        QCOMPARE(f.messages.lastText(), agrees ? QString() : QStringLiteral("Input value(s) out of range !"));
        if (!agrees)
            QCOMPARE(f.window->focusWidget(), static_cast<QWidget *>(f.window->box(1)));
    }

    // A result whose quantity must be above zero (a length, or a flow its row declares
    // positive or its drop drives) is judged by the value the method computes, never by the
    // text its mask shows: a value above zero stands as the mask shows it, "0.0" or blank, and
    // none or less is a fault; a flow as such may be zero. A result its kind holds at zero or
    // more (a heating value, a section's moment of inertia) refuses a negative value only, and
    // a strain keeps its sign. Volume = length x area, the area box unlimited here so that the
    // product can be zero or negative.
    void resultsThatMustBeAboveZero_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("fault"); // the out-of-range message, no result
        // 10 x 0.004 = 0.04 shows "0.0", and is a length; 10 x 0.005 = 0.05 rounds half away to "0.1".
        QTest::newRow("length shown as zero") << "length" << "#,##0.0" << "0.004" << "0.0" << false;
        QTest::newRow("length rounding up") << "length" << "#,##0.0" << "0.005" << "0.1" << false;
        // 10 x 0.04 = 0.4 leaves "#,###" with no digit at all, and is a length still.
        QTest::newRow("length shown blank") << "length" << "#,###" << "0.04" << "" << false;
        QTest::newRow("length of none") << "length" << "#,##0.0" << "0" << "" << true;
        QTest::newRow("length below zero") << "length" << "#,##0.0" << "-0.004" << "" << true;
        QTest::newRow("flow of zero") << "flow" << "#,##0.0" << "0" << "0.0" << false;
        QTest::newRow("flow declared positive, shown as zero") << "positive flow" << "#,##0.0" << "0.004" << "0.0" << false;
        QTest::newRow("flow declared positive, none") << "positive flow" << "#,##0.0" << "0" << "" << true;
        // Box 0 the upstream pressure (10), box 1 the downstream one: a drop of 9.996 drives
        // 10 x 0.004 = 0.04, shown as "0.0"; a drop of the whole 10 psi that drives none is no flow.
        QTest::newRow("flow from a drop shown as zero") << "driven flow" << "#,##0.0" << "0.004" << "0.0" << false;
        QTest::newRow("flow from a drop of none") << "driven flow" << "#,##0.0" << "0" << "" << true;
        QTest::newRow("flow from a drop") << "driven flow" << "#,##0.0" << "0.04" << "0.4" << false;
        // A hole cutter's diameter is a diameter: none is no cutter; 10 x 0.1 = 1.0.
        QTest::newRow("cutter diameter of none") << "diameter" << "#,##0.0" << "0" << "" << true;
        QTest::newRow("cutter diameter") << "diameter" << "#,##0.0" << "0.1" << "1.0" << false;
        // An inert gas gives no heat; a negative heating value no gas gives.
        QTest::newRow("heating value of none") << "heating value" << "#,##0.0" << "0" << "0.0" << false;
        QTest::newRow("heating value below zero") << "heating value" << "#,##0.0" << "-0.05" << "" << true;
        // A section's properties and the moment bending it are magnitudes: 10 x 0.05 = 0.5.
        for (const char *magnitude : {"moment of inertia", "section modulus", "bending moment", "attenuation constant",
                                      "power per flow"}) {
            QTest::addRow("%s", magnitude) << magnitude << "#,##0.0" << "0.05" << "0.5" << false;
            QTest::addRow("%s below zero", magnitude) << magnitude << "#,##0.0" << "-0.05" << "" << true;
        }
        // A strain keeps its sign: a pipe held from contracting, 10 x -0.05 = -0.5.
        QTest::newRow("strain of contraction") << "strain" << "#,##0.0" << "-0.05" << "-0.5" << false;
        QTest::newRow("strain of expansion") << "strain" << "#,##0.0" << "0.05" << "0.5" << false;
    }
    void resultsThatMustBeAboveZero()
    {
        QFETCH(QString, kind);
        QFETCH(QString, mask);
        QFETCH(QString, area);
        QFETCH(QString, shown);
        QFETCH(bool, fault);
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmAboveZeroFixture");
        s.boxes[1].quantity = quantity::plainNumber;
        s.boxes[2] = asResult(s.boxes[2], mask);
        using K = Quantity::Kind;
        const QHash<QString, Quantity> measured{
            {QStringLiteral("length"), quantity::lengthM},
            {QStringLiteral("diameter"), Quantity{K::Diameter}},
            {QStringLiteral("heating value"), quantity::heatingValue},
            {QStringLiteral("moment of inertia"), quantity::momentOfInertiaCm4},
            {QStringLiteral("section modulus"), quantity::sectionModulusCm3},
            {QStringLiteral("bending moment"), quantity::bendingMomentKnM},
            {QStringLiteral("attenuation constant"), Quantity{K::AttenuationConstant}},
            {QStringLiteral("power per flow"), Quantity{K::PowerPerFlow}},
            {QStringLiteral("strain"), quantity::strain}};
        s.boxes[2].quantity = measured.value(kind, quantity::standardFlowM3);
        if (kind == QLatin1String("positive flow"))
            s.boxes[2].domain = Domain::positive();
        if (kind == QLatin1String("driven flow")) {
            s.boxes[0].quantity = inRole(quantity::gaugePressureKpa, Quantity::Role::Upstream);
            s.boxes[1].quantity = inRole(quantity::gaugePressureKpa, Quantity::Role::Downstream);
            s.boxes[2].checkedAs.flowsOnDrop = true;
        }
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["area"]);
        };
        Fixture f(QStringLiteral("English"), &s);
        f.window->box(0)->setText(QStringLiteral("10"));
        f.window->box(1)->setText(area);
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text(), shown);
        QCOMPARE(f.messages.lastText(), fault ? QStringLiteral("Input value(s) out of range !") : QString());
        QCOMPARE(f.window->writtenResult(2).has_value(), !fault);
    }

    // A result its mask leaves blank is a result all the same: Save stores it as the mask
    // rounds it (10 x 0.04 = 0.4 under "#,###": 0), where an empty box never calculated, or
    // emptied by an edit, is asked for.
    void blankResultSaved_data()
    {
        QTest::addColumn<bool>("editedAfter");
        QTest::newRow("as calculated") << false;
        QTest::newRow("an input edited after") << true;
    }
    void blankResultSaved()
    {
        QFETCH(bool, editedAfter);
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmBlankResultFixture");
        s.boxes[2] = asResult(s.boxes[2], QStringLiteral("#,###"));
        s.boxes[2].restoreMask = QStringLiteral("#,###");
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["area"]);
        };
        Fixture f(QStringLiteral("English"), &s);
        f.calculateAndSave(QStringLiteral("10"), QStringLiteral("0.04"));
        QCOMPARE(f.window->box(2)->text(), QString());
        if (!editedAfter) {
            QCOMPARE(f.messages.messages.size(), 0);
            QCOMPARE(f.storage.saved.size(), 1);
            QVERIFY(f.storage.saved.first().values.contains(qMakePair(QStringLiteral("volume"), QVariant(0.0))));
            // Reopened, the stored zero is written as a number, and is saved again as it stands.
            const ProjectRecord &saved = f.storage.saved.first();
            StoredProject row{{"project_name_form", saved.name}, {"project_location", saved.location}, {"project_date", saved.date}};
            for (const auto &[column, value] : saved.values)
                row.insert(column, value);
            f.window->restoreRecord(row);
            QCOMPARE(f.window->box(2)->text(), QStringLiteral("0"));
            f.window->saveButton()->click();
            QVERIFY2(f.messages.messages.isEmpty(), qPrintable(f.messages.lastText()));
            QCOMPARE(f.storage.saved.size(), 2);
            return;
        }
        f.storage.saved.clear();
        QTest::keyClicks(f.window->box(1), QStringLiteral("5"));
        f.window->saveButton()->click();
        QCOMPARE(f.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(f.storage.saved.size(), 0);
    }

    // A result whose magnitude reaches 1e15 in the units it is shown in is an overflow:
    // no mask prints it, so nothing is written and the message says so.
    void resultsNoMaskCanShow_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<bool>("fault");
        // The shown length is the 100 ft (30.48 m) typed plus the unlimited offset.
        QTest::newRow("English just below") << "English" << "999999999999899" << false;
        QTest::newRow("English 1e15") << "English" << "1e15" << true;
        QTest::newRow("English 1e308") << "English" << "1e308" << true;
        // 1e15 m is 3.28e15 ft inside the formula; it is the shown 1e15 m that counts.
        QTest::newRow("Metric 1e15 m") << "Metric" << "1e15" << true;
        QTest::newRow("Metric 3e14 m") << "Metric" << "3e14" << false;
    }
    void resultsNoMaskCanShow()
    {
        QFETCH(QString, units);
        QFETCH(QString, offset);
        QFETCH(bool, fault);
        Fixture f(units, &quantities());
        const QStringList typed{units == QLatin1String("Metric") ? "30.48" : "100", "68", "0.3", "45", offset};
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->calculateButton()->click();
        if (fault) {
            QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
            QCOMPARE(f.window->box(5)->text(), QString());
        } else {
            QCOMPARE(f.messages.messages.size(), 0);
            QVERIFY(!f.window->box(5)->text().isEmpty());
        }
    }

    // A quantity shown in English in thousands of its working unit: an English entry is
    // multiplied by the thousand and a working result divided by it; Metric keeps its own
    // factor; a quantity without one reads English as typed.
    void quantityShownInThousands_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("working");
        // 50 MCFH x 1000 = 50,000 scf/h; 1500 Sm3/h / 0.02832784 Sm3 per scf = 52,951.4 scf/h.
        QTest::newRow("English MCFH") << "English" << 50.0 << 50000.0;
        QTest::newRow("Metric standard m3") << "Metric" << 1500.0 << 1500.0 / 0.02832784;
    }
    void quantityShownInThousands()
    {
        QFETCH(QString, units);
        QFETCH(double, typed);
        QFETCH(double, working);
        const UnitSystem u = units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English;
        const Quantity &q = quantity::standardFlowThousandsM3;
        QVERIFY(q.converts());
        QCOMPARE(q.working(typed, u), working);
        QCOMPARE(q.shown(working, u), typed);
        // 67,906.78 scf/h shows as 67.90678 MCFH.
        if (u == UnitSystem::English)
            QCOMPARE(q.shown(67906.78, u), 67.90678);
        QCOMPARE(quantity::lengthM.working(typed, UnitSystem::English), typed);
    }
};

QTEST_MAIN(TestFrameQuantities)
#include "tst_frame_quantities.moc"
