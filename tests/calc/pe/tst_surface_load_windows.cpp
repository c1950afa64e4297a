// The surface live-load windows of a buried PE pipe: H-20 traffic under thick pavement
// and on unpaved roads, and a wheel spread over its imprint. Worked examples through the
// boxes in both units systems, the curves' cover warnings, the equivalent radius, faults,
// restores, and the report's items (Save and reopen: tst_buried_pe_save_reopen).
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>

#include "calc/pe/live_load_chain.h"
#include "calc/pe/surface_load.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "platform/report/report.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"
#include "tests/calc/pe/buried_pe_examples.h"
#include "tests/calc/pe/buried_pe_window_test_support.h"

namespace {

using namespace buried_pe_test;
using namespace buried_pe_test::surface;

// The result boxes are consecutive, so a first and a last number describe them. The Timoshenko
// window has more inputs, up to box 16, and one more result, the equivalent radius, so its results
// run from 17 to 24, eight boxes. The two H-20 windows use 14 to 20, seven boxes. The last box is
// the compressive stress and the one before it the deflection, which the tests below rely on.
int firstResult(const QString &formId) { return formId == kTimoshenko ? 17 : 14; }
int lastResult(const QString &formId) { return formId == kTimoshenko ? 24 : 20; }
// Takes the form from the window itself, so the texts come in the order of the expected lists:
// earth pressure, radius (Timoshenko only), live load, Bd/Do, two factors, deflection, stress.
QStringList results(CalculatorWindow *w) { return boxTexts(w, firstResult(w->spec().formId), lastResult(w->spec().formId)); }

// The texts go by position into the boxes that inputBoxes() lists for the form, so an example list
// must keep that order. It is an index into the list, not a box number.
void typeInputs(CalculatorWindow *w, const QStringList &texts) { typeInto(w, inputBoxes(w->spec().formId), texts); }

} // namespace

// Drives the two H-20 windows and the Timoshenko window through their boxes and buttons. A test
// with a partner ending in _data runs once for each row of it, and each run builds its own
// TestProgram before it opens a window, so messages and stored projects do not carry over. The
// reactions test also covers the aircraft and railroad windows, which share the same soil and
// method behaviour.
class TestSurfaceLoadWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        // The captions are compared letter for letter, brackets and superscripts included, so a
        // change of wording in a window has to be made here too.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("liveLoadCaption");
        QTest::newRow("thick, English") << kThick << "English"
                                        << "Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement (Revision: 12.0.0)"
                                        << "Vertical Pressure due to H20 Live Load [lb/ft²]";
        // The odd Metric caption stands as it is.
        QTest::newRow("thick, Metric") << kThick << "Metric"
                                       << "Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement (Revision: 12.0.0)"
                                       << "Vertical Pressure due to H20 Live Load kPa]";
        QTest::newRow("unpaved, Metric") << kUnpaved << "Metric"
                                         << "Live Load: AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement (Revision: 12.0.0)"
                                         << "Vertical Pressure due to H20 Live Load [kPa]";
        QTest::newRow("Timoshenko, English") << kTimoshenko << "English"
                                             << "Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only "
                                                "(Timoshenko's Equation) (Revision: 12.0.0)"
                                             << "Vertical Pressure due to Live Load [lb/ft²]";
    }
    // Checks a window as it first appears, before anything is typed: title, captions, preset
    // boxes, frames and the controls that depend on the form.
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, title);
        QFETCH(QString, liveLoadCaption);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        // The live-load pressure is box 19 in the Timoshenko window and box 15 in the others,
        // since the radius in box 18 comes before it.
        const int live = formId == kTimoshenko ? 19 : 15;
        QCOMPARE(w->caption(live)->text(), liveLoadCaption);
        // A QStringList built from a count holds that many empty strings, so each box from 0 to
        // the last result must be blank except the two presets that follow, the soil coefficient
        // in box 3 and box 7. A null string equals an empty one in this comparison.
        QStringList expected(lastResult(formId) + 1);
        expected[3] = QStringLiteral("0.110");
        expected[7] = QStringLiteral("0.1");
        QCOMPARE(boxTexts(w, 0, lastResult(formId)), expected);
        // Box 13 takes the impact factor on unpaved roads and is hidden in the other two windows.
        // isHidden() tells whether the box itself was hidden, whatever the state of its parents.
        QCOMPARE(w->box(13)->isHidden(), formId != kUnpaved);
        // The method frame heads the inputs frame on unpaved roads, above the soil frame; it
        // stands outside it in the other windows.
        auto *inputs = w->findChild<QGroupBox *>(QStringLiteral("fraDeadLoad"));
        auto *method = w->findChild<QGroupBox *>(QStringLiteral("Frame10"));
        QCOMPARE(method->parentWidget() == inputs && inputs->isAncestorOf(method), formId == kUnpaved);
        if (formId == kUnpaved) {
            // The order on screen is read from the grid, not from pixel positions, so the check
            // does not depend on fonts or on the window having been laid out.
            auto *grid = qobject_cast<QGridLayout *>(inputs->layout());
            QVERIFY(grid);
            // A frame that the grid does not hold leaves row at -1, which fails both comparisons
            // below, so a frame moved to another parent is noticed.
            const auto rowOf = [grid](QWidget *frame) {
                int row = -1, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(grid->indexOf(frame), &row, &column, &rows, &columns);
                return row;
            };
            QCOMPARE(rowOf(method), 0);
            QVERIFY(rowOf(w->findChild<QGroupBox *>(QStringLiteral("Frame2"))) > 0);
            QCOMPARE(inputs->title(), QStringLiteral("Input Data: "));
        }
        // The impact-factor picker where a factor is typed; the thick pavement's note where it is not.
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("cboDepth")) != nullptr, formId != kThick);
        // The thick-pavement curve already contains the impact, so that window offers neither a
        // picker nor a box for it and says so in a note.
        if (formId == kThick)
            QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Note: Impact Factor Included."));
        if (formId == kTimoshenko)
            QCOMPARE(w->caption(15)->text(), units == "English" ? QStringLiteral("Wheel Imprint/Contact Area [in²]")
                                                                : QStringLiteral("Wheel Imprint/Contact Area [cm²]"));
        // Opening a window must not raise a message, for instance from presets being read before
        // the other inputs are there.
        QVERIFY(program.messages.messages.isEmpty());
    }

    void workedExamples_data()
    {
        // A row picks a window, a units system and an earth-load method (0 prism, 1 Marston, 2
        // combined), then lists changes to the standard example. The expected texts follow the
        // order of the result boxes, and an asterisk marks a result the row does not check.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("typed"); // "box=text" over the example
        QTest::addColumn<QStringList>("expected");
        // Prism 600; Marston (1 - e^(-2 x 0.11 x 5 / 3)) / 0.22 x 360 = 502.30; combined
        // 0.4 x 600 + 0.6 x 502.30 = 541.38. The thick-pavement curve at 5 ft: 250. Bd/Do 3;
        // Iowa denominator (2 x 28200 / 3)(1/10)³ + 61 = 79.8; deflection 100 x 0.1 (541.38
        // + 250) / 79.8 / 144 = 0.69; S = 791.38 x 11 / 288 = 30.2.
        QTest::newRow("thick, combined") << kThick << "English" << 2 << QStringList{}
            << QStringList{"541.38", "250.00", "3.00", "1.00", "1.00", "0.69", "30"};
        // Only the earth load differs from the row above: (600 + 250) x 10 / 79.8 / 144 = 0.74 and
        // 850 x 11 / 288 = 32.5, shown as 32.
        QTest::newRow("thick, prism") << kThick << "English" << 0 << QStringList{}
            << QStringList{"600.00", "250.00", "3.00", "1.00", "1.00", "0.74", "32"};
        // Here 502.30 + 250 = 752.30, so the deflection is 7523 / 79.8 / 144 = 0.65 and the stress
        // 752.30 x 11 / 288 = 28.7, shown as 29.
        QTest::newRow("thick, Marston") << kThick << "English" << 1 << QStringList{}
            << QStringList{"502.30", "250.00", "3.00", "1.00", "1.00", "0.65", "29"};
        // 541.38 x 0.04788026 = 25.9 in English; from the rounded Metric entries the same
        // chain gives 25.6 kPa, 12.4 kPa and 208.5 kPa.
        QTest::newRow("thick, Metric") << kThick << "Metric" << 2 << QStringList{}
            << QStringList{"25.6", "12.4", "3.00", "1.00", "1.00", "0.69", "208.5"};
        // Unpaved at 5 ft: 392.52 x IF.
        QTest::newRow("unpaved, IF 1") << kUnpaved << "English" << 2 << QStringList{}
            << QStringList{"541.38", "392.52", "3.00", "1.00", "1.00", "0.81", "36"};
        // The factor multiplies the live load only: 392.52 x 1.1 = 431.77 while the earth load
        // stays 541.38. Their sum of 973.15 gives a deflection of 0.85 and a stress of 37.2, shown
        // as 37.
        QTest::newRow("unpaved, IF 1.1") << kUnpaved << "English" << 2 << QStringList{"13=1.1"}
            << QStringList{"541.38", "431.77", "3.00", "1.00", "1.00", "0.85", "37"};
        // Bd 2.125 / Do 1 = 2.125, a tie: 2.12.
        QTest::newRow("Bd/Do tie") << kThick << "English" << 2 << QStringList{"2=2.125"}
            << QStringList{"*", "*", "2.12", "*", "*", "*", "*"};
        // A = 200 / 144 = 1.3889 ft²; r = √(1.3889 / 3.14159265) = 0.6649, used as 0.66;
        // PL = 2 x 16000 / 1.3889 x (1 - 27 / (0.4356 + 9)^1.5) = 23040 x 0.068443 = 1,576.92.
        QTest::newRow("Timoshenko, H 3") << kTimoshenko << "English" << 2 << QStringList{"1=3"}
            << QStringList{"*", "0.66", "1,576.92", "3.00", "1.00", "1.00", "*", "*"};
        // No cover: the imprint's pressure itself, 23,040.
        QTest::newRow("Timoshenko, no cover") << kTimoshenko << "English" << 2 << QStringList{"1=0"}
            << QStringList{"*", "0.66", "23,040.00", "*", "*", "*", "*", "*"};
        // 1 ft: 23040 x (1 - 1 / 1.4356^1.5) = 9,645.32; 10 ft: 23040 x (1 - 1000 / 100.4356^1.5) = 149.73.
        QTest::newRow("Timoshenko, 1 ft") << kTimoshenko << "English" << 2 << QStringList{"1=1"}
            << QStringList{"*", "0.66", "9,645.32", "*", "*", "*", "*", "*"};
        QTest::newRow("Timoshenko, 10 ft") << kTimoshenko << "English" << 2 << QStringList{"1=10"}
            << QStringList{"*", "0.66", "149.73", "*", "*", "*", "*", "*"};
        // 71.17 kN = 15,999.6 lb; 1290.32 cm² = 200 in²; r 0.66 ft = 0.20 m; PL at 3 ft 1,576.88
        // lb/ft² = 75.5 kPa.
        QTest::newRow("Timoshenko, Metric") << kTimoshenko << "Metric" << 2 << QStringList{"1=0.9144"}
            << QStringList{"*", "0.20", "75.5", "*", "*", "*", "*", "*"};
    }
    // Runs one example from click to result: choose the method, type the example, apply the row's
    // changes, calculate, compare.
    void workedExamples()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, method);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        // The method is chosen before the calculation because a click on a method empties the
        // results, as the reactions test shows.
        methodOption(w, method)->click();
        typeInputs(w, units == "English" ? english(formId) : metric(formId));
        // The row's changes come after the example, since typing the example would overwrite them.
        typePairs(w, typed);
        w->calculateButton()->click();
        // A run that fails would also leave wrong results, so the message is checked first and its
        // text is printed as the cause.
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        const QStringList shown = results(w);
        // A row must have one entry per result box, seven or eight by form, so that the comparison
        // by position cannot shift.
        QCOMPARE(shown.size(), expected.size());
        compareResults(shown, expected);
    }

    // The H-20 curves by cover: their values at the chart points, and outside their
    // ranges a warning after which every result is written with no live load.
    void coverTable_data()
    {
        // The rows sit on each side of the curves' limits. Both ends belong to the range: 1 and 8
        // ft under thick pavement give a load, 0.99 and 8.01 ft give a warning. On unpaved roads
        // the limits are 1.5 and 10 ft. The Timoshenko window has no rows, as its equation is not
        // a chart with limits and its live load is in another box.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("PL");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // The trailing space is part of the message title and is compared with it. This window
        // uses the same title for both warnings.
        const QString thickTitle = QStringLiteral("AASHTO H-20 Live Load Transferred to Pipe ");
        QTest::newRow("thick 1") << kThick << "English" << "1" << "1,800.00" << "" << "";
        QTest::newRow("thick 0.99") << kThick << "English" << "0.99" << "0.00" << "Not recommended cover height!" << thickTitle;
        QTest::newRow("thick 4") << kThick << "English" << "4" << "400.00" << "" << "";
        QTest::newRow("thick 8") << kThick << "English" << "8" << "100.00" << "" << "";
        QTest::newRow("thick 8.01") << kThick << "English" << "8.01" << "0.00"
                                    << "AASHTO H-20 live load transferred to pipe is negligible!" << thickTitle;
        // 0.3048 m is 1 ft, the lower limit itself, so the converted cover must not fall just
        // below 1 and set off the warning. 1800 lb/ft² x 0.04788026 = 86.2 kPa.
        QTest::newRow("thick 0.3048 m") << kThick << "Metric" << "0.3048" << "86.2" << "" << "";
        // In Metric the missing live load reads 0.0, with one decimal, where English shows 0.00.
        QTest::newRow("thick 0 m") << kThick << "Metric" << "0" << "0.0" << "Not recommended cover height!" << thickTitle;
        const QString unpavedLow = QStringLiteral("H-20 Live Load Transferred to Pipe (Unpaved or Flexible Pavament)");
        // One row for each chart point, among them both limits, 1.5 and 10 ft. The row name
        // carries the cover, so a failure tells which point is off.
        for (const auto &[cover, pl] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"1.5", "2,000.00"}, {"2", "1,340.00"}, {"3", "710.00"}, {"4", "500.00"}, {"5", "392.52"},
                 {"7", "248.24"}, {"9", "155.02"}, {"10", "100.00"}})
            QTest::addRow("unpaved %s", cover) << kUnpaved << "English" << cover << pl << "" << "";
        QTest::newRow("unpaved 1.49") << kUnpaved << "English" << "1.49" << "0.00" << "Not recommended cover height!" << unpavedLow;
        // The title for too much cover starts with a space and the one for too little does not.
        // Both are compared exactly.
        QTest::newRow("unpaved 10.01") << kUnpaved << "English" << "10.01" << "0.00"
                                       << "H-20 live load transferred to pipe is negligible!" << QStringLiteral(" ") + unpavedLow;
        // 0.4572 m = 1.5 ft: 2000 lb/ft² x 0.04788026 = 95.8 kPa.
        QTest::newRow("unpaved 0.4572 m") << kUnpaved << "Metric" << "0.4572" << "95.8" << "" << "";
    }
    // Types the example, replaces only the cover and calculates, so a difference in the live load
    // can come only from the curve.
    void coverTable()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, cover);
        QFETCH(QString, PL);
        QFETCH(QString, message);
        QFETCH(QString, title);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        typeInputs(w, units == "English" ? english(formId) : metric(formId));
        w->box(1)->setText(cover);
        w->calculateButton()->click();
        if (message.isEmpty()) {
            QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        } else {
            // Exactly one message: the warning must not come twice, nor be followed by an
            // out-of-range message for the live load of zero.
            QCOMPARE(program.messages.messages.size(), 1);
            QCOMPARE(program.messages.lastText(), message);
            QCOMPARE(program.messages.messages.last().title, title);
        }
        // Box 15 is the live-load pressure in the two H-20 windows, the only forms these rows use.
        QCOMPARE(w->box(15)->text(), PL);
        // Every result is written, the warning notwithstanding.
        QVERIFY(!w->box(19)->text().isEmpty());
    }

    // Zero divisors, an imprint of no area, a negative cover and overflow: the
    // out-of-range message and no result.
    void numericFaults_data()
    {
        // Each row spoils one input of an otherwise good example. No method is picked, so the
        // fault must be found under the one the window opens with.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        // These box numbers mean the same in all three windows, so one set of rows serves them
        // all. Boxes above 12 differ by form and get their own rows further down.
        for (const QString &f : {kThick, kUnpaved, kTimoshenko}) {
            QTest::addRow("%s Bd 0", qPrintable(f)) << f << 2 << "0";
            QTest::addRow("%s Ku' 0", qPrintable(f)) << f << 3 << "0";
            QTest::addRow("%s E' 0", qPrintable(f)) << f << 4 << "0";
            QTest::addRow("%s Do 0", qPrintable(f)) << f << 8 << "0";
            // The ring stiffness uses (1 / (DR - 1))³, so a DR of 1 divides by zero.
            QTest::addRow("%s DR 1", qPrintable(f)) << f << 9 << "1";
            // The formula alone would not catch this one, because (1 / (2 - 1))³ = 1 is finite.
            // The value has to be refused for what it means: a wall of half the diameter leaves no
            // bore.
            QTest::addRow("%s DR 2", qPrintable(f)) << f << 9 << "2"; // a wall of half the diameter
            QTest::addRow("%s negative cover", qPrintable(f)) << f << 1 << "-1";
            // 1e308 is a readable number, but multiplied by the 5 ft of cover in the H-20 examples
            // it passes the largest double, about 1.8e308, and turns infinite. The fault must be
            // found in the result, not in the text.
            QTest::addRow("%s overflow", qPrintable(f)) << f << 0 << "1e308";
        }
        // Here the factor itself is finite and only its product with the curve's 392.52 overflows.
        QTest::newRow("unpaved IF 1e308") << kUnpaved << 13 << "1e308";
        // An impact factor is a factor above zero: 0 is no factor to load the pipe with.
        QTest::newRow("unpaved IF 0") << kUnpaved << 13 << "0";
        QTest::newRow("Timoshenko IF 0") << kTimoshenko << 16 << "0";
        // The pressure divides by the imprint's area, so zero has no result. In the next row the
        // radius would be the root of a negative number.
        QTest::newRow("imprint 0") << kTimoshenko << 15 << "0";
        QTest::newRow("imprint negative") << kTimoshenko << 15 << "-200";
        // A radius that rounds to 0.00 under no cover: 0.01 in² gives r 0.0016 ft.
        QTest::newRow("no cover, point imprint") << kTimoshenko << 15 << "0.01";
    }
    // Types a good example, spoils one box and checks that the run ends with the message and with
    // blank result boxes.
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInputs(w, english(formId));
        // This row needs a second change. With a radius of 0.00 and some cover, the equation gives
        // 1 - H³ / H³ = 0, a finite value. Only at a cover of zero does it become 0 / 0.
        if (QTest::currentDataTag() == QLatin1String("no cover, point imprint"))
            w->box(1)->setText(QStringLiteral("0"));
        w->box(box)->setText(text);
        // Fills the result boxes first, so that blank boxes afterwards prove the failed run
        // cleared them. Without this the last check would pass even if the run did nothing.
        for (int i = firstResult(formId); i <= lastResult(formId); ++i)
            w->box(i)->setText(QStringLiteral("stale"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(results(w), QStringList(lastResult(formId) - firstResult(formId) + 1));
    }

    // One row per form only. The boxes and the bad texts are looped over inside the test, as the
    // number of input boxes depends on the form.
    void badInputInEveryBox_data()
    {
        QTest::addColumn<QString>("formId");
        for (const QString &f : {kThick, kUnpaved, kTimoshenko})
            QTest::newRow(qPrintable(f)) << f;
    }
    void badInputInEveryBox()
    {
        QFETCH(QString, formId);
        // p counts positions in the example, while boxes[p] is the box number, which is used only
        // to name the box in a failure text.
        const QList<int> boxes = inputBoxes(formId);
        for (int p = 0; p < boxes.size(); ++p)
            for (const QString t : {"junk", "", "0", "-3", "1e308", "-1e308"}) {
                // Each text gets a new program and window, so the beeps and the last message
                // belong to this text alone.
                TestProgram program;
                CalculatorWindow *w = open(formId);
                QStringList inputs = english(formId);
                inputs[p] = t;
                typeInputs(w, inputs);
                w->calculateButton()->click();
                // All results are joined into one text, so a single search finds an infinite or
                // undefined number in whichever box it might show.
                const QString all = results(w).join(QLatin1Char('|'));
                QVERIFY2(!all.contains(QLatin1String("inf")) && !all.contains(QLatin1String("nan")), qPrintable(all));
                // A run may fail in two ways: a beep for text that is not a number, or the message
                // for numbers the chain cannot use. The test does not say which box must refuse
                // which text, because 0 or -3 can be good input in one box and bad in another.
                const bool fault = program.messages.beeps > 0
                                   || program.messages.lastText() == QLatin1String("Input value(s) out of range !");
                // There is no middle way: a refused run leaves each result blank, and an accepted
                // one must at least fill the deflection, the box before the last.
                if (fault)
                    QCOMPARE(results(w), QStringList(lastResult(formId) - firstResult(formId) + 1));
                else
                    QVERIFY2(!w->box(lastResult(formId) - 1)->text().isEmpty(), qPrintable(QStringLiteral("%1 '%2'").arg(boxes[p]).arg(t)));
                // The window is closed while the program of this pass still exists, since that
                // program is destroyed at the end of the loop body.
                closeWindow(formId);
            }
    }

    // The reactions of the surface-load windows, the aircraft and railroad ones too: a soil
    // pick, a method and a typed input empty the results; the reference picks do not.
    void reactions_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("empties");
        // Five windows times ten actions, each row telling whether the results must be gone
        // afterwards. Inputs that enter the calculation empty them, so that old results never
        // stand beside new inputs. The material, MDPE and depth picks only show a reference value
        // and leave them.
        for (const char *f : {"frmLiveLoad_H20_ThickPavement", "frmLiveLoad_H20_NoPavement", "frmLiveLoad_TimoshenkoEquation",
                              "frmLiveLoad_AircraftLoading", "frmLiveLoad_E80_Railroad"})
            for (const auto &[action, empties] : std::initializer_list<std::pair<const char *, bool>>{
                     {"soil", true}, {"other soil", true}, {"method", true}, {"type 0", true}, {"type 12", true},
                     {"type last input", true}, {"type result", false}, {"material", false}, {"MDPE", false}, {"depth", false}})
                QTest::addRow("%s %s", f, action) << QString::fromLatin1(f) << QString::fromLatin1(action) << empties;
    }
    // Calculates once, performs the one action named by the row, then compares the result boxes
    // with what they held before.
    void reactions()
    {
        QFETCH(QString, formId);
        QFETCH(QString, action);
        QFETCH(bool, empties);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        w->activateWindow();
        // The H-20 and Timoshenko forms have their lists in the shared support code. The aircraft
        // and railroad forms use boxes 0 to 12 in plain order, filled with the thirteen values
        // below.
        const QList<int> inputs = formId.contains(QLatin1String("H20")) || formId.contains(QLatin1String("Timoshenko"))
                                      ? inputBoxes(formId)
                                      : QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        const QStringList typed = formId.contains(QLatin1String("H20")) || formId.contains(QLatin1String("Timoshenko"))
                                      ? english(formId)
                                      : QStringList{"120", "6", "2", "0.110", "1000", "1000", "1.0", "0.1", "6.625", "11", "28000", "5", "800"};
        for (int i = 0; i < inputs.size(); ++i)
            w->box(inputs[i])->setText(typed[i]);
        w->calculateButton()->click();
        const int first = formId.contains(QLatin1String("Timoshenko")) ? 17 : 14;
        const int last = formId.contains(QLatin1String("Timoshenko")) ? 24 : 20;
        const QStringList before = boxTexts(w, first, last);
        // Index 6 from box 17, or 5 from box 14, is the deflection. It must be filled now, or a
        // check for emptied results would pass without proving anything.
        QVERIFY(!before[first == 17 ? 6 : 5].isEmpty());
        // Imitates a pick by hand. Qt sends activated() only for a user's choice, not for
        // setCurrentIndex(), so the signal is emitted here explicitly.
        const auto pickIn = [w](const char *list, int index) {
            QComboBox *l = w->findChild<QComboBox *>(QLatin1String(list));
            QCoreApplication::processEvents();
            l->setCurrentIndex(index);
            emit l->activated(index);
        };
        if (action == "soil") {
            // The fourth soil in the list brings its own coefficient, which replaces the typed
            // 0.110 in box 3.
            pickIn("cboSoil", 3);
            QCOMPARE(w->box(3)->text(), QStringLiteral("0.165"));
        } else if (action == "other soil") {
            // Entry 5 has no coefficient to offer, so box 3 is cleared and gets the focus for the
            // user to type one. focusWidget() names the box that holds the focus within this
            // window, even if the desktop has not made the window active.
            pickIn("cboSoil", 5);
            QCOMPARE(w->box(3)->text(), QString());
            QCOMPARE(w->focusWidget(), w->box(3));
        } else if (action == "method") {
            methodOption(w, 2)->click();
        } else if (action == "type 0" || action == "type 12") {
            // The box number is the second word of the action, 0 or 12. Key clicks emit
            // textEdited() as real typing does, which setText() does not.
            QTest::keyClicks(w->box(action.section(QLatin1Char(' '), 1).toInt()), QStringLiteral("1"));
        } else if (action == "type last input") {
            // The last input differs by form, for example box 12 in the aircraft and railroad
            // windows, so it is taken from the list.
            QTest::keyClicks(w->box(inputs.last()), QStringLiteral("1"));
        } else if (action == "type result") {
            QTest::keyClicks(w->box(first + 1), QStringLiteral("9"));
        } else if (action == "material") {
            // The pick shows its value in a label beside the list and does not write it into an
            // input box, so the results still match the inputs.
            pickIn("cboPipeMaterial", 7);
            QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label5"))->text(), QStringLiteral("1150"));
        } else if (action == "MDPE") {
            w->findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
            QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("cboModulusOfElasticity2"))->currentText(), QStringLiteral("Short-Term"));
        } else if (action == "depth") {
            // Some of these windows have no depth list. There is nothing to pick there, so the row
            // ends here and counts as passed.
            if (!w->findChild<QComboBox *>(QStringLiteral("cboDepth")))
                return;
            pickIn("cboDepth", 5);
            QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblImpactFactorNumber"))->text(), QStringLiteral("1.00"));
        }
        QStringList after = boxTexts(w, first, last);
        if (empties) {
            QCOMPARE(after, QStringList(last - first + 1));
        } else {
            // The typed digit itself may change this one box, so it is set back before the
            // comparison. What is checked is that the other results stay.
            if (action == "type result")
                after[1] = before[1];
            QCOMPARE(after, before);
        }
    }

    // A stored soil position of -1 (no soil picked) reopens with no pick and its coefficient.
    void restoreNoSoil()
    {
        // Saves a normal project, changes its stored row directly in the database, then reopens
        // it. This reaches a soil position of -1 without having to produce it through the list.
        TestProgram program;
        CalculatorWindow *w = open(kUnpaved);
        typeInputs(w, english(kUnpaved));
        fillHeader(w, QStringLiteral("No soil"));
        w->saveButton()->click();
        // The statement has no WHERE clause and changes every row of the table. That is fine only
        // as long as the test saves a single project.
        program.execute("Reports.mdb", "UPDATE pe_aahsto_no_pavement SET cbo_soil_index = -1, friction_force_coefficient = 0.14");
        // The checks below go on using w, so the project must load into the window that is already
        // open. Do not close w before this call.
        openProject(kUnpaved, QStringLiteral("No soil"));
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("cboSoil"))->currentIndex(), -1);
        // The coefficient comes from its own stored column, 0.14 shown with three decimals, and
        // not from the soil list, which would have nothing to give at position -1.
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.140"));
        QCOMPARE(w->box(13)->text(), QStringLiteral("1.00"));
    }

    void report_data()
    {
        // The item that names the method has a different name in the Timoshenko layout, so the row
        // supplies it. The titles are those printed on the page, which are not the same as the
        // window titles.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("methodItem");
        QTest::addColumn<QString>("title");
        QTest::newRow("thick") << kThick << "Label62" << "Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement";
        QTest::newRow("unpaved") << kUnpaved << "Label62" << "AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement";
        QTest::newRow("Timoshenko") << kTimoshenko << "Label65" << "Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only";
    }
    // Fills the report several times, with a change of method between, and checks the last one. It
    // must show the present state of the window and keep nothing from the earlier fillings.
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QString, methodItem);
        QFETCH(QString, title);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInputs(w, english(formId));
        w->calculateButton()->click();
        w->filledReport();
        // The click empties the results, so the calculation has to run again before the report.
        // Otherwise the stress compared at the end would be blank.
        methodOption(w, 1)->click();
        w->calculateButton()->click();
        w->filledReport();
        const report::Report r = w->filledReport();
        QCOMPARE(itemText(r, methodItem), QStringLiteral("Dead/Earth Load Calculation Method: Marston Load"));
        QCOMPARE(itemText(r, "LabelTitle"), title);
        QCOMPARE(itemText(r, "Label38"), QStringLiteral("For Soil:  Saturated Clay"));
        // Five lines after three fillings: a list that grew with each report would be longer.
        QCOMPARE(itemText(r, "References").split(QLatin1Char('\n')).size(), 5);
        if (formId == kThick)
            QCOMPARE(itemText(r, "Label50"), QStringLiteral("Note: Impact Factor Included"));
        if (formId == kUnpaved) {
            QCOMPARE(itemText(r, "Label50"), QStringLiteral("Impact Factor"));
            QCOMPARE(itemText(r, "Field15"), QStringLiteral("1.0"));
        }
        // Every result reaches the page, the Timoshenko compressive stress included.
        const QString stressField = formId == kTimoshenko ? QStringLiteral("Field25") : QStringLiteral("Field22");
        // The page must show the same text as the window's last result box. The check after it
        // makes sure that the two are not equal merely because both are blank.
        QCOMPARE(itemText(r, stressField), w->box(lastResult(formId))->text());
        QVERIFY(!w->box(lastResult(formId))->text().isEmpty());
    }
};

PLEXOR_TEST(TestSurfaceLoadWindows)

namespace {

using namespace buried_pe_test::rail;

// Opens a form and fills it by position: entry i goes into box i, without the list of box numbers
// that typeInputs() needs. It does not calculate, so a test can still change a box first.
CalculatorWindow *typedRail(const QString &formId, const QStringList &inputs)
{
    CalculatorWindow *w = open(formId);
    for (int i = 0; i < inputs.size(); ++i)
        w->box(i)->setText(inputs[i]);
    return w;
}

} // namespace

// Tests the aircraft and railroad windows, whose thirteen inputs are boxes 0 to 12 and whose
// results are boxes 14 to 20, along with the calculation chain on its own. A few tests here also
// take in the other surface-load windows, where all of them share a rule, such as the hidden row
// and the report layouts.
class TestRailAndAircraftWindows : public QObject {
    Q_OBJECT
private slots:
    // The chain with a live load of 500 lb/ft² given: prism 720; Bd/Do = 2 / (6.625/12)
    // = 3.6226 → 3.62; Fs 1.00; Iowa denominator (2 x 28000 / 3)(1/10)³ + 61 = 79.667;
    // deflection 100 x 0.1 (720 + 500) / 79.667 / 144 = 1.06; S = 1220 x 11 / 288 = 46.6.
    void chainWithGivenLiveLoad()
    {
        // Calls the chain directly, without a window. The method is not set at first, so the 720
        // expected below, 120 x 6, also fixes the prism load as the default.
        pe::BuriedPipeInputs in;
        in.w = 120;
        in.H = 6;
        in.Ku = 0.110;
        in.pipe.trenchWidthFt = 2;
        // Trench and native soil have the same modulus, which gives the support factor of exactly
        // 1.0 checked below.
        in.pipe.soilModulus = in.pipe.nativeSoilModulus = 1000;
        in.pipe.deflectionLag = 1;
        in.pipe.bedding = 0.1;
        in.pipe.outsideDiameterIn = 6.625;
        in.pipe.dimensionRatio = 11;
        in.pipe.pipeModulus = 28000;
        // The live load is handed over as a function. A constant one keeps the curves out of the
        // test, so a failure here points to the chain itself.
        const pe::LiveLoadChainResults r = pe::liveLoadChain(in, [] { return 500.0; });
        QCOMPARE(r.earthPressure, 720.0);
        QCOMPARE(r.liveLoadPressure, 500.0);
        // The chain returns the ratio already rounded to two decimals. QCOMPARE on doubles allows
        // only a tiny relative difference, so an unrounded 3.6226 would fail.
        QCOMPARE(r.ring.trenchRatio, 3.62);
        QCOMPARE(r.ring.soilSupport, 1.0);
        // Deflection and stress come back unrounded, unlike the ratio, and are rounded only for
        // display. That is why they are compared within a tolerance.
        QVERIFY(std::abs(r.ring.deflectionPercent - 1.0635) < 0.0005);
        QVERIFY(std::abs(r.ring.compressiveStress - 46.597) < 0.001);
        // Marston (1 - e^(-0.66)) / 0.22 x 240 = 527.07; combined 288 + 0.6 x 527.07 = 604.24.
        in.method = pe::EarthLoadMethod::Marston;
        QVERIFY(std::abs(pe::liveLoadChain(in, [] { return 500.0; }).earthPressure - 527.07) < 0.005);
        in.method = pe::EarthLoadMethod::Combined;
        QVERIFY(std::abs(pe::liveLoadChain(in, [] { return 500.0; }).earthPressure - 604.24) < 0.005);
    }

    // The unused pipe row stays hidden; the railroad and thick-pavement windows give its
    // caption the impact factor's name, in both units systems, the others none.
    void hiddenRowCaption_data()
    {
        // An empty caption in a row means that the label exists but has no text.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("caption");
        QTest::newRow("railroad, English") << kRailroad << "English" << "Impact Factor";
        QTest::newRow("railroad, Metric") << kRailroad << "Metric" << "Impact Factor";
        QTest::newRow("aircraft, English") << kAircraft << "English" << "";
        QTest::newRow("aircraft, Metric") << kAircraft << "Metric" << "";
        QTest::newRow("thick pavement, English") << QStringLiteral("frmLiveLoad_H20_ThickPavement") << "English"
                                                 << "Impact Factor";
        QTest::newRow("thick pavement, Metric") << QStringLiteral("frmLiveLoad_H20_ThickPavement") << "Metric"
                                                << "Impact Factor";
        QTest::newRow("Timoshenko") << QStringLiteral("frmLiveLoad_TimoshenkoEquation") << "English" << "";
    }
    void hiddenRowCaption()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, caption);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        // findChild() finds hidden labels too. The pointer is checked first, so a renamed label
        // fails the test instead of crashing it.
        QLabel *label = w->findChild<QLabel *>(QStringLiteral("Label2(14)"));
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QVERIFY(label->isHidden());
        QVERIFY(w->box(13)->isHidden());
    }

    void curvesThroughTheWindows_data()
    {
        // An empty message means the run must be silent. Otherwise one warning with this title is
        // expected and the live load is 0. The rows cover the curves' pieces, their limits in both
        // units systems, and the display of very small stresses.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("expected"); // boxes 14 to 20; "*" not checked
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // Aircraft at 6 ft, first piece: 4.10375 + 14.85804 x 6 - 8.86832 x 36 + ... = 8.79 psi;
        // PL = 144 x 8.79 = 1,265.76; deflection 100 x 0.1 (720 + 1265.76) / 79.667 / 144 = 1.73;
        // S = 1985.76 x 11 / 288 = 75.8.
        QTest::newRow("aircraft 6 ft") << kAircraft << "English" << QStringList{}
            << QStringList{"720.00", "1,265.76", "3.62", "1.00", "1.00", "1.73", "76"} << "" << "";
        // E-80 at 6 ft, first piece: 5780.29 - 1288.33 x 6 + 162.28 x 36 - ... = 2,121.15;
        // deflection 100 x 0.1 (720 + 2121.15) / 79.667 / 144 = 2.48; S = 2841.15 x 11 / 288 = 108.5.
        QTest::newRow("E-80 6 ft") << kRailroad << "English" << QStringList{}
            << QStringList{"720.00", "2,121.15", "3.62", "1.00", "1.00", "2.48", "109"} << "" << "";
        // 720 x 0.04788026 = 34.5; 2121.15 x 0.04788026 = 101.6; 108.516 psi x 6.894757 = 748.2.
        QTest::newRow("E-80 Metric") << kRailroad << "Metric" << QStringList{}
            << QStringList{"34.5", "101.6", "3.62", "1.00", "1.00", "2.48", "748.2"} << "" << "";
        // Nothing but asterisks: the row only proves that 2 ft lies inside the range, as the run
        // must give no message and still fill the deflection. The 24 ft row does the same for the
        // upper end, and 24.5 ft is past it.
        QTest::newRow("aircraft 2 ft") << kAircraft << "English" << QStringList{"1=2"}
            << QStringList{"*", "*", "*", "*", "*", "*", "*"} << "" << "";
        QTest::newRow("aircraft 24 ft") << kAircraft << "English" << QStringList{"1=24"}
            << QStringList{"*", "*", "*", "*", "*", "*", "*"} << "" << "";
        QTest::newRow("aircraft 24.5 ft") << kAircraft << "English" << QStringList{"1=24.5"}
            << QStringList{"*", "0.00", "*", "*", "*", "*", "*"} << "Live load transferred to pipe is negligible!"
            << "Airport: Live Load Transferred to Pipe";
        // 0.6096 m is 2 ft, so this checks that the conversion does not push the cover just below
        // the limit.
        QTest::newRow("aircraft 0.6096 m") << kAircraft << "Metric" << QStringList{"1=0.6096"}
            << QStringList{"*", "*", "*", "*", "*", "*", "*"} << "" << "";
        // E-80 at 2 ft: the first piece gives 3,800.
        QTest::newRow("E-80 2 ft") << kRailroad << "English" << QStringList{"1=2"}
            << QStringList{"*", "3,800.00", "*", "*", "*", "*", "*"} << "" << "";
        QTest::newRow("E-80 0.6096 m") << kRailroad << "Metric" << QStringList{"1=0.6096"}
            << QStringList{"*", "*", "*", "*", "*", "*", "*"} << "" << "";
        QTest::newRow("E-80 30 ft") << kRailroad << "English" << QStringList{"1=30"}
            << QStringList{"*", "100.00", "*", "*", "*", "*", "*"} << "" << "";
        // 28 ft: 2300 - 153.33 x 28 + 2.6667 x 784 = 97.3, held at the chart's floor of 100 (4.8 kPa).
        QTest::newRow("E-80 28 ft") << kRailroad << "English" << QStringList{"1=28"}
            << QStringList{"*", "100.00", "*", "*", "*", "*", "*"} << "" << "";
        QTest::newRow("E-80 28 ft Metric") << kRailroad << "Metric" << QStringList{"1=8.5344"}
            << QStringList{"*", "4.8", "*", "*", "*", "*", "*"} << "" << "";
        // The railroad curve starts at 2 ft, so 1.5 ft gets the warning for too little cover. The
        // row after it is the same depth in metres.
        QTest::newRow("E-80 1.5 ft") << kRailroad << "English" << QStringList{"1=1.5"}
            << QStringList{"*", "0.00", "*", "*", "*", "*", "*"} << "Not recommended cover height!"
            << "Cooper E-80 Live Load Transferred to Pipe";
        QTest::newRow("E-80 0.4572 m") << kRailroad << "Metric" << QStringList{"1=0.4572"}
            << QStringList{"*", "0.0", "*", "*", "*", "*", "*"} << "Not recommended cover height!"
            << "Cooper E-80 Live Load Transferred to Pipe";
        // Bd 4: Bd/Do = 4 / 0.55208 = 7.245 → 7.25, Fs read at the table's edge of 5.
        QTest::newRow("E-80 Bd 4") << kRailroad << "English" << QStringList{"2=4"}
            << QStringList{"*", "*", "7.25", "1.00", "1.00", "*", "*"} << "" << "";
        // w 0.01 under 24.5 ft, no live load: S = 0.245 x 11 / 288 = 0.009 psi, nothing shown.
        QTest::newRow("aircraft small stress") << kAircraft << "English" << QStringList{"0=0.01", "1=24.5"}
            << QStringList{"*", "0.00", "*", "*", "*", "*", ""} << "Live load transferred to pipe is negligible!"
            << "Airport: Live Load Transferred to Pipe";
        // w 0.0137 kN/m³ = 0.087213 lb/ft³ under 30 ft: S = 2.6164 x 11 / 288 = 0.0999 psi = 0.69 kPa.
        QTest::newRow("aircraft small Metric stress") << kAircraft << "Metric" << QStringList{"0=0.0137", "1=9.144"}
            << QStringList{"*", "0.0", "*", "*", "*", "*", ".7"} << "Live load transferred to pipe is negligible!"
            << "Airport: Live Load Transferred to Pipe";
    }
    // Types the standard example, applies the row's changes, calculates, then checks the message
    // before the results.
    void curvesThroughTheWindows()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        QFETCH(QString, message);
        QFETCH(QString, title);
        TestProgram program(units);
        CalculatorWindow *w = typedRail(formId, units == "English" ? kRailExample : kRailExampleMetric);
        typePairs(w, typed);
        w->calculateButton()->click();
        if (message.isEmpty()) {
            QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        } else {
            QCOMPARE(program.messages.messages.size(), 1);
            QCOMPARE(program.messages.lastText(), message);
            QCOMPARE(program.messages.messages.last().title, title);
        }
        const QStringList shown = boxTexts(w, 14, 20);
        compareResults(shown, expected);
        // Index 5 is the deflection, box 19. It is filled in each row, while the stress beside it
        // may be blank when it is too small to show.
        QVERIFY(!shown[5].isEmpty());
    }

    // A non-number in the safe deflection or the allowable stress stops the run; whatever
    // the hidden box holds changes nothing.
    void inputsReadAndIgnored()
    {
        // One program serves both windows, so its count of beeps keeps growing and has to be read
        // before each run.
        TestProgram program;
        for (const QString &form : {kAircraft, kRailroad}) {
            CalculatorWindow *w = typedRail(form, kRailExample);
            // Box 13 is hidden in these windows. The text in it is not a number, yet the stresses
            // must be those of the untouched example, 76 and 109.
            w->box(13)->setText(QStringLiteral("anything"));
            w->calculateButton()->click();
            QCOMPARE(w->box(20)->text(), form == kAircraft ? QStringLiteral("76") : QStringLiteral("109"));
            for (int box : {11, 12}) {
                w->box(box)->setText(QStringLiteral("n/a"));
                const int beeps = program.messages.beeps;
                w->calculateButton()->click();
                QCOMPARE(program.messages.beeps, beeps + 1);
                QCOMPARE(boxTexts(w, 14, 20), QStringList(7));
                // Puts the good value back, so that in the next pass box 12 alone is at fault.
                w->box(box)->setText(kRailExample[box]);
            }
        }
    }

    // Saved from both windows under one name: two projects; each reopens its own.
    void oneNameTwoWindows()
    {
        // Stores a project of the same name from each window and reads both back. In Metric they
        // go to MReports.mdb, where the count below looks for them.
        TestProgram program(QStringLiteral("Metric"));
        for (const QString &form : {kAircraft, kRailroad}) {
            CalculatorWindow *w = typedRail(form, kRailExampleMetric);
            // One input differs between the two, 758.4 against 759.4, which shows later whose
            // project was loaded.
            w->box(10)->setText(form == kAircraft ? QStringLiteral("758.4") : QStringLiteral("759.4"));
            fillHeader(w, QStringLiteral("Siding"));
            w->saveButton()->click();
            QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
            // Both windows are gone before anything is reopened, so the values found afterwards
            // must come from the database and not from boxes left on screen.
            w->close();
            delete w;
        }
        // Two rows prove that the second save did not replace the first: a project is told apart
        // by its window as well as by its name.
        QCOMPARE(program.scalar("MReports.mdb", "SELECT count(*) FROM projects WHERE project_name = 'Siding'").toInt(), 2);
        for (const QString &form : {kAircraft, kRailroad}) {
            CalculatorWindow *back = openProject(form, QStringLiteral("Siding"));
            QVERIFY(back);
            QCOMPARE(back->box(10)->text(), form == kAircraft ? QStringLiteral("758.4") : QStringLiteral("759.4"));
        }
    }

    // Each window prints on the report form of its own load.
    void reportLayouts_data()
    {
        // A window given the layout of another load would still print, but with the wrong page, so
        // each pairing is listed.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("layout");
        QTest::newRow("thick") << kThick << "rptLiveLoad_H20_ThickPavement";
        QTest::newRow("unpaved") << kUnpaved << "rptLiveLoad_H20_NoPavement";
        QTest::newRow("Timoshenko") << kTimoshenko << "rptLiveLoad_TimoshenkoEquation";
        QTest::newRow("aircraft") << kAircraft << "rptLiveLoad_AircraftLoading";
        QTest::newRow("E-80") << kRailroad << "rptLiveLoad_E80_Railroad";
    }
    void reportLayouts()
    {
        QFETCH(QString, formId);
        QFETCH(QString, layout);
        TestProgram program;
        QCOMPARE(open(formId)->spec().report.layoutName, layout);
    }

    // Compares the printed texts of the two windows, above all their reference lists, which must
    // agree in every line but one.
    void reports()
    {
        TestProgram program;
        QList<QStringList> lists;
        for (const QString &form : {kAircraft, kRailroad}) {
            CalculatorWindow *w = typedRail(form, kRailExample);
            w->calculateButton()->click();
            w->filledReport();
            // This click empties the results and no new calculation follows, so the report below
            // is used only for texts that do not depend on them.
            methodOption(w, 1)->click();
            const report::Report r = w->filledReport();
            QCOMPARE(itemText(r, "Label62"), QStringLiteral("Dead/Earth Load Calculation Method: Marston Load"));
            QCOMPARE(itemText(r, "Label50"), QStringLiteral("Note: Impact Factor Included"));
            QCOMPARE(itemText(r, "LabelTitle"), w->spec().title);
            lists << itemText(r, "References").split(QLatin1Char('\n'));
        }
        // Only the first list is counted. The second must have the same length, because the two
        // are equal at the end after losing one line each.
        QCOMPARE(lists[0].size(), 5);
        QCOMPARE(lists[0][2], QStringLiteral("2. Buried Pipe Design"));
        QCOMPARE(lists[1][2],
                 QStringLiteral("2. Polyethylene Pipe Handbook: Design of PE Piping Systems, Second Ravovod, Plastic Pipe Institute, Inc."));
        // Taking out the one entry that differs leaves the lines both lists share, order included.
        lists[0].removeAt(2);
        lists[1].removeAt(2);
        QCOMPARE(lists[0], lists[1]);
    }

    // Two windows, thirteen boxes and six texts make 156 runs, each with its own program and
    // window. Box 13 is left out because its content is ignored.
    void badInputInEveryBox()
    {
        for (const QString &form : {kAircraft, kRailroad})
            for (int box = 0; box <= 12; ++box)
                for (const QString t : {"junk", "", "0", "-3", "1e308", "-1e308"}) {
                    TestProgram program;
                    CalculatorWindow *w = typedRail(form, kRailExample);
                    w->box(box)->setText(t);
                    w->calculateButton()->click();
                    const QString all = boxTexts(w, 14, 20).join(QLatin1Char('|'));
                    QVERIFY2(!all.contains(QLatin1String("inf")) && !all.contains(QLatin1String("nan")), qPrintable(all));
                    const bool fault = program.messages.beeps > 0
                                       || program.messages.lastText() == QLatin1String("Input value(s) out of range !");
                    // As in the other windows, a refused run shows no result at all, and an
                    // accepted one must at least show the deflection in box 19.
                    if (fault)
                        QCOMPARE(boxTexts(w, 14, 20), QStringList(7));
                    else
                        QVERIFY(!w->box(19)->text().isEmpty());
                    closeWindow(form);
                }
    }
};

PLEXOR_TEST(TestRailAndAircraftWindows)
#include "tst_surface_load_windows.moc"
