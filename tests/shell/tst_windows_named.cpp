// Every input box and list of every calculator window is named, for a screen reader, by its
// own caption: the caption of its row; for a list beside another row's box with no caption of
// its own, that box's caption and "unit" (a unit list) or "list" (a list filling the box); for
// a box whose caption is the list beside it (gravity or molecular weight), the entry that list
// shows; for a component's control, its caption label, or the title of the frame that stands
// for it, the one control in it without a caption of its own. No two inputs of one window share
// a name: where the design gives two one caption, what parts them follows it.
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include "framework/calculator_window.h"
#include "framework/input_names.h"
#include "tests/support/registry_rows.h"
#include "tests/support/test_main.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_program.h"

namespace {

QString plain(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

// The name a screen reader gives the control. On Linux a list's own name is its entry:
// its caption reaches the reader through the label relation.
QString spokenName(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return {};
    if (qobject_cast<QComboBox *>(control)) {
        if (!control->accessibleName().isEmpty())
            return plain(control->accessibleName());
        const auto labels = face->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : plain(labels.first().first->text(QAccessible::Name));
    }
    return plain(face->text(QAccessible::Name));
}

// The controls the engineer types into or picks from on the page in front.
QList<QWidget *> inputsInView(CalculatorWindow *w)
{
    QList<QWidget *> inputs;
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (e->isVisible() && !e->isReadOnly() && e->isEnabled() && e->focusPolicy() != Qt::NoFocus
            && !qobject_cast<QComboBox *>(e->parentWidget()))
            inputs << e;
    for (QComboBox *c : w->findChildren<QComboBox *>())
        if (c->isVisible() && c->isEnabled())
            inputs << c;
    return inputs;
}

// A row's caption as the window shows it now (a reaction may have swapped it; a caption drawn
// as a fraction keeps its words in a label of its own).
QString shownCaption(CalculatorWindow *w, int row)
{
    QLabel *caption = w->caption(row);
    if (!caption)
        return {};
    if (caption->text().isEmpty())
        if (auto *words = caption->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            return plain(words->text());
    return plain(caption->text());
}

// The row whose box or list the control is, or none.
const BoxSpec *rowOf(CalculatorWindow *w, QWidget *control)
{
    for (const BoxSpec &b : w->spec().boxes)
        if (w->box(b.index) == control || w->list(b.index) == control)
            return &b;
    return nullptr;
}

bool isInput(QWidget *w)
{
    return qobject_cast<QComboBox *>(w) || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()));
}

// The caption label that stands for a control, shown or out of sight.
QLabel *captionLabelOf(CalculatorWindow *w, QWidget *control)
{
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->buddy() == control && !plain(l->text()).isEmpty())
            return l;
    return nullptr;
}

// The caption of a row's list beside another row's box: its own, or where it has none (none,
// the box's caption again, or one of its entries) the box's with what the list is for.
QString listCaption(CalculatorWindow *w, const BoxSpec &list, UnitSystem units)
{
    const QString own = plain(list.caption.of(units));
    const BoxSpec *box = w->spec().box(list.unitOf.row >= 0 ? list.unitOf.row : list.beside.row);
    const QStringList &entries = units == UnitSystem::Metric && !list.metricItems.isEmpty() ? list.metricItems : list.items;
    if (!box || (!own.isEmpty() && own != plain(box->caption.of(units)) && !entries.contains(list.caption.of(units))))
        return own;
    return plain(box->caption.of(units)) + (list.unitOf.row >= 0 ? QStringLiteral(" unit") : QStringLiteral(" list"));
}

// The control's own caption: what the reader must say.
QString ownCaption(CalculatorWindow *w, QWidget *control, UnitSystem units)
{
    if (const BoxSpec *b = rowOf(w, control)) {
        if (w->list(b->index) == control)
            return listCaption(w, *b, units);
        // A list standing in place of this box's caption, its own caption out of sight too,
        // names the box by its entry.
        for (const BoxSpec &l : w->spec().boxes)
            if (l.beside.row == b->index && !l.beside.keepsCaption && w->list(l.index) && w->caption(l.index)
                && !w->caption(l.index)->isVisible())
                return plain(w->list(l.index)->currentText());
        return shownCaption(w, b->index);
    }
    if (QLabel *l = captionLabelOf(w, control))
        return plain(l->text());
    // A frame stands for the one control shown in it that has no caption of its own.
    for (QWidget *p = control->parentWidget(); p && p != w; p = p->parentWidget()) {
        auto *frame = qobject_cast<QGroupBox *>(p);
        if (!frame || plain(frame->title()).isEmpty())
            continue;
        int uncaptioned = 0;
        for (QWidget *c : frame->findChildren<QWidget *>())
            uncaptioned += isInput(c) && c->isVisibleTo(frame) && !captionLabelOf(w, c) && !rowOf(w, c) ? 1 : 0;
        return uncaptioned == 1 ? plain(frame->title()) : QString();
    }
    return {};
}

// The titles of the frames and pages a control stands in, as the window tells alike inputs
// apart by them: without the closing colon.
QStringList placesOf(CalculatorWindow *w, QWidget *control)
{
    QStringList titles;
    QWidget *child = control;
    for (QWidget *p = control->parentWidget(); p && child != w; child = p, p = p->parentWidget()) {
        QString title;
        if (auto *frame = qobject_cast<QGroupBox *>(p))
            title = frame->title();
        else if (auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget()); tabs && tabs->indexOf(child) >= 0)
            title = tabs->tabText(tabs->indexOf(child));
        title = plain(title);
        while (title.endsWith(QLatin1Char(':')))
            title.chop(1);
        if (!title.trimmed().isEmpty())
            titles << title.trimmed();
    }
    return titles;
}

// The control is named by its own caption, or, where another input of the window shares that
// caption, by its caption and what tells it apart: the frames and pages it stands in, nearest
// first ("Inlet Pressure - Upstream"), and within one frame the caption of a row of the window
// standing before it ("Deflection [in] - Maximum Pipe Span Length due to Bending [ft]"); a list
// beside the box it fills ends in "list".
bool namedByOwnCaption(CalculatorWindow *w, QWidget *control, const QString &name, const QString &own, UnitSystem units)
{
    if (name == own)
        return true;
    if (!name.startsWith(own))
        return false;
    QString rest = name.mid(own.size());
    if (qobject_cast<QComboBox *>(control) && rest.endsWith(QLatin1String(" list")))
        rest.chop(5);
    if (rest.isEmpty())
        return true;
    QStringList tellers = placesOf(w, control);
    for (const BoxSpec &b : w->spec().boxes)
        tellers << spokenTitle(b.caption.of(units));
    // Titles may hold " - " themselves ("Step 2 - Select Header Properties"): the rest is
    // read as " - " and a teller, again and again, in any way that uses it all.
    const std::function<bool(QStringView)> toldBy = [&](QStringView tail) {
        if (tail.isEmpty())
            return true;
        for (const QString &t : std::as_const(tellers)) {
            const QString part = QStringLiteral(" - ") + t;
            if (!t.isEmpty() && tail.startsWith(part) && toldBy(tail.mid(part.size())))
                return true;
        }
        return false;
    };
    return toldBy(rest);
}

} // namespace

class TestWindowsNamed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerTestWindows(); }

    void everyInputNamedByItsOwnCaptionAndNoOther_data() { addEveryCalculatorInBothUnits(); }
    void everyInputNamedByItsOwnCaptionAndNoOther()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        program.mainWindow()->resize(1280, 800);
        program.mainWindow()->show();
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        const UnitSystem system = units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English;
        QStringList misnamed, shared;
        QHash<QString, QString> named; // spoken name -> the control that has it
        const int pages = w->pages() ? w->pages()->count() : 1;
        for (int page = 0; page < pages; ++page) {
            if (w->pages()) {
                if (!w->pages()->isTabEnabled(page))
                    continue;
                w->pages()->setCurrentIndex(page);
            }
            QCoreApplication::processEvents();
            for (QWidget *control : inputsInView(w)) {
                const QString name = spokenName(control);
                const QString own = ownCaption(w, control, system);
                if (name.isEmpty() || !namedByOwnCaption(w, control, name, own, system))
                    misnamed << QStringLiteral("%1 named \"%2\", its caption \"%3\"").arg(control->objectName(), name, own);
                const QString other = named.value(name);
                if (!name.isEmpty() && !other.isEmpty() && other != control->objectName())
                    shared << QStringLiteral("%1 and %2 both named \"%3\"").arg(other, control->objectName(), name);
                named.insert(name, control->objectName());
            }
        }
        misnamed.removeDuplicates();
        shared.removeDuplicates();
        QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join(QStringLiteral("; "))));
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
    }
};

PLEXOR_TEST(TestWindowsNamed)
#include "tst_windows_named.moc"
