#pragma once
// Driving the transmission flow windows (AGA, Colebrook-White, fundamental, Panhandle,
// Weymouth) as the engineer does: one set of project details, and the save-and-reopen
// round every one of them must pass.
#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>
#include <functional>

#include "calc/gasflow/gasflow_window.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

inline GasFlowWindow *open(const QString &formId) { return qobject_cast<GasFlowWindow *>(showCalculator(formId)); }

// The project details the transmission tests type and read back.
inline const QString transmissionLocation = QStringLiteral("Station 12");
inline const QString transmissionNotes = QStringLiteral("first line\nsecond line");

// A value as a result box of the window shows it, through the row's mask in that units system.
inline QString shownAsResult(const QString &formId, int box, double value, bool metric)
{
    const BoxSpec *row = CalculatorRegistry::instance().find(formId)->spec->box(box);
    return FormatMask(value, row->resultMask(metric ? UnitSystem::Metric : UnitSystem::English));
}

// A calculated case saved as "Line 1" and reopened through the program's one loader.
struct SavedTransmissionProject {
    QString units;
    QString formId;
    QString table;
    std::function<void(GasFlowWindow *)> typeInputs;
    QStringList columns;               // of boxes 6, 7, 8 and the result 12
    QHash<QString, double> alsoStored; // further columns and what they hold
    QStringList restored;              // what boxes 0 to 11 show once reopened
    std::function<void(GasFlowWindow *)> checkReopened = [](GasFlowWindow *) {}; // the window's own boxes
};

// The list row, the numbers of the boxes as shown, then the reopened window: its project
// details, inputs and results, no message on the way, and the same results computed again.
inline void checkSaveAndReopen(TestProgram &program, const SavedTransmissionProject &p)
{
    const QString store = p.units == QLatin1String("Metric") ? QStringLiteral("MProjects.mdb") : QStringLiteral("Projects.mdb");
    GasFlowWindow *w = open(p.formId);
    p.typeInputs(w);
    w->calculateButton()->click();
    const QStringList results = boxTexts(w, 12, 14);
    fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
    w->saveButton()->click();
    [&] {
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 "Line 1|" + p.table + "|" + p.formId);
        for (int i = 0; i < 4; ++i) {
            const int box = i < 3 ? 6 + i : 12;
            QCOMPARE(program.scalar(store, QStringLiteral("SELECT %1 FROM %2").arg(p.columns[i], p.table)).toDouble(),
                     *ParseNumber(w->box(box)->text()));
        }
        for (auto c = p.alsoStored.cbegin(); c != p.alsoStored.cend(); ++c)
            QCOMPARE(program.scalar(store, "SELECT " + c.key() + " FROM " + p.table).toDouble(), c.value());
    }();
    if (QTest::currentTestFailed())
        return;
    closeWindow(p.formId);

    openProject(p.formId, QStringLiteral("Line 1"));
    w = qobject_cast<GasFlowWindow *>(openCalculator(p.formId));
    QVERIFY(w);
    [&] {
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
        QCOMPARE(w->headerBox(1)->text(), QStringLiteral("Station 12"));
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QCOMPARE(w->notesText(), QStringLiteral("first line\nsecond line"));
        QCOMPARE(boxTexts(w, 0, 11), p.restored);
        // The results as stored from what the boxes showed.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(*ParseNumber(w->box(12 + i)->text()), *ParseNumber(results[i]));
        QVERIFY(program.messages.messages.isEmpty());
    }();
    if (QTest::currentTestFailed())
        return;
    p.checkReopened(w);
    if (QTest::currentTestFailed())
        return;
    // The restored inputs compute the stored results again.
    w->calculateButton()->click();
    QCOMPARE(boxTexts(w, 12, 14), results);
}
