// The printing library: the printer dialog, the print preview and printing, for the program
// that loads it when it first prints.
#include <QPainter>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "platform/printing.h"

namespace platform {

namespace {

class DialogBackend : public PrintBackend {
public:
    bool choosePrinter(QPrinter &printer, QWidget *parent) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

void paintPages(QPrinter &printer, const Pages &pages)
{
    const int count = pages.count();
    if (count < 0)
        return;
    QPainter p(&printer);
    for (int page = 0; page < count; ++page) {
        if (page > 0 && !printer.newPage())
            return;
        pages.paint(p, printer.resolution() / 1440.0, page);
    }
}

QPrintPreviewWidget *previewOf(QWidget *preview) { return static_cast<QPrintPreviewWidget *>(preview); }

class PrintSupport final : public Printing {
public:
    PrintBackend *setPrintBackend(PrintBackend *backend) override
    {
        PrintBackend *previous = current_;
        current_ = backend ? backend : &dialog_;
        return previous;
    }

    QWidget *createPreview(QWidget *window, const Pages &pages) override
    {
        auto *printer = new QPrinter(QPrinter::ScreenResolution);
        printer->setFullPage(true);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        auto *preview = new QPrintPreviewWidget(printer, window);
        preview->setObjectName(QStringLiteral("preview"));
        // The page as wide as the window: its 9-point rows stay readable.
        preview->fitToWidth();
        QObject::connect(preview, &QPrintPreviewWidget::paintRequested, preview,
                         [pages](QPrinter *p) { paintPages(*p, pages); });
        QObject::connect(window, &QObject::destroyed, window, [printer] { delete printer; });
        return preview;
    }

    void updatePreview(QWidget *preview) override { previewOf(preview)->updatePreview(); }
    void zoomIn(QWidget *preview) override { previewOf(preview)->zoomIn(); }
    void zoomOut(QWidget *preview) override { previewOf(preview)->zoomOut(); }
    void fitToWidth(QWidget *preview) override { previewOf(preview)->fitToWidth(); }

    void printPages(const Pages &pages, QWidget *parent) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(true);
        if (current_->choosePrinter(printer, parent))
            paintPages(printer, pages);
    }

    PrintOutcome printPage(const QString &documentName, bool landscape, QWidget *parent,
                           const std::function<void(QPainter &, const QRectF &)> &draw) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(documentName);
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (!current_->choosePrinter(printer, parent))
            return PrintOutcome::Cancelled;
        QPainter painter;
        if (!painter.begin(&printer))
            return PrintOutcome::Failed;
        draw(painter, printer.pageRect(QPrinter::DevicePixel));
        painter.end();
        return PrintOutcome::Printed;
    }

private:
    DialogBackend dialog_;
    PrintBackend *current_ = &dialog_;
};

} // namespace

} // namespace platform

extern "C" Q_DECL_EXPORT platform::Printing *plexor_printing()
{
    static platform::PrintSupport printing;
    return &printing;
}
