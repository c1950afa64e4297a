// The report window as the engineer uses it: the page at a readable size, zoom, Escape,
// and "Save as PDF" under the project's name.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QtTest>

#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "platform/file_picker.h"
#include "platform/report/report_window.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

const QString kWallThickness = QStringLiteral("frmWallThicknessSteel");

// Answers the save dialog with a path of the test's folder and remembers what it offered.
class SaveDialogStub {
public:
    explicit SaveDialogStub(QString answer) : answer_(std::move(answer))
    {
        previous_ = FilePicker::setSavePicker([this](QWidget *, const QString &proposed, const QString &filter) {
            offered = proposed;
            offeredFilter = filter;
            return answer_;
        });
    }
    ~SaveDialogStub() { FilePicker::setSavePicker(previous_); }

    QString offered;
    QString offeredFilter;

private:
    QString answer_;
    FilePicker::SavePicker previous_;
};

report::ReportWindow *reportOf(const QString &project)
{
    CalculatorWindow *w = showCalculator(kWallThickness);
    w->headerBox(0)->setText(project);
    return CalculatorReport(*w);
}

void click(report::ReportWindow *r, const char *button) { QTest::mouseClick(r->findChild<QPushButton *>(button), Qt::LeftButton); }

} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    // The project's name where there is one, else the calculation's title (the layout's
    // "Minimum Pipe Wall Thickness - Steel Pipe"); a slash would name a folder.
    void saveAsPdfProposesTheName_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("file");
        QTest::newRow("project") << "Line 7 North" << "Line 7 North.pdf";
        QTest::newRow("blanks around the name") << "  Station 4  " << "Station 4.pdf";
        QTest::newRow("no project yet") << "" << "Minimum Pipe Wall Thickness - Steel Pipe.pdf";
        QTest::newRow("blanks only") << "   " << "Minimum Pipe Wall Thickness - Steel Pipe.pdf";
        QTest::newRow("slash and colon") << "Line 7/North: MP 12" << "Line 7-North- MP 12.pdf";
    }
    void saveAsPdfProposesTheName()
    {
        QFETCH(QString, project);
        QFETCH(QString, file);
        TestProgram program;
        report::ReportWindow *r = reportOf(project);
        SaveDialogStub dialog(program.path("chosen.pdf"));
        click(r, "cmdSavePdf");
        QCOMPARE(QFileInfo(dialog.offered).fileName(), file);
        QVERIFY(QFileInfo(dialog.offered).isAbsolute());
        QVERIFY(dialog.offeredFilter.contains("*.pdf"));
        QVERIFY(QFileInfo(program.path("chosen.pdf")).size() > 0);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A name typed without ".pdf" gets it; a cancelled dialog writes nothing.
    void savedFileName()
    {
        TestProgram program;
        report::ReportWindow *r = reportOf("Line 7");
        {
            SaveDialogStub dialog(program.path("typed"));
            click(r, "cmdSavePdf");
        }
        QVERIFY(QFileInfo::exists(program.path("typed.pdf")));
        SaveDialogStub cancelled{QString()};
        click(r, "cmdSavePdf");
        QVERIFY(!cancelled.offered.isEmpty());
        QCOMPARE(QDir(program.folder()).entryList({"*.pdf"}), QStringList{"typed.pdf"});
        // The next report is offered in the folder saved to last.
        QCOMPARE(QFileInfo(cancelled.offered).absolutePath(), QFileInfo(program.path("typed.pdf")).absolutePath());
    }

    // The page opens as wide as the window, larger than the whole page would show; the
    // zoom buttons change it and "Fit Width" brings it back.
    void zoom()
    {
        TestProgram program;
        report::ReportWindow *r = reportOf("Line 7");
        QVERIFY(QTest::qWaitForWindowExposed(r));
        auto *preview = r->findChild<QPrintPreviewWidget *>("preview");
        QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
        const qreal opened = preview->zoomFactor();
        preview->fitInView();
        QVERIFY(opened > preview->zoomFactor());
        click(r, "cmdFitWidth");
        QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QCOMPARE(preview->zoomFactor(), opened);
        click(r, "cmdZoomIn");
        QVERIFY(preview->zoomFactor() > opened);
        click(r, "cmdZoomOut");
        click(r, "cmdZoomOut");
        QVERIFY(preview->zoomFactor() < opened);
    }

    // Escape closes the report wherever the focus is in it; "Report" opens it afresh.
    void escapeCloses()
    {
        TestProgram program;
        QPointer<report::ReportWindow> r = reportOf("Line 7");
        QVERIFY(r->isVisible());
        QTest::keyClick(r->findChild<QPushButton *>("cmdPrint"), Qt::Key_Escape);
        QTRY_VERIFY(!r);
        QPointer<report::ReportWindow> again = reportOf("Line 7");
        QVERIFY(again->isVisible());
        QTest::keyClick(again, Qt::Key_Escape);
        QTRY_VERIFY(!again);
    }
};

PLEXOR_TEST(TestReportWindow)
#include "tst_report_window.moc"
