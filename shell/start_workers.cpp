#include "shell/start_workers.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace {

Worker<void> &configurationRead()
{
    static Worker<void> read;
    return read;
}

} // namespace

void beginStart()
{
    // Each thread's heap grows by a larger step, so the start's threads seldom wait on one
    // another for the process's memory map while they grow.
    mallopt(M_TOP_PAD, 16 << 20);
    // Qt reads the same configuration when it first lists the fonts: once read here, that
    // is found done.
    configurationRead() = Worker<void>([] { FcInit(); });
}

void waitForFontConfiguration()
{
    if (const Worker<void> &read = configurationRead(); read.valid())
        read.wait();
}

Worker<void> startReadersAndFonts(const QList<QFont> &fonts)
{
    return Worker<void>([fonts] {
        // Telling a picture's kind from its first bytes loads every image reader Qt has.
        QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
        QBuffer signature(&pngSignature);
        signature.open(QIODevice::ReadOnly);
        QImageReader::imageFormat(&signature);
        waitForFontConfiguration();
        QFontDatabase::families();
        for (const QFont &font : fonts)
            QFontMetrics(font).height();
    });
}
