#pragma once
// The program's start beside the main thread. The font system's first start, reading the
// font configuration and then the list of installed fonts, is the longest step before the
// main window shows, though most of the window is built without a font; it runs on worker
// threads beside the building, as does the loading of Qt's image readers.
#include <QFont>
#include <QList>

#include "platform/worker.h"

// Called first in main, before the application object exists, so that the font
// configuration is read while Qt loads its platform.
void beginStart();

// Waits until the configuration started above is read, if it was started: a font used
// before then would read the whole configuration a second time, beside the first.
void waitForFontConfiguration();

// Loads Qt's image readers, which the menu bar's first icon asks for, then reads the font
// list, once the configuration is read, and loads these fonts; ready when all is loaded.
// Needs the application object.
Worker<void> startReadersAndFonts(const QList<QFont> &fonts);
