// Results belong to the inputs they were worked out from, in every window and units system:
// after a sound Calculate, an edit of a box no calculation tests or reads (the header's, a
// size kept for the record) leaves every result and the results page as they were, and
// Calculate with the box changed gives the very same results; an edit of a box the
// calculation tests empties them. A box read only where it holds a number may do either, but
// results it leaves standing must be what Calculate gives with it changed.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"
#include "tests/support/registry_rows.h"
#include "tests/support/sound_inputs.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

using namespace sound_inputs;

// What the window shows of its results: every result box, and whether the results page is open.
QStringList shownResults(CalculatorWindow *w)
{
    QStringList shown;
    for (int row : w->spec().resultBoxes)
        if (QLineEdit *e = w->textBox(row))
            shown << e->text();
        else if (QLabel *l = w->resultLabel(row))
            shown << l->text();
    shown << (w->resultsPageLocked() ? QStringLiteral("page locked") : QStringLiteral("page open"));
    return shown;
}

// Calculate pressed; whether it wrote its results.
bool calculate(CalculatorWindow *w, TestProgram &program)
{
    program.messages.clear();
    QSignalSpy ended(w, &CalculatorWindow::calculationEnded);
    w->calculateButton()->click();
    return !ended.isEmpty() && ended.last().at(0).toBool() && program.messages.messages.isEmpty();
}

// Another text of the same kind: a number a tenth larger (a tenth of one for zero), a name
// with a letter more.
QString another(const QString &text)
{
    if (const std::optional<double> v = ParseNumber(text))
        return QString::number(*v == 0 ? 0.1 : *v * 1.1, 'g', 6);
    return text + QLatin1Char('A');
}

// Whether another calculation of the window (a run's sizing, a value worked out as typed)
// reads or writes the row: its results are that calculation's, held by their own tests.
bool anotherCalculations(CalculatorWindow *w, int row)
{
    for (const Calculation &c : w->spec().calculations)
        if (c.inputs.contains(row) || c.results.contains(row))
            return true;
    return false;
}

} // namespace

class TestUnreadBoxes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    void editsKeepOrEmptyTheResults_data() { addEveryCalculatorInBothUnits(true); }
    void editsKeepOrEmptyTheResults()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        const UnitSystem system = w->calculationUnits();
        if (methodOfOtherUnits(formId, system))
            QSKIP("its method is worked in the other units system only");
        const QHash<int, QString> sound = soundInputs(w, system);
        pickWhereNone(w);
        typeSoundByKeys(w, sound);
        w->headerBox(0)->setText(QStringLiteral("Line 7"));
        w->headerBox(1)->setText(QStringLiteral("River crossing"));
        if (!calculate(w, program))
            QSKIP(qPrintable(QStringLiteral("its typical inputs draw \"%1\"").arg(program.messages.lastText())));
        const QStringList results = shownResults(w);
        if (std::all_of(results.cbegin(), results.cend() - 1, [](const QString &t) { return t.isEmpty(); }))
            QSKIP("its results stand in no result box (a grid, a sheet or a chart)");
        QStringList faults;
        // The header: no calculation reads the project's name, place, date or notes.
        for (int i = 0; i < 3; ++i) {
            QLineEdit *e = w->headerBox(i);
            if (!e || !e->isEnabled())
                continue;
            const QString kept = e->text();
            typeInto(e, another(kept.isEmpty() ? QStringLiteral("Station") : kept));
            if (shownResults(w) != results)
                faults << QStringLiteral("header box %1 typed: the results changed").arg(i);
            typeInto(e, kept);
        }
        const QList<int> tested = w->rowsCalculateReads(), whereNumbers = w->rowsReadWhereNumbers();
        int tried = 0;
        for (const BoxSpec &b : w->spec().boxes) {
            if (b.result || b.rowKind != RowKind::Value || !editable(w, b.index) || anotherCalculations(w, b.index))
                continue;
            QLineEdit *e = w->box(b.index);
            const QString kept = e->text();
            if (kept.isEmpty())
                continue;
            const QString changed = another(kept);
            typeInto(e, changed);
            const bool stayed = shownResults(w) == results;
            const QString where = QStringLiteral("Text1(%1) %2 -> %3: ").arg(b.index).arg(kept, changed);
            ++tried;
            if (tested.contains(b.index)) {
                // A box the calculation tests is an input, whatever the method then makes of it.
                if (stayed)
                    faults << where + QStringLiteral("a box Calculate tests left the results standing");
            } else {
                // A box no calculation reads keeps them; one read where it holds a number may.
                if (!stayed && !whereNumbers.contains(b.index))
                    faults << where + QStringLiteral("a box no calculation reads emptied the results");
                // Results that stayed are what Calculate gives with the box changed.
                if (stayed && !(calculate(w, program) && shownResults(w) == results))
                    faults << where + QStringLiteral("the results stood, but Calculate with it gives %1")
                                          .arg(program.messages.messages.isEmpty() ? shownResults(w).join(QLatin1Char('|'))
                                                                                    : program.messages.lastText());
            }
            typeInto(e, kept);
            if (!calculate(w, program) || shownResults(w) != results)
                QFAIL(qPrintable(where + QStringLiteral("the sound inputs typed back give other results")));
        }
        if (tried == 0)
            QSKIP("no box holds a value to change");
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }
};

PLEXOR_TEST(TestUnreadBoxes)
#include "tst_unread_boxes.moc"
