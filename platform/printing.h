#pragma once
// The one seam for printing: a print asks here for its printer, which on the desktop is the
// printer dialog. Tests install a backend that prints into a PDF file without a dialog.
// Printers and the print preview are the printing library's, loaded the first time a print
// or a preview is needed: start-up prints nothing, so the program does not link the print
// toolkit, and passes the library its pages as drawing callbacks.
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace platform {

class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    // Readies the printer for one print; false when the print is cancelled.
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent) = 0;
};

// Replaces the backend (nullptr restores the printer dialog); returns the previous one.
PrintBackend *setPrintBackend(PrintBackend *backend);

// A report's pages: how many there are (-1 while there is no report to draw), and each
// drawn at the printer's dots per twip.
struct Pages {
    std::function<int()> count;
    std::function<void(QPainter &painter, double dotsPerTwip, int page)> paint;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

class Printing {
public:
    virtual PrintBackend *setPrintBackend(PrintBackend *backend) = 0;
    // A print preview of the pages on full Letter pages at screen resolution, fitted to its
    // width, named "preview"; its printer lives as long as `window`.
    virtual QWidget *createPreview(QWidget *window, const Pages &pages) = 0;
    virtual void updatePreview(QWidget *preview) = 0;
    virtual void zoomIn(QWidget *preview) = 0;
    virtual void zoomOut(QWidget *preview) = 0;
    virtual void fitToWidth(QWidget *preview) = 0;
    // The pages on full pages of the printer the backend readies.
    virtual void printPages(const Pages &pages, QWidget *parent) = 0;
    // One page drawn into the page rectangle (in device pixels) of the printer the backend
    // readies.
    virtual PrintOutcome printPage(const QString &documentName, bool landscape, QWidget *parent,
                                   const std::function<void(QPainter &painter, const QRectF &page)> &draw) = 0;

protected:
    ~Printing() = default;
};

// The library's one entry.
inline constexpr const char *kPrintingEntry = "plexor_printing";

// The library, loaded on the first call; nullptr (after a message naming the file) when it
// cannot be loaded.
Printing *printing();

} // namespace platform
