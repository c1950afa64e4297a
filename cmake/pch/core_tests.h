// Qt Test alone, for the tests of formulas and stores: compiled once, reused by them.
#include <QList>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <cmath>
