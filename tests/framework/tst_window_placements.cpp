// Where a description places its header, frames and buttons: columns side by side, a frame
// spanning columns below them, frames within a frame, buttons stacked, frames on pages; and
// the buttons that close the window or bring a page forward. A window that places nothing
// keeps the common arrangement.
#include <QAbstractButton>
#include <QApplication>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <utility>

#include "description/quantity.h"
#include "framework/calculator_window.h"
#include "framework/design_placements.h"
#include "framework/input_names.h"
#include "framework/program_state.h"
#include "framework/window_component.h"
#include "framework/window_layout.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "tests/framework/calculator_fixtures.h"
#include "tests/support/recorders.h"
#include "tests/support/test_main.h"
#include "tests/support/window_driver.h"

namespace {

// Four value rows, one per frame: A and B side by side with the buttons right of them, C
// inside B, D across A and B below them all.
CalculatorSpec framesSpec(bool placed)
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmPlacedFixture");
    s.title = QStringLiteral("Placed fixture");
    s.table = QStringLiteral("placed_fixture");
    const QStringList frames{"FrameA", "FrameB", "FrameC", "FrameD"};
    for (int i = 0; i < frames.size(); ++i) {
        BoxSpec b = makeBox(i, QStringLiteral("Row %1").arg(i), QStringLiteral("Row %1").arg(i));
        b.id = QStringLiteral("row%1").arg(i);
        b.frame = frames.at(i);
        s.boxes << b;
        s.frames << FrameSpec{frames.at(i), frames.at(i), FrameSpec::Place::Inputs};
    }
    s.reactions = {Reaction::close(QStringLiteral("Command9"), QStringLiteral("Cancel"))};
    // Placed by the rectangles their design draws (twips): the header across A and B, C inside
    // B, the buttons stacked right of B, D across A and B below them.
    if (placed)
        s.layout = {Placement::header().at(120, 120, 8000, 1500),
                    Placement::frame(QStringLiteral("FrameA")).at(120, 1740, 3900, 3000),
                    Placement::frame(QStringLiteral("FrameB")).at(4200, 1740, 3900, 3000),
                    Placement::frame(QStringLiteral("FrameC")).in(QStringLiteral("FrameB")).at(120, 600, 3600, 800),
                    Placement::buttonStack({QStringLiteral("Command2"), QStringLiteral("Command1"), QStringLiteral("Command9")})
                        .at(8300, 1740, 1200, 1500),
                    Placement::frame(QStringLiteral("FrameD")).at(120, 4980, 8000, 1000)};
    s.formula = [](const FormulaInputs &, UnitSystem) { return FormulaResults(); };
    return s;
}

// Two input pages and a locked results page, a frame on the second page, and a "Next" button.
CalculatorSpec pagesSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmPlacedPages");
    s.title = QStringLiteral("Placed pages");
    s.table = QStringLiteral("placed_pages");
    s.pages = {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Results")};
    s.resultPages.locked = 2;
    BoxSpec length = makeBox(0, QStringLiteral("Length [ft]"), QStringLiteral("Length [m]"));
    length.id = QStringLiteral("length");
    length.page = QStringLiteral("Second");
    length.frame = QStringLiteral("Frame5");
    BoxSpec volume = makeBox(1, QStringLiteral("Volume [ft3]"), QStringLiteral("Volume [m3]"));
    volume.id = QStringLiteral("volume");
    volume.result = true;
    volume.page = QStringLiteral("Results");
    s.boxes = {length, volume};
    s.frames = {FrameSpec{QStringLiteral("Frame5"), QStringLiteral("Pipe"), FrameSpec::Place::Inputs}};
    s.reactions = {Reaction::showPage(QStringLiteral("Command7"), QStringLiteral("Next  ->"), 1),
                   Reaction::showPage(QStringLiteral("Command8"), QStringLiteral("Results ->"), 2)};
    s.layout = {Placement::header(QStringLiteral("First")).at(120, 120, 8000, 1500),
                Placement::buttonRow({QStringLiteral("Command7"), QStringLiteral("Command8")}, QStringLiteral("First"))
                    .at(120, 1740, 8000, 375),
                Placement::frame(QStringLiteral("Frame5"), QStringLiteral("Second")).at(120, 120, 8000, 1500)};
    s.formula = [](const FormulaInputs &in, UnitSystem) { return FormulaResults().set(QStringLiteral("volume"), in["length"]); };
    return s;
}

// Two frames within the inputs frame, lined up as one column: a method option group with a
// long option (FrameM, across its frame or in the column of boxes) above a value row (FrameV).
CalculatorSpec withinInputsSpec(bool across)
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmWithinInputsFixture");
    s.title = QStringLiteral("Within inputs fixture");
    s.table = QStringLiteral("within_inputs_fixture");
    BoxSpec method = makeBox(0, QStringLiteral("Method"), QStringLiteral("Method"));
    method.id = QStringLiteral("method");
    method.rowKind = RowKind::OptionGroup;
    method.items = {QStringLiteral("Prism"), QStringLiteral("Combined Prism and Marston Load with a long name")};
    method.frame = QStringLiteral("FrameM");
    method.acrossFrame = across;
    BoxSpec value = makeBox(1, QStringLiteral("Soil height [ft]"), QStringLiteral("Soil height [m]"));
    value.id = QStringLiteral("H");
    value.frame = QStringLiteral("FrameV");
    s.boxes = {method, value};
    s.frames = {FrameSpec{QStringLiteral("FrameM"), QStringLiteral("Method"), FrameSpec::Place::WithinInputs},
                FrameSpec{QStringLiteral("FrameV"), QStringLiteral("Soil"), FrameSpec::Place::WithinInputs}};
    s.formula = [](const FormulaInputs &, UnitSystem) { return FormulaResults(); };
    return s;
}
// A blow-off size list whose pick writes the coefficient of the box beside it, captioned as
// given: words of its own lead the coefficient's line; an entry of the list or the
// coefficient's own caption says nothing the line does not show, and the list stands in
// both captions' place.
CalculatorSpec besideSpec(const QString &listCaption)
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmBesideFixture");
    s.title = QStringLiteral("Beside fixture");
    s.table = QStringLiteral("beside_fixture");
    BoxSpec size = makeBox(0, listCaption, listCaption);
    size.id = QStringLiteral("size");
    size.rowKind = RowKind::List;
    size.control = QStringLiteral("Combo1");
    size.items = {QStringLiteral("1"), QStringLiteral("2")};
    size.beside.row = 1;
    BoxSpec coefficient = makeBox(1, QStringLiteral("Coefficient is:"), QStringLiteral("Coefficient is:"));
    coefficient.id = QStringLiteral("coefficient");
    const QString pressure = QStringLiteral("Blow-off pressure, just upstream of the blow-off valve [psig]");
    BoxSpec upstream = makeBox(2, pressure, pressure);
    upstream.id = QStringLiteral("pressure");
    s.boxes = {size, coefficient, upstream};
    s.formula = [](const FormulaInputs &, UnitSystem) { return FormulaResults(); };
    return s;
}

// Two pages, the second behind the first at the opening and the taller: a frame there holds
// a frame placed within it, which holds an option pair and value rows.
CalculatorSpec innerFramePagesSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmInnerFramePages");
    s.title = QStringLiteral("Inner frame pages");
    s.table = QStringLiteral("inner_frame_pages");
    s.pages = {QStringLiteral("First"), QStringLiteral("Second")};
    const auto row = [&s](int index, const char *page, const char *frame) {
        BoxSpec b = makeBox(index, QStringLiteral("Row %1").arg(index), QStringLiteral("Row %1").arg(index));
        b.id = QStringLiteral("row%1").arg(index);
        b.page = QLatin1String(page);
        b.frame = QLatin1String(frame);
        s.boxes << b;
    };
    row(0, "First", "FrameF");
    row(1, "Second", "FrameO");
    BoxSpec method = makeBox(2, QStringLiteral("Method"), QStringLiteral("Method"));
    method.id = QStringLiteral("method");
    method.rowKind = RowKind::OptionGroup;
    method.items = {QStringLiteral("Yes"), QStringLiteral("No")};
    method.page = QStringLiteral("Second");
    method.frame = QStringLiteral("FrameI");
    method.defaults.english = method.defaults.metric = DefaultValue::number(0, {});
    s.boxes << method;
    for (int i = 3; i < 9; ++i)
        row(i, "Second", "FrameI");
    s.frames = {FrameSpec{QStringLiteral("FrameF"), QStringLiteral("First frame"), FrameSpec::Place::Inputs},
                FrameSpec{QStringLiteral("FrameO"), QStringLiteral("Outer"), FrameSpec::Place::Inputs},
                FrameSpec{QStringLiteral("FrameI"), QStringLiteral("Inner"), FrameSpec::Place::Inputs}};
    s.layout = {Placement::header(QStringLiteral("First")).at(120, 120, 6000, 1500),
                Placement::frame(QStringLiteral("FrameF"), QStringLiteral("First")).at(120, 1740, 6000, 600),
                Placement::frame(QStringLiteral("FrameO"), QStringLiteral("Second")).at(120, 120, 6000, 4800),
                Placement::frame(QStringLiteral("FrameI"), QStringLiteral("Second"))
                    .in(QStringLiteral("FrameO"))
                    .at(120, 720, 5700, 3900)};
    s.formula = [](const FormulaInputs &, UnitSystem) { return FormulaResults(); };
    return s;
}

struct Opened {
    explicit Opened(const CalculatorSpec &spec) : program(QDir::tempPath())
    {
        program.UnitsSystem = QStringLiteral("English");
        previous = platform::setMessageSink(&messages);
        window = std::make_unique<CalculatorWindow>(spec, program);
        window->open();
        window->show();
        QCoreApplication::processEvents();
    }
    ~Opened() { platform::setMessageSink(previous); }

    QRect at(const char *name) const
    {
        QWidget *w = window->findChild<QWidget *>(QLatin1String(name));
        return w ? QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()) : QRect();
    }

    ProgramState program;
    MessageRecorder messages;
    platform::MessageSink *previous = nullptr;
    std::unique_ptr<CalculatorWindow> window;
};

} // namespace

class TestWindowPlacements : public QObject {
    Q_OBJECT
private slots:
    void framesStandWhereTheDescriptionPlacesThem()
    {
        const CalculatorSpec spec = framesSpec(true);
        Opened o(spec);
        const QRect header = o.at("Frame8"), a = o.at("FrameA"), b = o.at("FrameB"), c = o.at("FrameC"),
                    d = o.at("FrameD");
        // A and B side by side under the header, which spans both.
        QVERIFY(a.top() > header.bottom() && b.top() > header.bottom());
        QCOMPARE(a.top(), b.top());
        QVERIFY(b.left() > a.right());
        QVERIFY(header.right() >= b.right());
        // C within B, below B's own row.
        QCOMPARE(o.window->findChild<QGroupBox *>(QStringLiteral("FrameC"))->parentWidget()->objectName(),
                 QStringLiteral("FrameB"));
        QVERIFY(b.contains(c));
        QVERIFY(c.top() > o.at("Text1(1)").bottom());
        // D across both columns, below the taller of them.
        QVERIFY(d.top() > qMax(a.bottom(), b.bottom()));
        QVERIFY(d.left() <= a.left() && d.right() >= b.right());
        // Buttons one under the other in the order listed, right of the frames.
        const QRect save = o.at("Command3"), calculate = o.at("Command2"), report = o.at("Command1"),
                    cancel = o.at("Command9");
        QVERIFY(calculate.top() < report.top() && report.top() < cancel.top());
        QCOMPARE(calculate.left(), cancel.left());
        QVERIFY(calculate.left() > b.right());
        // A button no placement names keeps its place in the common row.
        QVERIFY(o.window->findChild<QPushButton *>(QStringLiteral("Command3"))->isVisible());
        QVERIFY(save.isValid());
    }

    // Without placements: the frames of the inputs one under the other at the left, the
    // results frame and the buttons at the right.
    void withoutPlacementsTheCommonArrangement()
    {
        const CalculatorSpec spec = framesSpec(false);
        Opened o(spec);
        const QRect a = o.at("FrameA"), b = o.at("FrameB"), results = o.at("Frame3");
        QCOMPARE(a.left(), b.left());
        QVERIFY(b.top() > a.bottom());
        QVERIFY(results.left() > a.right());
        QVERIFY(o.at("Command2").left() > a.right());
        QCOMPARE(o.window->findChild<QGroupBox *>(QStringLiteral("FrameC"))->parentWidget(), o.window.get());
    }

    // Frames within the inputs line up their boxes in one column as wide as the widest
    // control; an option group across its frame is no control of that column and widens it not.
    void anOptionGroupAcrossItsFrameWidensNoColumn_data()
    {
        QTest::addColumn<bool>("across");
        QTest::newRow("across its frame") << true;
        QTest::newRow("in the column of boxes") << false;
    }
    void anOptionGroupAcrossItsFrameWidensNoColumn()
    {
        QFETCH(bool, across);
        const CalculatorSpec spec = withinInputsSpec(across);
        Opened o(spec);
        auto *values = qobject_cast<QGridLayout *>(o.window->frame(QStringLiteral("FrameV"))->layout());
        QVERIFY(values);
        const int options = o.window->option(0, 1)->sizeHint().width();
        QCOMPARE(values->columnMinimumWidth(2) >= options, !across);
        if (across)
            QCOMPARE(values->columnMinimumWidth(2), o.window->box(1)->width());
    }

    // A window with pages that places nothing keeps the header above its pages.
    void headerAbovePagesUnlessPlaced()
    {
        CalculatorSpec spec = pagesSpec();
        spec.layout.clear();
        Opened o(spec);
        QWidget *header = o.window->headerFrame();
        QVERIFY(header->isVisibleTo(o.window.get()));
        QVERIFY(!o.window->pages()->isAncestorOf(header));
        QVERIFY(o.at("Frame8").bottom() < o.at("SSTab1").top());
    }

    // The header's frame bears the name its description gives, freeing the common name for
    // a frame of rows; a description that names none keeps the common name.
    void headerFrameNamedByItsDescription_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("headerName");
        QTest::newRow("common name") << QString() << QStringLiteral("Frame8");
        QTest::newRow("a name of its own") << QStringLiteral("FrameH") << QStringLiteral("FrameH");
    }
    void headerFrameNamedByItsDescription()
    {
        QFETCH(QString, named);
        QFETCH(QString, headerName);
        CalculatorSpec spec = framesSpec(true);
        if (!named.isEmpty())
            spec.header.frameName = named;
        Opened o(spec);
        QCOMPARE(o.window->headerFrame()->objectName(), headerName);
        QCOMPARE(o.window->findChildren<QGroupBox *>(headerName).size(), 1);
        QCOMPARE(o.window->findChild<QGroupBox *>(QStringLiteral("Frame8")) != nullptr, named.isEmpty());
        QVERIFY(o.window->findChild<QLineEdit *>(QStringLiteral("Text5(0)"))->parentWidget() == o.window->headerFrame());
    }

    // A list whose caption has words of its own leads with it: one line of its caption, the
    // list, the host's caption and the host's box, each control labelled by its own caption.
    // A list captioned by an entry of its own or by the host's caption stands alone between
    // the host's caption place and its box, named by its pick.
    void listBetweenTwoCaptions_data()
    {
        QTest::addColumn<QString>("listCaption");
        QTest::addColumn<bool>("leads");
        QTest::newRow("words of its own, leading") << "Size [in.]" << true;
        QTest::newRow("an entry, in place of both captions") << "1" << false;
        QTest::newRow("the host's caption, in place of both captions") << "Coefficient is:" << false;
    }
    void listBetweenTwoCaptions()
    {
        QFETCH(QString, listCaption);
        QFETCH(bool, leads);
        const CalculatorSpec spec = besideSpec(listCaption);
        Opened o(spec);
        CalculatorWindow *w = o.window.get();
        QCOMPARE(w->caption(0)->isVisible(), leads);
        QCOMPARE(w->caption(1)->isVisible(), leads);
        const QRect list = o.at("Combo1"), box = o.at("Text1(1)");
        QVERIFY(list.right() < box.left());
        QVERIFY(qAbs(list.center().y() - box.center().y()) <= 4);
        // After its own line's start, not after the frame's longest caption, which reaches
        // over the list's column up to its box; the boxes stay lined up.
        const QRect longest = o.at("Label1(2)"), longestBox = o.at("Text1(2)");
        QVERIFY(list.left() < longest.right());
        QVERIFY(longest.right() < longestBox.left());
        QCOMPARE(longestBox.left(), box.left());
        if (!leads)
            return;
        const QRect own = o.at("Label1(0)"), host = o.at("Label1(1)");
        QVERIFY(own.right() < list.left() && list.right() < host.left() && host.right() < box.left());
        QVERIFY(qAbs(own.center().y() - box.center().y()) <= 4 && qAbs(host.center().y() - box.center().y()) <= 4);
        const auto labelOf = [](QWidget *control) {
            const auto labels = QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
            return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
        };
        QCOMPARE(labelOf(w->list(0)), QStringLiteral("Size [in.]"));
        QCOMPARE(labelOf(w->box(1)), QStringLiteral("Coefficient is:"));
    }

    void cancelClosesTheWindow()
    {
        const CalculatorSpec spec = framesSpec(true);
        Opened o(spec);
        o.window->buttonNamed(QStringLiteral("Command9"))->click();
        QVERIFY(!o.window->isVisible());
        QCOMPARE(o.messages.messages.size(), 0);
    }

    // A row placed on its own stands in its column, below the block before it, in no frame,
    // its caption beside its box; not placed, a row of no frame stands in the inputs frame.
    void aRowStandsOnItsOwn_data()
    {
        QTest::addColumn<bool>("placed");
        QTest::newRow("placed") << true;
        QTest::newRow("not placed") << false;
    }
    void aRowStandsOnItsOwn()
    {
        QFETCH(bool, placed);
        CalculatorSpec spec = framesSpec(true);
        BoxSpec lone = makeBox(4, QStringLiteral("Row 4"), QStringLiteral("Row 4"));
        lone.id = QStringLiteral("row4");
        spec.boxes << lone;
        if (placed) {
            // Below FrameA, left of FrameB: A drawn shorter than B, the row beside B's foot.
            spec.layout[1] = Placement::frame(QStringLiteral("FrameA")).at(120, 1740, 3900, 2500);
            spec.layout << Placement::ofRow(4).at(120, 4380, 3900, 315);
        }
        Opened o(spec);
        QLineEdit *box = o.window->box(4);
        QGroupBox *frame = nullptr;
        for (QWidget *p = box->parentWidget(); p && !frame; p = p->parentWidget())
            frame = qobject_cast<QGroupBox *>(p);
        QCOMPARE(frame ? frame->objectName() : QString(), placed ? QString() : QStringLiteral("Frame1"));
        if (!placed)
            return;
        const QRect at(box->mapTo(o.window.get(), QPoint(0, 0)), box->size());
        const QLabel *caption = o.window->caption(4);
        const QRect captionAt(caption->mapTo(o.window.get(), QPoint(0, 0)), caption->size());
        QVERIFY(caption->isVisible());
        QVERIFY(at.top() > o.at("FrameA").bottom());
        QVERIFY(at.right() < o.at("FrameB").left());
        QVERIFY(captionAt.right() < at.left());
        QVERIFY(captionAt.top() < at.bottom() && captionAt.bottom() > at.top());
    }

    // A list beside a box of its own frame: between the box's caption and box where the row
    // says so; otherwise on a line of its own in that frame.
    void aListBesideABoxOfItsFrame_data()
    {
        QTest::addColumn<bool>("inFrame");
        QTest::newRow("between caption and box") << true;
        QTest::newRow("own line") << false;
    }
    void aListBesideABoxOfItsFrame()
    {
        QFETCH(bool, inFrame);
        CalculatorSpec spec = framesSpec(true);
        BoxSpec pick = makeBox(5, QStringLiteral("Material"), QStringLiteral("Material"));
        pick.id = QStringLiteral("material");
        pick.rowKind = RowKind::List;
        pick.items = {QStringLiteral("Steel"), QStringLiteral("PE")};
        pick.frame = QStringLiteral("FrameA");
        pick.beside.row = 0;
        pick.beside.keepsCaption = true;
        pick.beside.inFrame = inFrame;
        spec.boxes << pick;
        Opened o(spec);
        const auto at = [&o](const QWidget *w) { return QRect(w->mapTo(o.window.get(), QPoint(0, 0)), w->size()); };
        const QRect list = at(o.window->list(5)), box = at(o.window->box(0)), caption = at(o.window->caption(0));
        QCOMPARE(o.window->list(5)->parentWidget()->objectName(), QStringLiteral("FrameA"));
        QVERIFY(o.window->caption(0)->isVisible());
        const bool sameLine = list.top() < box.bottom() && list.bottom() > box.top();
        QCOMPARE(sameLine, inFrame);
        if (inFrame)
            QVERIFY(caption.right() < list.left() && list.right() < box.left());
    }

    // A unit list of a box in a frame of the description: beside that box, in its frame,
    // where the row says so (a result's unit beside the result); otherwise it keeps to the
    // rows of the inputs.
    void aUnitListBesideABoxOfAnotherFrame_data()
    {
        QTest::addColumn<bool>("inFrame");
        QTest::newRow("beside the box in its frame") << true;
        QTest::newRow("with the inputs") << false;
    }
    void aUnitListBesideABoxOfAnotherFrame()
    {
        QFETCH(bool, inFrame);
        CalculatorSpec spec = framesSpec(true);
        BoxSpec unit = makeBox(5, QStringLiteral("Flow unit"), QStringLiteral("Flow unit"));
        unit.id = QStringLiteral("unit");
        unit.rowKind = RowKind::List;
        unit.items = {QStringLiteral("MSCFH"), QStringLiteral("SCF/min")};
        unit.unitOf.row = 1;
        unit.beside.inFrame = inFrame;
        spec.boxes << unit;
        Opened o(spec);
        const auto at = [&o](const QWidget *w) { return QRect(w->mapTo(o.window.get(), QPoint(0, 0)), w->size()); };
        QWidget *list = o.window->list(5);
        QCOMPARE(list->parentWidget()->objectName() == QStringLiteral("FrameB"), inFrame);
        QVERIFY(!o.window->caption(5)->isVisible());
        if (!inFrame)
            return;
        const QRect l = at(list), box = at(o.window->box(1)), caption = at(o.window->caption(1));
        QVERIFY(l.top() < box.bottom() && l.bottom() > box.top());
        QVERIFY(caption.right() < l.left() && l.right() < box.left());
    }

    // A list beside another row's box, its own caption out of sight, is known to a screen
    // reader by its own caption, or, where it has none (or only the box's again), by the box's
    // caption and "unit" or "list": never by the box's caption alone, which names the box.
    void aListBesideABoxIsNamedByItsOwnCaptionOrByItsBoxs_data()
    {
        QTest::addColumn<bool>("unit");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        // Row 1, the box, is captioned "Row 1" by the fixture.
        QTest::newRow("unit list, a caption of its own") << true << QStringLiteral("Flow unit") << QStringLiteral("Flow unit");
        QTest::newRow("unit list, none") << true << QString() << QStringLiteral("Row 1 unit");
        QTest::newRow("filling list, a caption of its own") << false << QStringLiteral("Soil") << QStringLiteral("Soil");
        QTest::newRow("filling list, its box's") << false << QStringLiteral("Row 1") << QStringLiteral("Row 1 list");
        QTest::newRow("filling list, an entry") << false << QStringLiteral("MSCFH") << QStringLiteral("Row 1 list");
    }
    void aListBesideABoxIsNamedByItsOwnCaptionOrByItsBoxs()
    {
        QFETCH(bool, unit);
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        CalculatorSpec spec = framesSpec(true);
        BoxSpec list = makeBox(5, caption, caption);
        list.id = QStringLiteral("list");
        list.rowKind = RowKind::List;
        list.items = {QStringLiteral("MSCFH"), QStringLiteral("SCF/min")};
        if (unit) {
            list.unitOf.row = 1;
        } else {
            list.beside.row = 1;
            list.beside.keepsCaption = true;
        }
        spec.boxes << list;
        Opened o(spec);
        // On Linux a list's own name is its entry; its caption reaches the reader through the
        // label relation.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(o.window->list(5));
        const auto labels = face->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), spoken);
        QVERIFY(!o.window->caption(5)->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(o.window->box(1))->text(QAccessible::Name), QStringLiteral("Row 1"));
    }

    // A holder drawn at its frame's top, under the caption, stands above that frame's rows (a
    // sketch over the boxes it names); drawn lower, below them. The frame's rows keep their
    // order and lines, and a holder drawn under the rows stays below them.
    void aBlockDrawnAtItsFrameTopStandsAboveItsRows_data()
    {
        QTest::addColumn<bool>("above");
        QTest::newRow("drawn at the top") << true;
        QTest::newRow("drawn under the rows") << false;
    }
    void aBlockDrawnAtItsFrameTopStandsAboveItsRows()
    {
        QFETCH(bool, above);
        CalculatorSpec spec = framesSpec(true);
        BoxSpec second = makeBox(6, QStringLiteral("Row 6"), QStringLiteral("Row 6"));
        second.id = QStringLiteral("row6");
        second.frame = QStringLiteral("FrameA");
        spec.boxes << second;
        spec.layout << Placement::slot(QStringLiteral("Under")).in(QStringLiteral("FrameA")).at(120, 2400, 1800, 500)
                    << Placement::slot(QStringLiteral("Sketch"))
                           .in(QStringLiteral("FrameA"))
                           .at(120, above ? 240 : 1600, 1800, 600);
        Opened o(spec);
        for (const char *name : {"Sketch", "Under"}) {
            QWidget *holder = o.window->slot(QLatin1String(name));
            QVERIFY(holder);
            QCOMPARE(holder->parentWidget(), o.window->frame(QStringLiteral("FrameA")));
            holder->setFixedSize(120, 40);
        }
        // Each layout from the frame out to the window takes the new size in its turn.
        for (int turn = 0; turn < 4; ++turn)
            QApplication::processEvents();
        const QRect sketchAt = o.at("Sketch"), under = o.at("Under"), first = o.at("Text1(0)"),
                    next = o.at("Text1(6)");
        QVERIFY(first.bottom() < next.top());
        QCOMPARE(sketchAt.bottom() < first.top(), above);
        QCOMPARE(sketchAt.top() > next.bottom(), !above);
        QVERIFY(under.top() > next.bottom());
        QVERIFY(under.top() > sketchAt.bottom());
        // Each caption stays on its box's line.
        for (const auto &[label, box] : {std::pair{"Label1(0)", first}, std::pair{"Label1(6)", next}}) {
            const QRect caption = o.at(label);
            QVERIFY2(caption.top() < box.bottom() && caption.bottom() > box.top(), label);
        }
    }

    // A frame within a frame and a row placed on its own there stand below the frame's rows in
    // the order their rectangles give: the frame drawn over the row, or under it.
    void aFrameAndARowWithinAFrameInTheOrderDrawn_data()
    {
        QTest::addColumn<bool>("frameFirst");
        QTest::newRow("frame drawn over the row") << true;
        QTest::newRow("frame drawn under the row") << false;
    }
    void aFrameAndARowWithinAFrameInTheOrderDrawn()
    {
        QFETCH(bool, frameFirst);
        CalculatorSpec spec = framesSpec(true);
        for (int i : {6, 7}) {
            BoxSpec b = makeBox(i, QStringLiteral("Row %1").arg(i), QStringLiteral("Row %1").arg(i));
            b.id = QStringLiteral("row%1").arg(i);
            b.frame = i == 6 ? QStringLiteral("FrameA") : QStringLiteral("FrameW");
            spec.boxes << b;
        }
        spec.frames << FrameSpec{.name = QStringLiteral("FrameW"), .caption = QStringLiteral("Within"),
                                 .place = FrameSpec::Place::WithinFrame, .within = QStringLiteral("FrameA")};
        spec.layout << Placement::frame(QStringLiteral("FrameW")).in(QStringLiteral("FrameA")).at(120, frameFirst ? 700 : 1200, 3600, 700)
                    << Placement::ofRow(6).in(QStringLiteral("FrameA")).at(120, frameFirst ? 1500 : 700, 3600, 315);
        Opened o(spec);
        const QRect first = o.at("Text1(0)"), second = o.at("Text1(6)"), within = o.at("FrameW");
        QCOMPARE(o.window->frame(QStringLiteral("FrameW"))->parentWidget(), o.window->frame(QStringLiteral("FrameA")));
        QVERIFY(o.at("FrameA").contains(second));
        QVERIFY(within.contains(o.at("Text1(7)")));
        QVERIFY(within.top() > first.bottom() && second.top() > first.bottom());
        QCOMPARE(within.bottom() < second.top(), frameFirst);
        QCOMPARE(within.top() > second.bottom(), !frameFirst);
        for (const auto &[label, box] : {std::pair{"Label1(0)", first}, std::pair{"Label1(6)", second}}) {
            const QRect caption = o.at(label);
            QVERIFY2(caption.top() < box.bottom() && caption.bottom() > box.top(), label);
        }
    }

    // A frame named by its box, with a list standing beside that box in place of both
    // captions, shows the list and the box side by side and nothing else; their captions, out
    // of sight, still name them for the report. A list of its own stands on a line of its own.
    void aListInPlaceOfTheCaptionsInAFrameNamedByItsBox_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::newRow("beside the box") << true;
        QTest::newRow("a line of its own") << false;
    }
    void aListInPlaceOfTheCaptionsInAFrameNamedByItsBox()
    {
        QFETCH(bool, beside);
        CalculatorSpec spec = framesSpec(true);
        // Captioned as its box is, it says nothing the frame's caption does not.
        BoxSpec pick = makeBox(5, QStringLiteral("Roughness"), QStringLiteral("Roughness"));
        pick.id = QStringLiteral("material");
        pick.rowKind = RowKind::List;
        pick.items = {QStringLiteral("Steel"), QStringLiteral("PE")};
        pick.frame = QStringLiteral("FrameL");
        pick.defaults.english = pick.defaults.metric = DefaultValue::number(0, {});
        if (beside) {
            pick.beside.row = 6;
            pick.beside.inFrame = true;
        }
        BoxSpec value = makeBox(6, QStringLiteral("Roughness"), QStringLiteral("Roughness"));
        value.id = QStringLiteral("roughness");
        value.frame = QStringLiteral("FrameL");
        spec.boxes << pick << value;
        spec.frames << FrameSpec{.name = QStringLiteral("FrameL"), .place = FrameSpec::Place::WithinFrame,
                                 .within = QStringLiteral("FrameA"), .captionRow = 6};
        // A pick that shows the box brings neither caption back.
        spec.reactions << Reaction::showRows(5, {0, 1}, {6});
        Opened o(spec);
        QGroupBox *frame = o.window->frame(QStringLiteral("FrameL"));
        QCOMPARE(frame->title(), QStringLiteral("Roughness"));
        const auto at = [&o](const QWidget *w) { return QRect(w->mapTo(o.window.get(), QPoint(0, 0)), w->size()); };
        const QRect list = at(o.window->list(5)), box = at(o.window->box(6));
        QVERIFY(frame->isAncestorOf(o.window->list(5)) && frame->isAncestorOf(o.window->box(6)));
        QCOMPARE(list.top() < box.bottom() && list.bottom() > box.top(), beside);
        QCOMPARE(o.window->caption(5)->isVisible(), !beside);
        QCOMPARE(o.window->caption(6)->isVisible(), !beside);
        QCOMPARE(o.window->caption(5)->text(), QStringLiteral("Roughness"));
        QCOMPARE(o.window->caption(6)->text(), QStringLiteral("Roughness"));
        int shown = 0;
        for (const QWidget *c : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            shown += c->isVisible() ? 1 : 0;
        QCOMPARE(shown, beside ? 2 : 4);
        QVERIFY(o.window->box(6)->isVisible());
        if (beside)
            QVERIFY(list.right() < box.left());
        else
            QVERIFY(list.bottom() < box.top());
    }

    // Rows placed on their own and drawn side by side stand on one line, the first at the
    // left, each caption before its box; drawn one under the other, each has a line.
    void rowsDrawnSideBySide_data()
    {
        QTest::addColumn<bool>("together");
        QTest::newRow("side by side") << true;
        QTest::newRow("one under the other") << false;
    }
    void rowsDrawnSideBySide()
    {
        QFETCH(bool, together);
        CalculatorSpec spec = framesSpec(true);
        for (int i : {6, 7}) {
            BoxSpec b = makeBox(i, QStringLiteral("Total %1").arg(i), QStringLiteral("Total %1").arg(i));
            b.id = QStringLiteral("total%1").arg(i);
            spec.boxes << b;
        }
        spec.layout << Placement::ofRow(6).at(120, 6100, 3900, 315)
                    << Placement::ofRow(7).at(together ? 4200 : 120, together ? 6100 : 6500, 3900, 315);
        Opened o(spec);
        const QRect first = o.at("Text1(6)"), second = o.at("Text1(7)"), caption = o.at("Label1(7)");
        QVERIFY(o.at("Label1(6)").right() < first.left());
        QVERIFY(caption.right() < second.left());
        QVERIFY(first.top() > o.at("FrameD").bottom());
        if (together) {
            QCOMPARE(second.top(), first.top());
            QVERIFY(caption.left() > first.right());
        } else {
            QVERIFY(second.top() > first.bottom());
        }
    }

    // A frame placed within a frame on a page behind the first at the opening: the window
    // opens as tall as that page needs, no taller, and keeps its height when the page comes
    // forward and after Calculate.
    void aFrameWithinAFrameOnAPageBehindOpensAtItsHeight()
    {
        const CalculatorSpec spec = innerFramePagesSpec();
        Opened o(spec);
        QTabWidget *pages = o.window->pages();
        QCOMPARE(pages->currentIndex(), 0);
        const int opened = o.window->height();
        pages->setCurrentIndex(1);
        for (int turn = 0; turn < 4; ++turn)
            QApplication::processEvents();
        QGroupBox *inner = o.window->frame(QStringLiteral("FrameI"));
        // Its rows' height, or its rectangle's where that is taller: no wider gaps.
        QCOMPARE(inner->height(), inner->sizeHint().expandedTo(inner->minimumSize()).height());
        QCOMPARE(o.window->height(), opened);
        o.window->calculateButton()->click();
        for (int turn = 0; turn < 4; ++turn)
            QApplication::processEvents();
        QCOMPARE(o.window->height(), opened);
    }

    // Rows on a page stand in their frame there; "Next" brings a page forward, but not a
    // results page still locked.
    void framesOnPagesAndButtonsThatTurnThem()
    {
        const CalculatorSpec spec = pagesSpec();
        Opened o(spec);
        QTabWidget *pages = o.window->pages();
        auto *frame = o.window->findChild<QGroupBox *>(QStringLiteral("Frame5"));
        QCOMPARE(frame->parentWidget(), pages->widget(1));
        QCOMPARE(o.window->box(0)->parentWidget(), frame);
        QVERIFY(pages->widget(0)->isAncestorOf(o.window->headerBox(0)));
        o.window->buttonNamed(QStringLiteral("Command8"))->click();
        QCOMPARE(pages->currentIndex(), 0);
        o.window->buttonNamed(QStringLiteral("Command7"))->click();
        QCOMPARE(pages->currentIndex(), 1);
        o.window->box(0)->setText(QStringLiteral("12"));
        o.window->calculateButton()->click();
        o.window->buttonNamed(QStringLiteral("Command8"))->click();
        QCOMPARE(pages->currentIndex(), 2);
        QCOMPARE(o.window->box(1)->text(), QStringLiteral("12"));
    }
};

// ---- Rows placed by their own settings ----
// Where the calculator frame puts a row beyond its frame's column: a list beside another
// row's box, an option group across its frame, rows in a component's frame, a component
// beside a row or below the inputs, and a box an option narrows.

namespace {

// A compressor's gas rows as a stand-in for rows placed beyond their frame's column: the gas
// list (0) beside the gas box (1), which the report captions by the list's pick; the option
// pair (2) across its frame; the typed factor (3) shown under "Typed" only, and printed only
// then.
CalculatorSpec placementSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmPlacementFixture");
    s.title = QStringLiteral("Placement fixture");
    s.table = QStringLiteral("placement_fixture");
    // Captioned by its first entry, as the gas basis lists are.
    BoxSpec basis = described({.index = 0, .id = QStringLiteral("basis"), .english = QStringLiteral("Gravity"), .kind = RowKind::List,
                         .items = {QStringLiteral("Gravity"), QStringLiteral("Molecular Weight")}, .opens = 0,
                         .column = QStringLiteral("basis"), .stored = ColumnKind::Integer});
    basis.beside.row = 1;
    BoxSpec gas = inputRow(1, QStringLiteral("gas"), QStringLiteral("Gas value"), {}, quantity::ratio);
    gas.report.caption = QStringLiteral("%2");
    gas.report.pickRow = 0;
    gas.report.captionUnpicked = QStringLiteral("Gravity");
    BoxSpec zOption = described({.index = 2, .id = QStringLiteral("zOption"), .english = QStringLiteral("Compressibility"),
                           .kind = RowKind::OptionGroup, .control = QStringLiteral("Option1"),
                           .items = {QStringLiteral("Estimated"), QStringLiteral("Typed")}, .opens = 0,
                           .column = QStringLiteral("z_option"), .stored = ColumnKind::Integer});
    zOption.acrossFrame = true;
    s.boxes = {basis, gas, zOption,
               inputRow(3, QStringLiteral("z"), QStringLiteral("Compressibility factor"), {}, quantity::ratio)};
    s.deriveOrdersFromRows();
    s.reactions = {Reaction::showRows(2, {1}, {3})};
    s.report.skipsRowsNotApplying = true;
    return s;
}

const CalculatorSpec &placement() { return kept<placementSpec>(); }

// A picker that builds a frame of its own ("fraPicker", a list in it) as a stand-in for the
// steel pipe selector's frame.
class FramedPicker : public WindowComponent {
public:
    FramedPicker()
    {
        frame_.setObjectName(QStringLiteral("fraPicker"));
        auto *column = new QVBoxLayout(&frame_);
        auto *list = new QComboBox(&frame_);
        list->setObjectName(QStringLiteral("cboPicker"));
        column->addWidget(list);
    }
    QWidget *widget() const override { return &frame_; }

private:
    mutable QGroupBox frame_;
};

// A density row and a unit weight in a frame of its own that names it, both standing in the
// picker's frame below the picker's list, as a stand-in for a pipe frame holding the weights
// of a coated pipe. Without the picker, the rows wait below the inputs.
CalculatorSpec inComponentFrameSpec(bool withPicker)
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = withPicker ? QStringLiteral("frmInPickerFixture") : QStringLiteral("frmNoPickerFixture");
    const QString picker = QStringLiteral("fraPicker");
    const QString named = QStringLiteral("Frame7");
    s.boxes << described({.index = 3, .english = QStringLiteral("Density [lb/ft3]"), .metric = QStringLiteral("Density [kg/m3]"),
                    .frame = picker})
            << described({.index = 4, .english = QStringLiteral("Unit Weight [lb/ft3]"), .metric = QStringLiteral("Unit Weight [kN/m3]"),
                    .frame = named});
    s.frames = {FrameSpec{.name = picker, .place = FrameSpec::Place::OfComponent},
                FrameSpec{.name = named, .place = FrameSpec::Place::WithinFrame, .within = picker, .captionRow = 4},
                FrameSpec{.name = QStringLiteral("Frame9"), .caption = QStringLiteral("Notes: "), .place = FrameSpec::Place::Side}};
    if (withPicker) {
        ComponentSpec framed;
        framed.kind = QStringLiteral("framedPicker");
        s.components = {framed};
        ComponentMakers::instance().add(QStringLiteral("framedPicker"), [](CalculatorWindow &, const ComponentSpec &) {
            return std::make_unique<FramedPicker>();
        });
    }
    return s;
}

CalculatorSpec inPickerFrameSpec() { return inComponentFrameSpec(true); }

CalculatorSpec noPickerFrameSpec() { return inComponentFrameSpec(false); }

// The frame a control stands in: its nearest frame.
QString frameOf(const QWidget *control)
{
    for (QWidget *p = control ? control->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto *frame = qobject_cast<QGroupBox *>(p))
            return frame->objectName();
    return {};
}

} // namespace

class TestRowPlacements : public QObject {
    Q_OBJECT
private slots:
    // A list beside another row's box in place of both captions, an option group across its
    // frame; the report captions the gas box by the pick (its own words with none) and prints
    // nothing for a row the option hides.
    void rowsPlacedAndCaptionedByPicks()
    {
        Fixture f(QStringLiteral("English"), &placement());
        CalculatorWindow *w = f.window.get();
        QVERIFY(w->caption(0)->isHidden());
        QVERIFY(w->caption(1)->isHidden());
        auto *grid = qobject_cast<QGridLayout *>(w->box(1)->parentWidget()->layout());
        QVERIFY(grid);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(w->box(1)), &row, &column, &rows, &columns);
        int listRow = 0, listColumn = 0;
        grid->getItemPosition(grid->indexOf(w->list(0)), &listRow, &listColumn, &rows, &columns);
        QCOMPARE(listRow, row);
        QCOMPARE(listColumn, 1);
        QVERIFY(w->caption(2)->isHidden());
        QWidget *group = w->option(2, 0)->parentWidget();
        grid->getItemPosition(grid->indexOf(group), &row, &column, &rows, &columns);
        QCOMPARE(column, 0);
        QCOMPARE(columns, 3);

        QCOMPARE(w->reportCaption(1), QStringLiteral("Gravity"));
        QVERIFY(userPick(w->list(0), QStringLiteral("Molecular Weight")));
        QCOMPARE(w->reportCaption(1), QStringLiteral("Molecular Weight"));
        w->list(0)->setCurrentIndex(-1);
        QCOMPARE(w->reportCaption(1), QStringLiteral("Gravity"));

        w->box(3)->setText(QStringLiteral("0.9"));
        QCOMPARE(w->reportCaption(3), QString());
        QCOMPARE(w->reportValue(3), QString());
        w->option(2, 1)->click();
        w->box(3)->setText(QStringLiteral("0.9"));
        QCOMPARE(w->reportCaption(3), QStringLiteral("Compressibility factor"));
        QCOMPARE(w->reportValue(3), QStringLiteral("0.9"));
    }

    // Rows that name a component's frame stand in it below its own controls, a frame within
    // it below them; a frame captioned by its row carries that row's caption in the units
    // system shown, the row's own caption out of sight, while a frame of its own caption
    // keeps it. Without the component the rows are still there, below the inputs.
    void rowsInAComponentsFrame_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English") << "English" << "Unit Weight [lb/ft3]";
        QTest::newRow("Metric") << "Metric" << "Unit Weight [kN/m3]";
    }
    void rowsInAComponentsFrame()
    {
        QFETCH(QString, units);
        QFETCH(QString, caption);
        Fixture f(units, &kept<inPickerFrameSpec>());
        CalculatorWindow *w = f.window.get();
        w->show();
        QCOMPARE(w->findChildren<QGroupBox *>(QStringLiteral("fraPicker")).size(), 1);
        auto *picker = w->findChild<QGroupBox *>(QStringLiteral("fraPicker"));
        auto *named = w->findChild<QGroupBox *>(QStringLiteral("Frame7"));
        QVERIFY(named);
        QCOMPARE(w->box(3)->parentWidget(), picker);
        QCOMPARE(w->caption(3)->parentWidget(), picker);
        QCOMPARE(named->parentWidget(), picker);
        QCOMPARE(frameOf(w->box(4)), QStringLiteral("Frame7"));
        QCOMPARE(frameOf(w->box(0)), QStringLiteral("Frame1"));
        QVERIFY(w->box(3)->isVisible());
        QVERIFY(w->caption(3)->isVisible());
        QVERIFY(w->box(4)->isVisible());
        QVERIFY(!w->caption(4)->isVisible());
        QCOMPARE(named->title(), caption);
        QCOMPARE(w->findChild<QGroupBox *>(QStringLiteral("Frame9"))->title(), QStringLiteral("Notes: "));
        // Below the picker's own list.
        QVERIFY(w->findChild<QComboBox *>(QStringLiteral("cboPicker"))->y() < w->box(3)->y());
        QVERIFY(w->box(3)->y() < named->y());

        Fixture without(units, &kept<noPickerFrameSpec>());
        CalculatorWindow *bare = without.window.get();
        bare->show();
        QCOMPARE(frameOf(bare->box(3)), QStringLiteral("fraPicker"));
        QCOMPARE(frameOf(bare->box(4)), QStringLiteral("Frame7"));
        QVERIFY(bare->box(3)->isVisible());
        QVERIFY(bare->box(4)->isVisible());
    }

    // A component below the inputs frame; header boxes and notes that keep their text
    // unselected on entry while a value box selects its own.
    void belowTheInputsAndHeaderUnselected()
    {
        Fixture f(QStringLiteral("English"), &unitBeside());
        CalculatorWindow *w = f.window.get();
        w->layout()->activate();
        auto *frame = w->findChild<QGroupBox *>(QStringLiteral("Frame1"));
        auto *list = w->findChild<QComboBox *>(QStringLiteral("cboRating"));
        QVERIFY(frame && list && !frame->isAncestorOf(list));
        QVERIFY(list->geometry().top() > frame->geometry().bottom());
        const auto selectsOnEntry = [](QLineEdit *e) {
            e->setText(QStringLiteral("Main 4"));
            e->deselect();
            QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
            QApplication::sendEvent(e, &focus);
            QCoreApplication::processEvents();
            return e->hasSelectedText();
        };
        QVERIFY(!selectsOnEntry(w->headerBox(0)));
        QVERIFY(selectsOnEntry(w->box(0)));
    }

    // ---- Beside a row, its caption kept ----
    // A component beside a row's box stands between its caption and the box; it takes the
    // caption's place unless the description keeps the caption.
    // A layout whose blocks carry the design's rectangles: the header and the component under
    // it in the left column, the inputs, the results and the buttons one under the other in
    // the right; the buttons no wider than their captions; the component still writes its row.
    void aDesignedLayout()
    {
        static CalculatorSpec spec;
        spec = withComponent();
        spec.formId = QStringLiteral("frmDesignedFixture");
        spec.layout = {Placement::frame(QStringLiteral("Frame3")).at(5300, 2600, 4500, 1500),
                       Placement::header().at(120, 0, 5000, 1500),
                       Placement::buttonRow({QStringLiteral("Command3"), QStringLiteral("Command1"), QStringLiteral("Command2")})
                           .at(5300, 4200, 4500, 375),
                       Placement::ofComponent(0).at(120, 1600, 5000, 800),
                       Placement::frame(QStringLiteral("Frame1")).at(5300, 0, 4500, 2500)};
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        w->show();
        QCoreApplication::processEvents();
        const auto at = [w](const QWidget *c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
        auto *list = w->findChild<QComboBox *>(QStringLiteral("cboRating"));
        QVERIFY(list);
        const QRect header = at(w->headerFrame());
        const QRect component = at(w->component(0)->widget());
        const QRect inputs = at(w->frame(QStringLiteral("Frame1")));
        const QRect results = at(w->frame(QStringLiteral("Frame3")));
        const QRect calculate = at(w->calculateButton());
        QVERIFY(header.bottom() < component.top());
        QVERIFY(header.right() < inputs.left());
        QVERIFY(component.right() < results.left());
        QVERIFY(inputs.bottom() < results.top());
        QVERIFY(results.bottom() < calculate.top());
        QVERIFY(at(w->saveButton()).right() < at(w->reportButton()).left());
        QVERIFY(at(w->reportButton()).right() < calculate.left());
        QCOMPARE(calculate.width(), w->calculateButton()->sizeHint().width());
        QVERIFY(userPick(list, QStringLiteral("300")));
        QCOMPARE(w->box(1)->text(), QStringLiteral("300"));
    }

};

// The window layout alone, on a bare window whose rows are a caption and a box (a list for a
// list row): where a small description's rules put each row, component and frame, and what
// its lookups answer. Each expected place is derived from the rule beside it.
namespace {

struct GridPlace {
    int line = -1;
    int column = -1;
    bool operator==(const GridPlace &o) const { return line == o.line && column == o.column; }
};

// Where a widget stands in the grid of its parent, or {-1, -1}.
GridPlace placeOf(QWidget *w)
{
    auto *grid = w && w->parentWidget() ? qobject_cast<QGridLayout *>(w->parentWidget()->layout()) : nullptr;
    const int at = grid ? grid->indexOf(w) : -1;
    if (at < 0)
        return {};
    int line = 0, column = 0, lines = 0, columns = 0;
    grid->getItemPosition(at, &line, &column, &lines, &columns);
    return {line, column};
}

CalculatorSpec bareSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmBareLayout");
    s.title = QStringLiteral("Bare layout");
    return s;
}

BoxSpec bareRow(int index, const QString &frame = {})
{
    BoxSpec b = makeBox(index, QStringLiteral("Row %1").arg(index), QStringLiteral("Row %1").arg(index));
    b.frame = frame;
    return b;
}

// A bare window and its layout; the rows in the order the layout asked for them.
struct BareWindow {
    explicit BareWindow(const CalculatorSpec &spec) : layout(spec, window, callbacks()) { layout.build(); }

    LayoutCallbacks callbacks()
    {
        LayoutCallbacks c;
        c.makeRow = [this](const BoxSpec &row, QWidget *parent) {
            made << row.index;
            auto *caption = new QLabel(row.caption.english, parent);
            QWidget *control = row.rowKind == RowKind::List ? static_cast<QWidget *>(new QComboBox(parent))
                                                            : new QLineEdit(parent);
            control->setObjectName(row.control);
            return RowControls{caption, control};
        };
        c.componentWidget = [this](int number) { return components.value(number); };
        return c;
    }
    // A component's widget, numbered as the window numbers the components it made.
    QWidget *addComponent(const ComponentSpec &spec)
    {
        auto *w = new QWidget;
        layout.placeComponent(spec, int(components.size()), w);
        components << w;
        return w;
    }

    QWidget window;
    QList<int> made;
    QList<QWidget *> components;
    WindowLayout layout;
};

} // namespace

Q_DECLARE_METATYPE(GridPlace)

class TestWindowLayout : public QObject {
    Q_OBJECT
private slots:
    // Rows of a frame: caption in column 3 x rowColumn, control two columns further, each
    // column of rows counting its lines from the top in the order the rows are listed.
    // Listed 0 (first column), 2 (second), 1 (first), 3 (second): 0 and 2 on line 0, 1 and 3
    // on line 1. A row of no frame goes to the inputs frame, a result to the results frame.
    void rowsTakeTheirFrameColumnAndLine()
    {
        CalculatorSpec s = bareSpec();
        s.frames = {FrameSpec{QStringLiteral("FrameA"), QStringLiteral("Pipe"), FrameSpec::Place::Inputs}};
        for (int i : {0, 2, 1, 3}) {
            BoxSpec b = bareRow(i, QStringLiteral("FrameA"));
            b.rowColumn = i >= 2 ? 1 : 0;
            s.boxes << b;
        }
        s.boxes << bareRow(4) << asResult(bareRow(5), QStringLiteral("0.00"));
        BareWindow w(s);
        QCOMPARE(w.made, (QList<int>{0, 2, 1, 3, 4, 5}));
        struct Expected {
            int row;
            const char *frame;
            GridPlace caption, control;
        };
        const Expected expected[] = {{0, "FrameA", {0, 0}, {0, 2}}, {2, "FrameA", {0, 3}, {0, 5}},
                                     {1, "FrameA", {1, 0}, {1, 2}}, {3, "FrameA", {1, 3}, {1, 5}},
                                     {4, "Frame1", {0, 0}, {0, 2}}, {5, "Frame3", {0, 0}, {0, 2}}};
        for (const Expected &e : expected) {
            const QByteArray what = "row " + QByteArray::number(e.row);
            QCOMPARE(w.layout.box(e.row)->parentWidget(), w.layout.frame(QLatin1String(e.frame)));
            QVERIFY2(placeOf(w.layout.caption(e.row)) == e.caption, what.constData());
            QVERIFY2(placeOf(w.layout.box(e.row)) == e.control, what.constData());
        }
    }

    // A frame within a frame stands across its columns among its rows where its own rows are
    // listed among theirs: listed after row 1, it takes row 2's line (2) and rows 2 and 3 move
    // a line down; listed after every row of the outer frame, or with no row of its own, it
    // stands below them (line 4).
    void aFrameWithinAFrameStandsWhereItsRowsAreListed_data()
    {
        QTest::addColumn<int>("listedAt"); // where among rows 0 to 3 its row is listed; -1: none
        QTest::addColumn<int>("frameLine");
        QTest::addColumn<QList<int>>("lines"); // rows 0 to 3
        QTest::newRow("after row 1") << 2 << 2 << QList<int>{0, 1, 3, 4};
        QTest::newRow("first") << 0 << 0 << QList<int>{1, 2, 3, 4};
        QTest::newRow("after every row") << 4 << 4 << QList<int>{0, 1, 2, 3};
        QTest::newRow("no row of its own") << -1 << 4 << QList<int>{0, 1, 2, 3};
    }
    void aFrameWithinAFrameStandsWhereItsRowsAreListed()
    {
        QFETCH(int, listedAt);
        QFETCH(int, frameLine);
        QFETCH(QList<int>, lines);
        CalculatorSpec s = bareSpec();
        FrameSpec inner{QStringLiteral("FrameT"), QStringLiteral("Type"), FrameSpec::Place::WithinFrame};
        inner.within = QStringLiteral("FrameA");
        s.frames = {FrameSpec{QStringLiteral("FrameA"), QStringLiteral("Inputs"), FrameSpec::Place::Inputs}, inner};
        for (int i = 0; i < 4; ++i)
            s.boxes << bareRow(i, QStringLiteral("FrameA"));
        if (listedAt >= 0)
            s.boxes.insert(listedAt, bareRow(9, QStringLiteral("FrameT")));
        BareWindow w(s);
        QGroupBox *frame = w.layout.frame(QStringLiteral("FrameT"));
        QCOMPARE(frame->parentWidget(), w.layout.frame(QStringLiteral("FrameA")));
        QVERIFY(placeOf(frame) == (GridPlace{frameLine, 0}));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(placeOf(w.layout.caption(i)) == (GridPlace{lines[i], 0}), qPrintable(QString::number(i)));
    }

    // A list beside the box of its frame, in place of both captions (its own repeats the
    // box's): on the box's line (the second row's, 1), in the column between caption (0) and
    // box (2); both captions hidden.
    void aListBesideTheBoxOfItsFrameTakesTheColumnBetween()
    {
        CalculatorSpec s = bareSpec();
        s.frames = {FrameSpec{.name = QStringLiteral("FrameL"), .caption = QStringLiteral("Size"), .captionRow = 1}};
        BoxSpec list = bareRow(0, QStringLiteral("FrameL"));
        list.caption.english = list.caption.metric = QStringLiteral("Row 1");
        list.rowKind = RowKind::List;
        list.beside.row = 1;
        list.beside.inFrame = true;
        s.boxes = {list, bareRow(1, QStringLiteral("FrameL"))};
        BareWindow w(s);
        w.layout.placeRows();
        QVERIFY(placeOf(w.layout.pick(0)) == (GridPlace{1, 1}));
        QVERIFY(placeOf(w.layout.box(1)) == (GridPlace{1, 2}));
        for (int row : {0, 1})
            QVERIFY(w.layout.caption(row)->isHidden());
    }

    // Controls set beside rows' boxes, each on its row's line, after the frame's columns of
    // rows (0 to 2): a row's list (its own caption then hidden) and a button of the window's
    // own drawn in one width share column 3, as wide as the wider drawn; a button drawn right
    // of them takes column 4. The boxes keep their column, their captions shown.
    void controlsBesideBoxesTakeColumnsOfTheirOwn()
    {
        CalculatorSpec s = bareSpec();
        s.frames = {FrameSpec{QStringLiteral("FrameA"), QStringLiteral("Check"), FrameSpec::Place::Inputs}};
        s.boxes = {bareRow(0, QStringLiteral("FrameA")), bareRow(1, QStringLiteral("FrameA")),
                   bareRow(2, QStringLiteral("FrameA"))};
        BoxSpec verdict = bareRow(3, QStringLiteral("FrameA"));
        verdict.rowKind = RowKind::List;
        verdict.control = QStringLiteral("Combo9");
        s.boxes << verdict;
        s.layout = {Placement::besideBox(1, QStringLiteral("Combo9")).in(QStringLiteral("FrameA")).at(3000, 600, 900, 300),
                    Placement::besideBox(2, QStringLiteral("Command7")).in(QStringLiteral("FrameA")).at(3060, 960, 1000, 375),
                    Placement::besideBox(0, QStringLiteral("Command8")).in(QStringLiteral("FrameA")).at(4200, 240, 900, 375)};
        BareWindow w(s);
        w.layout.arrangePlacements();
        QWidget *own = w.layout.button(QStringLiteral("Command7"));
        QVERIFY(own && w.layout.button(QStringLiteral("Command8")));
        QCOMPARE(own->parentWidget(), w.layout.frame(QStringLiteral("FrameA")));
        QVERIFY(placeOf(w.layout.pick(3)) == (GridPlace{placeOf(w.layout.box(1)).line, 3}));
        QVERIFY(placeOf(own) == (GridPlace{placeOf(w.layout.box(2)).line, 3}));
        QVERIFY(placeOf(w.layout.button(QStringLiteral("Command8"))) == (GridPlace{placeOf(w.layout.box(0)).line, 4}));
        for (int row : {0, 1, 2}) {
            QCOMPARE(placeOf(w.layout.box(row)).column, 2);
            QVERIFY(!w.layout.caption(row)->isHidden());
        }
        QVERIFY(w.layout.caption(3)->isHidden());
        auto *grid = static_cast<QGridLayout *>(w.layout.frame(QStringLiteral("FrameA"))->layout());
        QCOMPARE(grid->columnMinimumWidth(3), platform::twipsToPixels(1000));
        QCOMPARE(grid->columnMinimumWidth(4), platform::twipsToPixels(900));
    }

    // A block drawn within a frame clear of its left, where the rows' captions and boxes
    // stand, stands right of the rows (after their columns 0 to 2) from their first line, the
    // rows on their lines 0 and 1; drawn at the frame's top left, it heads the rows (line 0,
    // the rows one line lower).
    void aBlockBesideItsFrameRows_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<GridPlace>("block");
        QTest::addColumn<int>("firstRowLine");
        QTest::newRow("drawn clear of the frame's left") << 3000 << GridPlace{0, 3} << 0;
        QTest::newRow("drawn at the frame's left") << 120 << GridPlace{0, 0} << 1;
    }
    void aBlockBesideItsFrameRows()
    {
        QFETCH(int, left);
        QFETCH(GridPlace, block);
        QFETCH(int, firstRowLine);
        CalculatorSpec s = bareSpec();
        s.frames = {FrameSpec{QStringLiteral("FrameO"), QStringLiteral("Results"), FrameSpec::Place::Inputs}};
        s.boxes = {bareRow(0, QStringLiteral("FrameO")), bareRow(1, QStringLiteral("FrameO"))};
        s.layout = {Placement::frame(QStringLiteral("FrameO")).at(120, 120, 7000, 3000),
                    Placement::slot(QStringLiteral("Check")).in(QStringLiteral("FrameO")).at(left, 240, 3600, 2400)};
        BareWindow w(s);
        w.layout.arrangePlacements();
        auto *grid = static_cast<QGridLayout *>(w.layout.frame(QStringLiteral("FrameO"))->layout());
        GridPlace got;
        int lines = 0;
        for (int i = 0; i < grid->count(); ++i)
            if (QLayout *bands = grid->itemAt(i)->layout(); bands && !bands->findChildren<QLayout *>().isEmpty()) {
                int columns = 0;
                grid->getItemPosition(i, &got.line, &got.column, &lines, &columns);
            }
        QVERIFY(got == block);
        QCOMPARE(placeOf(w.layout.box(0)).line, firstRowLine);
        QCOMPARE(placeOf(w.layout.box(1)).line, firstRowLine + 1);
        // Beside, it spans the rows' lines and one under them that takes its spare height.
        if (block.column > 0)
            QCOMPARE(lines, 3);
    }

    // A window with pages: rows on the grid of their page, one line under the other in the
    // order listed; a row naming no page of the list stands on the first. The page grid by
    // caption is the one by number.
    void rowsStandOnTheirPage()
    {
        CalculatorSpec s = bareSpec();
        s.pages = {QStringLiteral("First"), QStringLiteral("Second")};
        BoxSpec a = bareRow(0), b = bareRow(1), c = bareRow(2);
        a.page = QStringLiteral("Second");
        b.page = QStringLiteral("Second");
        c.page = QStringLiteral("Elsewhere");
        s.boxes = {a, b, c};
        BareWindow w(s);
        QVERIFY(w.layout.pages());
        QCOMPARE(w.layout.pageGrid(QStringLiteral("First")), w.layout.pageGridAt(0));
        QCOMPARE(w.layout.pageGrid(QStringLiteral("Second")), w.layout.pageGridAt(1));
        QCOMPARE(w.layout.pageGrid(QStringLiteral("Elsewhere")), w.layout.pageGridAt(0));
        QCOMPARE(w.layout.box(0)->parentWidget(), w.layout.pages()->widget(1));
        QCOMPARE(w.layout.box(1)->parentWidget(), w.layout.pages()->widget(1));
        QCOMPARE(w.layout.box(2)->parentWidget(), w.layout.pages()->widget(0));
        QCOMPARE(placeOf(w.layout.box(1)).line, placeOf(w.layout.box(0)).line + 1);
        QCOMPARE(placeOf(w.layout.box(0)).column, 2);
        // The inputs and results frames stay empty and out of sight.
        QVERIFY(w.layout.frame(QStringLiteral("Frame1"))->isHidden());
        QVERIFY(w.layout.frame(QStringLiteral("Frame3"))->isHidden());
    }

    // The lookups: frames of the description with the inputs and results frames, the common
    // buttons and a reaction's by name, the reaction's and a further calculation's by their
    // place in the lists (none for a calculation worked out as typed), the frame a row
    // captions, and a placement's slot, named as placed.
    void lookupsAnswerByNameAndPlace()
    {
        CalculatorSpec s = bareSpec();
        FrameSpec captioned{QStringLiteral("FrameC"), QStringLiteral("Length"), FrameSpec::Place::Side};
        captioned.captionRow = 0;
        s.frames = {captioned};
        s.boxes = {bareRow(0, QStringLiteral("FrameC"))};
        s.reactions = {Reaction::close(QStringLiteral("Command9"), QStringLiteral("Cancel"))};
        Calculation typed;
        typed.asTyped = true;
        Calculation pressed;
        pressed.button = QStringLiteral("Command5");
        pressed.caption = QStringLiteral("Flow");
        s.calculations = {typed, pressed};
        s.layout = {Placement::frame(QStringLiteral("FrameC")).at(120, 120, 4000, 2000),
                    Placement::slot(QStringLiteral("Chart1")).at(4200, 120, 4000, 2000)};
        BareWindow w(s);
        w.layout.arrangePlacements();
        for (const char *name : {"FrameC", "Frame1", "Frame3"})
            QCOMPARE(w.layout.frame(QLatin1String(name))->objectName(), QLatin1String(name));
        QVERIFY(!w.layout.frame(QStringLiteral("FrameX")));
        for (const char *name : {"Command1", "Command2", "Command3", "Command9", "Command5"})
            QCOMPARE(w.layout.button(QLatin1String(name))->objectName(), QLatin1String(name));
        QCOMPARE(w.layout.reactionButton(0), w.layout.button(QStringLiteral("Command9")));
        QVERIFY(!w.layout.calculationButton(0));
        QCOMPARE(w.layout.calculationButton(1), w.layout.button(QStringLiteral("Command5")));
        QCOMPARE(w.layout.captionedFrame(0), w.layout.frame(QStringLiteral("FrameC")));
        QVERIFY(w.layout.caption(0)->isHidden());
        QWidget *chart = w.layout.slot(QStringLiteral("Chart1"));
        QVERIFY(chart);
        QCOMPARE(chart->objectName(), QStringLiteral("Chart1"));
        QCOMPARE(chart->parentWidget(), &w.window);
        QVERIFY(!w.layout.slot(QStringLiteral("Chart2")));
        QCOMPARE(w.layout.headerBoxes().size(), 3);
        QCOMPARE(w.layout.headerBoxes().at(0)->parentWidget(), w.layout.headerFrame());
    }

    // Which blocks the placements name: a frame by its name, a component by its number, a row
    // by its index, the header by its kind alone.
    void placesBlockNamesWhatThePlacementsList()
    {
        CalculatorSpec s = bareSpec();
        s.layout = {Placement::header().at(120, 120, 4000, 1500),
                    Placement::frame(QStringLiteral("FrameA")).at(120, 1740, 4000, 1500),
                    Placement::ofComponent(1).at(4200, 120, 4000, 1500), Placement::ofRow(4).at(4200, 1740, 4000, 315)};
        BareWindow w(s);
        struct Case {
            Placement::Kind kind;
            const char *name;
            int number;
            bool placed;
        };
        const Case cases[] = {{Placement::Kind::Header, "", -1, true},
                              {Placement::Kind::Frame, "FrameA", -1, true},
                              {Placement::Kind::Frame, "FrameB", -1, false},
                              {Placement::Kind::Component, "", 1, true},
                              {Placement::Kind::Component, "", 0, false},
                              {Placement::Kind::Row, "", 4, true},
                              {Placement::Kind::Row, "", 3, false},
                              {Placement::Kind::Slot, "", -1, false}};
        for (const Case &c : cases)
            QVERIFY2(w.layout.placesBlock(c.kind, QLatin1String(c.name), c.number) == c.placed,
                     qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(c.name)).arg(c.number)));
    }

    // A component's place by its description: above the inputs frame at the head of the
    // inputs column; of no place, at the head of the side column.
    void componentsStandWhereTheirDescriptionSays()
    {
        CalculatorSpec s = bareSpec();
        s.boxes = {bareRow(0)};
        BareWindow w(s);
        ComponentSpec above;
        above.inputsColumn = ComponentSpec::InputsColumn::Above;
        const ComponentSpec aside;
        QWidget *a = w.addComponent(above);
        QWidget *c = w.addComponent(aside);
        QCOMPARE(w.layout.inputsColumn()->indexOf(a), 0);
        QCOMPARE(w.layout.side()->indexOf(c), 0);
    }

    // A holder drawn at its frame's top heads the frame's grid (line 0), the frame's rows one
    // line lower (1, 2); one drawn under the rows takes the line after them (3).
    void aBlockHeadingItsFrameTakesTheFirstLine()
    {
        CalculatorSpec s = bareSpec();
        s.frames = {FrameSpec{QStringLiteral("FrameO"), QStringLiteral("Outer"), FrameSpec::Place::Inputs}};
        s.boxes = {bareRow(0, QStringLiteral("FrameO")), bareRow(1, QStringLiteral("FrameO"))};
        s.layout = {Placement::frame(QStringLiteral("FrameO")).at(120, 120, 4000, 3000),
                    Placement::slot(QStringLiteral("Under")).in(QStringLiteral("FrameO")).at(120, 2000, 3600, 600),
                    Placement::slot(QStringLiteral("Sketch")).in(QStringLiteral("FrameO")).at(120, 240, 3600, 900)};
        BareWindow w(s);
        w.layout.arrangePlacements();
        auto *grid = static_cast<QGridLayout *>(w.layout.frame(QStringLiteral("FrameO"))->layout());
        // The line of the frame's grid whose bands hold the holder in one of their columns.
        const auto lineOf = [grid](QWidget *holder) {
            for (int i = 0; i < grid->count(); ++i) {
                QLayout *bands = grid->itemAt(i)->layout();
                const QList<QLayout *> columns = bands ? bands->findChildren<QLayout *>() : QList<QLayout *>();
                if (std::any_of(columns.cbegin(), columns.cend(), [holder](QLayout *c) { return c->indexOf(holder) >= 0; })) {
                    int line = 0, column = 0, lines = 0, spanned = 0;
                    grid->getItemPosition(i, &line, &column, &lines, &spanned);
                    return line;
                }
            }
            return -1;
        };
        QCOMPARE(lineOf(w.layout.slot(QStringLiteral("Sketch"))), 0);
        QCOMPARE(placeOf(w.layout.box(0)).line, 1);
        QCOMPARE(placeOf(w.layout.box(1)).line, 2);
        QCOMPARE(lineOf(w.layout.slot(QStringLiteral("Under"))), 3);
    }
};


// A block as the design draws it, and where it is expected to stand.
struct Drawn {
    const char *name = "";
    QRect twips;
    const char *page = "";
};
struct Placed {
    const char *name = "";
    int column = 0;
    int span = 1;
};
Q_DECLARE_METATYPE(QList<Drawn>)
Q_DECLARE_METATYPE(QList<Placed>)

// The blocks drawn within frame "F" (or on the page) for which a rule of the frame's
// blocks holds; a block of another frame, drawn at its top left, changes nothing.
static QStringList blocksWhere(const QList<Drawn> &drawn, bool (*rule)(const QList<Placement> &, qsizetype))
{
    QList<Placement> layout;
    for (const Drawn &d : drawn) {
        const Placement p = Placement::slot(QLatin1String(d.name)).at(d.twips.x(), d.twips.y(), d.twips.width(),
                                                                    d.twips.height());
        layout << (*d.page ? p : p.in(QStringLiteral("F")));
    }
    layout << Placement::slot(QStringLiteral("elsewhere")).in(QStringLiteral("G")).at(120, 240, 5000, 4000);
    QStringList got;
    for (qsizetype i = 0; i + 1 < layout.size(); ++i)
        if (rule(layout, i))
            got << layout[i].name;
    return got;
}

// Columns, spans and order worked out from the design's rectangles alone (twips). Each case
// lists its blocks as the design draws them and the placements expected, in the order the
// engine stacks them: band by band, column by column, top to bottom.
class TestDesignPlacements : public QObject {
    Q_OBJECT

private slots:
    void columnsFromRectangles_data()
    {
        QTest::addColumn<QList<Drawn>>("drawn");
        QTest::addColumn<QList<Placed>>("placed");
        // The header with the pipe picker under it at the left, the data, results and buttons
        // one under the other at the right: two columns, nothing spanning.
        QTest::newRow("header and picker left, data right")
            << QList<Drawn>{{"header", {120, 120, 5000, 1500}}, {"data", {5300, 120, 4200, 2400}},
                            {"picker", {120, 1700, 5000, 3000}}, {"results", {5300, 2600, 4200, 1500}},
                            {"buttons", {5300, 4200, 4200, 500}}}
            << QList<Placed>{{"header", 0}, {"picker", 0}, {"data", 1}, {"results", 1}, {"buttons", 1}};
        // Inputs over results, given results first: one column, stacked by their tops.
        QTest::newRow("stacked by their tops")
            << QList<Drawn>{{"results", {120, 3000, 4000, 1500}}, {"inputs", {120, 120, 4000, 2800}}}
            << QList<Placed>{{"inputs", 0}, {"results", 0}};
        // Widths 60 twips apart are one column: less than the 120 twips a column may be off.
        QTest::newRow("a little off is one column")
            << QList<Drawn>{{"inputs", {120, 120, 4000, 1000}}, {"results", {180, 1200, 3900, 1000}}}
            << QList<Placed>{{"inputs", 0}, {"results", 0}};
        // A frame drawn across both columns at the bottom spans them and starts a band; the
        // frame under it stands in the first column of the band after it.
        QTest::newRow("a frame across both columns starts a band")
            << QList<Drawn>{{"left", {0, 0, 4000, 1000}}, {"right", {4100, 0, 4000, 1000}},
                            {"across", {0, 1100, 8100, 1000}}, {"below", {0, 2200, 4000, 500}}}
            << QList<Placed>{{"left", 0}, {"right", 1}, {"across", 0, 2}, {"below", 0}};
        // Over the right two of three columns: from column 1, two wide.
        QTest::newRow("a frame over the right two of three")
            << QList<Drawn>{{"a", {0, 0, 2000, 1000}}, {"b", {2100, 0, 2000, 1000}}, {"c", {4200, 0, 2000, 1000}},
                            {"bc", {2100, 1100, 4100, 800}}}
            << QList<Placed>{{"a", 0}, {"b", 1}, {"c", 2}, {"bc", 1, 2}};
        // Buttons under a chart across the page overlap the two frames above the chart, but
        // the chart stands between: they span nothing, and stand side by side under it.
        QTest::newRow("a block under a band spans nothing above it")
            << QList<Drawn>{{"results", {240, 360, 6135, 2892}}, {"table", {6480, 480, 3735, 2775}},
                            {"chart", {120, 3360, 10095, 3015}}, {"print", {5040, 6480, 2535, 375}},
                            {"save", {7680, 6480, 2535, 375}}}
            << QList<Placed>{{"results", 0}, {"table", 1}, {"chart", 0, 2}, {"print", 0}, {"save", 1}};
        // Each page has its own columns: the second page's only frame is its first column,
        // wherever it stands on the first page's scale.
        QTest::newRow("pages apart")
            << QList<Drawn>{{"pipe", {120, 120, 4000, 1000}, "Pipe"}, {"site", {5000, 120, 4000, 1000}, "Site"},
                            {"soil", {120, 1200, 4000, 1000}, "Pipe"}}
            << QList<Placed>{{"pipe", 0}, {"soil", 0}, {"site", 0}};
    }

    // Which blocks drawn within a frame stand above its rows: those drawn from just under the
    // frame's caption (240 twips, give or take the 120 a design is off) down, each starting
    // where the ones above it end; every other block of the frame stands below the rows.
    void blocksHeadingTheirFrame_data()
    {
        QTest::addColumn<QList<Drawn>>("drawn"); // page "": within "F"; page "-": on the page
        QTest::addColumn<QStringList>("heading");
        QTest::newRow("a sketch at the top, a button under the rows")
            << QList<Drawn>{{"button", {3000, 4000, 1200, 375}}, {"sketch", {120, 240, 5000, 2600}}}
            << QStringList{"sketch"};
        QTest::newRow("two blocks one under the other from the top")
            << QList<Drawn>{{"first", {120, 300, 5000, 600}}, {"second", {120, 960, 5000, 600}},
                            {"apart", {120, 2400, 5000, 600}}}
            << QStringList{"first", "second"};
        QTest::newRow("a block drawn below the caption's strip") << QList<Drawn>{{"low", {120, 600, 5000, 600}}}
                                                                  << QStringList{};
        QTest::newRow("a block on the page heads no frame") << QList<Drawn>{{"page", {120, 120, 5000, 600}, "-"}}
                                                            << QStringList{};
    }
    void blocksHeadingTheirFrame()
    {
        QFETCH(QList<Drawn>, drawn);
        QFETCH(QStringList, heading);
        QCOMPARE(blocksWhere(drawn, headsItsFrame), heading);
    }

    // Which blocks drawn within a frame stand beside its rows: all of the frame's blocks, where
    // none is drawn within two inches (2880 twips) of its left, the room a row's caption and
    // box take; else none of them.
    void blocksBesideTheirFrameRows_data()
    {
        QTest::addColumn<QList<Drawn>>("drawn"); // page "": within "F"; page "-": on the page
        QTest::addColumn<QStringList>("beside");
        QTest::newRow("a check over the rest, both right of the rows")
            << QList<Drawn>{{"check", {6600, 240, 5880, 2160}}, {"rest", {6600, 2520, 5880, 2400}}}
            << QStringList{"check", "rest"};
        QTest::newRow("just clear of a row's width") << QList<Drawn>{{"check", {2880, 240, 3000, 1000}}}
                                                     << QStringList{"check"};
        QTest::newRow("one at the frame's left keeps the other off the rows' side")
            << QList<Drawn>{{"left", {120, 1440, 4332, 1812}}, {"right", {4560, 1440, 4332, 1812}}} << QStringList{};
        QTest::newRow("a block on the page stands beside no rows") << QList<Drawn>{{"page", {6600, 120, 5000, 600}, "-"}}
                                                                   << QStringList{};
    }
    void blocksBesideTheirFrameRows()
    {
        QFETCH(QList<Drawn>, drawn);
        QFETCH(QStringList, beside);
        QCOMPARE(blocksWhere(drawn, standsBesideRows), beside);
    }

    // Controls drawn beside boxes share a column where their widths overlap by more than the
    // 120 twips a design is off, counted from the left whatever order they are listed in.
    void columnsOfControlsBesideBoxes_data()
    {
        QTest::addColumn<QList<QRect>>("drawn");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("four verdicts one under the other")
            << QList<QRect>{{4950, 660, 810, 255}, {4950, 1020, 810, 255}, {4950, 1380, 810, 255}, {4950, 1740, 810, 255}}
            << QList<int>{0, 0, 0, 0};
        QTest::newRow("a note and its button, listed right first")
            << QList<QRect>{{6000, 600, 900, 375}, {4000, 600, 1800, 255}, {6060, 960, 900, 375}}
            << QList<int>{1, 0, 1};
        QTest::newRow("touching by less than the slack") << QList<QRect>{{4000, 240, 1000, 255}, {4900, 600, 1000, 255}}
                                                         << QList<int>{0, 1};
    }
    void columnsOfControlsBesideBoxes()
    {
        QFETCH(QList<QRect>, drawn);
        QFETCH(QList<int>, columns);
        QCOMPARE(besideColumns(drawn), columns);
    }

    // Which blocks stand at their page's right edge: on a page whose blocks end at most 360
    // twips short of the widest page's, those ending within 120 twips of their page's
    // rightmost, and within such a frame those drawn at its right edge, inside its border.
    // A case's "within" names a frame of the same page ("-": none).
    void blocksAtTheirPageEdge_data()
    {
        QTest::addColumn<QList<Drawn>>("drawn"); // page: the page; the name "F.x" stands within frame F
        QTest::addColumn<QStringList>("atEdge");
        // The railroad's pipe page ends 237 twips short of its results page: its right column
        // reaches the edge, the left one does not; on the results page, its own right column.
        QTest::newRow("a page a little narrower than the widest")
            << QList<Drawn>{{"header", {120, 360, 5175, 1935}, "Pipe"}, {"data", {5400, 2160, 4575, 3855}, "Pipe"},
                            {"buttons", {7440, 6240, 2535, 375}, "Pipe"}, {"left", {120, 360, 5535, 975}, "Results"},
                            {"right", {5760, 360, 4452, 2175}, "Results"}}
            << QStringList{"data", "buttons", "right"};
        // A page whose design leaves half the tab empty keeps its blocks where drawn.
        QTest::newRow("a page drawn half as wide") << QList<Drawn>{{"inputs", {120, 120, 10455, 4000}, "Inputs"},
                                                                   {"results", {120, 120, 5175, 4000}, "Results"}}
                                                   << QStringList{"inputs"};
        QTest::newRow("just past the page margin")
            << QList<Drawn>{{"wide", {120, 120, 10000, 4000}, "A"}, {"narrow", {120, 120, 9639, 4000}, "B"}}
            << QStringList{"wide"};
        // Within a frame at the edge: a frame drawn 120 twips inside its right border follows
        // it, one drawn a column short of it does not.
        QTest::newRow("frames within a frame at the edge")
            << QList<Drawn>{{"check", {4920, 480, 5055, 2895}, "Site"}, {"check.factors", {120, 1080, 4815, 1575}, "Site"},
                            {"check.note", {120, 2700, 2400, 255}, "Site"}, {"soil", {240, 480, 4575, 1935}, "Site"},
                            {"other", {120, 120, 9975, 600}, "Pipe"}}
            << QStringList{"check", "check.factors", "other"};
        QTest::newRow("one page alone has no tab to fill") << QList<Drawn>{{"only", {120, 120, 5000, 600}, "Only"}}
                                                           << QStringList{};
    }
    void blocksAtTheirPageEdge()
    {
        QFETCH(QList<Drawn>, drawn);
        QFETCH(QStringList, atEdge);
        QList<Placement> layout;
        QStringList pages;
        for (const Drawn &d : drawn) {
            const QString name = QLatin1String(d.name);
            Placement p = Placement::frame(name, QLatin1String(d.page)).at(d.twips.x(), d.twips.y(), d.twips.width(), d.twips.height());
            if (name.contains(QLatin1Char('.')))
                p = p.in(name.section(QLatin1Char('.'), 0, 0));
            layout << p;
            if (!pages.contains(p.page))
                pages << p.page;
        }
        QStringList got;
        for (const Placement &p : layout)
            if (reachesPageEdge(layout, pages, p))
                got << p.name;
        QCOMPARE(got, atEdge);
    }

    void columnsFromRectangles()
    {
        QFETCH(QList<Drawn>, drawn);
        QFETCH(QList<Placed>, placed);
        QList<Placement> layout;
        for (const Drawn &d : drawn)
            layout << Placement::frame(QLatin1String(d.name), QLatin1String(d.page))
                          .at(d.twips.x(), d.twips.y(), d.twips.width(), d.twips.height());
        const QList<PlacedBlock> got = placementsOfDesign(layout);
        QCOMPARE(got.size(), placed.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].block.name, QLatin1String(placed[i].name));
            QCOMPARE(got[i].column, placed[i].column);
            QCOMPARE(got[i].span, placed[i].span);
        }
    }
};

// Inputs a screen reader would call alike, told apart by what the engineer sees around them.
class TestInputsToldApart : public QObject {
    Q_OBJECT
    // A caption and its box or list in a frame.
    template <typename Input> static Input *captioned(QGroupBox *frame, const QString &caption, const QString &name)
    {
        auto *label = new QLabel(caption, frame);
        auto *input = new Input(frame);
        input->setObjectName(name);
        label->setBuddy(input);
        frame->layout()->addWidget(label);
        frame->layout()->addWidget(input);
        return input;
    }
    static QGroupBox *frame(QWidget *in, const QString &title)
    {
        auto *f = new QGroupBox(title, in);
        new QVBoxLayout(f);
        if (in->layout())
            in->layout()->addWidget(f);
        return f;
    }
private slots:
    void alikeInputsNamedByWhereTheyStand()
    {
        QWidget window;
        new QVBoxLayout(&window);
        // The same rows for two runs; the pipe picker of each run its grade list beside a box of
        // the same caption; two results of one frame under the spans they belong to.
        QGroupBox *upstream = frame(&window, QStringLiteral("Upstream Run:"));
        QGroupBox *downstream = frame(&window, QStringLiteral("Downstream Run:"));
        auto *upPressure = captioned<QLineEdit>(upstream, QStringLiteral("Inlet &Pressure [psig]"), QStringLiteral("up"));
        auto *downPressure = captioned<QLineEdit>(downstream, QStringLiteral("Inlet &Pressure [psig]"), QStringLiteral("down"));
        QGroupBox *pipe = frame(upstream, QStringLiteral("Pipe"));
        auto *gradeList = captioned<QComboBox>(pipe, QStringLiteral("Grade"), QStringLiteral("gradeList"));
        auto *gradeBox = captioned<QLineEdit>(pipe, QStringLiteral("Grade"), QStringLiteral("gradeBox"));
        QGroupBox *results = frame(&window, QStringLiteral("Results:"));
        auto *bendingSag = captioned<QLineEdit>(results, QStringLiteral("Deflection [in]"), QStringLiteral("sag1"));
        auto *deflectionSag = captioned<QLineEdit>(results, QStringLiteral("Deflection [in]"), QStringLiteral("sag2"));
        auto *alone = captioned<QLineEdit>(results, QStringLiteral("Span [ft]"), QStringLiteral("span"));
        nameInputsApart(&window, [](const QWidget *c) {
            return c->objectName() == QLatin1String("sag1")   ? QStringLiteral("Span due to Bending [ft]")
                   : c->objectName() == QLatin1String("sag2") ? QStringLiteral("Span due to Deflection [ft]")
                                                              : QString();
        });
        // Each run's frame parts the pressures; the grade list and box share every frame, so the
        // list is the one called a list; the results' frame holds both sags, so their spans part them.
        QCOMPARE(upPressure->accessibleName(), QStringLiteral("Inlet Pressure [psig] - Upstream Run"));
        QCOMPARE(downPressure->accessibleName(), QStringLiteral("Inlet Pressure [psig] - Downstream Run"));
        QCOMPARE(gradeList->accessibleName(), QStringLiteral("Grade list"));
        QCOMPARE(gradeBox->accessibleName(), QString());
        QCOMPARE(bendingSag->accessibleName(), QStringLiteral("Deflection [in] - Span due to Bending [ft]"));
        QCOMPARE(deflectionSag->accessibleName(), QStringLiteral("Deflection [in] - Span due to Deflection [ft]"));
        QCOMPARE(alone->accessibleName(), QString()); // its caption names it alone
    }
};

PLEXOR_TEST(TestWindowPlacements)
PLEXOR_TEST(TestRowPlacements)
PLEXOR_TEST(TestWindowLayout)
PLEXOR_TEST(TestDesignPlacements)
PLEXOR_TEST(TestInputsToldApart)
#include "tst_window_placements.moc"
