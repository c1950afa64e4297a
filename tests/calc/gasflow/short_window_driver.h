#pragma once
// Driving the short-line flow windows (IGT, Mueller, Pittsburgh, Spitzglass) as the
// engineer does: one set of project details, and the save-and-reopen round every one of
// them must pass.
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>
#include <functional>

#include "calc/gasflow/gasflow_short_window.h"
#include "framework/program_state.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

inline GasFlowShortWindow *open(const QString &formId)
{
    return qobject_cast<GasFlowShortWindow *>(showCalculator(formId));
}

inline const QString shortLocation = QStringLiteral("Main St.");
inline const QString shortNotes = QStringLiteral("service line\nsteel main");

inline QString storeOf(const QString &units)
{
    return units == QLatin1String("Metric") ? QStringLiteral("MProjects.mdb") : QStringLiteral("Projects.mdb");
}

// A worked example saved as "Line 1" and reopened through the program's one loader.
struct SavedShortProject {
    QString units;
    QString formId;
    QString table;
    QStringList inputs;       // Text1(0) to Text1(4)
    QStringList columns;      // of Text1(0) to Text1(4) and the result Text1(12)
    QList<double> stored;     // what those columns hold
    QStringList restored;     // what the reopened boxes show
};

// The list row and the record in the store of the units system only, every stored number,
// then the reopened window: its project details and boxes, no message on the way.
inline void checkSaveAndReopen(TestProgram &program, const SavedShortProject &p)
{
    const QString store = storeOf(p.units);
    const QString other = storeOf(p.units == QLatin1String("Metric") ? QStringLiteral("English") : QStringLiteral("Metric"));
    GasFlowShortWindow *w = open(p.formId);
    typeInto(w, p.inputs);
    w->calculateButton()->click();
    fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
    w->saveButton()->click();
    QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
    QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
             QStringLiteral("Line 1|") + p.table + QLatin1Char('|') + p.formId);
    QCOMPARE(program.scalar(other, "SELECT count(*) FROM projects").toInt(), 0);
    QCOMPARE(program.scalar(store, "SELECT project_location || '|' || project_date || '|' || project_notes FROM " + p.table)
                 .toString(),
             shortLocation + QStringLiteral("|12/5/2026|") + shortNotes);
    for (int i = 0; i < p.columns.size(); ++i)
        QCOMPARE(program.scalar(store, "SELECT " + p.columns[i] + " FROM " + p.table).toDouble(), p.stored[i]);
    closeWindow(p.formId);

    openProject(p.formId, QStringLiteral("Line 1"));
    w = qobject_cast<GasFlowShortWindow *>(openCalculator(p.formId));
    QVERIFY(w);
    QCOMPARE(testState().SelectedProjectName, QString());
    QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
    QCOMPARE(w->headerBox(1)->text(), shortLocation);
    QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
    QCOMPARE(w->notesText(), shortNotes);
    QStringList shown = boxTexts(w, 0, 4);
    shown << w->box(12)->text();
    QCOMPARE(shown, p.restored);
    QVERIFY(program.messages.messages.isEmpty());
}
