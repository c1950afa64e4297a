#include "platform/printing.h"

#include "platform/first_use_library.h"

namespace platform {

Printing *printing()
{
    return firstUseInterface<Printing>(QStringLiteral(PLEXOR_PRINTING_FILE), kPrintingEntry);
}

PrintBackend *setPrintBackend(PrintBackend *backend)
{
    Printing *p = printing();
    return p ? p->setPrintBackend(backend) : nullptr;
}

} // namespace platform
