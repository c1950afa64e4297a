// The checks Calculate runs on what was typed beyond each row's quantity: a method's own
// ranges with their messages, checks across rows before a later row is read or after the
// last, a value held to its limit, the orders a description leaves unsaid, and a method of
// one units system.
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
    s.boxes[2].mask.english = s.boxes[2].mask.metric = QStringLiteral("#,##0.0");
    return s;
}

const CalculatorSpec &heldLength() { return kept<heldLengthSpec>(); }

// A gas line as a stand-in for a method that faults with no one box outside its domain: read in
// the order length, base pressure, pressure, temperature (a factor beside them is read by
// nothing), it works a compressibility that falls below any gas's above 1,000 psig and
// overflows past 100 ft.
CalculatorSpec gasLineSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmGasLineFixture");
    s.title = QStringLiteral("Gas line fixture");
    s.table = QStringLiteral("gas_line_fixture");
    const auto opening = [](BoxSpec b, double v) {
        return withDefaults(b, DefaultValue::number(v, QStringLiteral("0")), DefaultValue::number(v, QStringLiteral("0")));
    };
    s.boxes = {opening(inputRow(0, QStringLiteral("pressure"), QStringLiteral("Pressure [psig]"), {}, quantity::gaugePressureKpa,
                                QStringLiteral("pressure")), 500),
               opening(inputRow(1, QStringLiteral("temperature"), QStringLiteral("Temperature [F]"), {}, quantity::temperatureC,
                                QStringLiteral("temperature")), 60),
               opening(inputRow(2, QStringLiteral("length"), QStringLiteral("Length [ft]"), {}, quantity::lengthM,
                                QStringLiteral("length")), 10),
               resultRow(3, QStringLiteral("z"), QStringLiteral("Z"), {}, quantity::plainNumber, QStringLiteral("0.00")),
               opening(inputRow(4, QStringLiteral("factor"), QStringLiteral("Factor"), {}, quantity::ratio), 1),
               opening(inputRow(5, QStringLiteral("basePressure"), QStringLiteral("Base pressure [psia]"), {},
                                quantity::absolutePressureKpa, QStringLiteral("base_pressure")), 14.73)};
    s.inputOrder = {2, 5, 0, 1};
    s.resultBoxes = {3};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        if (in["pressure"] > 1000)
            throw CompressibilityBelowAnyGas();
        if (in["length"] > 100)
            throw checked::NumericFault(checked::FaultKind::Overflow);
        return FormulaResults().set(QStringLiteral("z"), 0.9);
    };
    return s;
}

const CalculatorSpec &gasLine() { return kept<gasLineSpec>(); }

// A pipe's net length worked two ways, as a stand-in for a value worked out as typed beside
// Calculate: both take the length less a deduction (boxes 0, 1), Calculate into box 2, the
// value worked out as typed into box 3. A deduction of 7 ft divides by zero.
CalculatorSpec twoWaysSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmTwoWaysFixture");
    s.title = QStringLiteral("Two ways fixture");
    s.table = QStringLiteral("two_ways_fixture");
    const QString mask = QStringLiteral("0.0");
    s.boxes = {inputRow(0, QStringLiteral("length"), QStringLiteral("Length [ft]"), {}, quantity::lengthM),
               inputRow(1, QStringLiteral("deduction"), QStringLiteral("Deduction [ft]"), {}, quantity::lengthM),
               resultRow(2, QStringLiteral("net"), QStringLiteral("Net length [ft]"), {}, quantity::lengthM, mask),
               resultRow(3, QStringLiteral("netAsTyped"), QStringLiteral("Net length as typed [ft]"), {}, quantity::lengthM, mask)};
    s.inputOrder = {0, 1};
    s.resultBoxes = {2};
    const auto net = [](const FormulaInputs &in) {
        if (in["deduction"] == 7)
            throw checked::NumericFault(checked::FaultKind::DivisionByZero);
        return in["length"] - in["deduction"];
    };
    s.formula = [net](const FormulaInputs &in, UnitSystem) { return FormulaResults().set(QStringLiteral("net"), net(in)); };
    Calculation asTyped;
    asTyped.asTyped = true;
    asTyped.inputs = {0, 1};
    asTyped.results = {3};
    asTyped.formula = [net](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("netAsTyped"), net(in));
    };
    s.calculations = {asTyped};
    return s;
}

const CalculatorSpec &twoWays() { return kept<twoWaysSpec>(); }

} // namespace

class TestFrameInputChecks : public QObject {
    Q_OBJECT
private slots:
    // A fault no box's domain names: the box the engineer last edited among those read takes the
    // focus, the first read where none was edited since the opening or a reopen; a compressibility
    // below any gas's blames the fit's input last edited, else the pressure it is worked at.
    void faultBlamesTheBoxLastEdited_data()
    {
        QTest::addColumn<QStringList>("restored"); // "column=value" a reopen writes before the edits
        QTest::addColumn<QStringList>("edits");    // "row=text", typed in this order
        QTest::addColumn<QStringList>("reopened"); // a reopen after the edits
        QTest::addColumn<int>("focus");
        // 200 ft faults the length; 5,000 psig the compressibility.
        const QStringList longLine{"pressure=500", "temperature=60", "length=200"};
        const QStringList highPressure{"pressure=5000", "temperature=60", "length=10"};
        QTest::newRow("nothing edited: the first read") << longLine << QStringList{} << QStringList{} << 2;
        QTest::newRow("the last edited of those read") << QStringList{} << QStringList{"2=200", "1=70"} << QStringList{} << 1;
        QTest::newRow("a box no calculation reads is not to blame")
            << QStringList{} << QStringList{"2=200", "4=3"} << QStringList{} << 2;
        QTest::newRow("edits before a reopen are forgotten") << QStringList{} << QStringList{"2=200", "1=70"} << longLine << 2;
        // The line's pressure, not the base pressure read before it.
        QTest::newRow("compressibility, nothing edited: the pressure") << highPressure << QStringList{} << QStringList{} << 0;
        QTest::newRow("compressibility: the fit's input last edited")
            << QStringList{} << QStringList{"0=5000", "1=70", "2=20"} << QStringList{} << 1;
        QTest::newRow("compressibility: the pressure, not the length after it")
            << QStringList{} << QStringList{"0=5000", "2=20"} << QStringList{} << 0;
    }
    void faultBlamesTheBoxLastEdited()
    {
        QFETCH(QStringList, restored);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, reopened);
        QFETCH(int, focus);
        Fixture f(QStringLiteral("English"), &gasLine());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const auto reopen = [&f](const QStringList &columns) {
            if (columns.isEmpty())
                return;
            StoredProject record{{"project_name_form", "Main 4"}};
            for (const QString &c : columns)
                record.insert(c.section(QLatin1Char('='), 0, 0), c.section(QLatin1Char('='), 1).toDouble());
            f.window->restoreRecord(record);
        };
        reopen(restored);
        for (const QString &edit : edits) {
            QLineEdit *box = f.window->box(edit.section(QLatin1Char('='), 0, 0).toInt());
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, edit.section(QLatin1Char('='), 1));
        }
        reopen(reopened);
        f.window->headerBox(0)->setFocus();
        f.window->calculateButton()->click();
        QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(QApplication::focusWidget(), f.window->box(focus));
    }

    // A value worked out as typed is judged as Calculate judges it: a value outside its domain,
    // a result the physics cannot give (a net length of zero) and a numeric fault leave it empty,
    // silently, where Calculate refuses the same inputs aloud with the caret in the box to blame;
    // sound inputs give both the same net length.
    void workedOutAsTypedJudgedAsCalculate_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("deduction");
        QTest::addColumn<QString>("net"); // empty: refused
        QTest::addColumn<int>("focus");
        QTest::newRow("sound: 10 - 3 ft") << "10" << "3" << "7.0" << -1;
        QTest::newRow("a length outside its domain") << "-10" << "3" << "" << 0;
        QTest::newRow("no length left") << "10" << "10" << "" << 1;
        QTest::newRow("a numeric fault") << "10" << "7" << "" << 1;
    }
    void workedOutAsTypedJudgedAsCalculate()
    {
        QFETCH(QString, length);
        QFETCH(QString, deduction);
        QFETCH(QString, net);
        QFETCH(int, focus);
        Fixture f(QStringLiteral("English"), &twoWays());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (const auto &[row, text] : {std::pair{0, length}, std::pair{1, deduction}}) {
            f.window->box(row)->setFocus();
            QTest::keyClicks(f.window->box(row), text);
        }
        QCOMPARE(f.window->box(3)->text(), net);
        QVERIFY(f.messages.messages.isEmpty());
        f.window->headerBox(0)->setFocus();
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text(), net);
        QCOMPARE(f.messages.lastText(), net.isEmpty() ? QStringLiteral("Input value(s) out of range !") : QString());
        if (focus >= 0)
            QCOMPARE(QApplication::focusWidget(), f.window->box(focus));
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

    // Calculate's number check of some rows alone, as a component asks for it on a change of
    // page: their working values (millimetres read as inches), or the first bad box asked for
    // as Calculate asks for it, its page to the front and the focus in it, the rows after it
    // unread. The checks across rows are Calculate's: not run here.
    void rowsCheckedAlone_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed"); // D, wall (page Pipe), depth, factor (page Site)
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QList<double>>("values"); // of `rows`; empty: refused
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("after");
        const QList<double> refused;
        // 508 mm / 25.4 = 20 in, 12.7 mm / 25.4 = 0.5 in.
        const QStringList metric{"508", "12.7", "3", "1.5"};
        QTest::newRow("Metric read as inches") << "Metric" << metric << QList<int>{0, 1} << 1 << QList<double>{20, 0.5}
                                               << QString() << 0 << 1 << metric;
        // A wall of 0.2 D, which Calculate's check across rows refuses.
        const QStringList thick{"10", "2", "3", "1.5"};
        QTest::newRow("no check across rows") << "English" << thick << QList<int>{0, 1} << 0 << QList<double>{10, 2}
                                              << QString() << 0 << 0 << thick;
        QTest::newRow("no number, on the other page")
            << "English" << QStringList{"ten", "x", "3", "1.5"} << QList<int>{0, 1} << 1 << refused << QString() << 1 << 0
            << QStringList{"", "x", "3", "1.5"};
        QTest::newRow("outside the method's range")
            << "English" << QStringList{"20", "0.5", "3", "3"} << QList<int>{3} << 0 << refused
            << QStringLiteral("Invalid impact factor") << 1 << 1 << QStringList{"20", "0.5", "3", ""};
    }
    void rowsCheckedAlone()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, rows);
        QFETCH(int, startPage);
        QFETCH(QList<double>, values);
        QFETCH(QString, message);
        QFETCH(int, beeps);
        QFETCH(int, page);
        QFETCH(QStringList, after);
        Fixture f(units, &crossChecks());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->pages()->setCurrentIndex(startPage);
        InputValues read;
        QCOMPARE(f.window->checkRows(rows, &read), !values.isEmpty());
        const QStringList ids{"D", "wall", "depth", "factor"};
        for (int k = 0; k < values.size(); ++k)
            QVERIFY2(qAbs(read[ids[rows[k]]] - values[k]) < 1e-9, qPrintable(ids[rows[k]]));
        QStringList shown;
        for (int i = 0; i < typed.size(); ++i)
            shown << f.window->box(i)->text();
        QCOMPARE(shown, after);
        QCOMPARE(f.messages.beeps, beeps);
        QCOMPARE(f.window->pages()->currentIndex(), page);
        QCOMPARE(f.messages.messages.isEmpty(), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.messages.lastText(), message);
        if (values.isEmpty()) // the first row asked for is the one refused here
            QCOMPARE(QApplication::focusWidget(), f.window->box(rows.first()));
    }
};

QTEST_MAIN(TestFrameInputChecks)
#include "tst_frame_input_checks.moc"
