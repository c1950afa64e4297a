// Qt Test with the widget headers: compiled once per tier and reused by its tests.
#include "cmake/pch/widgets.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
