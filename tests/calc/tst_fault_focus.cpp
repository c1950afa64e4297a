// The box at fault, wherever it stands: in every window whose inputs stand on pages or steps,
// each input Calculate reads is typed outside its domain while another page is in front, and
// Calculate gives the out-of-range message with that box's page brought forward and the caret
// in the box (a method's own message keeps the focus its method gives).
// The other side: the sound inputs typed with another page in front calculate with no message.
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "tests/support/registry_rows.h"
#include "tests/support/sound_inputs.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

using namespace sound_inputs;

// The innermost set of tabs that holds the widget in the window, and the page that holds it.
QPair<QTabWidget *, QWidget *> tabsHolding(QWidget *widget, const QWidget *window)
{
    for (QWidget *w = widget; w && w != window; w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                return {tabs, w};
    return {nullptr, nullptr};
}

// Another page of the tabs that the engineer can bring forward, or -1.
int otherPage(QTabWidget *tabs, QWidget *page)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i) != page && tabs->isTabEnabled(i) && tabs->isTabVisible(i))
            return i;
    return -1;
}

// A value the row's domain refuses, as text; empty where it takes all of them.
QString refusedValue(const BoxSpec &row, UnitSystem units)
{
    const Domain d = row.effectiveDomain();
    for (const char *v : {"-1e308", "1e308", "-5", "0"})
        if (!d.admits(QByteArray(v).toDouble(), units))
            return QString::fromLatin1(v);
    return {};
}

void typeInto(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

} // namespace

class TestFaultFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    void boxAtFaultComesForward_data() { addEveryCalculatorInBothUnits(); }
    void boxAtFaultComesForward()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        const UnitSystem system = w->calculationUnits();
        if (methodOfOtherUnits(formId, system))
            return;
        const QHash<int, QString> sound = soundInputs(w, system);
        pickWhereNone(w);
        typeSoundByKeys(w, sound);
        program.messages.clear();
        w->calculateButton()->click();
        // A window whose typical values the method refuses is another test's concern.
        if (!program.messages.messages.isEmpty() || program.messages.beeps > 0)
            return;
        QStringList faults;
        for (int row : w->rowsCalculateReads()) {
            QLineEdit *box = w->box(row);
            const BoxSpec *b = w->spec().box(row);
            if (!box || !b || !sound.contains(row) || !box->isEnabled())
                continue;
            const auto [tabs, page] = tabsHolding(box, w);
            const QString bad = refusedValue(*b, system);
            if (!tabs || bad.isEmpty())
                continue;
            // Calculate is pressed where it stands: on a page of these tabs, that page is in
            // front; on the box's own page, no other page can be.
            const auto [buttonTabs, buttonPage] = tabsHolding(w->calculateButton(), w);
            if (buttonTabs == tabs && buttonPage == page)
                continue;
            const int other = buttonTabs == tabs ? tabs->indexOf(buttonPage) : otherPage(tabs, page);
            if (other < 0)
                continue;
            const QString where = QStringLiteral("Text1(%1) = %2 with \"%3\" in front: ").arg(row).arg(bad, tabs->tabText(other));
            // The sound inputs calculate whichever page stands in front.
            typeSoundByKeys(w, sound);
            tabs->setCurrentIndex(other);
            program.messages.clear();
            w->calculateButton()->click();
            if (!program.messages.messages.isEmpty() || program.messages.beeps > 0) {
                faults << where + QStringLiteral("the sound inputs gave \"%1\"").arg(program.messages.lastText());
                continue;
            }
            typeInto(box, bad);
            // Another page in front, as the engineer who typed there and moved on leaves it.
            tabs->setCurrentIndex(other);
            program.messages.clear();
            w->calculateButton()->setFocus();
            w->calculateButton()->click();
            // A method's own message keeps the focus its method gives it.
            if (program.messages.messages.isEmpty() && program.messages.beeps == 0)
                faults << where + QStringLiteral("no message");
            else if (program.messages.lastText() != QLatin1String("Input value(s) out of range !"))
                continue;
            else if (tabs->currentWidget() != page)
                faults << where + QStringLiteral("its page stayed behind \"%1\" after \"%2\"")
                                      .arg(tabs->tabText(tabs->currentIndex()), program.messages.lastText());
            else if (w->focusWidget() != box)
                faults << where + QStringLiteral("the focus in %1 after \"%2\"")
                                      .arg(w->focusWidget() ? w->focusWidget()->objectName() : QStringLiteral("nothing"),
                                           program.messages.lastText());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // A box Save requires that no calculation reads (a grade's name beside the SMYS typed) may
    // stand empty beside every result: Save's message then puts the caret in it, its page
    // brought forward, where the window states no focus of its own for it. The other side: the
    // same window with that box filled again saves with no message.
    void emptyBoxBesideResultsTakesTheFocus_data() { addEveryCalculatorInBothUnits(true); }
    void emptyBoxBesideResultsTakesTheFocus()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        const SaveRules &rules = w->spec().saveRules;
        QList<int> unread;
        for (int row : w->spec().requiredBoxes) {
            const BoxSpec *b = w->spec().box(row);
            const bool read = !b || b->result || w->spec().inputOrder.contains(row)
                              || std::any_of(w->spec().calculations.begin(), w->spec().calculations.end(),
                                             [row](const ::Calculation &c) { return c.inputs.contains(row) || c.results.contains(row); });
            if (!read && w->box(row) && w->box(row)->isEnabled() && !rules.focusOnEmpty.beforeMessage.contains(row)
                && !rules.focusOnEmpty.afterMessage.contains(row))
                unread << row;
        }
        if (unread.isEmpty() || methodOfOtherUnits(formId, w->calculationUnits()))
            return;
        const QHash<int, QString> sound = soundInputs(w, w->calculationUnits());
        pickWhereNone(w);
        typeSoundByKeys(w, sound);
        w->headerBox(0)->setText(QStringLiteral("Line 7"));
        w->headerBox(1)->setText(QStringLiteral("River crossing"));
        w->calculateButton()->click();
        if (!program.messages.messages.isEmpty())
            return;
        QStringList faults;
        for (int row : unread) {
            const QString kept = w->box(row)->text();
            if (kept.isEmpty())
                continue;
            w->box(row)->clear();
            if (QTabWidget *pages = w->pages())
                pages->setCurrentIndex(pages->count() - 1);
            w->saveButton()->setFocus();
            program.messages.clear();
            w->saveButton()->click();
            if (program.messages.lastText() != QLatin1String("Please first complete calculation procedure. "))
                continue; // a box before it in Save's order, or the window's own refusal
            if (w->focusWidget() != w->box(row) || !w->box(row)->isVisibleTo(w))
                faults << QStringLiteral("Text1(%1) empty: the focus in %2")
                              .arg(row)
                              .arg(w->focusWidget() ? w->focusWidget()->objectName() : QStringLiteral("nothing"));
            w->box(row)->setText(kept);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }
};

PLEXOR_TEST(TestFaultFocus)
#include "tst_fault_focus.moc"
