// Printing goes through one seam: the report window's "Print" prints on the printer the seam
// readies, and a cancelled print writes nothing.
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/printing.h"
#include "platform/report/report_window.h"
#include "tests/support/pdf_reading.h"

namespace {

// Stands in for the printer dialog: a PDF file, or the user's "Cancel".
class PdfPrinter : public platform::PrintBackend {
public:
    PdfPrinter(QString path, bool accept) : path_(std::move(path)), accept_(accept)
    {
        // Keeps whatever backend was installed before, so the destructor can put it back; nested
        // instances must therefore end in reverse order of creation.
        previous_ = platform::setPrintBackend(this);
    }
    ~PdfPrinter() override { platform::setPrintBackend(previous_); }
    bool choosePrinter(QPrinter &printer, QWidget *) override
    {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        // The PDF path is already set even when this returns false, so a print that ignored the
        // refusal would leave a file for the test to find.
        return accept_;
    }
    int asked = 0;

private:
    QString path_;
    bool accept_;
    platform::PrintBackend *previous_ = nullptr;
};

report::Report oneLineReport()
{
    report::Layout layout;
    report::Item title;
    title.number = 1;
    title.kind = report::ItemKind::Label;
    title.text = QStringLiteral("CROSSING REPORT");
    title.box = {1440, 1080, 7200, 270};
    layout.items << title;
    return report::Report(layout);
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void reportPrintsThroughTheSeam_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("printed") << true;
        QTest::newRow("cancelled") << false;
    }

    void reportPrintsThroughTheSeam()
    {
        QFETCH(bool, accept);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        // Declared after the directory and before the window, so the backend outlives the window
        // and is restored before the directory is removed, even when a failed check returns early.
        PdfPrinter printer(pdf, accept);
        report::ReportWindow window;
        window.setReport(oneLineReport());
        window.print();
        // Without this count, the cancelled row would also pass if print() never asked for a
        // printer.
        QCOMPARE(printer.asked, 1);
        QCOMPARE(QFileInfo::exists(pdf), accept);
        if (accept)
            QVERIFY(pdfText(pdf).contains(QStringLiteral("CROSSING REPORT")));
    }
};

// The report window is a widget, so the test needs a full QApplication.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
