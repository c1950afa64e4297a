// Components a description lists, built by their registered makers: opened, saved,
// restored and reset with the rows, told of each calculation, read by the formulas, and a
// unit list beside its row in a window of one units system or both.
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

#include "description/quantity.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "framework/window_component.h"
#include "platform/messages.h"
#include "tests/framework/calculator_fixtures.h"
#include "tests/support/recorders.h"
#include "tests/support/window_driver.h"

namespace {

// A window of one units system as a stand-in: a short main's volume in US customary units
// whatever the units system, the rating list above its inputs frame ("Frame2"), the pick's
// column read by the formula, and the class it names shown as a word in a label.
const CalculatorSpec &oneUnitsSystem()
{
    static const CalculatorSpec spec = [] {
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmOneUnitsFixture");
        s.boxes[0].quantity = quantity::lengthM;
        s.boxes[2].quantity = quantity::volumeM3;
        s.boxes[2].mask.english = s.boxes[2].mask.metric = QStringLiteral("#,##0.0");
        s.boxes << ratingRow(QStringLiteral("Rating"));
        s.resultBoxes = {2, 3};
        s.units.working = UnitSystem::English;
        s.inputsFrame.name = QStringLiteral("Frame2");
        s.inputsFrame.caption = QStringLiteral("Input Data: ");
        ComponentSpec list = ratingList(true);
        list.inputsColumn = ComponentSpec::InputsColumn::Above;
        s.components = {list};
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults()
                .set(QStringLiteral("volume"), in["length"] * in["area"])
                .setText(QStringLiteral("rating"),
                         in["rating_pick"] == 1 ? QStringLiteral("Class 300") : QStringLiteral("Class 150"));
        };
        return s;
    }();
    return spec;
}

// A stand-in that keeps the span with the project while the bending pick hides it, and
// prints the limit as the allowed share of it ("72 %").
class KeptSpan : public WindowComponent {
public:
    QWidget *widget() const override { return &hidden_; }
    bool keepsRow(int index) const override { return index == 2; }
    std::optional<QString> reportValue(int box) const override
    {
        if (box != 6)
            return std::nullopt;
        return window_->box(6)->text() + QStringLiteral(" %");
    }
    CalculatorWindow *window_ = nullptr;

private:
    mutable QWidget hidden_;
};

// The span fixture, where the bending pick hides the span, with that component or without.
CalculatorSpec keptSpanSpec()
{
    ComponentMakers::instance().add(QStringLiteral("keptSpan"), [](CalculatorWindow &w, const ComponentSpec &) {
        auto c = std::make_unique<KeptSpan>();
        c->window_ = &w;
        return c;
    });
    CalculatorSpec s = shownRowsOffSpec();
    s.formId = QStringLiteral("frmKeptSpanFixture");
    ComponentSpec kept;
    kept.kind = QStringLiteral("keptSpan");
    s.components = {kept};
    return s;
}

} // namespace

class TestFrameComponents : public QObject {
    Q_OBJECT
private slots:
    // A component of the description is built, opened, saved, restored and reset with the
    // rows; its pick writes a row by id and empties the results like typing would.
    void componentsAsRows()
    {
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        MemoryStorage storage;
        program.setProjects(&storage);
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        FixtureWindow w(withComponent(), program);
        w.open();
        auto *rating = static_cast<RatingList *>(w.component(0));
        QVERIFY(rating);
        QCOMPARE(rating->opened, 1);
        auto *list = w.findChild<QComboBox *>(QStringLiteral("cboRating"));
        QVERIFY(list);
        w.box(0)->setText(QStringLiteral("10"));
        w.box(1)->setText(QStringLiteral("2"));
        w.calculateButton()->click();
        QCOMPARE(w.box(2)->text(), QStringLiteral("20.0"));
        QVERIFY(userPick(list, QStringLiteral("300")));
        QCOMPARE(w.box(1)->text(), QStringLiteral("300"));
        QCOMPARE(w.box(2)->text(), QString());
        w.headerBox(0)->setText(QStringLiteral("Main 4"));
        w.headerBox(1)->setText(QStringLiteral("Elm Street"));
        w.calculateButton()->click();
        w.saveButton()->click();
        QCOMPARE(storage.saved.size(), 1);
        QCOMPARE(storage.saved[0].values.last(), qMakePair(QStringLiteral("rating_pick"), QVariant(1)));
        w.resetForRestore();
        QCOMPARE(list->currentIndex(), -1);
        w.restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"length", 10.0}, {"area", 300.0},
                                      {"volume", 3000.0}, {"rating_pick", 1}});
        QCOMPARE(list->currentText(), QStringLiteral("300"));
        QCOMPARE(w.box(1)->text(), QStringLiteral("300.00"));
        platform::setMessageSink(previous);
    }

    // A component follows the calculation: each press of Calculate is told before the
    // inputs are checked, and a computation only when the formulas returned. A report line
    // may print a component's list beside a caption of the window, by object name.
    void componentsFollowTheCalculationAndPrintTheirPicks()
    {
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        MemoryStorage storage;
        program.setProjects(&storage);
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        CalculatorSpec s = withComponent();
        ReportRow line;
        line.box = -1;
        line.captionControl = QStringLiteral("Label1(1)");
        line.valueControl = QStringLiteral("cboRating");
        s.report.rows << line;
        FaultWindow w(s, program);
        w.open();
        QSignalSpy calculating(&w, &CalculatorWindow::calculating);
        QSignalSpy computed(&w, &CalculatorWindow::computed);
        // An empty area: asked for, nothing computed.
        w.box(1)->clear();
        w.calculateButton()->click();
        QCOMPARE(calculating.count(), 1);
        QCOMPARE(computed.count(), 0);
        // 100 / 0: a fault of the formula, nothing computed.
        w.box(1)->setText(QStringLiteral("0"));
        w.calculateButton()->click();
        QCOMPARE(calculating.count(), 2);
        QCOMPARE(computed.count(), 0);
        // 100 / 4 = 25.
        w.box(1)->setText(QStringLiteral("4"));
        w.calculateButton()->click();
        QCOMPARE(w.box(2)->text(), QStringLiteral("25.0"));
        QCOMPARE(calculating.count(), 3);
        QCOMPARE(computed.count(), 1);
        QVERIFY(userPick(w.findChild<QComboBox *>(QStringLiteral("cboRating")), QStringLiteral("300")));
        QCOMPARE(w.reportCaption(-1), QStringLiteral("Area [ft2]"));
        QCOMPARE(w.reportValue(-1), QStringLiteral("300"));
        // A row's own line is untouched.
        QCOMPARE(w.reportValue(1), QStringLiteral("300"));
        platform::setMessageSink(previous);
    }

    // What follows only the inputs (a reference list of the entered size) hears of a press
    // whose inputs passed their checks, before the formula runs.
    void inputsAcceptedBeforeTheFormula()
    {
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        MemoryStorage storage;
        program.setProjects(&storage);
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        FaultWindow w(withComponent(), program);
        w.open();
        QSignalSpy accepted(&w, &CalculatorWindow::inputsAccepted);
        QStringList order;
        connect(&w, &CalculatorWindow::calculating, &w, [&] { order << QStringLiteral("calculating"); });
        connect(&w, &CalculatorWindow::inputsAccepted, &w, [&] { order << QStringLiteral("accepted"); });
        connect(&w, &CalculatorWindow::computed, &w, [&] { order << QStringLiteral("computed"); });
        // An empty area fails its number check: not accepted.
        w.box(1)->clear();
        w.calculateButton()->click();
        QCOMPARE(accepted.count(), 0);
        // 100 / 4 = 25: accepted before the formula's results.
        w.box(1)->setText(QStringLiteral("4"));
        w.calculateButton()->click();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(order, (QStringList{"calculating", "calculating", "accepted", "computed"}));
        platform::setMessageSink(previous);
    }

    // A window of one units system reads, checks and shows in its units under Metric too:
    // 10 in a box Metric reads in metres is 10 ft here, and 10 ft x 300 ft2 = 3,000.0 ft3
    // (not 32.81 ft x 300, nor shown as 84.95 m3). The list stands above the renamed inputs
    // frame; its pick reaches the formula by its column; the word shows in its label, goes
    // with an edit or a fault like the numbers, and prints in the report.
    void aWindowOfOneUnitsSystem()
    {
        Fixture f(QStringLiteral("Metric"), &oneUnitsSystem());
        CalculatorWindow *w = f.window.get();
        QCOMPARE(w->calculationUnits(), UnitSystem::English);
        auto *frame = w->findChild<QGroupBox *>(QStringLiteral("Frame2"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("Input Data: "));
        QVERIFY(!w->findChild<QGroupBox *>(QStringLiteral("Frame1")));
        auto *list = w->findChild<QComboBox *>(QStringLiteral("cboRating"));
        QVERIFY(list && !frame->isAncestorOf(list));
        w->layout()->activate();
        QVERIFY(list->geometry().bottom() < frame->geometry().top());
        QLabel *rating = w->resultLabel(3);
        QVERIFY(rating);
        QCOMPARE(rating->objectName(), QStringLiteral("Label6"));
        QCOMPARE(w->caption(3)->text(), QStringLiteral("Rating"));

        w->box(0)->setText(QStringLiteral("10"));
        QVERIFY(userPick(list, QStringLiteral("300")));
        w->calculateButton()->click();
        QCOMPARE(w->box(2)->text(), QStringLiteral("3,000.0"));
        QCOMPARE(rating->text(), QStringLiteral("Class 300"));
        QCOMPARE(w->reportValue(3), QStringLiteral("Class 300"));
        QTest::keyClicks(w->box(0), QStringLiteral("0"));
        QCOMPARE(w->box(2)->text(), QString());
        QCOMPARE(rating->text(), QString());

        // 150 is list entry 0: 100 ft x 150 ft2 = 15,000.0 ft3.
        QVERIFY(userPick(list, QStringLiteral("150")));
        w->calculateButton()->click();
        QCOMPARE(w->box(2)->text(), QStringLiteral("15,000.0"));
        QCOMPARE(rating->text(), QStringLiteral("Class 150"));
        // No length: outside a length's domain, a fault empties the word too.
        w->box(0)->setText(QStringLiteral("0"));
        w->calculateButton()->click();
        QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(rating->text(), QString());
    }

    // A unit list beside its row: its entries per units system, the feet its pick stands for
    // read by the formula (2 mi x 5280 ft/mi x 3 ft2 = 31,680.0 ft3; 2 km x 3280.84 ft/km x 3
    // = 19,685.04, shown as 19,685.0), its pick in brackets after the row's caption in the
    // report. The first entry picked back with the mouse in the drop-down, as a user picks
    // it: 2 ft x 3 = 6.0 ft3; 2 m x 3.28084 ft/m x 3 = 19.685 ft3, shown as 19.7.
    // A row a pick hides that a component keeps: Calculate passes it over, yet Save asks for
    // it and stores it, a restore writes it back, and the report prints a row as the
    // component says. Without the component the hidden span is neither asked for, stored nor
    // restored, and the limit prints as its box shows it. The span window opens on "No"
    // (hidden); stress = cover 3, percent = 3 / 10 x 100 = 30.
    void rowsAComponentKeeps_data()
    {
        QTest::addColumn<bool>("component");
        QTest::newRow("kept by a component") << true;
        QTest::newRow("plain") << false;
    }
    void rowsAComponentKeeps()
    {
        QFETCH(bool, component);
        const CalculatorSpec &spec = component ? kept<keptSpanSpec>() : kept<shownRowsOffSpec>();
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        w->show();
        QVERIFY(!w->box(2)->isVisible());
        typePairs(w, {"0=3", "2=junk", "6=10"});
        w->calculateButton()->click();
        QCOMPARE(f.messages.beeps, 0);
        QCOMPARE(w->box(7)->text(), QStringLiteral("30.0"));
        f.fillHeader();
        w->saveButton()->click();
        if (component) {
            // The kept span holds no number: asked for, nothing stored.
            QCOMPARE(f.storage.saved.size(), 0);
            QCOMPARE(f.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
            w->box(2)->setText(QStringLiteral("7"));
            w->calculateButton()->click();
            w->saveButton()->click();
        }
        QCOMPARE(f.storage.saved.size(), 1);
        QVariant span;
        for (const auto &[column, value] : f.storage.saved[0].values)
            if (column == QLatin1String("span"))
                span = value;
        QCOMPARE(span, component ? QVariant(7.0) : QVariant());
        QCOMPARE(w->reportValue(6), component ? QStringLiteral("10 %") : QStringLiteral("10"));
        w->resetForRestore();
        w->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"cover", 3.0}, {"bending", 1}, {"span", 7.0},
                                       {"limit", 10.0}, {"stress", 3.0}, {"percent", 30.0}, {"Status", "SAFE"}});
        QVERIFY(!w->box(2)->isVisible());
        QCOMPARE(w->box(2)->text(), component ? QStringLiteral("7.0") : QString());
    }

    void aUnitListBesideItsRow_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("firstVolume");
        QTest::newRow("English") << "English" << QStringList{"ft", "mi"} << "31,680.0" << "6.0";
        QTest::newRow("Metric") << "Metric" << QStringList{"m", "km"} << "19,685.0" << "19.7";
    }
    void aUnitListBesideItsRow()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, entries);
        QFETCH(QString, volume);
        QFETCH(QString, firstVolume);
        Fixture f(units, &unitBeside());
        CalculatorWindow *w = f.window.get();
        QComboBox *unit = w->list(3);
        QCOMPARE(::entries(unit), entries);
        QVERIFY(w->caption(3)->isHidden());
        // Beside the box, in its row, where its caption stood.
        auto *grid = qobject_cast<QGridLayout *>(w->box(0)->parentWidget()->layout());
        QVERIFY(grid);
        const auto cell = [grid](QWidget *c) {
            int row = -1, column = -1, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(c), &row, &column, &rows, &columns);
            return QPoint(column, row);
        };
        QCOMPARE(cell(unit), cell(w->box(0)) - QPoint(1, 0));

        w->box(0)->setText(QStringLiteral("2"));
        w->box(1)->setText(QStringLiteral("3"));
        QVERIFY(userPick(unit, entries[1]));
        w->calculateButton()->click();
        QCOMPARE(w->box(2)->text(), volume);
        QCOMPARE(w->reportCaption(0), QStringLiteral("Length [") + entries[1] + QLatin1Char(']'));
        QCOMPARE(w->reportCaption(1), w->caption(1)->text());

        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(mousePick(unit, entries[0]));
        w->calculateButton()->click();
        QCOMPARE(w->box(2)->text(), firstVolume);
    }
};

QTEST_MAIN(TestFrameComponents)
#include "tst_frame_components.moc"
