// What a described window shows as it opens and keeps showing: the captions and the values
// it opens with, a verdict and notes, read-only boxes, rows out of reach, the Tab order, a
// document button, symbols and fractions beside captions.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QtTest>

#include "description/quantity.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "platform/messages.h"
#include "platform/shell_open.h"
#include "tests/framework/calculator_fixtures.h"
#include "tests/support/recorders.h"
#include "tests/support/window_driver.h"

namespace {

// The verdict in bold with room for its texts (or as a plain label), a design guide button and
// a frame of notes wrapped within their width (or in one line).
CalculatorSpec verdictAndNotesSpec(bool marked)
{
    CalculatorSpec s = pickKeepingSpec();
    s.table = marked ? QStringLiteral("marked_verdict_fixture") : QStringLiteral("plain_verdict_fixture");
    s.boxes.last().look.boldText = marked;
    if (marked)
        s.boxes.last().shownTexts = {QStringLiteral("STEEL"), QStringLiteral("POLYETHYLENE")};
    s.reactions << Reaction::openDocument(QStringLiteral("Command9"), QStringLiteral("Design Guide"),
                                          QStringLiteral("guide.pdf"), QStringLiteral("The guide cannot be opened."));
    s.frames << FrameSpec{.name = QStringLiteral("Frame6"), .caption = QStringLiteral("Notes:"), .place = FrameSpec::Place::Side,
                          .texts = {{QStringLiteral("Image1"), QStringLiteral("A safety factor of 0.4 is used where the manufacturer "
                                                                              "gives none; 0.95 for up to 12 hours under tension.")}},
                          .wrap = {.texts = marked ? 150 : 0}};
    return s;
}

CalculatorSpec markedVerdictSpec() { return verdictAndNotesSpec(true); }

CalculatorSpec plainVerdictSpec() { return verdictAndNotesSpec(false); }

// A cathodic protection drain as a stand-in for a window whose captions and messages
// follow the description: the inputs frame titled, the length's report caption naming the
// unit picked (boxes 0, 1), the steel's resistivity (2) that Clear puts back as "18.8",
// the bold result drop = length x resistivity (3). A drop above 1000 is said once and shows
// the 1000 computed before the message.
CalculatorSpec captionsSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmCaptionsFixture");
    s.title = QStringLiteral("Captions fixture");
    s.table = QStringLiteral("captions_fixture");
    s.inputsFrame.caption = QStringLiteral("Input Parameters: ");
    BoxSpec length = inputRow(0, QStringLiteral("length"), QStringLiteral("Length"), {}, quantity::sameIn(Quantity::Kind::Length));
    length.report.caption = QStringLiteral("%1 [%2]");
    length.report.pickRow = 1;
    const DefaultValue steel = DefaultValue::number(18.8, QStringLiteral("0.00"));
    BoxSpec drop = resultRow(3, QStringLiteral("drop"), QStringLiteral("Drop"), {}, quantity::plainNumber, QStringLiteral("#,##0.0"));
    drop.look.boldCaption = true;
    s.boxes = {length,
               described({.index = 1, .id = QStringLiteral("unit"), .english = QStringLiteral("Unit"), .kind = RowKind::List,
                    .items = {QStringLiteral("feet"), QStringLiteral("miles")}, .opens = 0, .column = QStringLiteral("unit"),
                    .stored = ColumnKind::Integer}),
               withDefaults(inputRow(2, QStringLiteral("steel"), QStringLiteral("Steel [micro ohm-cm]"), {}, quantity::resistivity),
                            steel, steel),
               drop};
    s.deriveOrdersFromRows();
    Reaction clear = Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), {0, 2, 3}, {}, 0);
    clear.putsBack = {{2, QStringLiteral("18.8")}};
    s.reactions = {clear};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const double drop = in["length"] * in["steel"];
        if (drop > 1000) {
            CalculatorMessage m;
            m.text = QStringLiteral("Too long.");
            m.results = {ResultValue::number(3, 1000, QStringLiteral("#,##0.0"))};
            throw m;
        }
        return FormulaResults().set(QStringLiteral("drop"), drop);
    };
    return s;
}

const CalculatorSpec &captions() { return kept<captionsSpec>(); }

} // namespace

class TestFrameOpening : public QObject {
    Q_OBJECT
private slots:
    // A verdict label, bold with room for its texts or plain, follows each path that writes it
    // (a calculation, an edit that empties the results, a restore) and stands in sight whether
    // filled or not: only a window's own component puts an empty one away. A frame's notes
    // wrap within their width where one is set.
    void verdictsFollowTheirWritesAndNotesWrap_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::newRow("bold, room for its texts, notes wrapped") << true;
        QTest::newRow("plain, its own width, notes in one line") << false;
    }
    void verdictsFollowTheirWritesAndNotesWrap()
    {
        QFETCH(bool, marked);
        Fixture f(QStringLiteral("English"), marked ? &kept<markedVerdictSpec>() : &kept<plainVerdictSpec>());
        CalculatorWindow *w = f.window.get();
        QLabel *verdict = w->resultLabel(5);
        QVERIFY(!verdict->isHidden());
        QCOMPARE(verdict->font().bold(), marked);
        // Room kept for the widest text a calculation writes; told none, a box's width.
        const int widest = verdict->fontMetrics().horizontalAdvance(QStringLiteral("POLYETHYLENE"));
        QCOMPARE(verdict->minimumWidth(), marked ? widest : w->spec().box(5)->width);
        w->calculateButton()->click();
        QCOMPARE(verdict->text(), QStringLiteral("STEEL"));
        QVERIFY(!verdict->isHidden());
        w->box(0)->setText(QStringLiteral("50")); // an edit: results follow inputs
        QCOMPARE(verdict->text(), QString());
        QVERIFY(!verdict->isHidden());
        const StoredProject kept{{"project_name_form", "Main 4"}, {"verdict", "PE"}};
        const StoredProject none{{"project_name_form", "Main 4"}, {"verdict", QVariant()}};
        w->resetForRestore();
        w->restoreRecord(kept);
        QCOMPARE(verdict->text(), QStringLiteral("PE"));
        QVERIFY(!verdict->isHidden());
        w->resetForRestore();
        w->restoreRecord(none);
        QCOMPARE(verdict->text(), QString());
        QVERIFY(!verdict->isHidden());

        auto *notes = w->frame(QStringLiteral("Frame6"))->findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(notes);
        QCOMPARE(notes->wordWrap(), marked);
        QCOMPARE(notes->maximumWidth() == 150, marked);
    }

    // A frame's fixed lines read in the window's own font, and the frame says nothing when
    // pointed at: a note in bold or a hint on a frame is a component's of its window.
    void aFrameShowsItsLinesPlain()
    {
        Fixture f(QStringLiteral("English"), &kept<plainVerdictSpec>());
        QGroupBox *frame = f.window->frame(QStringLiteral("Frame6"));
        QVERIFY(frame);
        auto *notes = frame->findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(notes);
        QVERIFY(!notes->font().bold());
        QCOMPARE(notes->font().pointSizeF(), f.window->font().pointSizeF());
        QCOMPARE(frame->toolTip(), QString());
    }

    // A button that opens a document of the program folder, and says so where it cannot.
    void aButtonOpensADocument_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("not opened") << false;
    }
    void aButtonOpensADocument()
    {
        QFETCH(bool, opens);
        Fixture f(QStringLiteral("English"), &kept<markedVerdictSpec>());
        ShellRecorder shell;
        shell.succeed = opens;
        platform::ShellBackend *previous = platform::setShellBackend(&shell);
        QPushButton *guide = f.window->buttonNamed(QStringLiteral("Command9"));
        QVERIFY(guide);
        QCOMPARE(guide->text(), QStringLiteral("Design Guide"));
        guide->click();
        platform::setShellBackend(previous);
        QCOMPARE(shell.documents, QStringList{f.program.file(QStringLiteral("guide.pdf"))});
        QCOMPARE(f.messages.messages.size(), opens ? 0 : 1);
        if (!opens) {
            QCOMPARE(f.messages.lastText(), QStringLiteral("The guide cannot be opened."));
            QCOMPARE(f.messages.messages[0].icon, platform::Icon::Critical);
            QCOMPARE(f.messages.messages[0].title, QStringLiteral("Vuzarizo Plexor"));
        }
    }

    // The captions the description gives: the inputs frame's title, a bold result, a report
    // caption naming the unit picked; Clear puts a value back in its own form; a message
    // said once, with the result computed before it.
    void captionsAndMessagesAsRows()
    {
        Fixture f(QStringLiteral("English"), &captions());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        CalculatorWindow *w = f.window.get();
        QCOMPARE(w->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Input Parameters: "));
        QVERIFY(w->caption(3)->font().bold());
        QVERIFY(!w->caption(2)->font().bold());
        QCOMPARE(w->box(2)->text(), QStringLiteral("18.80"));
        QCOMPARE(w->reportCaption(0), QStringLiteral("Length [feet]"));
        QCOMPARE(w->reportCaption(2), QStringLiteral("Steel [micro ohm-cm]"));
        QVERIFY(userPick(w->list(1), QStringLiteral("miles")));
        QCOMPARE(w->reportCaption(0), QStringLiteral("Length [miles]"));
        // 10 x 18.8 = 188.
        w->box(0)->setText(QStringLiteral("10"));
        w->calculateButton()->click();
        QCOMPARE(w->box(3)->text(), QStringLiteral("188.0"));
        // 100 x 18.8 = 1880, above 1000: said once, 1000 shown.
        w->box(0)->setText(QStringLiteral("100"));
        w->calculateButton()->click();
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.messages[0].text, QStringLiteral("Too long."));
        QCOMPARE(w->box(3)->text(), QStringLiteral("1,000.0"));
        w->box(2)->setText(QStringLiteral("20"));
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QCOMPARE(w->box(0)->text(), QString());
        QCOMPARE(w->box(2)->text(), QStringLiteral("18.8"));
        QCOMPARE(w->box(3)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w->box(0));
    }

    // ---- Out of reach ----
    // A hidden row out of reach takes no focus; a row merely hidden keeps its focus, so that
    // a window that shows it later can Tab into it.
    void hiddenRowsOutOfReach()
    {
        static const CalculatorSpec spec = [] {
            CalculatorSpec s = lengthTimesAreaSpec();
            s.formId = QStringLiteral("frmOutOfReachFixture");
            s.boxes[0].hidden = true;
            s.boxes[1].hidden = true;
            s.boxes[1].outOfReach = true;
            return s;
        }();
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        QVERIFY(!w->box(0)->isVisibleTo(w));
        QVERIFY(!w->box(1)->isVisibleTo(w));
        QVERIFY(w->box(0)->focusPolicy() != Qt::NoFocus);
        QCOMPARE(w->box(1)->focusPolicy(), Qt::NoFocus);
        // The hidden length opens with its value all the same.
        QCOMPARE(w->box(0)->text(), QStringLiteral("100.0"));
    }

    // ---- Tab order ----
    // A described Tab order: the result box after "Save", the date after "Calculate"; a name
    // the window lacks is passed over; a description without one runs as every window whose
    // design states none: after the last input the date, then the result.
    void tabOrderAsData()
    {
        static const CalculatorSpec spec = [] {
            CalculatorSpec s = lengthTimesAreaSpec();
            s.formId = QStringLiteral("frmTabOrderFixture");
            s.tabOrder = {"Text5(0)", "Text5(1)", "RichTextBox1", "Text1(0)", "Text1(1)", "Command2", "Text5(2)",
                          "Command1", "NoSuchControl", "Command3", "Text1(2)"};
            return s;
        }();
        Fixture f(QStringLiteral("English"), &spec);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QCOMPARE(tabStops(f.window->headerBox(0), 9),
                 (QStringList{"Text5(1)", "RichTextBox1", "Text1(0)", "Text1(1)", "Command2", "Text5(2)", "Command1",
                              "Command3", "Text1(2)"}));
        Fixture built;
        built.window->show();
        QVERIFY(QTest::qWaitForWindowActive(built.window.get()));
        QCOMPARE(tabStops(built.window->box(1), 2), (QStringList{"Text5(2)", "Text1(2)"}));
    }

    // Where the design states no order, Tab runs as the window reads, not by the rows'
    // numbers: the frame of the left column before the frame at the right whatever rows they
    // hold, a frame's rows from its top down. A row hidden at the opening keeps its line:
    // once shown, Tab reaches it there, after the area above it and before the length at
    // the right (by the rows' numbers it would follow the length).
    void tabOrderReadsTheColumns()
    {
        static const CalculatorSpec spec = [] {
            CalculatorSpec s = lengthTimesAreaSpec();
            s.formId = QStringLiteral("frmReadingFixture");
            s.frames = {FrameSpec{.name = QStringLiteral("FrameLeft"), .place = FrameSpec::Place::Inputs},
                        FrameSpec{.name = QStringLiteral("FrameRight"), .place = FrameSpec::Place::Side}};
            s.boxes[0].frame = QStringLiteral("FrameRight");
            s.boxes[1].frame = QStringLiteral("FrameLeft");
            BoxSpec width = described({.index = 3, .id = QStringLiteral("width"), .english = QStringLiteral("Width [ft]"),
                                       .metric = QStringLiteral("Width [m]"), .frame = QStringLiteral("FrameLeft")});
            width.hidden = true;
            s.boxes << width;
            return s;
        }();
        Fixture f(QStringLiteral("English"), &spec);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QVERIFY(f.window->box(1)->mapTo(f.window.get(), QPoint()).x() < f.window->box(0)->mapTo(f.window.get(), QPoint()).x());
        QCOMPARE(tabStops(f.window->headerBox(0), 5),
                 (QStringList{"Text5(1)", "RichTextBox1", "Text1(1)", "Text1(0)", "Text5(2)"}));
        f.window->box(3)->show();
        QCOMPARE(tabStops(f.window->box(1), 2), (QStringList{"Text1(3)", "Text1(0)"}));
    }

    // A frame of five rows in two columns of rows (the column each row is listed in given):
    // Tab runs down each column, the left one first, where the rows are numbered down them
    // (0 to 2 on the left, 3 and 4 from the right column's top); where they are numbered
    // along the lines (records: 0 and 1, 2 and 3, then 4) or neither way (lines 0 and 1,
    // 2 and 4, then 3), it runs line by line, each line from the left.
    void tabOrderDownColumnsOfRows_data()
    {
        QTest::addColumn<QList<int>>("columns"); // of rows 0 to 4
        QTest::addColumn<QStringList>("fromRow0");
        QTest::newRow("numbered down its columns") << QList<int>{0, 0, 0, 1, 1}
                                                   << QStringList{"Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)"};
        QTest::newRow("lines are records") << QList<int>{0, 1, 0, 1, 0}
                                           << QStringList{"Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)"};
        QTest::newRow("numbered neither way") << QList<int>{0, 1, 0, 0, 1}
                                              << QStringList{"Text1(1)", "Text1(2)", "Text1(4)", "Text1(3)"};
    }
    void tabOrderDownColumnsOfRows()
    {
        QFETCH(QList<int>, columns);
        QFETCH(QStringList, fromRow0);
        CalculatorSpec spec;
        spec.formId = QStringLiteral("frmColumnsOfRowsFixture");
        spec.title = QStringLiteral("Columns of rows fixture");
        spec.table = QStringLiteral("columns_of_rows_fixture");
        spec.frames = {FrameSpec{.name = QStringLiteral("FrameList"), .place = FrameSpec::Place::Inputs}};
        for (int i = 0; i < int(columns.size()); ++i) {
            const QString id = QStringLiteral("fraction%1").arg(i);
            BoxSpec b = described({.index = i, .id = id, .english = QStringLiteral("Component %1").arg(i), .column = id,
                                   .frame = QStringLiteral("FrameList")});
            b.rowColumn = columns[i];
            spec.boxes << b;
        }
        spec.deriveOrdersFromRows();
        Fixture f(QStringLiteral("English"), &spec);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QCOMPARE(tabStops(f.window->box(0), int(fromRow0.size())), fromRow0);
    }

    // The inputs frame's caption is the description's; a description without one leaves the
    // frame uncaptioned.
    void inputsFrameCaptionFromTheDescription()
    {
        Fixture plain;
        QCOMPARE(plain.window->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QString());
        CalculatorSpec captioned = fixtureSpec();
        captioned.inputsFrame.caption = QStringLiteral("Pipe and Operational Data: ");
        Fixture f(QStringLiteral("English"), &captioned);
        QCOMPARE(f.window->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Pipe and Operational Data: "));
    }

    // A box that takes no typing shows the desktop's read-only background, as a disabled box
    // does, yet stays enabled so its text can be selected and copied: a result made
    // read-only by the description, the header's date and a window's own box alike. A box
    // that takes typing keeps the look of a plain box; one whose state changes follows it.
    void readOnlyBoxesLookReadOnly()
    {
        CalculatorSpec spec = fixtureSpec();
        spec.boxes[2].readOnly = true; // the volume: a result no one types
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        OwnReadOnlyBoxWindow w(spec, program);
        w.open();
        const QLineEdit plain;
        const QPalette desktop = QApplication::palette(&plain);
        const auto base = [](const QLineEdit *box, QPalette::ColorGroup group) { return box->palette().color(group, QPalette::Base); };
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QVERIFY(desktop.color(group, QPalette::Window) != desktop.color(group, QPalette::Base));
            for (const QLineEdit *box : {w.box(2), w.headerBox(2), w.own}) {
                QVERIFY2(box->isReadOnly() && box->isEnabled(), qPrintable(box->objectName()));
                QCOMPARE(base(box, group), desktop.color(group, QPalette::Window));
            }
            for (const QLineEdit *box : {w.box(0), w.box(1), w.headerBox(0)})
                QCOMPARE(base(box, group), desktop.color(group, QPalette::Base));
        }
        w.box(2)->setText(QStringLiteral("1,500.0"));
        w.box(2)->selectAll();
        QCOMPARE(w.box(2)->selectedText(), QStringLiteral("1,500.0"));
        // An input made read-only later, and editable again.
        w.box(0)->setReadOnly(true);
        QCOMPARE(base(w.box(0), QPalette::Active), desktop.color(QPalette::Active, QPalette::Window));
        w.box(0)->setReadOnly(false);
        QCOMPARE(base(w.box(0), QPalette::Active), desktop.color(QPalette::Active, QPalette::Base));
        QVERIFY(!w.box(0)->testAttribute(Qt::WA_SetPalette)); // the desktop's look again, not a copy of it
    }

    // A symbol left of its caption, in room every caption of its frame leaves; a caption
    // followed by its formula drawn as a fraction, its words naming the box in the units
    // system's caption; a verdict on light yellow named by its caption. Plain, none of them.
    void symbolsFractionsAndAVerdictsLook_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("words");
        QTest::newRow("English") << true << "English" << "Percent of limit";
        QTest::newRow("Metric") << true << "Metric" << "Percent of the limit";
        QTest::newRow("plain") << false << "English" << "Percent of limit";
    }
    void symbolsFractionsAndAVerdictsLook()
    {
        QFETCH(bool, settings);
        QFETCH(QString, units);
        QFETCH(QString, words);
        const CalculatorSpec &spec = settings ? kept<shownRowsOnSpec>() : kept<shownRowsOffSpec>();
        Fixture f(units, &spec);
        CalculatorWindow *w = f.window.get();
        w->show();
        QCoreApplication::processEvents();
        auto *symbol = w->caption(3)->findChild<QLabel *>(QStringLiteral("Image8"));
        QCOMPARE(symbol != nullptr, settings);
        // The results' captions leave room; the inputs', in a frame of no symbol, none.
        for (int row : {3, 8})
            QCOMPARE(w->caption(row)->indent(), settings ? 30 : -1);
        QCOMPARE(w->caption(0)->indent(), -1);
        if (settings) {
            QCOMPARE(symbol->text(), QStringLiteral("S<sub>b</sub>"));
            QVERIFY(symbol->isVisible());
            const QRect at(symbol->mapTo(w->caption(3), QPoint()), symbol->sizeHint());
            QVERIFY(at.left() >= 0 && at.right() < 30);
        }
        QCOMPARE(w->caption(7)->pixmap().isNull(), !settings);
        QCOMPARE(w->box(7)->accessibleName(), settings ? words : QString());
        if (settings)
            QCOMPARE(w->caption(7)->findChild<QLabel *>()->text(), words);
        else
            QCOMPARE(w->caption(7)->text(), words);
        QLabel *verdict = w->resultLabel(8);
        QCOMPARE(verdict->styleSheet().contains(QStringLiteral("rgb(255, 255, 128)")), settings);
        QCOMPARE(verdict->accessibleName(), settings ? QStringLiteral("Verdict") : QString());
    }
};

QTEST_MAIN(TestFrameOpening)
#include "tst_frame_opening.moc"
