#pragma once
// The font system's first start, reading the font configuration and then the list of
// installed fonts, is the longest step before the main window shows, though most of the
// window is built without a font. It runs on worker threads beside the building.
#include <QFont>
#include <QList>
#include <future>

// Reads the font configuration. Called first in main, before the application object
// exists, so that it runs while Qt loads its platform.
void startFontConfiguration();

// Waits until the configuration started above is read, if it was started: a font used
// before then would read the whole configuration a second time, beside the first.
void waitForFontConfiguration();

// Reads the font list, once the configuration is read, and loads these fonts; ready when
// they are loaded. Needs the application object.
std::future<void> startFonts(const QList<QFont> &fonts);
