#include "tests/shell/dialogs/store_fixture.h"

#include <QListView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "tests/support/test_program.h"

namespace {

template <typename Use>
void withStore(const TestProgram &program, const QString &file, Use use)
{
    const QString name = QStringLiteral("store-fixture");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(program.path(file));
        if (!db.open())
            qFatal("%s: %s", qPrintable(file), qPrintable(db.lastError().text()));
        use(db);
    }
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery run(QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q;
}

class ReportsFixtureWindow : public CalculatorWindow {
public:
    using CalculatorWindow::CalculatorWindow;

protected:
    QList<ResultValue> compute(const InputValues &inputs) override
    {
        return {ResultValue::number(1, inputs["input"] * 2, QStringLiteral("0.00"))};
    }
};

const CalculatorSpec &reportsSpec()
{
    static const CalculatorSpec spec = [] {
        CalculatorSpec s;
        s.formId = kReportsForm;
        s.title = QStringLiteral("Reports store fixture");
        s.store = StorePair::Reports;
        s.listTable = QStringLiteral("projects_gas");
        s.table = kReportsTable;
        BoxSpec in;
        in.index = 0;
        in.id = QStringLiteral("input");
        in.caption.english = in.caption.metric = QStringLiteral("Input");
        in.column = QStringLiteral("input_value");
        in.restoreMask = QStringLiteral("0.00");
        BoxSpec out;
        out.index = 1;
        out.id = QStringLiteral("result");
        out.caption.english = out.caption.metric = QStringLiteral("Result");
        out.result = true;
        out.column = QStringLiteral("result_value");
        out.restoreMask = QStringLiteral("0.00");
        s.boxes = {in, out};
        s.inputOrder = {0};
        s.resultBoxes = {1};
        s.requiredBoxes = {0, 1};
        return s;
    }();
    return spec;
}

} // namespace

void storeExec(const TestProgram &program, const QString &file, const QString &sql, const QVariantList &values)
{
    withStore(program, file, [&](QSqlDatabase &db) { run(db, sql, values); });
}

int storeCount(const TestProgram &program, const QString &file, const QString &sql, const QVariantList &values)
{
    int n = -1;
    withStore(program, file, [&](QSqlDatabase &db) {
        QSqlQuery q = run(db, sql, values);
        n = q.next() ? q.value(0).toInt() : -1;
    });
    return n;
}

void addListRow(const TestProgram &program, const QString &file, const QString &listTable, const QString &name,
                const QString &table, const QString &formId)
{
    storeExec(program, file,
              QStringLiteral("INSERT INTO \"%1\" (project_name, table_name, form_id) VALUES (?, ?, ?)").arg(listTable),
              {name, table, formId});
}

void saveProject(const TestProgram &program, const QString &file, const QString &listTable, const QString &name,
                 const QString &table, const QString &formId, const QString &location)
{
    addListRow(program, file, listTable, name, table, formId);
    storeExec(program, file,
              QStringLiteral("INSERT INTO \"%1\" (project_name_form, project_location, project_date, project_notes) "
                             "VALUES (?, ?, '1/2/2026', '')")
                  .arg(table),
              {name, location});
}

void registerReportsFixture()
{
    CalculatorRegistry::instance().add({&reportsSpec(), [](ProgramState &program) { return new ReportsFixtureWindow(reportsSpec(), program); }});
}

QStringList listTexts(const QListView *list)
{
    QStringList texts;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        texts << list->model()->index(r, 0).data().toString();
    return texts;
}

void clickEntry(QListView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}
