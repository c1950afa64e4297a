// Every row in the frame its description names, in every window whose rows stand in two or
// more frames.
// - The window: page by page, in both units systems, each shown caption and control of a row
//   lies inside the rectangle of the frame its description names, and overlaps no other frame
//   of the window but those that frame stands within; a row of a page names no frame and
//   overlaps none.
// - The design: what a row names agrees with what the design draws of it. A line the layout
//   draws for a row within a frame is that row's frame, and lies inside that frame's rectangle;
//   a line drawn on its page inside a frame's rectangle is drawn in the wrong block. A list
//   beside a row's box stands in that box's frame. A row stands on the page of its frame.
// The other side: a copy of the regulator's description with a row named into another frame,
// or its line drawn elsewhere, and the regulator's window held against a description that
// names another frame. Where the frames the design lists each row in are held row by row, the
// windows' own tests say (the regulator's, the weld's, the lowering's, the span's, the flume's).
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "calc/calculators.h"
#include "calc/stations/regulator_description.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "tests/support/design_blocks.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_geometry.h"
#include "tests/support/window_pages.h"

namespace {

// The row whose box a list stands beside: a unit list's, or one placed beside a box.
const BoxSpec *hostOf(const CalculatorSpec &s, const BoxSpec &b)
{
    const int host = b.unitOf.row >= 0 ? b.unitOf.row : b.beside.row;
    return host >= 0 && host != b.index ? s.box(host) : nullptr;
}

// The line the layout draws for a row on its own, if it draws one.
const Placement *lineOf(const CalculatorSpec &s, int row)
{
    for (const Placement &p : s.layout)
        if (p.kind == Placement::Kind::Row && p.row == row)
            return &p;
    return nullptr;
}

// The frame a row stands in as its description says: the one it names; else the one its line
// is drawn within, or its host box's; else, in a window without pages, its inputs or results
// frame. Empty: its page.
QString namedFrame(const CalculatorSpec &s, const BoxSpec &b)
{
    if (!b.frame.isEmpty())
        return b.frame;
    if (const Placement *line = lineOf(s, b.index))
        return line->within;
    if (const BoxSpec *host = hostOf(s, b))
        return namedFrame(s, *host);
    if (!s.pages.isEmpty())
        return {};
    return b.result ? s.resultsFrame.name : s.inputsFrame.name;
}

// The frames a window's rows stand in, each once.
QStringList rowFrames(const CalculatorSpec &s)
{
    QStringList frames;
    for (const BoxSpec &b : s.boxes)
        if (const QString f = namedFrame(s, b); !f.isEmpty() && !frames.contains(f))
            frames << f;
    return frames;
}

// Every frame the description gives, by name: its rows' frames, the header's and those it
// lists, as the window built them.
QList<QPair<QString, const QGroupBox *>> framesOf(const CalculatorWindow *w, const CalculatorSpec &s)
{
    QStringList names = rowFrames(s);
    for (const QString &f : QStringList{s.inputsFrame.name, s.resultsFrame.name})
        names << f;
    for (const FrameSpec &f : s.frames)
        names << f.name;
    names.removeDuplicates();
    QList<QPair<QString, const QGroupBox *>> frames{{s.header.frameName, w->headerFrame()}};
    for (const QString &name : std::as_const(names))
        frames << qMakePair(name, static_cast<const QGroupBox *>(w->frame(name)));
    return frames;
}

QString rowName(const BoxSpec &b) { return QStringLiteral("row %1 (%2)").arg(b.index).arg(rowControlName(b)); }

QString frameOrPage(const QString &frame) { return frame.isEmpty() ? QStringLiteral("its page") : frame; }

// Where the design draws a frame: its block of the layout (none for a component's frame).
const Placement *frameBlock(const CalculatorSpec &s, const QString &frame)
{
    for (const Placement &p : s.layout)
        if (p.kind == Placement::Kind::Frame && p.name == frame)
            return &p;
    return nullptr;
}

// A block drawn within a frame lies inside that frame's rectangle, to the design's slack.
QString drawnOutside(const CalculatorSpec &s, const QString &what, const Placement &block)
{
    const Placement *frame = frameBlock(s, block.within);
    if (!frame || frame->design.isNull() || block.design.isNull())
        return {};
    const QRect room = QRect(QPoint(0, 0), frame->design.size()).adjusted(0, 0, design_blocks::Slack, design_blocks::Slack);
    if (!room.contains(block.design))
        return what + QStringLiteral(" is drawn outside ") + block.within + QStringLiteral("'s rectangle");
    return {};
}

// A line drawn on its page inside the rectangle of a frame of that page.
QString drawnInsideAFrame(const CalculatorSpec &s, const QString &what, const Placement &line)
{
    if (!line.within.isEmpty() || line.design.isNull())
        return {};
    for (const Placement &p : s.layout)
        if (p.kind == Placement::Kind::Frame && p.page == line.page && p.within.isEmpty() && p.design.contains(line.design))
            return what + QStringLiteral(" is drawn on its page inside ") + p.name;
    return {};
}

// What the rows of a description say of their frames against what its design draws.
QStringList designFaults(const CalculatorSpec &s)
{
    QStringList faults;
    for (const BoxSpec &b : s.boxes) {
        const QString frame = namedFrame(s, b);
        if (const Placement *line = lineOf(s, b.index)) {
            if (frame != line->within)
                faults << rowName(b) + QStringLiteral(" names ") + frameOrPage(frame) + QStringLiteral(", its line is drawn in ")
                              + frameOrPage(line->within);
            faults << drawnOutside(s, rowName(b), *line) << drawnInsideAFrame(s, rowName(b), *line);
        }
        if (const BoxSpec *host = hostOf(s, b); host && frame != namedFrame(s, *host))
            faults << rowName(b) + QStringLiteral(" names ") + frameOrPage(frame) + QStringLiteral(", the box it stands beside is in ")
                          + frameOrPage(namedFrame(s, *host));
        if (const Placement *f = frame.isEmpty() ? nullptr : frameBlock(s, frame); f && !s.pages.isEmpty() && f->page != b.page)
            faults << rowName(b) + QStringLiteral(" stands on page \"") + b.page.trimmed() + QStringLiteral("\", its frame ")
                          + frame + QStringLiteral(" on \"") + f->page.trimmed() + QStringLiteral("\"");
    }
    // A control drawn on a row's line stands in the row's frame.
    for (const Placement &p : s.layout) {
        if (p.kind != Placement::Kind::Beside)
            continue;
        if (const BoxSpec *row = s.box(p.row); row && namedFrame(s, *row) != p.within)
            faults << p.name + QStringLiteral(" is drawn beside ") + rowName(*row) + QStringLiteral(" in ")
                          + frameOrPage(p.within) + QStringLiteral(", the row names ") + frameOrPage(namedFrame(s, *row));
        faults << drawnOutside(s, p.name, p);
    }
    faults.removeAll(QString());
    return faults;
}

// Where the window shows each row's caption and control, on the page in front, against the
// frames the description `s` names: inside its frame's rectangle, overlapping no other frame
// of the window but those its frame stands within.
QStringList windowFaults(CalculatorWindow *w, const CalculatorSpec &s)
{
    QStringList faults;
    const QList<QPair<QString, const QGroupBox *>> frames = framesOf(w, s);
    for (const BoxSpec &b : s.boxes) {
        const QString named = namedFrame(s, b);
        const QGroupBox *own = named.isEmpty() ? nullptr : w->frame(named);
        if (!named.isEmpty() && !own) {
            faults << rowName(b) + QStringLiteral(" names ") + named + QStringLiteral(", which the window lacks");
            continue;
        }
        for (const QString &name : {rowControlName(b), rowCaptionName(b)}) {
            const QWidget *control = w->findChild<QWidget *>(name);
            if (!control || !control->isVisible())
                continue; // on another page, or hidden by the units or a pick
            const QRect at = placeIn(w, control);
            if (own && (!own->isVisible() || !placeIn(w, own).contains(at)))
                faults << name + QStringLiteral(" outside ") + named;
            for (const auto &[frame, f] : frames)
                if (f && f != own && f->isVisible() && !f->isAncestorOf(own) && placeIn(w, f).intersects(at))
                    faults << name + QStringLiteral(" in ") + frame;
        }
    }
    return faults;
}

// The windows whose rows stand in two or more frames.
void addWindowsOfFrames()
{
    QTest::addColumn<QString>("formId");
    for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
        if (rowFrames(*s).size() >= 2)
            QTest::newRow(qPrintable(s->formId)) << s->formId;
}

const CalculatorSpec *specOf(const QString &formId)
{
    for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
        if (s->formId == formId)
            return s;
    return nullptr;
}

// A copy of the regulator's description with one row named into another frame.
CalculatorSpec regulatorWithRowIn(int row, const QString &frame)
{
    CalculatorSpec s = stations::regulatorSizingSpec();
    for (BoxSpec &b : s.boxes)
        if (b.index == row)
            b.frame = frame;
    return s;
}

QString joined(const QStringList &faults) { return faults.join(QLatin1Char('\n')); }

} // namespace

class TestRowFrames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    // The descriptions as they are: every row named where its design draws it.
    void designAgrees_data() { addWindowsOfFrames(); }
    void designAgrees()
    {
        QFETCH(QString, formId);
        const CalculatorSpec *s = specOf(formId);
        QVERIFY(s);
        const QStringList faults = designFaults(*s);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    // The windows as they are: every row in the frame its description names, on every page.
    void windowKeepsTheFrames_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            if (rowFrames(*s).size() >= 2)
                for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
                    QTest::newRow(qPrintable(s->formId + QLatin1Char(' ') + units)) << s->formId << units;
    }
    void windowKeepsTheFrames()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        const QStringList faults = onEveryPage(w, [](CalculatorWindow *window) { return windowFaults(window, window->spec()); });
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    // The regulator's design, in a copy of its description with one row named elsewhere: F and
    // T are drawn within the design factors' frame, the velocity list beside the run's V, a
    // run's boxes on its own page.
    void rowNamedIntoAnotherFrame_data()
    {
        using namespace stations;
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("fault");
        QTest::newRow("F in the gas frame") << int(DesignFactorRow) << "Frame4"
                                            << "row 10 (Text2) names Frame4, its line is drawn in frmFET";
        QTest::newRow("velocity list among the results") << int(UpstreamVelocityList) << "Frame9(0)"
                                                         << "row 40 (Combo1) names Frame9(0), the box it stands beside is in Frame8(0)";
        QTest::newRow("upstream pressure in the downstream data")
            << UpstreamRun + RunPressure << "Frame8(1)"
            << "row 20 (Text4(0)) stands on page \"Regulator Run Sizing - Upstream\", its frame Frame8(1) on \"Regulator Run "
               "Sizing - Downstream\"";
        QTest::newRow("Cgr among the upstream results") << int(Cgr) << "Frame9(0)"
                                                        << "row 8 (Text1(8)) stands on page \"Site Design Conditions && "
                                                           "Regulator Sizing\", its frame Frame9(0) on \"Regulator Run Sizing - "
                                                           "Upstream\"";
    }
    void rowNamedIntoAnotherFrame()
    {
        QFETCH(int, row);
        QFETCH(QString, frame);
        QFETCH(QString, fault);
        QCOMPARE(designFaults(regulatorWithRowIn(row, frame)), QStringList{fault});
    }

    // The regulator's line of F drawn elsewhere: within the gas frame, whose rectangle (855
    // twips tall) ends above the line's foot (960 + 285 twips, past the 120 twips of slack);
    // and on the page, where it lies inside the design factors' rectangle (frmFET stands at
    // 120, 2400 on the page: the line at 240, 3360 is 120, 960 within it, where it is drawn).
    void lineDrawnElsewhere_data()
    {
        QTest::addColumn<QString>("within");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("in the gas frame") << "Frame4"
                                          << QStringList{"row 10 (Text2) names frmFET, its line is drawn in Frame4",
                                                         "row 10 (Text2) is drawn outside Frame4's rectangle"};
        QTest::newRow("on the page") << ""
                                     << QStringList{"row 10 (Text2) names frmFET, its line is drawn in its page",
                                                    "row 10 (Text2) is drawn on its page inside frmFET"};
    }
    void lineDrawnElsewhere()
    {
        QFETCH(QString, within);
        QFETCH(QStringList, faults);
        CalculatorSpec s = stations::regulatorSizingSpec();
        for (Placement &p : s.layout)
            if (p.kind == Placement::Kind::Row && p.row == stations::DesignFactorRow) {
                p.within = within;
                if (within.isEmpty())
                    p.design.translate(120, 2400);
            }
        QCOMPARE(designFaults(s), faults);
    }

    // The regulator's window against a description that names Cg into the regulator's data
    // frame, or into none: the design puts Cg and its caption in the results frame, under the
    // data frame, so both stand outside the frame named and in the results frame.
    void windowAgainstAnotherFrame_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("the data frame") << "Frame2"
                                        << QStringList{"Text1(7) outside Frame2", "Text1(7) in Frame3",
                                                       "Label2(6) outside Frame2", "Label2(6) in Frame3"};
        QTest::newRow("its page") << "" << QStringList{"Text1(7) in Frame3", "Label2(6) in Frame3"};
    }
    void windowAgainstAnotherFrame()
    {
        QFETCH(QString, frame);
        QFETCH(QStringList, faults);
        TestProgram program;
        CalculatorWindow *w = showCalculator(stations::regulatorSizingSpec().formId);
        QVERIFY(w);
        QCOMPARE(windowFaults(w, regulatorWithRowIn(stations::Cg, frame)), faults);
    }
};

PLEXOR_TEST(TestRowFrames)
#include "tst_row_frames.moc"
