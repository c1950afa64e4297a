#include "platform/printing.h"

#include <QPrintDialog>
#include <QPrinter>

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

DialogBackend dialogBackend;
PrintBackend *currentBackend = &dialogBackend;

} // namespace

bool choosePrinter(QPrinter &printer, QWidget *parent) { return currentBackend->choosePrinter(printer, parent); }

PrintBackend *setPrintBackend(PrintBackend *backend)
{
    PrintBackend *previous = currentBackend;
    currentBackend = backend ? backend : &dialogBackend;
    return previous;
}

} // namespace platform
