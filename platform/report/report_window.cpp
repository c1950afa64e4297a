#include "platform/report/report_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "platform/file_picker.h"
#include "platform/messages.h"
#include "platform/printing.h"

namespace report {

namespace {

// The folder of the last report saved in this run while it exists; the user's documents
// before that.
QString &saveFolder()
{
    static QString folder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder;
}

// A project name as a file name: characters no desktop accepts in a file name become "-".
QString fileNameOf(const QString &name)
{
    QString file = name.simplified();
    for (QChar &c : file)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    while (file.endsWith(QLatin1Char('.')))
        file.chop(1);
    return file.isEmpty() ? QStringLiteral("Report") : file;
}

} // namespace

ReportWindow::ReportWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    QPushButton *printButton = button("cmdPrint", tr("&Print..."));
    QPushButton *pdfButton = button("cmdSavePdf", tr("Save as &PDF..."));
    buttons->addSpacing(24);
    QPushButton *zoomIn = button("cmdZoomIn", tr("Zoom &In"));
    QPushButton *zoomOut = button("cmdZoomOut", tr("Zoom &Out"));
    QPushButton *fitWidth = button("cmdFitWidth", tr("Fit &Width"));
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(printButton, &QPushButton::clicked, this, &ReportWindow::print);
    connect(pdfButton, &QPushButton::clicked, this, &ReportWindow::saveAsPdf);
    platform::Printing *printing = platform::printing();
    if (!printing) // saved as PDF all the same, but neither shown nor printed
        return;
    preview_ = printing->createPreview(this, pages());
    layout->addWidget(preview_, 1);
    connect(zoomIn, &QPushButton::clicked, preview_, [this, printing] { printing->zoomIn(preview_); });
    connect(zoomOut, &QPushButton::clicked, preview_, [this, printing] { printing->zoomOut(preview_); });
    connect(fitWidth, &QPushButton::clicked, preview_, [this, printing] { printing->fitToWidth(preview_); });
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::setReport(const Report &r, const QString &documentName)
{
    report_ = std::make_unique<Report>(r);
    documentName_ = documentName;
    setWindowTitle(r.tag());
    if (preview_)
        platform::printing()->updatePreview(preview_);
}

QString ReportWindow::proposedPdfPath() const
{
    return QDir(saveFolder()).filePath(fileNameOf(documentName_) + QStringLiteral(".pdf"));
}

void ReportWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

platform::Pages ReportWindow::pages() const
{
    return {[this] { return report_ ? report_->pageCount() : -1; },
            [this](QPainter &p, double dotsPerTwip, int page) { report_->paint(p, dotsPerTwip, page); }};
}

void ReportWindow::print()
{
    if (platform::Printing *printing = platform::printing())
        printing->printPages(pages(), this);
}

void ReportWindow::saveAsPdf()
{
    if (!report_)
        return;
    QString path = FilePicker::pickSaveFile(this, proposedPdfPath(), tr("PDF files|*.pdf|"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    if (!report_->savePdf(path)) {
        platform::showMessage(tr("The report could not be saved to \"%1\".").arg(path),
                              platform::Icon::Exclamation, QStringLiteral("Vuzarizo Plexor"));
        return;
    }
    saveFolder() = QFileInfo(path).absolutePath();
}

} // namespace report
