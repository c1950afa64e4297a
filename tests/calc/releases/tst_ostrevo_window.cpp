// The multi-section blowdown window as a user drives it: the method's worked examples in
// the results sheet, the sections sheet and its refusals, the report document button,
// Save into the English store and reopen.
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "calc/releases/ostrevo_window.h"
#include "framework/calculator_report.h"
#include "framework/results_grid.h"
#include "tests/support/junk_input.h"
#include "tests/support/report_items.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

OstrevoWindow *open() { return qobject_cast<OstrevoWindow *>(showCalculator(OstrevoFormId)); }

// Column 2 of the results sheet, rows 1 to 25 without the two headings.
QStringList shownResults(const OstrevoWindow *w)
{
    QStringList t;
    for (int row = 1; row <= 25; ++row)
        if (row != 11 && row != 17)
            t << w->results()->cell(row, 2);
    return t;
}

void typeCell(OstrevoWindow *w, int row, int col, const QString &text)
{
    w->sections()->setItem(row - 1, col - 1, new QTableWidgetItem(text));
}

// The method's second worked example: 800 psig to the atmosphere, 2 miles of 23.25 in main,
// two sections in miles, 10 ft of 7.981 in pipe choked at 6.065 in.
void typeTwoSections(OstrevoWindow *w)
{
    typePairs(w, {"1=800", "2=0", "4=23.25", "5=10", "6=7.981", "7=6.065"});
    QVERIFY(userPick(w->list(8), QStringLiteral("miles")));
    w->box(3)->setText(QStringLiteral("2"));
    w->milesOption()->click();
    typeCell(w, 1, 1, QStringLiteral("1.5"));
    typeCell(w, 1, 2, QStringLiteral("24"));
    typeCell(w, 1, 3, QStringLiteral("0.375"));
    typeCell(w, 2, 1, QStringLiteral("0.5"));
    typeCell(w, 2, 2, QStringLiteral("16"));
    typeCell(w, 2, 3, QStringLiteral("0.25"));
}

// After junk in one input: the number check's beep (no message, no result), the
// out-of-range message alone (no result), or finite numbers in every result row; never
// "inf" or "nan" in the sheet.
void checkJunkOutcome(const OstrevoWindow *w, const MessageRecorder &m, const QString &where)
{
    const QStringList after = shownResults(w);
    for (const QString &t : after)
        QVERIFY2(!showsNoNumber(t), qPrintable(where + QStringLiteral(" shows ") + t));
    if (m.beeps > 0) {
        QVERIFY2(m.messages.isEmpty(), qPrintable(where));
        QVERIFY2(after == QStringList(23, QString()), qPrintable(where + QStringLiteral(": results beside the junk")));
    } else if (!m.messages.isEmpty()) {
        QCOMPARE(m.messages.size(), 1);
        QCOMPARE(m.lastText(), QStringLiteral("Input value(s) out of range !"));
        QVERIFY2(after == QStringList(23, QString()), qPrintable(where));
    } else {
        for (const QString &t : after) {
            const std::optional<double> v = ParseNumber(t);
            QVERIFY2(v && std::isfinite(*v), qPrintable(where + QStringLiteral(" shows ") + t));
        }
    }
}

const QStringList defaultsResults{"1.08", "0.0205", "0.135537", "2.587278", "2.587278", "1.00", "1.28", "85.36",
                                  "483.00", "57.68", "1.299", "1355", "0.114997", "11.439848", "0.32", "1.286",
                                  "1394", "0.111198", "11.930151", "0.08", "0.01", "3.06", "0.07"};
const QStringList twoSectionsResults{"57,944.14", "0.0150", "0.225536", "28.890263", "50.027005", "0.58",
                                     "1.02", "75.61", "414.73", "45.17", "1.294", "1360", "0.113602",
                                     "11.616042", "1,449.41", "1.286", "1397", "0.111198", "11.930151",
                                     "289.14", "28.98", "145,232.73", "3,177.96"};

} // namespace

class TestOstrevoWindow : public QObject {
    Q_OBJECT
private slots:
    void opening()
    {
        TestProgram program;
        OstrevoWindow *w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Blowdown Calculations - Based on SWRI Report No. 87-2 (Revision: 16.0.0)"));
        QCOMPARE(boxTexts(w, 0, 7), (QStringList{"14.73", "921.27", "15.27", "60", "1.815", "1", "1.815", "1.815"}));
        QCOMPARE(w->list(8)->currentText(), QStringLiteral("feet"));
        QVERIFY(w->feetOption()->isChecked());
        QCOMPARE(w->sections()->horizontalHeaderItem(0)->text(), QStringLiteral("Length [ft]"));
        QCOMPARE(w->results()->cell(11, 1), QStringLiteral("SONIC GAS PROPERTIES:"));
        QCOMPARE(w->results()->cell(25, 1), QStringLiteral("GAS VOLUME LOST [MSCF]"));
        w->milesOption()->click();
        QCOMPARE(w->sections()->horizontalHeaderItem(0)->text(), QStringLiteral("Length [miles]"));
        QCOMPARE(w->list(8)->currentText(), QStringLiteral("feet"));
        // A pick of the main line's unit, the one shown included, empties its length alone.
        for (const char *unit : {"miles", "miles", "feet"}) {
            w->box(3)->setText(QStringLiteral("60"));
            QVERIFY(userPick(w->list(8), QLatin1String(unit)));
            QCOMPARE(w->box(3)->text(), QString());
            QCOMPARE(boxTexts(w, 4, 7), (QStringList{"1.815", "1", "1.815", "1.815"}));
        }
        QVERIFY(w->milesOption()->isChecked());
    }

    void workedExamples()
    {
        TestProgram program;
        OstrevoWindow *w = open();
        w->calculateButton()->click();
        QCOMPARE(shownResults(w), defaultsResults);
        QVERIFY(w->results()->cell(11, 2).isEmpty());
        typeTwoSections(w);
        w->calculateButton()->click();
        QCOMPARE(shownResults(w), twoSectionsResults);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The results sheet as the engineer reads it after each worked example: all 25 rows and
    // both columns within the sheet's view, each caption and value wide enough for its
    // text, and the columns where they stood before Calculate wrote the values.
    void resultsSheetInView_data()
    {
        QTest::addColumn<bool>("twoSections");
        QTest::newRow("defaults") << false;
        QTest::newRow("two sections") << true;
    }
    void resultsSheetInView()
    {
        QFETCH(bool, twoSections);
        TestProgram program;
        OstrevoWindow *w = open();
        QApplication::processEvents();
        ResultsGrid *sheet = w->results();
        const auto cellRect = [sheet](int row, int col) { return sheet->visualRect(sheet->model()->index(row - 1, col - 1)); };
        const QList<QRect> before{cellRect(1, 1), cellRect(1, 2)};
        if (twoSections)
            typeTwoSections(w);
        w->calculateButton()->click();
        QApplication::processEvents();
        QCOMPARE((QList<QRect>{cellRect(1, 1), cellRect(1, 2)}), before);
        const QRect view = sheet->viewport()->rect();
        for (int row = 1; row <= 25; ++row)
            for (int col = 1; col <= 2; ++col) {
                const QString where = QStringLiteral("row %1, column %2").arg(row).arg(col);
                QVERIFY2(view.contains(cellRect(row, col)), qPrintable(where + QStringLiteral(" out of view")));
                // A cell's text stands a few pixels in from either side.
                const int text = sheet->fontMetrics().horizontalAdvance(sheet->cell(row, col)) + 6;
                QVERIFY2(text <= cellRect(row, col).width(), qPrintable(where + QStringLiteral(" cut: ") + sheet->cell(row, col)));
            }
        QVERIFY(!sheet->cell(25, 2).isEmpty());
    }

    // A letter in a filled section row is refused as a box is: a beep, the cell selected,
    // nothing computed. A row with an empty cell is no section.
    void sectionCells()
    {
        TestProgram program;
        OstrevoWindow *w = open();
        typeTwoSections(w);
        typeCell(w, 2, 2, QStringLiteral("1b"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->sections()->currentRow(), 1);
        QCOMPARE(w->sections()->currentColumn(), 1);
        QVERIFY(w->results()->cell(1, 2).isEmpty());
        // Section 2 with an empty wall adds nothing: 2 miles of main line and 1.5 miles of
        // section 1, both of a 1.9375 ft bore (23.25 / 12, and 24 / 12 − 2 × 0.375 / 12):
        // π/4 × 1.9375² × (10,560 + 7,920) = 54,484.79 ft³.
        typeCell(w, 2, 2, QStringLiteral("16"));
        typeCell(w, 2, 3, QString());
        program.messages.clear();
        w->calculateButton()->click();
        QCOMPARE(w->results()->cell(1, 2), QStringLiteral("54,484.79"));
    }

    // The boxes are checked before the section cells: a box and a cell both wrong, the box
    // is emptied and the cell stays; the box mended, the cell is refused.
    void boxesBeforeSectionCells()
    {
        TestProgram program;
        OstrevoWindow *w = open();
        typeTwoSections(w);
        typeCell(w, 2, 2, QStringLiteral("1b"));
        w->sections()->setCurrentCell(0, 0);
        w->box(4)->setText(QStringLiteral("x"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QVERIFY(w->box(4)->text().isEmpty());
        QCOMPARE(w->sections()->currentRow(), 0);
        QCOMPARE(w->sections()->item(1, 1)->text(), QStringLiteral("1b"));
        w->box(4)->setText(QStringLiteral("23.25"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 2);
        QCOMPARE(w->sections()->currentRow(), 1);
        QCOMPARE(w->sections()->currentColumn(), 1);
        QCOMPARE(shownResults(w), QStringList(23, QString()));
    }

    // The friction factor steps with the blowdown pipe's bore, a bore on a bound taking the
    // factor that begins there (the choke of 1.815 in stays within every bore).
    void frictionBounds_data()
    {
        QTest::addColumn<QString>("bore");
        QTest::addColumn<QString>("friction");
        QTest::newRow("1.999") << "1.999" << "0.0205";
        QTest::newRow("2") << "2" << "0.0190";
        QTest::newRow("2.999") << "2.999" << "0.0190";
        QTest::newRow("3") << "3" << "0.0173";
        QTest::newRow("4") << "4" << "0.0162";
        QTest::newRow("6") << "6" << "0.0150";
        QTest::newRow("8") << "8" << "0.0140";
        QTest::newRow("10") << "10" << "0.0135";
        QTest::newRow("11.999") << "11.999" << "0.0135";
        QTest::newRow("12") << "12" << "0.0130";
    }
    void frictionBounds()
    {
        QFETCH(QString, bore);
        QFETCH(QString, friction);
        TestProgram program;
        OstrevoWindow *w = open();
        w->box(6)->setText(bore);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->results()->cell(2, 2), friction);
    }

    // The loss coefficient around the reduced-bore curve's ratio. A 10 in pipe 1 ft long has
    // f 0.0135 and fL/D = 0.0135 × 1 / (10/12) = 0.0162, below both curves' thresholds, so
    // Cf1 = Cf066 = 1. A choke of 8.12403840463596 in makes (dr/d)² exactly 0.66 in double
    // arithmetic: Cf = Cf066 = 1.00 and Psi = 5 + 25 + 45 = 75. Just below, Ra × Cf066 / 0.66
    // rounds to the same 1.00; just above, Ra × Cf1 gives 0.66 and Psi = 5 × 0.66² + 25 × 0.66
    // + 45 = 63.68. A choke as wide as the pipe gives Ra 1 and Cf = Cf1 = 1.00.
    void areaRatios_data()
    {
        QTest::addColumn<QString>("choke");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("subsonic");
        QTest::newRow("exactly 0.66") << "8.12403840463596" << "0.66" << "1.00" << "75.00";
        QTest::newRow("just below 0.66") << "8.1240384046359" << "0.66" << "1.00" << "75.00";
        QTest::newRow("just above 0.66") << "8.124038404636" << "0.66" << "0.66" << "63.68";
        QTest::newRow("1") << "10" << "1.00" << "1.00" << "75.00";
    }
    void areaRatios()
    {
        QFETCH(QString, choke);
        QFETCH(QString, ratio);
        QFETCH(QString, loss);
        QFETCH(QString, subsonic);
        TestProgram program;
        OstrevoWindow *w = open();
        typePairs(w, {"6=10", QStringLiteral("7=") + choke});
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->results()->cell(3, 2), QStringLiteral("0.016200"));
        QCOMPARE(w->results()->cell(6, 2), ratio);
        QCOMPARE(w->results()->cell(7, 2), loss);
        QCOMPARE(w->results()->cell(8, 2), subsonic);
    }

    // Junk, blanks, 0, negatives and the extremes in every box and in each cell of a filled
    // section row: a beep, the out-of-range message or finite results, never "inf" or "nan".
    void junkInEveryInput()
    {
        TestProgram program;
        OstrevoWindow *w = open();
        for (int input = 0; input < 11; ++input)
            for (const QString &junk : junkTexts) {
                const bool box = input < 8;
                const QString where = box ? QStringLiteral("Text1(%1) = \"%2\"").arg(input).arg(junk)
                                          : QStringLiteral("cell (1, %1) = \"%2\"").arg(input - 7).arg(junk);
                closeWindow(OstrevoFormId);
                w = open();
                typeTwoSections(w);
                program.messages.clear();
                w->calculateButton()->click();
                QCOMPARE(shownResults(w), twoSectionsResults);
                if (box)
                    w->box(input)->setText(junk);
                else
                    typeCell(w, 1, input - 7, junk);
                w->calculateButton()->click();
                checkJunkOutcome(w, program.messages, where);
                if (program.messages.beeps > 0 && box)
                    QVERIFY2(w->box(input)->text().isEmpty(), qPrintable(where));
                if (program.messages.beeps > 0 && !box)
                    QVERIFY2(w->sections()->currentRow() == 0 && w->sections()->currentColumn() == input - 8,
                             qPrintable(where));
                if (QTest::currentTestFailed())
                    return;
            }
    }

    // What the method has no rule for empties the results with the out-of-range message.
    void outOfRange_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("choke wider than the pipe") << QStringList{"7=2"};
        QTest::newRow("no choke") << QStringList{"7=0"};
        QTest::newRow("no blowdown pipe bore") << QStringList{"6=0"};
        QTest::newRow("above the tables") << QStringList{"1=3000"};
        QTest::newRow("far above the tables") << QStringList{"1=10000"};
        QTest::newRow("no base pressure") << QStringList{"0=0"};
        QTest::newRow("below the base pressure") << QStringList{"2=-14.73"};
    }
    void outOfRangeSection_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("no length") << QStringList{"0", "24", "0.375"};
        QTest::newRow("no outside diameter") << QStringList{"1.5", "0", "0.375"};
        QTest::newRow("negative wall") << QStringList{"1.5", "24", "-0.375"};
        QTest::newRow("wall of half the diameter") << QStringList{"1.5", "24", "12"};
        QTest::newRow("wall beyond the axis") << QStringList{"1.5", "24", "13"};
        QTest::newRow("length overflowing in feet") << QStringList{"1e308", "24", "0.375"};
    }
    // A section cell outside its domain is out of range as a box is.
    void outOfRangeSection()
    {
        QFETCH(QStringList, cells);
        TestProgram program;
        OstrevoWindow *w = open();
        typeTwoSections(w);
        for (int c = 0; c < 3; ++c)
            typeCell(w, 1, c + 1, cells[c]);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(shownResults(w), QStringList(23, QString()));
    }
    void outOfRange()
    {
        QFETCH(QStringList, inputs);
        TestProgram program;
        OstrevoWindow *w = open();
        w->calculateButton()->click();
        QCOMPARE(w->results()->cell(1, 2), QStringLiteral("1.08"));
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(shownResults(w), QStringList(23, QString()));
    }

    // The notice comes first; with no document in the program folder, the error follows.
    void reportDocument()
    {
        TestProgram program;
        OstrevoWindow *w = open();
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QCOMPARE(program.messages.messages.size(), 2);
        QCOMPARE(program.messages.messages.first().text,
                 QStringLiteral("This SWRI Report No. 87-2 is provided only to SGA and GMRC member companies. "));
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Error loading SWRI Technical Report No. 87-2. In order to view document Adobe Acrobat "
                                "Reader should be installled"));
    }

    // Save writes the English store under Metric too (the loader reads the store of the
    // units system, as every loader does).
    void metricSavesEnglishStore()
    {
        TestProgram program(QStringLiteral("Metric"));
        OstrevoWindow *w = open();
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("System M"));
        w->save();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"), QStringLiteral("SELECT COUNT(*) FROM blowdown_ostrevo")).toInt(), 1);
        QCOMPARE(program.scalar(QStringLiteral("MProjects.mdb"), QStringLiteral("SELECT COUNT(*) FROM blowdown_ostrevo")).toInt(), 0);
    }

    // The sections come back, a cell left empty (stored 0) empty, and the results with the
    // loader's masks.
    void saveAndReopen()
    {
        TestProgram program;
        OstrevoWindow *w = open();
        typeTwoSections(w);
        typeCell(w, 3, 1, QStringLiteral("7"));
        w->calculateButton()->click();
        auto *back = qobject_cast<OstrevoWindow *>(::saveAndReopen(w, QStringLiteral("System A")));
        QVERIFY(back);
        QVERIFY(back->milesOption()->isChecked());
        QCOMPARE(back->list(8)->currentText(), QStringLiteral("miles"));
        QCOMPARE(back->sections()->item(0, 0)->text(), QStringLiteral("1.5"));
        QCOMPARE(back->sections()->item(1, 2)->text(), QStringLiteral("0.250"));
        // Row 3 holds a length alone: it is kept as typed, its empty cells stored as 0 and
        // restored empty.
        QCOMPARE(back->sections()->item(2, 0)->text(), QStringLiteral("7.0"));
        QVERIFY(!back->sections()->item(2, 1) || back->sections()->item(2, 1)->text().isEmpty());
        QCOMPARE(back->results()->cell(25, 2), QStringLiteral("3,177.96"));
        // fL/D 0.225536 stored as shown keeps its six decimals under the loader's five.
        QCOMPARE(back->results()->cell(3, 2), QStringLiteral("0.225536"));
    }

    // The sections sheet after Save and a reopen, into a fresh window and into the open one
    // where the sheet was changed since: the length option (miles) and its heading, and each
    // stored cell written with its column's mask (1.5 and 0.5 under 0.0, 24 and 16 under
    // 0.00, 0.375 and 0.25 under 0.000); a row typed after Save is gone. The results sheet
    // shows the stored values again (the example's 57,944.14 ft3 and 3,177.96 MSCF under
    // #,##0.00), and Calculate reads the two sections of the worked example again.
    void sectionsSheetAfterReopen_data()
    {
        QTest::addColumn<bool>("intoOpenWindow");
        QTest::newRow("fresh window") << false;
        QTest::newRow("open window") << true;
    }
    void sectionsSheetAfterReopen()
    {
        QFETCH(bool, intoOpenWindow);
        TestProgram program;
        OstrevoWindow *w = open();
        typeTwoSections(w);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Sections"));
        w->save();
        QCOMPARE(program.messages.lastText(), QString());
        if (intoOpenWindow) {
            w->feetOption()->click();
            typeCell(w, 1, 1, QStringLiteral("9"));
            for (int col = 1; col <= 3; ++col)
                typeCell(w, 3, col, QStringLiteral("4"));
        } else {
            closeWindow(OstrevoFormId);
        }
        auto *back = qobject_cast<OstrevoWindow *>(openProject(OstrevoFormId, QStringLiteral("Sections")));
        QVERIFY(back);
        if (intoOpenWindow)
            QCOMPARE(back, w);
        QVERIFY(back->milesOption()->isChecked());
        QVERIFY(!back->feetOption()->isChecked());
        QCOMPARE(back->sections()->horizontalHeaderItem(0)->text(), QStringLiteral("Length [miles]"));
        const QStringList stored{"1.5", "24.00", "0.375", "0.5", "16.00", "0.250"};
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 3; ++col) {
                const QTableWidgetItem *item = back->sections()->item(row, col);
                const QString text = item ? item->text() : QString();
                QCOMPARE(text, row < 2 ? stored[row * 3 + col] : QString());
            }
        QCOMPARE(back->results()->cell(1, 2), QStringLiteral("57,944.14"));
        QCOMPARE(back->results()->cell(25, 2), QStringLiteral("3,177.96"));
        back->calculateButton()->click();
        QCOMPARE(shownResults(back), twoSectionsResults);
    }

    // The parameters with the unit picked in the main line's caption; the results sheet's
    // captions and values as it shows them, headings without a value.
    void report()
    {
        TestProgram program;
        OstrevoWindow *w = open();
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Blowdown Calculations - SWRI Report No. 87-2"));
        QCOMPARE(itemText(r, "References"), QStringLiteral("Reference: SWRI - Technical Report No. 87-2"));
        QCOMPARE(itemText(r, "Label38"), QStringLiteral("Lo - Main Line Pipe Length [feet]"));
        QCOMPARE(itemText(r, "Field4"), QStringLiteral("60"));
        QCOMPARE(itemText(r, "Label67"), QStringLiteral("dr - Diameter at Choked Flow Point [in]"));
        QCOMPARE(itemText(r, "Field31"), QStringLiteral("1.815"));
        QCOMPARE(itemText(r, "Label42"), QStringLiteral("Vo - Volume of System [ft") + QChar(0xB3) + QLatin1Char(']'));
        QCOMPARE(itemText(r, "Field8"), QStringLiteral("1.08"));
        QCOMPARE(itemText(r, "Label52"), QStringLiteral("SONIC GAS PROPERTIES:"));
        QCOMPARE(itemText(r, "Field18"), QStringLiteral("1.299"));
        QCOMPARE(itemText(r, "Label58"), QStringLiteral("SUBSONIC GAS PROPERTIES:"));
        QCOMPARE(itemText(r, "Label66"), QStringLiteral("GAS VOLUME LOST [MSCF]"));
        QCOMPARE(itemText(r, "Field30"), QStringLiteral("0.07"));
        // The layout has no revision label, nor the line beside one: 86 items in its detail.
        for (const report::Item &i : r.layout().items)
            QVERIFY2(!r.text(i.number).contains(QLatin1String("Revision")), qPrintable(i.name));
        QCOMPARE(itemText(r, "Line7"), QStringLiteral("<no item Line7>"));
        int detailItems = 0;
        for (const report::Item &i : r.layout().items)
            detailItems += i.kind != report::ItemKind::Section;
        QCOMPARE(detailItems, 86);
    }

    // Results belong to their inputs: a box, a section cell or the sections' unit edited
    // empties the results sheet's values, its captions staying.
    void resultsFollowInputs_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("box") << 0;
        QTest::newRow("section cell") << 1;
        QTest::newRow("length option") << 2;
    }
    void resultsFollowInputs()
    {
        QFETCH(int, edit);
        TestProgram program;
        OstrevoWindow *w = open();
        w->calculateButton()->click();
        QCOMPARE(w->results()->cell(23, 2), QStringLiteral("0.01"));
        if (edit == 0)
            QTest::keyClicks(w->box(5), QStringLiteral("0"));
        else if (edit == 1)
            typeCell(w, 4, 2, QStringLiteral("12"));
        else
            w->milesOption()->click();
        QCOMPARE(shownResults(w), QStringList(23, QString()));
        QCOMPARE(w->results()->cell(23, 1), QStringLiteral("TOTAL BLOWDOWN TIME [min]"));
    }

    // A stored length unit that is neither 1 nor 0 chooses neither option; Calculate then
    // reads the section lengths in miles (in feet only while "Length in Feet" is chosen),
    // the heading says miles, and a second Save stores the 0 of that reading.
    void storedLengthOptionNeither()
    {
        TestProgram program;
        OstrevoWindow *w = open();
        typeTwoSections(w);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("System N"));
        w->save();
        closeWindow(OstrevoFormId);
        program.execute(QStringLiteral("Projects.mdb"), QStringLiteral("UPDATE blowdown_ostrevo SET feet_miles = 2"));
        auto *back = qobject_cast<OstrevoWindow *>(openProject(OstrevoFormId, QStringLiteral("System N")));
        QVERIFY(back);
        QVERIFY(!back->feetOption()->isChecked());
        QVERIFY(!back->milesOption()->isChecked());
        // The heading names the unit the lengths are read in.
        QCOMPARE(back->sections()->horizontalHeaderItem(0)->text(), QStringLiteral("Length [miles]"));
        QCOMPARE(back->results()->cell(1, 2), QStringLiteral("57,944.14"));
        back->calculateButton()->click();
        QCOMPARE(shownResults(back), twoSectionsResults);
        program.messages.clear();
        back->save();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"), QStringLiteral("SELECT feet_miles FROM blowdown_ostrevo")).toInt(), 0);
    }

    void saveBeforeCalculating()
    {
        TestProgram program;
        OstrevoWindow *w = open();
        fillHeader(w, QStringLiteral("System B"));
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
    }
};

PLEXOR_TEST(TestOstrevoWindow)
#include "tst_ostrevo_window.moc"
