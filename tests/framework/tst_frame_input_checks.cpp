// The checks Calculate runs on what was typed: quantities converted both ways and held to
// their domains, inputs that must agree, a method's own ranges and checks across rows, a
// value held to its limit, results no mask can show, and a method of one units system.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <utility>

#include "description/quantity.h"
#include "framework/calculator_window.h"
#include "math/checked.h"
#include "platform/messages.h"
#include "tests/framework/calculator_fixtures.h"

namespace {

// A method's own range: its message in each units system (the English one for both where no
// Metric one is given), each bound a number or, where a row is given, that row's value plus it.
RangeCheck rangeOf(double low, double high, const QString &english, const QString &metric = {}, int boundsRow = -1)
{
    RangeCheck r;
    r.low = low;
    r.high = high;
    r.lowRow = r.highRow = boundsRow;
    r.englishMessage = english;
    r.metricMessage = metric;
    return r;
}

// A check across rows run before row `before` is read.
InputCheck checkBefore(int before, std::function<void(const FormulaInputs &, UnitSystem)> check)
{
    InputCheck c;
    c.before = before;
    c.check = std::move(check);
    return c;
}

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

// A bored crossing as a stand-in for a method's own ranges: the diameter from 2 to 42 in,
// the bore from D to D + 6 in, the depth without a range; the clearance is bore - D.
CalculatorSpec rangesSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmRangesFixture");
    s.title = QStringLiteral("Ranges fixture");
    s.table = QStringLiteral("ranges_fixture");
    BoxSpec diameter = inputRow(0, QStringLiteral("D"), QStringLiteral("Diameter [in]"), QStringLiteral("Diameter [mm]"),
                                quantity::diameterMm);
    diameter.range = rangeOf(2, 42, QStringLiteral("Diameter should be between 2 - 42 [in].  "),
                             QStringLiteral("Diameter should be between 50.8 - 1066.8 [mm].  "));
    BoxSpec bore = inputRow(1, QStringLiteral("bore"), QStringLiteral("Bore [in]"), QStringLiteral("Bore [mm]"),
                            quantity::diameterMm);
    bore.range = rangeOf(0, 6, QStringLiteral("Bore should be between D and D + 6 [in] .  "),
                         QStringLiteral("Bore should be between D and D + 152 [mm] .  "), 0);
    s.boxes = {diameter, bore,
               inputRow(2, QStringLiteral("depth"), QStringLiteral("Depth [ft]"), QStringLiteral("Depth [m]"), quantity::depthM),
               resultRow(3, QStringLiteral("clearance"), QStringLiteral("Clearance [in]"), QStringLiteral("Clearance [mm]"),
                         quantity::diameterMm, QStringLiteral("0.00"))};
    s.deriveOrdersFromRows();
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("clearance"), in["bore"] - in["D"]);
    };
    return s;
}

const CalculatorSpec &ranges() { return kept<rangesSpec>(); }

// A cased crossing as a stand-in for checks across rows, on two pages: the diameter and
// wall (Pipe), the depth and an impact factor from 1 to 2.5 under its own title (Site);
// the wall over the diameter must not pass 0.1, judged before the depth is read; the depth
// over the factor must stay below 10, judged after the last row (a numeric fault). The
// ratio is wall / D.
CalculatorSpec crossChecksSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmCrossChecksFixture");
    s.title = QStringLiteral("Cross checks fixture");
    s.table = QStringLiteral("cross_checks_fixture");
    const QString pipe = QStringLiteral("Pipe");
    const QString site = QStringLiteral("Site");
    s.pages = {pipe, site};
    BoxSpec factor = inputRow(3, QStringLiteral("factor"), QStringLiteral("Impact factor"), {}, quantity::ratio);
    factor.range = rangeOf(1, 2.5, QStringLiteral("Invalid impact factor"));
    factor.range.title = QStringLiteral("Casing");
    factor.range.emptiesBox = true;
    factor.range.refusesNonNumber = true;
    s.boxes = {inputRow(0, QStringLiteral("D"), QStringLiteral("Diameter [in]"), {}, quantity::diameterMm),
               inputRow(1, QStringLiteral("wall"), QStringLiteral("Wall [in]"), {}, quantity::wallMm),
               inputRow(2, QStringLiteral("depth"), QStringLiteral("Depth [ft]"), {}, quantity::depthM), factor,
               resultRow(4, QStringLiteral("ratio"), QStringLiteral("tw/D"), {}, quantity::plainNumber, QStringLiteral("0.000"))};
    for (BoxSpec &b : s.boxes)
        b.page = b.index <= 1 ? pipe : site;
    s.deriveOrdersFromRows();
    s.inputChecks = {checkBefore(2,
                                 [](const FormulaInputs &in, UnitSystem) {
                                     if (in["wall"] / in["D"] > 0.1) {
                                         CalculatorMessage m;
                                         m.text = QStringLiteral("Wall too thick");
                                         m.icon = platform::Icon::Critical;
                                         m.title = QStringLiteral("Casing");
                                         m.beep = true;
                                         m.page = 0;
                                         throw m;
                                     }
                                 }),
                     // Row 4 is a result, never asked for: the check runs after the last row.
                     checkBefore(4, [](const FormulaInputs &in, UnitSystem) {
                         if (!(in["depth"] / in["factor"] < 10))
                             throw checked::NumericFault(checked::FaultKind::InvalidArgument);
                     })};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("ratio"), in["wall"] / in["D"]);
    };
    return s;
}

const CalculatorSpec &crossChecks() { return kept<crossChecksSpec>(); }

// A length the method holds to 50 ft rather than refusing it, as a stand-in for a check that
// writes: read past 50, the length box is rewritten "50" before the area is read, and the
// volume is computed with 50.
CalculatorSpec heldLengthSpec()
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = QStringLiteral("frmHeldLengthFixture");
    InputCheck held;
    held.before = 1;
    held.writes = [](const FormulaInputs &in, UnitSystem) {
        return in["length"] > 50 ? QList<QPair<int, QString>>{{0, QStringLiteral("50")}} : QList<QPair<int, QString>>{};
    };
    s.inputChecks = {held};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("volume"), std::min(in["length"], 50.0) * in["area"]);
    };
    s.boxes[2].resultMaskEnglish = s.boxes[2].resultMaskMetric = QStringLiteral("#,##0.0");
    return s;
}

const CalculatorSpec &heldLength() { return kept<heldLengthSpec>(); }

} // namespace

class TestFrameInputChecks : public QObject {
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
        f.window->calculateButton()->click();
        if (fault) {
            QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
            for (int i = 5; i <= 8; ++i)
                QCOMPARE(f.window->box(i)->text(), QString());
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
        add("roughness below the bore", R::InsideDiameter, R::Roughness, "10", "9.99", true);
        add("roughness of the whole bore", R::InsideDiameter, R::Roughness, "10", "10", false);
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
        s.boxes[1].pipe = lesserPipe;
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
    // positive) is a fault where its mask shows it as zero or blank; a flow as such may be
    // zero. Volume = length x area, shown through the mask.
    void resultsThatMustBeAboveZero_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("shown"); // empty: the out-of-range message, no result
        // 10 x 0.004 = 0.04 shows "0.0": a length of nothing; 10 x 0.005 = 0.05 rounds half away to "0.1".
        QTest::newRow("length shown as zero") << "length" << "#,##0.0" << "0.004" << "";
        QTest::newRow("length rounding up") << "length" << "#,##0.0" << "0.005" << "0.1";
        // 10 x 0.04 = 0.4 leaves "#,###" with no digit at all.
        QTest::newRow("length shown blank") << "length" << "#,###" << "0.04" << "";
        QTest::newRow("flow of zero") << "flow" << "#,##0.0" << "0.004" << "0.0";
        QTest::newRow("flow declared positive") << "positive flow" << "#,##0.0" << "0.004" << "";
        QTest::newRow("flow declared positive, shown") << "positive flow" << "#,##0.0" << "0.04" << "0.4";
        // Box 0 the upstream pressure (10), box 1 the downstream one: a drop of 9.996 drives
        // some flow, which 10 x 0.004 = 0.04 shown as "0.0" is not.
        QTest::newRow("flow from a drop shown as zero") << "driven flow" << "#,##0.0" << "0.004" << "";
        QTest::newRow("flow from a drop") << "driven flow" << "#,##0.0" << "0.04" << "0.4";
    }
    void resultsThatMustBeAboveZero()
    {
        QFETCH(QString, kind);
        QFETCH(QString, mask);
        QFETCH(QString, area);
        QFETCH(QString, shown);
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmAboveZeroFixture");
        s.boxes[2] = asResult(s.boxes[2], mask);
        s.boxes[2].quantity = kind == QLatin1String("length") ? quantity::lengthM : quantity::standardFlowM3;
        if (kind == QLatin1String("positive flow"))
            s.boxes[2].domain = Domain::positive();
        if (kind == QLatin1String("driven flow")) {
            s.boxes[0].quantity = inRole(quantity::gaugePressureKpa, Quantity::Role::Upstream);
            s.boxes[1].quantity = inRole(quantity::gaugePressureKpa, Quantity::Role::Downstream);
            s.boxes[2].flowsOnDrop = true;
        }
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["area"]);
        };
        Fixture f(QStringLiteral("English"), &s);
        f.window->box(0)->setText(QStringLiteral("10"));
        f.window->box(1)->setText(area);
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text(), shown);
        QCOMPARE(f.messages.lastText(), shown.isEmpty() ? QStringLiteral("Input value(s) out of range !") : QString());
    }

    // A result whose magnitude reaches 1e15 in the units it is shown in is an overflow:
    // no mask prints it, so nothing is written and the message says so.
    void resultsNoMaskCanShow_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("fault");
        QTest::newRow("English just below") << "English" << "999999999999999" << false;
        QTest::newRow("English 1e15") << "English" << "1e15" << true;
        QTest::newRow("English 1e308") << "English" << "1e308" << true;
        // 1e15 m is 3.28e15 ft inside the formula; it is the shown 1e15 m that counts.
        QTest::newRow("Metric 1e15 m") << "Metric" << "1e15" << true;
        QTest::newRow("Metric 3e14 m") << "Metric" << "3e14" << false;
    }
    void resultsNoMaskCanShow()
    {
        QFETCH(QString, units);
        QFETCH(QString, length);
        QFETCH(bool, fault);
        Fixture f(units, &quantities());
        const QStringList typed{length, "68", "0.3", "45", "0"};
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

    // A method's own range: its message in the units system's words, then a beep, the focus
    // into the box, which keeps its text; checked right after the box's number check, so a
    // later box is not read. A bound may follow another row (the bore from D to D + 6 in).
    void rangesWithMessages_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QStringList>("after");
        const QString dEnglish = QStringLiteral("Diameter should be between 2 - 42 [in].  ");
        const QString boreEnglish = QStringLiteral("Bore should be between D and D + 6 [in] .  ");
        // 15 - 12 = 3 in.
        QTest::newRow("inside") << "English" << QStringList{"12", "15", "5"} << QString() << -1
                                << QStringList{"12", "15", "5", "3.00"};
        QTest::newRow("diameter below, later box not read")
            << "English" << QStringList{"1.5", "15", "x"} << dEnglish << 0 << QStringList{"1.5", "15", "x", ""};
        QTest::newRow("diameter at 42") << "English" << QStringList{"42", "48", "5"} << QString() << -1
                                        << QStringList{"42", "48", "5", "6.00"};
        QTest::newRow("bore above D + 6") << "English" << QStringList{"12", "18.5", "5"} << boreEnglish << 1
                                          << QStringList{"12", "18.5", "5", ""};
        QTest::newRow("bore below D") << "English" << QStringList{"12", "11", "5"} << boreEnglish << 1
                                      << QStringList{"12", "11", "5", ""};
        // 304.8 mm / 25.4 = 12 in, 381 / 25.4 = 15 in: 3 in shown as 76.2 mm.
        QTest::newRow("Metric inside") << "Metric" << QStringList{"304.8", "381", "1.5"} << QString() << -1
                                       << QStringList{"304.8", "381", "1.5", "76.20"};
        // 30 mm is 1.18 in, below 2 in: the Metric words.
        QTest::newRow("Metric diameter below")
            << "Metric" << QStringList{"30", "40", "1.5"} << QStringLiteral("Diameter should be between 50.8 - 1066.8 [mm].  ")
            << 0 << QStringList{"30", "40", "1.5", ""};
    }
    void rangesWithMessages()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(QStringList, after);
        Fixture f(units, &ranges());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->calculateButton()->click();
        QStringList shown;
        for (int i = 0; i <= 3; ++i)
            shown << f.window->box(i)->text();
        QCOMPARE(shown, after);
        if (message.isEmpty()) {
            QCOMPARE(f.messages.messages.size(), 0);
            return;
        }
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.messages[0].text, message);
        QCOMPARE(f.messages.messages[0].icon, platform::Icon::Exclamation);
        QCOMPARE(f.messages.messages[0].title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(f.messages.beeps, 1);
        QCOMPARE(QApplication::focusWidget(), f.window->box(focus));
    }

    // The orders a description leaves unsaid come from its rows: value inputs checked in row
    // order, results emptied, stored boxes required; a report that steps evenly.
    void ordersDerivedFromRows()
    {
        const CalculatorSpec &s = ranges();
        QCOMPARE(s.inputOrder, (QList<int>{0, 1, 2}));
        QCOMPARE(s.resultBoxes, QList<int>{3});
        ReportSpec r;
        r.stepRows({0, 1, 2}, 3960, 360);
        QCOMPARE(r.rows.size(), 3);
        QCOMPARE(r.rows[2].top, 3960 + 2 * 360);
        QCOMPARE(r.rows[1].box, 1);
    }

    // Checks across rows run where the description puts them: a refusal before a later row
    // is read (its message under its title, beep, its page in front, the results kept), a
    // numeric fault after the last row (the out-of-range message, the results emptied). A
    // range under a title of its own refuses a box without a number with its message too.
    void checksAcrossRows_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("message"); // empty: computed
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("after");
        const QString outOfRange = QStringLiteral("Input value(s) out of range !");
        const QString factor = QStringLiteral("Invalid impact factor");
        // 1 / 12.5 = 0.08 passes; 30 / 2.5 = 12 is not below 10.
        QTest::newRow("inside") << QStringList{"12.5", "1", "20", "2.5"} << 1 << QString() << QString() << 0 << 1
                                << QStringList{"12.5", "1", "20", "2.5", "0.080"};
        // 2 / 10 = 0.2: refused before the depth is read.
        QTest::newRow("wall refused, depth not read")
            << QStringList{"10", "2", "junk", "2"} << 1 << QStringLiteral("Wall too thick") << QStringLiteral("Casing") << 1
            << 0 << QStringList{"10", "2", "junk", "2", ""};
        QTest::newRow("fault after the last row") << QStringList{"10", "0.5", "30", "2.5"} << 0 << outOfRange
                                                  << QStringLiteral("Davezora Deduzavo'v Plexor") << 0 << 0
                                                  << QStringList{"10", "0.5", "30", "2.5", ""};
        QTest::newRow("factor above its range") << QStringList{"10", "0.5", "5", "2.6"} << 0 << factor
                                                << QStringLiteral("Casing") << 1 << 1
                                                << QStringList{"10", "0.5", "5", "", ""};
        QTest::newRow("factor no number") << QStringList{"10", "0.5", "5", "steep"} << 0 << factor
                                          << QStringLiteral("Casing") << 1 << 1
                                          << QStringList{"10", "0.5", "5", "", ""};
    }
    void checksAcrossRows()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, startPage);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, beeps);
        QFETCH(int, page);
        QFETCH(QStringList, after);
        Fixture f(QStringLiteral("English"), &crossChecks());
        CalculatorWindow *w = f.window.get();
        // A first calculation, 0.5 / 10 = 0.050; the inputs typed next are edits that take
        // it away, and a refusal writes none.
        for (auto [b, text] : {std::pair{0, "10"}, {1, "0.5"}, {2, "5"}, {3, "2"}})
            w->box(b)->setText(QLatin1String(text));
        w->calculateButton()->click();
        QCOMPARE(w->box(4)->text(), QStringLiteral("0.050"));
        for (int i = 0; i < typed.size(); ++i)
            w->box(i)->setText(typed[i]);
        w->pages()->setCurrentIndex(startPage);
        w->calculateButton()->click();
        QStringList shown;
        for (int i = 0; i <= 4; ++i)
            shown << w->box(i)->text();
        QCOMPARE(shown, after);
        QCOMPARE(f.messages.beeps, beeps);
        QCOMPARE(w->pages()->currentIndex(), page);
        if (message.isEmpty()) {
            QCOMPARE(f.messages.messages.size(), 0);
            return;
        }
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.messages[0].text, message);
        QCOMPARE(f.messages.messages[0].title, title);
    }

    // A check that holds a value to the method's limit writes it back into its box before the
    // next row is read, and writes nothing for a value within the limit.
    void aCheckHoldsAValueToItsLimit_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("volume");
        QTest::newRow("within") << "40" << "40" << "80.0";   // 40 x 2
        QTest::newRow("at the limit") << "50" << "50" << "100.0";
        QTest::newRow("beyond") << "80" << "50" << "100.0"; // held: 50 x 2
    }
    void aCheckHoldsAValueToItsLimit()
    {
        QFETCH(QString, length);
        QFETCH(QString, shown);
        QFETCH(QString, volume);
        Fixture f(QStringLiteral("English"), &heldLength());
        CalculatorWindow *w = f.window.get();
        w->box(0)->setText(length);
        w->box(1)->setText(QStringLiteral("2"));
        w->calculateButton()->click();
        QCOMPARE(w->box(0)->text(), shown);
        QCOMPARE(w->box(2)->text(), volume);
        QCOMPARE(f.messages.messages.size(), 0);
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

    // A method of one units system: under the other, Calculate asks for no box, so neither an
    // empty box nor junk beeps; in its own it asks for them as ever.
    void inputsCheckedInOneUnitsSystemOnly_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("beeps");
        QTest::newRow("English: asked for") << "English" << 1;
        QTest::newRow("Metric: not asked for") << "Metric" << 0;
    }
    void inputsCheckedInOneUnitsSystemOnly()
    {
        QFETCH(QString, units);
        QFETCH(int, beeps);
        Fixture f(units, &kept<reportAndOpeningSpec>());
        f.window->box(0)->setText(QStringLiteral("ten"));
        f.window->calculateButton()->click();
        QCOMPARE(f.messages.beeps, beeps);
        QVERIFY(f.messages.messages.isEmpty());
    }
};

QTEST_MAIN(TestFrameInputChecks)
#include "tst_frame_input_checks.moc"
