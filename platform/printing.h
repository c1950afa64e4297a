#pragma once
// The one seam for printing: a print asks here for its printer, which on the desktop is the
// printer dialog. Tests install a backend that prints into a PDF file without a dialog.
class QPrinter;
class QWidget;

namespace platform {

class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    // Readies the printer for one print; false when the print is cancelled.
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent) = 0;
};

// The printer for one print, chosen by the user; false when the user cancels.
bool choosePrinter(QPrinter &printer, QWidget *parent);

// Replaces the backend (nullptr restores the printer dialog); returns the previous one.
PrintBackend *setPrintBackend(PrintBackend *backend);

} // namespace platform
