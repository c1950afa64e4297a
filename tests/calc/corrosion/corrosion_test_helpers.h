#pragma once
// Driving the corrosion windows as the engineer does: type, press, read the boxes and
// what the program said.
#include <QLineEdit>
#include <QTextEdit>
#include <QStringList>
#include <QtTest>

#include "framework/calculator_window.h"
#include "tests/calc/steel/steel_test_helpers.h"
#include "platform/report/report.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/report_items.h"

inline const QString programTitle = QStringLiteral("Vuzarizo Plexor - Ravovod for Gas ");
inline const QString outOfRange = QStringLiteral("Input value(s) out of range !");
inline const QString requiredMessage = QStringLiteral("Please first complete calculation procedure. ");

// What the program said, one "text|icon|title" per message.
inline QStringList said(const MessageRecorder &r)
{
    static const char *icons[] = {"none", "critical", "exclamation", "information", "question"};
    QStringList out;
    for (const platform::Message &m : r.messages)
        out << m.text + QLatin1Char('|') + QLatin1String(icons[int(m.icon)]) + QLatin1Char('|') + m.title;
    return out;
}


