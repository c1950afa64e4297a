// Every window as its design draws it. Where a description gives the design's rectangles,
// each pair of its blocks keeps the design's relation (left of, right of, above, below, inside
// the frame it stands within) as the window shows them, and the window stays near the design's
// size. In every window, no caption, box text, list entry or button text is cut by its
// control or its frame, and no two controls of one frame overlap.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/window_component.h"
#include "platform/desktop.h"
#include "tests/support/registry_rows.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_geometry.h"

namespace {

// The design's blocks are seldom aligned to the twip: two blocks closer than this on an edge
// stand side by side or one under the other (the layout engine's own slack).
constexpr int Slack = 120;

bool designed(const CalculatorSpec &spec)
{
    return std::any_of(spec.layout.cbegin(), spec.layout.cend(), [](const Placement &p) { return !p.design.isNull(); });
}

QString nameOf(const Placement &p)
{
    switch (p.kind) {
    case Placement::Kind::Header: return QStringLiteral("the header");
    case Placement::Kind::Component: return QStringLiteral("component %1").arg(p.component);
    case Placement::Kind::Buttons:
    case Placement::Kind::ButtonStack: return p.buttons.join(QLatin1Char('+'));
    case Placement::Kind::Row: return QStringLiteral("row %1").arg(p.row);
    case Placement::Kind::RowLine: return QStringLiteral("rows from %1").arg(p.rows.value(0));
    default: return p.name;
    }
}

// Where the window shows the block, in the window's coordinates; empty where it shows none.
QRect shownAt(CalculatorWindow *w, const Placement &p)
{
    const auto at = [w](const QWidget *c) { return c && c->isVisible() ? placeIn(w, c) : QRect(); };
    switch (p.kind) {
    case Placement::Kind::Header: return at(w->headerFrame());
    case Placement::Kind::Frame: return at(w->frame(p.name));
    case Placement::Kind::Component: return w->component(p.component) ? at(w->component(p.component)->widget()) : QRect();
    case Placement::Kind::Slot: return at(w->slot(p.name));
    case Placement::Kind::Buttons:
    case Placement::Kind::ButtonStack: {
        QRect all;
        for (const QString &name : p.buttons)
            all |= at(w->buttonNamed(name));
        return all;
    }
    case Placement::Kind::Row: return w->caption(p.row) ? at(w->caption(p.row)->parentWidget()) : QRect();
    case Placement::Kind::RowLine:
        return w->caption(p.rows.value(0, -1)) ? at(w->caption(p.rows.value(0, -1))->parentWidget()) : QRect();
    case Placement::Kind::Stretch: return {};
    }
    return {};
}

int right(const QRect &r) { return r.x() + r.width(); }
int bottom(const QRect &r) { return r.y() + r.height(); }
bool widthsOverlap(const QRect &a, const QRect &b) { return std::min(right(a), right(b)) - std::max(a.x(), b.x()) > Slack; }

// What the design says of a pair of blocks of one page or frame, and whether the window
// keeps it: side by side where their widths do not overlap, else one above the other.
QString relationBroken(const Placement &a, const QRect &shownA, const Placement &b, const QRect &shownB)
{
    const QRect &da = a.design;
    const QRect &db = b.design;
    const QString pair = nameOf(a) + QStringLiteral(" and ") + nameOf(b);
    if (!widthsOverlap(da, db)) {
        const bool aLeft = right(da) <= db.x() + Slack;
        if (aLeft && shownA.right() >= shownB.left())
            return pair + QStringLiteral(": the first stands left of the second in the design");
        if (!aLeft && shownB.right() >= shownA.left())
            return pair + QStringLiteral(": the second stands left of the first in the design");
        return {};
    }
    const bool aAbove = bottom(da) <= db.y() + Slack;
    const bool bAbove = bottom(db) <= da.y() + Slack;
    if (aAbove && shownA.bottom() >= shownB.top())
        return pair + QStringLiteral(": the first stands above the second in the design");
    if (bAbove && shownB.bottom() >= shownA.top())
        return pair + QStringLiteral(": the second stands above the first in the design");
    return {};
}

QStringList designFaults(CalculatorWindow *w)
{
    QStringList faults;
    const QList<Placement> &layout = w->spec().layout;
    for (qsizetype i = 0; i < layout.size(); ++i) {
        const Placement &a = layout[i];
        const QRect shownA = shownAt(w, a);
        if (shownA.isNull())
            continue;
        if (!a.within.isEmpty()) {
            const QGroupBox *frame = w->frame(a.within);
            if (frame && frame->isVisible() && !placeIn(w, frame).contains(shownA))
                faults << nameOf(a) + QStringLiteral(" stands outside ") + a.within;
        }
        for (qsizetype j = i + 1; j < layout.size(); ++j) {
            const Placement &b = layout[j];
            if (b.page != a.page || b.within != a.within)
                continue;
            const QRect shownB = shownAt(w, b);
            if (shownB.isNull())
                continue;
            if (const QString broken = relationBroken(a, shownA, b, shownB); !broken.isEmpty())
                faults << broken;
        }
    }
    return faults;
}

// The size the design draws: the blocks of the window's body, and those of its largest page
// under a tab bar.
QSize designSize(const CalculatorSpec &spec)
{
    int width = 0, body = 0, page = 0;
    for (const Placement &p : spec.layout) {
        if (!p.within.isEmpty() || p.design.isNull())
            continue;
        width = std::max(width, right(p.design));
        int &height = p.page.isEmpty() || spec.pages.isEmpty() ? body : page;
        height = std::max(height, bottom(p.design));
    }
    const int tabBar = spec.pages.isEmpty() ? 0 : 500;
    return {platform::twipsToPixels(width + Slack), platform::twipsToPixels(body + page + tabBar + Slack)};
}

// The visible controls of the window that carry a text of their own.
bool showsText(const QWidget *c)
{
    return qobject_cast<const QLabel *>(c) || qobject_cast<const QLineEdit *>(c) || qobject_cast<const QComboBox *>(c) ||
           qobject_cast<const QAbstractButton *>(c);
}

QString plain(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// A text cut by its control: wider than the room the control leaves it.
QString textCut(const QWidget *c)
{
    const QFontMetrics m(c->font());
    if (const auto *l = qobject_cast<const QLabel *>(c)) {
        if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
            return {};
        // A label draws its text in its contents; a line it cannot hold is cut at its edge.
        if (l->sizeHint().width() > l->width())
            return QStringLiteral("caption \"%1\" %2 px in %3").arg(plain(l->text())).arg(l->sizeHint().width()).arg(l->width());
        return {};
    }
    if (const auto *e = qobject_cast<const QLineEdit *>(c)) {
        if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            return {};
        const int room = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 4;
        const int need = m.horizontalAdvance(e->text());
        if (need > room)
            return QStringLiteral("box text \"%1\" %2 px in %3").arg(e->text()).arg(need).arg(room);
        return {};
    }
    if (const auto *l = qobject_cast<const QComboBox *>(c)) {
        // The entry shown in the closed list, any of them the engineer may pick.
        QStyleOptionComboBox option;
        option.initFrom(l);
        option.editable = l->isEditable();
        const QRect field = l->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, l);
        for (int i = 0; i < l->count(); ++i) {
            const int need = m.horizontalAdvance(l->itemText(i));
            if (need > field.width())
                return QStringLiteral("list entry \"%1\" %2 px in %3").arg(l->itemText(i)).arg(need).arg(field.width());
        }
        return {};
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(c)) {
        if (b->text().isEmpty())
            return {};
        if (b->sizeHint().width() > b->width())
            return QStringLiteral("button \"%1\" %2 px in %3").arg(plain(b->text())).arg(b->sizeHint().width()).arg(b->width());
    }
    return {};
}

QString describe(const QWidget *c)
{
    return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
}

// Texts cut by their control or their frame, and controls of one frame that overlap, on the
// page in front.
QStringList textFaults(CalculatorWindow *w)
{
    QStringList faults;
    QList<const QWidget *> shown;
    for (const QWidget *c : w->findChildren<QWidget *>()) {
        if (!c->isVisible() || !showsText(c))
            continue;
        // Inside a list or a box (a list's own line): the list is the control.
        if (qobject_cast<const QComboBox *>(c->parentWidget()) || qobject_cast<const QAbstractSpinBox *>(c->parentWidget()))
            continue;
        shown << c;
        if (const QString cut = textCut(c); !cut.isEmpty())
            faults << describe(c) + QStringLiteral(": ") + cut;
        const QWidget *holder = c->parentWidget();
        if (const auto *frame = qobject_cast<const QGroupBox *>(holder)) {
            if (!frame->contentsRect().contains(c->geometry()))
                faults << describe(c) + QStringLiteral(" cut by its frame ") + describe(frame);
        }
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->parentWidget() == shown[j]->parentWidget() && shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << describe(shown[i]) + QStringLiteral(" and ") + describe(shown[j]) + QStringLiteral(" overlap");
    return faults;
}

// Each page of the window brought forward in turn, the faults found on each by its number.
QStringList onEveryPage(CalculatorWindow *w, const std::function<QStringList(CalculatorWindow *)> &check)
{
    QStringList faults;
    QTabWidget *pages = w->pages();
    for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
        if (pages) {
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
        for (const QString &f : check(w))
            faults << (pages ? QStringLiteral("page %1: ").arg(page) : QString()) + f;
    }
    faults.removeDuplicates();
    return faults;
}

// The shown control of that object name on the page in front (a frame, a button, a list).
QWidget *shownNamed(CalculatorWindow *w, const QString &name)
{
    for (QWidget *c : w->findChildren<QWidget *>(name))
        if (c->isVisible())
            return c;
    return nullptr;
}

// Whether the window shows the first control in that relation to the second: "left of",
// "above", "inside", or "beside" (on the same line: their heights overlap).
bool holds(const QRect &a, const QString &relation, const QRect &b)
{
    if (relation == QLatin1String("left of"))
        return a.right() < b.left();
    if (relation == QLatin1String("above"))
        return a.bottom() < b.top();
    if (relation == QLatin1String("inside"))
        return b.contains(a);
    if (relation == QLatin1String("beside"))
        return a.top() <= b.bottom() && b.top() <= a.bottom();
    return false;
}

struct Relation {
    const char *first;
    const char *relation;
    const char *second;
};

void addRelations(const char *formId, const char *page, std::initializer_list<Relation> relations)
{
    for (const Relation &r : relations)
        for (const char *units : {"English", "Metric"})
            QTest::addRow("%s %s: %s %s %s%s%s", formId, units, r.first, r.relation, r.second, *page ? ", page " : "", page)
                << QString::fromLatin1(formId) << QString::fromLatin1(units) << QString::fromLatin1(page)
                << QString::fromLatin1(r.first) << QString::fromLatin1(r.relation) << QString::fromLatin1(r.second);
}

} // namespace

class TestWindowsDesign : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    void keepsTheDesign_data() { addCalculatorsOfGroupInBothUnits(WINDOW_GROUP, WINDOW_GROUPS); }
    void keepsTheDesign()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        QCoreApplication::processEvents();
        QStringList faults = onEveryPage(w, textFaults);
        if (designed(w->spec())) {
            faults << onEveryPage(w, designFaults);
            const QSize design = designSize(w->spec());
            if (w->width() > design.width() * 3 / 2 || w->height() > design.height() * 3 / 2)
                faults << QStringLiteral("%1 x %2 px against a design of %3 x %4")
                              .arg(w->width())
                              .arg(w->height())
                              .arg(design.width())
                              .arg(design.height());
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The relations the windows' designs give, typed from the design, not from the window:
    // a rectangle typed from the layout the window had rather than the design's fails here.
    void standsAsDesigned_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("page"); // the page's caption in a window with pages
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("second");
        if (WINDOW_GROUP != 0)
            QSKIP("the named windows run in the first group");
        int rows = 0;
        const auto add = [&rows](const char *formId, const char *page, std::initializer_list<Relation> relations) {
            addRelations(formId, page, relations);
            rows += int(relations.size());
        };
        Q_UNUSED(add);
        // The steel pipe windows and the steel stress and span windows.
        // Header over the pipe selector at the left; the data over the result and the
        // buttons Save, Report, Calculate in a row under them at the right.
        struct SteelWindow {
            const char *formId, *results, *save, *report;
        };
        for (const SteelWindow &w : {SteelWindow{"frmDesignPressureSteel", "Frame3", "Command1", "Command4"},
                                     SteelWindow{"frmWallThicknessSteel", "freWall", "Command1", "Command4"},
                                     SteelWindow{"frmHoopLongitudinal", "Frame2", "Command1", "Command4"}})
            add(w.formId, "",
                {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", w.results},
                 {"Frame1", "above", w.results}, {w.results, "above", "cmdCalculate"}, {"frmSelectPipe", "left of", w.save},
                 {w.save, "left of", w.report}, {w.report, "left of", "cmdCalculate"}, {w.save, "beside", "cmdCalculate"}});
        add("frmDesignPressureSteel", "", {{"Frame5", "inside", "frmSelectPipe"}, {"Frame7", "inside", "frmSelectPipe"}});
        add("frmPercentSMYS", "",
            {{"frmSelectPipe", "left of", "Frame1"}, {"frmSelectPipe", "left of", "Frame2"}, {"Frame1", "above", "Frame2"},
             {"Frame2", "above", "cmdCalculate"}, {"frmSelectPipe", "left of", "cmdCalculate"}});
        // The stress and buoyancy windows: the header over the pipe frame, which holds the
        // pipe properties, at the left; the inputs over the results and the buttons at the right.
        for (const SteelWindow &w : {SteelWindow{"frmRestrainedGasVuzarizo", "Frame2", "Command1", "Command4"},
                                     SteelWindow{"frmUnrestrainedGasVuzarizo", "Frame2", "Command1", "Command4"},
                                     SteelWindow{"frmAnchorForceAnalysis", "Frame2", "Command2", "Command1"},
                                     SteelWindow{"frmBuoyancyAndConcreteCoating", "Frame2", "Command2", "Command1"},
                                     SteelWindow{"frmBuoyancyAndConcreteWeights", "Frame2", "Command2", "Command1"}})
            add(w.formId, "",
                {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", w.results},
                 {"Frame1", "above", w.results}, {w.results, "above", "cmdCalculate"}, {"Text2", "inside", "frmSelectPipe"},
                 {"Text3", "inside", "frmSelectPipe"}, {w.save, "left of", w.report}, {w.report, "left of", "cmdCalculate"},
                 {w.save, "beside", "cmdCalculate"}});
        for (const char *formId : {"frmRestrainedGasVuzarizo", "frmUnrestrainedGasVuzarizo", "frmAnchorForceAnalysis"})
            add(formId, "", {{"Text4", "inside", "frmSelectPipe"}, {"frmAPI5L", "above", "Text2"}});
        add("frmRestrainedGasVuzarizo", "", {{"Frame7", "inside", "frmSelectPipe"}});
        add("frmBuoyancyAndConcreteCoating", "", {{"Frame3", "inside", "frmSelectPipe"}});
        // The span window's first page: header over the pipe frame at the left; the lists over
        // the pipe and operating data, Clear and Calculate under them, at the right; Save and
        // Report under the results on the second.
        add("frmMaxPipeSpan", "                       Pipe and Operational Characteristics                           ",
            {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame2"}, {"frmSelectPipe", "left of", "Frame1"},
             {"Frame2", "above", "Frame1"}, {"Frame3", "inside", "frmSelectPipe"}, {"Frame1", "above", "Command1"},
             {"Command5", "left of", "Command1"}, {"Command5", "beside", "Command1"}, {"frmSelectPipe", "left of", "Command5"}});
        add("frmMaxPipeSpan", "                                                 Results                                             ", {{"Text3(10)", "above", "Command3"}, {"Command3", "left of", "Command2"}, {"Command3", "beside", "Command2"}});

        // The HDD, PE pull force and pipe movement windows.

        // The station piping, orifice and branch reinforcement windows.

        // The gas-flow windows.

        // The release and purging windows.

        // The crossing windows.

        // The weld assessment and flume windows.

        if (rows == 0)
            QSKIP("no window named yet");
    }
    void standsAsDesigned()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, page);
        QFETCH(QString, first);
        QFETCH(QString, relation);
        QFETCH(QString, second);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        if (!page.isEmpty()) {
            QVERIFY(w->pages());
            const int index = w->spec().pages.indexOf(page);
            QVERIFY2(index >= 0, qPrintable(page));
            w->pages()->setCurrentIndex(index);
        }
        QCoreApplication::processEvents();
        QWidget *a = shownNamed(w, first);
        QWidget *b = shownNamed(w, second);
        QVERIFY2(a, qPrintable(first + QStringLiteral(" not shown")));
        QVERIFY2(b, qPrintable(second + QStringLiteral(" not shown")));
        QVERIFY(holds(placeIn(w, a), relation, placeIn(w, b)));
    }
};

PLEXOR_TEST(TestWindowsDesign)
#include "tst_windows_design.moc"
