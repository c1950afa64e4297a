// What Calculate does with a described window: the formula read by id, the results written
// and emptied, faults and their message, the results page locked until a success, further
// calculations of their own, and every path of an edit that takes the results away.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <limits>
#include <memory>
#include <utility>

#include "description/quantity.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "math/checked.h"
#include "platform/messages.h"
#include "tests/framework/calculator_fixtures.h"
#include "tests/support/recorders.h"
#include "tests/support/window_driver.h"

namespace {

// A station line as a stand-in for a window of several calculations: Calculate gives the
// volume = length x area (boxes 0, 1 -> 2); "Size" the flow = area x velocity (1, 3 -> 4);
// "Area" writes the area = 2 x width (5 -> 1), an input of both others.
CalculatorSpec calculationsSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmCalculationsFixture");
    s.title = QStringLiteral("Calculations fixture");
    s.table = QStringLiteral("calculations_fixture");
    const QString mask = QStringLiteral("0.0");
    s.boxes = {inputRow(0, QStringLiteral("length"), QStringLiteral("Length [ft]"), {}, quantity::lengthM),
               inputRow(1, QStringLiteral("area"), QStringLiteral("Area [ft2]"), {}, quantity::ratio),
               resultRow(2, QStringLiteral("volume"), QStringLiteral("Volume [ft3]"), {}, quantity::plainNumber, mask),
               inputRow(3, QStringLiteral("velocity"), QStringLiteral("Velocity [ft/s]"), {}, quantity::velocityMs),
               resultRow(4, QStringLiteral("flow"), QStringLiteral("Flow [ft3/s]"), {}, quantity::plainNumber, mask),
               inputRow(5, QStringLiteral("width"), QStringLiteral("Width [ft]"), {}, quantity::lengthM)};
    s.inputOrder = {0, 1};
    s.resultBoxes = {2};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["area"]);
    };
    s.calculations = {
        {QStringLiteral("Command4"), QStringLiteral("Size"), {}, {1, 3}, {4},
         [](const FormulaInputs &in, UnitSystem) {
             return FormulaResults().set(QStringLiteral("flow"), in["area"] * in["velocity"]);
         }},
        {QStringLiteral("Command5"), QStringLiteral("Area"), {}, {5}, {1},
         [](const FormulaInputs &in, UnitSystem) { return FormulaResults().set(QStringLiteral("area"), 2 * in["width"]); }}};
    return s;
}

const CalculatorSpec &calculations() { return kept<calculationsSpec>(); }

// The same line with "Size" worked out as the velocity is typed.
CalculatorSpec sizedAsTypedSpec()
{
    CalculatorSpec s = calculationsSpec();
    s.formId = QStringLiteral("frmSizedAsTypedFixture");
    s.calculations[0].asTyped = true;
    return s;
}

const CalculatorSpec &sizedAsTyped() { return kept<sizedAsTypedSpec>(); }

// The same line with the area worked out as the width is typed: a value Calculate reads.
CalculatorSpec areaAsTypedSpec()
{
    CalculatorSpec s = calculationsSpec();
    s.formId = QStringLiteral("frmAreaAsTypedFixture");
    s.calculations[1].asTyped = true;
    return s;
}

const CalculatorSpec &areaAsTyped() { return kept<areaAsTypedSpec>(); }

// A reducing station as a stand-in for a window whose results follow only the rows they
// read: the drop = inlet - outlet (boxes 0, 1, 2 -> 3), the outlet never above the inlet;
// a factor (4) no calculation reads; on the run page "Size" gives pressure x velocity / 100
// (5, 6 -> 7), the run's pressure a copy of the inlet, asked for at the inlet by a check of
// its row when it holds no number; a velocity list (8) writes the velocity. Calculate's own
// check refuses an inlet above 1,440 psig before the flow is read.
CalculatorSpec stationSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmStationFixture");
    s.title = QStringLiteral("Station fixture");
    s.table = QStringLiteral("station_fixture");
    const QString station = QStringLiteral("Station");
    const QString run = QStringLiteral("Run");
    s.pages = {station, run};
    const QString mask = QStringLiteral("0.0");
    BoxSpec outlet = inputRow(1, QStringLiteral("outlet"), QStringLiteral("Outlet [psig]"), {}, quantity::gaugePressureKpa);
    outlet.range.low = std::numeric_limits<double>::lowest();
    outlet.range.highRow = 0;
    outlet.range.englishMessage = QStringLiteral("Outlet above inlet");
    outlet.range.beeps = false;
    outlet.range.emptiesBox = true;
    const BoxSpec runPressure = inputRow(5, QStringLiteral("runPressure"), QStringLiteral("Run pressure [psig]"), {},
                                         quantity::gaugePressureKpa);
    s.boxes = {inputRow(0, QStringLiteral("inlet"), QStringLiteral("Inlet [psig]"), {}, quantity::gaugePressureKpa),
               outlet,
               inputRow(2, QStringLiteral("flow"), QStringLiteral("Flow [MCFH]"), {}, quantity::standardFlowM3),
               resultRow(3, QStringLiteral("drop"), QStringLiteral("Drop [psi]"), {}, quantity::plainNumber, mask),
               inputRow(4, QStringLiteral("factor"), QStringLiteral("Design factor"), {}, quantity::ratio),
               runPressure,
               inputRow(6, QStringLiteral("velocity"), QStringLiteral("Velocity [ft/s]"), {}, quantity::velocityMs),
               resultRow(7, QStringLiteral("load"), QStringLiteral("Load"), {}, quantity::plainNumber, mask),
               described({.index = 8, .id = QStringLiteral("velocityList"), .english = QStringLiteral("Velocities"),
                    .kind = RowKind::List, .items = {QStringLiteral("100"), QStringLiteral("200")}})};
    for (BoxSpec &b : s.boxes)
        b.page = b.index >= 5 ? run : station;
    s.inputOrder = {0, 1, 2};
    s.resultBoxes = {3};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("drop"), in["inlet"] - in["outlet"]);
    };
    s.calculations = {{QStringLiteral("Command4"), QStringLiteral("Size"), run, {5, 6}, {7},
                       [](const FormulaInputs &in, UnitSystem) {
                           return FormulaResults().set(QStringLiteral("load"), in["runPressure"] * in["velocity"] / 100);
                       }}};
    s.reactions = {Reaction::fillRows(8, {6}, {{QStringLiteral("100")}, {QStringLiteral("200")}})};
    InputCheck copy;
    copy.before = 5;
    copy.check = [](const FormulaInputs &in, UnitSystem) {
        if (in.has(QStringLiteral("runPressure")))
            return;
        CalculatorMessage m;
        m.text = QStringLiteral("Inlet pressure is missing");
        m.icon = platform::Icon::Critical;
        m.title = QStringLiteral("Station");
        m.beep = true;
        m.focusBox = 0;
        m.emptyFocusBox = true;
        throw m;
    };
    InputCheck rating;
    rating.before = 2;
    rating.check = [](const FormulaInputs &in, UnitSystem) {
        if (in["inlet"] > 1440) {
            CalculatorMessage m;
            m.text = QStringLiteral("Inlet above the station's rating");
            throw m;
        }
    };
    s.inputChecks = {copy, rating};
    return s;
}

const CalculatorSpec &station() { return kept<stationSpec>(); }

// The short main whose formula names an area and a volume its rows no longer name.
CalculatorSpec unknownRowSpec()
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = QStringLiteral("frmUnknownRowFixture");
    s.boxes[1].id.clear();
    s.boxes[2].id.clear();
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["area"]);
    };
    return s;
}

// The short main with inputs besides its boxes (a sheet's cells) that its check refuses.
class RefusingOtherInputs : public FixtureWindow {
public:
    using FixtureWindow::FixtureWindow;

protected:
    bool otherInputsCheck() override
    {
        platform::beep();
        return false;
    }
};

// The short main with a step Calculate takes before it reads the area: the length in yards
// (length / 3) in box 3, which Calculate writes again beside the volume.
CalculatorSpec steppedSpec()
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = QStringLiteral("frmSteppedFixture");
    s.boxes[2] = asResult(s.boxes[2], QStringLiteral("#,##0.0"));
    s.boxes << resultRow(3, QStringLiteral("yards"), QStringLiteral("Length [yd]"), {}, quantity::plainNumber,
                         QStringLiteral("0.0"));
    s.resultBoxes = {2, 3};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults()
            .set(QStringLiteral("volume"), in["length"] * in["area"])
            .set(QStringLiteral("yards"), in["length"] / 3);
    };
    Calculation yards;
    yards.stepOf = -1;
    yards.inputs = {0};
    yards.results = {3};
    yards.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("yards"), in["length"] / 3);
    };
    s.calculations = {yards};
    return s;
}

// A window of the fixtures by a short name, opened.
std::unique_ptr<CalculatorWindow> fixtureWindow(const QString &kind, ProgramState &program)
{
    std::unique_ptr<CalculatorWindow> w;
    if (kind == QLatin1String("divides"))
        w = std::make_unique<FaultWindow>(fixtureSpec(), program);
    else if (kind == QLatin1String("other inputs"))
        w = std::make_unique<RefusingOtherInputs>(fixtureSpec(), program);
    else if (kind == QLatin1String("station"))
        w = std::make_unique<CalculatorWindow>(station(), program);
    else if (kind == QLatin1String("models"))
        w = std::make_unique<CalculatorWindow>(kept<modelsSpec>(), program);
    else if (kind == QLatin1String("unknown row"))
        w = std::make_unique<CalculatorWindow>(kept<unknownRowSpec>(), program);
    else
        w = std::make_unique<FixtureWindow>(fixtureSpec(), program);
    w->open();
    return w;
}

} // namespace

class TestFrameCalculate : public QObject {
    Q_OBJECT
private slots:
    // After the out-of-range message the window hears the kind of fault; a calculation
    // without a fault reports none.
    void faultShownAfterTheMessage()
    {
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        FaultWindow w(fixtureSpec(), program);
        w.open();
        w.box(0)->setText(QStringLiteral("10"));
        w.box(1)->setText(QStringLiteral("2"));
        w.calculateButton()->click();
        QCOMPARE(w.box(2)->text(), QStringLiteral("5.0"));
        QVERIFY(w.shown.isEmpty());
        w.box(1)->setText(QStringLiteral("0"));
        w.calculateButton()->click();
        QCOMPARE(w.shown, QList<checked::FaultKind>{checked::FaultKind::DivisionByZero});
        QCOMPARE(messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(w.box(2)->text(), QString());
        platform::setMessageSink(previous);
    }

    // A described window needs no class of its own: the formula reads the rows by id,
    // picks included, and the result takes the mask of the units system.
    void describedWindowComputesById_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("volume");
        // 100 x (0 + 1) x (2 + 1) x 10 = 3,000 ft3; Metric 30 x 3 x 10 = 900 m3.
        QTest::newRow("English defaults") << "English" << "3,000.0";
        QTest::newRow("Metric defaults") << "Metric" << "900.00";
    }
    void describedWindowComputesById()
    {
        QFETCH(QString, units);
        QFETCH(QString, volume);
        Fixture f(units, &paged());
        QVERIFY(f.window->option(1, 0)->isChecked());
        QCOMPARE(f.window->list(2)->currentText(), QStringLiteral("3"));
        QVERIFY(f.window->checkBox(3)->isChecked());
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(4)->text(), volume);
        // PE, class 1, not buried: 100 x 2 x 1 x 1 = 200 (English).
        f.window->option(1, 1)->click();
        f.window->list(2)->setCurrentIndex(0);
        f.window->checkBox(3)->click();
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(4)->text(), units == QLatin1String("Metric") ? QStringLiteral("60.00") : QStringLiteral("200.0"));
    }

    void resultsPageLockedUntilACalculationSucceeds()
    {
        Fixture f(QStringLiteral("English"), &paged());
        QTabWidget *pages = f.window->pages();
        QVERIFY(pages);
        QCOMPARE(pages->tabText(0), QStringLiteral("Input Data"));
        QVERIFY(f.window->resultsPageLocked());
        f.window->calculateButton()->click();
        QVERIFY(!f.window->resultsPageLocked());
        pages->setCurrentIndex(1);
        QVERIFY(!f.window->resultsPageLocked());
        pages->setCurrentIndex(0); // back to an input page: the results still belong to the inputs
        QVERIFY(!f.window->resultsPageLocked());
        f.window->calculateButton()->click();
        f.window->box(0)->setText(QStringLiteral("0"));
        f.window->calculateButton()->click(); // a fault
        QVERIFY(f.window->resultsPageLocked());
        QCOMPARE(f.window->box(4)->text(), QString());
        QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
    }

    // A window that asks for neither: Calculate leaves the page in front where it is and
    // takes the date box as it stands.
    void noDateCheckNorPageAfterCalculationUnlessAsked()
    {
        Fixture f(QStringLiteral("English"), &paged());
        f.window->headerBox(2)->setText(QStringLiteral("not a date"));
        f.window->calculateButton()->click();
        QCOMPARE(f.messages.beeps, 0);
        QCOMPARE(f.window->headerBox(2)->text(), QStringLiteral("not a date"));
        QCOMPARE(f.window->pages()->currentIndex(), 0);
        QCOMPARE(f.window->box(4)->text(), QStringLiteral("3,000.0"));
    }

    // A bad box on another page: that page comes to the front with the box emptied.
    void badInputRevealsItsPage()
    {
        Fixture f(QStringLiteral("English"), &paged());
        f.window->pages()->setCurrentIndex(1);
        f.window->box(0)->setText(QStringLiteral("ten"));
        f.window->calculateButton()->click();
        QCOMPARE(f.window->pages()->currentIndex(), 0);
        QCOMPARE(f.window->box(0)->text(), QString());
        QCOMPARE(f.messages.beeps, 1);
    }

    // A formula naming a row its description lacks is told, naming the window and the row.
    void aFormulaNamingAnUnknownRow()
    {
        Fixture f(QStringLiteral("English"), &kept<unknownRowSpec>());
        f.window->box(1)->setText(QStringLiteral("2"));
        f.window->calculateButton()->click();
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(f.messages.lastText().startsWith(QStringLiteral("Frame fixture")));
        QVERIFY(f.messages.lastText().contains(QStringLiteral("\"area\"")));
        QCOMPARE(f.window->box(2)->text(), QString());
    }

    // Every press of Calculate ends in one signal, whatever stopped it, saying whether it wrote
    // results: what follows them (a page brought forward, a value handed to other windows)
    // must not act on a press that wrote none. A further calculation's press is no press of
    // Calculate. Volume = length x area: 10 x 2 = 20; 10 / 0 divides by zero; a cover of 9
    // finds a depth of 18 and no radius, said in the method's message.
    void calculationEndedOnEveryExit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed"); // box=text
        QTest::addColumn<QString>("button");    // empty: Calculate
        QTest::addColumn<int>("heard");
        QTest::addColumn<bool>("written");
        const QString calculate;
        QTest::newRow("results written") << "plain" << QStringList{"0=10", "1=2"} << calculate << 1 << true;
        QTest::newRow("a box holding no number") << "plain" << QStringList{"0=10", "1=two"} << calculate << 1 << false;
        QTest::newRow("a range the method refuses")
            << "station" << QStringList{"0=100", "1=120", "2=10"} << calculate << 1 << false;
        QTest::newRow("other inputs refused") << "other inputs" << QStringList{"0=10", "1=2"} << calculate << 1 << false;
        QTest::newRow("the method's own message")
            << "station" << QStringList{"0=1500", "1=60", "2=10"} << calculate << 1 << false;
        QTest::newRow("a message beside what it found") << "models" << QStringList{"0=9"} << calculate << 1 << true;
        QTest::newRow("a numeric fault") << "divides" << QStringList{"0=10", "1=0"} << calculate << 1 << false;
        QTest::newRow("a row the window lacks") << "unknown row" << QStringList{"1=2"} << calculate << 1 << false;
        QTest::newRow("a further calculation's message")
            << "station" << QStringList{"0=100", "6=200"} << "Command4" << 0 << false;
    }
    void calculationEndedOnEveryExit()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QString, button);
        QFETCH(int, heard);
        QFETCH(bool, written);
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        std::unique_ptr<CalculatorWindow> w = fixtureWindow(window, program);
        for (const QString &t : typed)
            w->box(t.section(QLatin1Char('='), 0, 0).toInt())->setText(t.section(QLatin1Char('='), 1));
        QSignalSpy ended(w.get(), &CalculatorWindow::calculationEnded);
        if (button.isEmpty())
            w->calculateButton()->click();
        else
            w->findChild<QPushButton *>(button)->click();
        platform::setMessageSink(previous);
        QCOMPARE(ended.count(), heard);
        if (heard > 0)
            QCOMPARE(ended.first().value(0).toBool(), written);
        // The flag says what the boxes show: some result, or none at all.
        bool shown = false;
        for (int r : w->spec().resultBoxes)
            shown = shown || !w->box(r)->text().isEmpty();
        QCOMPARE(shown, written);
    }

    // A step stands where the number check stops after its boxes, and only there: 30 ft are
    // 10 yd; 30 x 2 = 60 ft3; 30 x 1e300 is a volume no mask can show, a fault that leaves
    // nothing, the step neither. No button stands for the step.
    void aStepStandsWhereTheCheckStops_data()
    {
        QTest::addColumn<QStringList>("typed"); // length, area
        QTest::addColumn<QStringList>("shown"); // volume, yards
        QTest::newRow("the area no number") << QStringList{"30", "x"} << QStringList{"", "10.0"};
        QTest::newRow("the step's own box no number") << QStringList{"x", "2"} << QStringList{"", ""};
        QTest::newRow("every box read") << QStringList{"30", "2"} << QStringList{"60.0", "10.0"};
        QTest::newRow("every box read, a fault") << QStringList{"30", "1e300"} << QStringList{"", ""};
    }
    void aStepStandsWhereTheCheckStops()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        Fixture f(QStringLiteral("English"), &kept<steppedSpec>());
        CalculatorWindow *w = f.window.get();
        QCOMPARE(w->findChildren<QPushButton *>().size(), 3);
        w->box(0)->setText(typed[0]);
        w->box(1)->setText(typed[1]);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 2, 3), shown);
    }

    // Each calculation writes its own results; a fault of one empties its results only.
    void aSecondCalculationFaultsAlone()
    {
        Fixture f(QStringLiteral("English"), &calculations());
        auto *size = f.window->findChild<QPushButton *>(QStringLiteral("Command4"));
        QVERIFY(size);
        QCOMPARE(size->text(), QStringLiteral("Size"));
        for (auto [box, text] : {std::pair{0, "100"}, {1, "2"}, {3, "5"}})
            f.window->box(box)->setText(QLatin1String(text));
        f.window->calculateButton()->click();
        size->click();
        // 100 x 2 = 200 ft3; 2 x 5 = 10 ft3/s.
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("200.0"));
        QCOMPARE(f.window->box(4)->text(), QStringLiteral("10.0"));
        f.window->box(3)->setText(QStringLiteral("-5")); // a velocity below zero
        size->click();
        QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(f.window->box(4)->text(), QString());
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("200.0"));
    }

    // Typing into a box empties the results of the calculations that read it and no others;
    // a calculation writing into another's input is an edit of that other one.
    void editsEmptyTheResultsOfTheirCalculations_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("volumeKept");
        QTest::addColumn<bool>("flowKept");
        QTest::newRow("length, read by Calculate") << 0 << false << true;
        QTest::newRow("area, read by both") << 1 << false << false;
        QTest::newRow("velocity, read by Size") << 3 << true << false;
        QTest::newRow("Area writes the area") << -1 << false << false;
    }
    void editsEmptyTheResultsOfTheirCalculations()
    {
        QFETCH(int, box);
        QFETCH(bool, volumeKept);
        QFETCH(bool, flowKept);
        Fixture f(QStringLiteral("English"), &calculations());
        // The width first: it is the input of "Area", whose result is the area.
        for (auto [b, text] : {std::pair{5, "1.5"}, {0, "100"}, {1, "2"}, {3, "5"}})
            f.window->box(b)->setText(QLatin1String(text));
        f.window->calculateButton()->click();
        f.window->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QVERIFY(!f.window->box(2)->text().isEmpty());
        QVERIFY(!f.window->box(4)->text().isEmpty());
        if (box >= 0) {
            QTest::keyClicks(f.window->box(box), QStringLiteral("1"));
        } else {
            f.window->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
            QCOMPARE(f.window->box(1)->text(), QStringLiteral("3")); // 2 x 1.5, an input row has no mask
        }
        QCOMPARE(!f.window->box(2)->text().isEmpty(), volumeKept);
        QCOMPARE(!f.window->box(4)->text().isEmpty(), flowKept);
    }

    // A calculation beside the first says it wrote its results, by its place in the list,
    // once they stand and before what reads them is emptied ("Area" is heard while the volume
    // of the old area still shows); one worked out as typed says so too. Calculate, and a
    // calculation that faults, write nothing to hear of. A window that copies nothing from
    // them keeps Calculate's volume beside a new flow, found or typed.
    void furtherCalculationsSayTheyWrote_data()
    {
        QTest::addColumn<bool>("asTyped");
        QTest::newRow("Size pressed") << false;
        QTest::newRow("Size as typed") << true;
    }
    void furtherCalculationsSayTheyWrote()
    {
        QFETCH(bool, asTyped);
        Fixture f(QStringLiteral("English"), asTyped ? &sizedAsTyped() : &calculations());
        CalculatorWindow *w = f.window.get();
        auto *size = w->findChild<QPushButton *>(QStringLiteral("Command4"));
        QList<std::pair<int, QString>> heard; // the calculation, and the volume shown as it is heard
        QObject::connect(w, &CalculatorWindow::calculationWritten, w,
                         [&heard, w](int which) { heard.append({which, w->box(2)->text()}); });
        for (auto [b, text] : {std::pair{5, "1.5"}, {0, "100"}, {1, "2"}})
            w->box(b)->setText(QLatin1String(text));
        w->calculateButton()->click();
        QVERIFY(heard.isEmpty());
        // 100 x 2 = 200 ft3, then 2 x 5 = 10 ft3/s beside it.
        QTest::keyClicks(w->box(3), QStringLiteral("5"));
        if (!asTyped)
            size->click();
        QCOMPARE(w->box(4)->text(), QStringLiteral("10.0"));
        QCOMPARE(heard, (QList<std::pair<int, QString>>{{0, QStringLiteral("200.0")}}));
        QCOMPARE(w->box(2)->text(), QStringLiteral("200.0"));
        QTest::keyClicks(w->box(4), QStringLiteral("1"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("200.0"));
        // A velocity below zero gives no flow.
        w->box(3)->setText(QStringLiteral("-5"));
        if (!asTyped)
            size->click();
        QCOMPARE(w->box(4)->text(), QString());
        QCOMPARE(heard.size(), 1);
        // "Area" writes 2 x 1.5 = 3 into the area, which Calculate reads.
        w->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard.last(), (std::pair<int, QString>{1, QStringLiteral("200.0")}));
        QCOMPARE(w->box(2)->text(), QString());
    }

    // A value worked out as typed that Calculate reads: where the boxes it is worked out from
    // hold numbers it cannot come from (a width below zero), its box stands empty, silently,
    // and Calculate gives the out-of-range message with the caret in the box at fault; one the
    // engineer erased, or one whose boxes hold no number yet, is asked for with a beep.
    void workedOutValueLeftEmpty_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("erased");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("width below zero") << "-2" << false << "Input value(s) out of range !" << 5;
        QTest::newRow("no width yet") << "" << false << "" << 1;
        QTest::newRow("area erased") << "1.5" << true << "" << 1;
    }
    void workedOutValueLeftEmpty()
    {
        QFETCH(QString, width);
        QFETCH(bool, erased);
        QFETCH(QString, message);
        QFETCH(int, focus);
        Fixture f(QStringLiteral("English"), &areaAsTyped());
        CalculatorWindow *w = f.window.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->box(0)->setText(QStringLiteral("100"));
        // 2 x 1.5 = 3 ft2, then 100 x 3 = 300 ft3.
        QTest::keyClicks(w->box(5), QStringLiteral("1.5"));
        QCOMPARE(w->box(1)->text(), QStringLiteral("3"));
        w->calculateButton()->click();
        QCOMPARE(w->box(2)->text(), QStringLiteral("300.0"));
        w->box(5)->selectAll();
        QTest::keyClicks(w->box(5), width);
        if (width.isEmpty())
            QTest::keyClick(w->box(5), Qt::Key_Delete);
        if (erased)
            w->box(1)->clear();
        QCOMPARE(w->box(1)->text(), QString());
        QCOMPARE(f.messages.messages.size(), 0);
        QCOMPARE(f.messages.beeps, 0);
        w->calculateButton()->click();
        QCOMPARE(f.messages.lastText(), message);
        QCOMPARE(f.messages.beeps, message.isEmpty() ? 1 : 0);
        QCOMPARE(w->box(2)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), w->box(focus));
    }

    // A formula's message with the results it found: shown through their rows beside the
    // message; a result it carries that cannot be shown is a numeric fault like any other.
    // A plain result stays a success with no message.
    void formulaMessageWithResults_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("message");
        QTest::newRow("both found") << "2" << QStringList{"4.00", "6.0"} << "";
        QTest::newRow("no radius") << "9" << QStringList{"18.00", "No Solution"} << "No radius for this cover.";
        QTest::newRow("depth not showable") << "8" << QStringList{"", ""} << "Input value(s) out of range !";
    }
    void formulaMessageWithResults()
    {
        QFETCH(QString, cover);
        QFETCH(QStringList, results);
        QFETCH(QString, message);
        Fixture f(QStringLiteral("English"), &kept<modelsSpec>());
        CalculatorWindow *w = f.window.get();
        w->box(0)->setText(cover);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 1, 2), results);
        QCOMPARE(f.messages.lastText(), message);
    }

    // An order of two inputs (the outlet not above the inlet) is asked for again before a
    // later box is read: its message, no beep, the box emptied and focused; equal passes.
    void anOrderOfTwoInputsAsksAgainWithoutABeep_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("after");
        // 100 - 100 = 0 psi; 100 - 40 = 60 psi.
        QTest::newRow("outlet above inlet, junk flow not read") << QStringList{"50", "60", "junk"}
                                                                << QStringList{"50", "", "junk", ""};
        QTest::newRow("outlet equal to inlet") << QStringList{"100", "100", "5"} << QStringList{"100", "100", "5", "0.0"};
        QTest::newRow("outlet below inlet") << QStringList{"100", "40", "5"} << QStringList{"100", "40", "5", "60.0"};
    }
    void anOrderOfTwoInputsAsksAgainWithoutABeep()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, after);
        Fixture f(QStringLiteral("English"), &station());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->calculateButton()->click();
        QStringList shown;
        for (int i = 0; i <= 3; ++i)
            shown << f.window->box(i)->text();
        QCOMPARE(shown, after);
        QCOMPARE(f.messages.beeps, 0);
        if (!after[3].isEmpty()) {
            QCOMPARE(f.messages.messages.size(), 0);
            return;
        }
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.messages[0].text, QStringLiteral("Outlet above inlet"));
        QCOMPARE(f.messages.messages[0].icon, platform::Icon::Exclamation);
        QCOMPARE(QApplication::focusWidget(), f.window->box(1));
    }

    // A check at a row that only a further calculation reads is that calculation's: Calculate
    // leaves it and runs its own (the inlet's rating), the run's "Size" runs it and not
    // Calculate's. There a copy with no number is asked for where its value is typed: a beep,
    // the critical message under its title, the source's page in front, the source emptied
    // and focused; no later box of the calculation is read.
    void aMissingCopyIsAskedForAtItsSource()
    {
        Fixture f(QStringLiteral("English"), &station());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        CalculatorWindow *w = f.window.get();
        // 100 - 60 = 40 with the run's copy empty.
        w->box(0)->setText(QStringLiteral("100"));
        w->box(1)->setText(QStringLiteral("60"));
        w->box(2)->setText(QStringLiteral("10"));
        w->calculateButton()->click();
        QCOMPARE(w->box(3)->text(), QStringLiteral("40.0"));
        QCOMPARE(f.messages.messages.size(), 0);
        w->box(0)->setText(QStringLiteral("1500"));
        w->calculateButton()->click();
        QCOMPARE(f.messages.lastText(), QStringLiteral("Inlet above the station's rating"));
        f.messages.clear();
        w->box(0)->setText(QStringLiteral("100"));
        w->pages()->setCurrentIndex(1);
        auto *size = w->findChild<QPushButton *>(QStringLiteral("Command4"));
        size->click();
        QCOMPARE(f.messages.beeps, 1);
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.messages[0].text, QStringLiteral("Inlet pressure is missing"));
        QCOMPARE(f.messages.messages[0].icon, platform::Icon::Critical);
        QCOMPARE(f.messages.messages[0].title, QStringLiteral("Station"));
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(w->box(0)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w->box(0));
        // With the copy filled, its calculation runs, the inlet above the rating or not:
        // 100 x 200 / 100 = 200.
        w->box(0)->setText(QStringLiteral("1500"));
        w->box(5)->setText(QStringLiteral("100"));
        w->box(6)->setText(QStringLiteral("200"));
        size->click();
        QCOMPARE(w->box(7)->text(), QStringLiteral("200.0"));
        QCOMPARE(f.messages.messages.size(), 1);
    }

    // A further calculation reads its rows in working units, as the first does: Metric
    // 100 kPa is 100 / 6.894757 = 14.504 psig, 30.48 m/s is 100 ft/s; 14.504 x 100 / 100 = 14.5.
    void aFurtherCalculationReadsWorkingUnits()
    {
        Fixture f(QStringLiteral("Metric"), &station());
        CalculatorWindow *w = f.window.get();
        w->box(5)->setText(QStringLiteral("100"));
        w->box(6)->setText(QStringLiteral("30.48"));
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QCOMPARE(w->box(7)->text(), QStringLiteral("14.5"));
        QCOMPARE(f.messages.messages.size(), 0);
    }

    // Results follow only the rows their calculation reads: a row none reads (the design
    // factor no formula takes) empties none, and a list that changes a row's text is an edit
    // of that row, of the calculation that reads it alone.
    void resultsFollowTheRowsRead()
    {
        Fixture f(QStringLiteral("English"), &station());
        CalculatorWindow *w = f.window.get();
        for (auto [b, text] : {std::pair{0, "100"}, {1, "40"}, {2, "5"}, {4, "0.5"}, {5, "100"}, {6, "300"}})
            w->box(b)->setText(QLatin1String(text));
        w->calculateButton()->click();
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QCOMPARE(w->box(3)->text(), QStringLiteral("60.0"));
        QCOMPARE(w->box(7)->text(), QStringLiteral("300.0"));
        QTest::keyClicks(w->box(4), QStringLiteral("5"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("60.0"));
        QCOMPARE(w->box(7)->text(), QStringLiteral("300.0"));
        QVERIFY(userPick(w->list(8), QStringLiteral("200")));
        QCOMPARE(w->box(6)->text(), QStringLiteral("200"));
        QCOMPARE(w->box(7)->text(), QString());
        QCOMPARE(w->box(3)->text(), QStringLiteral("60.0"));
        // A pick that leaves the row as it reads changes nothing: 100 x 200 / 100 = 200.
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QVERIFY(userPick(w->list(8), QStringLiteral("200")));
        QCOMPARE(w->box(7)->text(), QStringLiteral("200.0"));
        QTest::keyClicks(w->box(2), QStringLiteral("0"));
        QCOMPARE(w->box(3)->text(), QString());
    }

    void readingAnInputThatWasNotReadIsAnError()
    {
        FormulaInputs in;
        in.set(0, QStringLiteral("length"), 12);
        QCOMPARE(in[QStringLiteral("length")], 12.0);
        QVERIFY_THROWS_EXCEPTION(UnreadInput, in[QStringLiteral("lenght")]);
    }

    // An edit is an edit whatever its path: keys, paste, or a screen reader, voice control
    // or automation writing through the box's accessibility interface. Each empties the
    // result beside it, so a calculation that then stops at a bad box leaves no earlier
    // result standing. Volume = length x area, area 2.5.
    void everyInputPathIsAnEdit_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("volume");
        QTest::newRow("typed") << "typed" << "1000" << "2,500.0";
        QTest::newRow("pasted") << "pasted" << "60" << "150.0";
        QTest::newRow("accessible value") << "value" << "40" << "100.0";
        QTest::newRow("accessible text inserted") << "inserted" << "1000" << "2,500.0";
        QTest::newRow("accessible text deleted") << "deleted" << "10" << "25.0";
        QTest::newRow("accessible text replaced by words") << "replaced" << "twelve hundred" << "";
    }
    void everyInputPathIsAnEdit()
    {
        QFETCH(QString, path);
        QFETCH(QString, length);
        QFETCH(QString, volume);
        Fixture f;
        QLineEdit *box = f.window->box(0);
        QCOMPARE(box->text(), QStringLiteral("100.0"));
        box->setText(QStringLiteral("100"));
        f.window->box(1)->setText(QStringLiteral("2.5"));
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("250.0"));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a && a->editableTextInterface());
        if (path == QLatin1String("typed")) {
            box->setCursorPosition(3);
            QTest::keyClicks(box, QStringLiteral("0"));
        } else if (path == QLatin1String("pasted")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("60"));
            box->selectAll();
            box->paste();
        } else if (path == QLatin1String("value")) {
            a->setText(QAccessible::Value, QStringLiteral("40"));
        } else if (path == QLatin1String("inserted")) {
            a->editableTextInterface()->insertText(3, QStringLiteral("0"));
        } else if (path == QLatin1String("deleted")) {
            a->editableTextInterface()->deleteText(2, 3);
        } else {
            a->editableTextInterface()->replaceText(0, 3, QStringLiteral("twelve hundred"));
        }
        QCOMPARE(box->text(), length);
        QCOMPARE(f.window->box(2)->text(), QString());
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text(), volume);
        QCOMPARE(f.messages.beeps, volume.isEmpty() ? 1 : 0);
    }

    // An option or a check box toggled through its accessibility action, or a list entry
    // chosen in code, is the user's pick: the results go. Volume = length x (option + 1) x
    // (class + 1) x (10 when buried, else 1); opening: 100 x 1 x 3 x 10 = 3,000.
    void picksThroughAccessibilityAreEdits_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("volume");
        QTest::newRow("check box toggled") << "Check1" << "300.0";   // 100 x 1 x 3 x 1
        QTest::newRow("option toggled") << "Option1(1)" << "6,000.0"; // 100 x 2 x 3 x 10
        QTest::newRow("list entry chosen") << "Combo1" << "1,000.0";  // 100 x 1 x 1 x 10
    }
    void picksThroughAccessibilityAreEdits()
    {
        QFETCH(QString, control);
        QFETCH(QString, volume);
        Fixture f(QStringLiteral("English"), &paged());
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(4)->text(), QStringLiteral("3,000.0"));
        if (auto *list = f.window->findChild<QComboBox *>(control)) {
            list->setCurrentIndex(0);
        } else {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(f.window->findChild<QWidget *>(control));
            QVERIFY(a && a->actionInterface());
            QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QCOMPARE(f.window->box(4)->text(), QString());
        QVERIFY(f.window->resultsPageLocked());
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(4)->text(), volume);
    }
};

QTEST_MAIN(TestFrameCalculate)
#include "tst_frame_calculate.moc"
