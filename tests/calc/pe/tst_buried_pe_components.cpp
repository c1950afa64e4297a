// The blocks of the buried PE pipe load windows that are components of their descriptions
// (the reference frames, the typical impact factors, the note below the input data, the
// load sketch) after a project is reopened: none keeps anything with the project, so a
// reopened project, into a fresh window or into the open one after other picks, finds each
// as the opening shows it.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRadioButton>
#include <QSize>
#include <QStringList>
#include <QtTest>

#include "framework/calculator_window.h"
#include "platform/report/report.h"
#include "tests/calc/pe/buried_pe_window_test_support.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

using namespace buried_pe_test;

// What the engineer changes before Save and again before the reopening into the open
// window, and what the block shows after each reopening, by object name: a label's text, a
// list's entry, "checked" or "unchecked" for an option, "shown" or "hidden" for a frame,
// the picture's size in the window for the sketch, and "report" the size of the sketch on
// the report.
struct Case {
    const char *name;
    const char *formId;
    QStringList clicks;
    QList<QPair<QString, QString>> picks;
    QList<QPair<QString, QString>> shown;
};

const QList<Case> &cases()
{
    // The opening's entries are the tables' first, with the values the references give for
    // them (buried_pipe_references.h, impact_factor_picker.cpp): HDPE before any duration
    // 110,000 psi; "PE 2406" 800 psi at 73 °F; DR 32.5 a safe deflection of 7.5 %; a cover
    // of 1 ft an impact factor of 1.35. The sketches are drawn at the design's picture
    // boxes: beneath the load 303 x 227 in the window, 253 x 201 on the report.
    static const QList<Case> all{
        {"reference frames", "frmDistributedStaticLoad_NotOverPipe", {QStringLiteral("Option2")},
         {{QStringLiteral("cboModulusOfElasticity2"), QStringLiteral("50 Years")},
          {QStringLiteral("cboPipeMaterial"), QStringLiteral("PE 4710")},
          {QStringLiteral("cboPipeSDR"), QStringLiteral("11")}},
         {{QStringLiteral("Option1"), QStringLiteral("checked")},
          {QStringLiteral("FrameHDPE1"), QStringLiteral("shown")},
          {QStringLiteral("Frame7"), QStringLiteral("hidden")},
          {QStringLiteral("cboModulusOfElasticity"), QStringLiteral("Short-Term")},
          {QStringLiteral("lblValue"), QStringLiteral("110,000 [psi]")},
          {QStringLiteral("cboPipeMaterial"), QStringLiteral("PE 2406")},
          {QStringLiteral("Label5"), QStringLiteral("800")},
          {QStringLiteral("cboPipeSDR"), QStringLiteral("32.5")},
          {QStringLiteral("Label10"), QStringLiteral("7.5")}}},
        {"impact factors", "frmLiveLoad_MultipleWheelOverPipe", {},
         {{QStringLiteral("cboDepth"), QStringLiteral("8")}},
         {{QStringLiteral("cboDepth"), QStringLiteral("1")}, {QStringLiteral("lblImpactFactorNumber"), QStringLiteral("1.35")}}},
        {"note", "frmLiveLoad_H20_ThickPavement", {}, {},
         {{QStringLiteral("Label1"), QStringLiteral("Note: Impact Factor Included.")}}},
        {"sketch", "frmDistributedStaticLoad_OverPipe", {}, {},
         {{QStringLiteral("Image1"), QStringLiteral("303x227")}, {QStringLiteral("report"), QStringLiteral("253x201")}}},
    };
    return all;
}

QString sizeText(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// What the window shows of a control, as the table writes it.
QString shownAs(CalculatorWindow *w, const QString &name)
{
    if (name == QLatin1String("report")) {
        const report::Report filled = w->filledReport();
        const report::Item *sketch = itemNamed(filled, QStringLiteral("Image2"));
        return sketch ? sizeText(sketch->image.size()) : QStringLiteral("no sketch");
    }
    QWidget *c = w->findChild<QWidget *>(name);
    if (!c)
        return QStringLiteral("no ") + name;
    if (name == QLatin1String("Image1")) {
        const auto *picture = static_cast<QLabel *>(c);
        return picture->isVisibleTo(w) ? sizeText(picture->pixmap().size()) : QStringLiteral("hidden");
    }
    if (const auto *option = qobject_cast<QRadioButton *>(c))
        return option->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (const auto *list = qobject_cast<QComboBox *>(c))
        return list->currentText();
    if (qobject_cast<QGroupBox *>(c))
        return c->isVisibleTo(w) ? QStringLiteral("shown") : QStringLiteral("hidden");
    if (const auto *label = qobject_cast<QLabel *>(c))
        return c->isVisibleTo(w) ? label->text() : QStringLiteral("hidden");
    return {};
}

void change(CalculatorWindow *w, const Case &c)
{
    for (const QString &name : c.clicks)
        child<QRadioButton>(w, name)->click();
    for (const auto &[list, entry] : c.picks)
        pick(combo(w, list), entry);
}

void compareShown(CalculatorWindow *w, const Case &c)
{
    for (const auto &[name, expected] : c.shown)
        QCOMPARE(shownAs(w, name), expected);
}

} // namespace

class TestBuriedPeComponents : public QObject {
    Q_OBJECT
private slots:
    void restoredAsOpened_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << i;
    }
    void restoredAsOpened()
    {
        QFETCH(int, index);
        const Case &c = cases()[index];
        const QString formId = QLatin1String(c.formId);
        const QString project = QStringLiteral("Reopened");
        TestProgram program;
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        w->activateWindow();
        compareShown(w, c);
        if (QTest::currentTestFailed())
            return;
        // Save asks for every input; the blocks are no inputs.
        for (int box : w->spec().requiredBoxes)
            if (QLineEdit *e = w->box(box); e && e->text().isEmpty())
                e->setText(QStringLiteral("1"));
        change(w, c);
        fillHeader(w, project);
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));

        // Into the open window, after other picks.
        change(w, c);
        QCOMPARE(openProject(formId, project), w);
        compareShown(w, c);
        if (QTest::currentTestFailed())
            return;

        // Into a fresh window.
        closeWindow(formId);
        CalculatorWindow *back = openProject(formId, project);
        QVERIFY(back);
        compareShown(back, c);
    }
};

PLEXOR_TEST(TestBuriedPeComponents)
#include "tst_buried_pe_components.moc"
