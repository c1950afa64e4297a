// The multi-section blowdown window as a user drives it: the method's worked examples in
// the results sheet, the sections sheet and its refusals, the report document button,
// Save into the English store and reopen.
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "calc/releases/ostrevo_window.h"
#include "framework/calculator_report.h"
#include "framework/results_grid.h"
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

    // What the method has no rule for empties the results with the out-of-range message.
    void outOfRange_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("choke wider than the pipe") << QStringList{"7=2"};
        QTest::newRow("no choke") << QStringList{"7=0"};
        QTest::newRow("above the tables") << QStringList{"1=3000"};
        QTest::newRow("below the base pressure") << QStringList{"2=-14.73"};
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
