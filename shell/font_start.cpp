#include "shell/font_start.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <fontconfig/fontconfig.h>

namespace {

std::shared_future<void> &configurationRead()
{
    static std::shared_future<void> read;
    return read;
}

} // namespace

void startFontConfiguration()
{
    // Qt reads the same configuration when it first lists the fonts: once read here, that
    // is found done.
    configurationRead() = std::async(std::launch::async, [] { FcInit(); }).share();
}

void waitForFontConfiguration()
{
    if (const std::shared_future<void> &read = configurationRead(); read.valid())
        read.wait();
}

std::future<void> startFonts(const QList<QFont> &fonts)
{
    return std::async(std::launch::async, [fonts] {
        waitForFontConfiguration();
        QFontDatabase::families();
        for (const QFont &font : fonts)
            QFontMetrics(font).height();
    });
}
