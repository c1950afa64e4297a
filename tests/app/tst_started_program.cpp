// The program as it starts: its main window up, its tools offered, every calculator known
// by its form_id and none described yet; opening a window describes that calculator.
#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include "app/started_program.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "shell/toolbars.h"
#include "tests/support/recorders.h"

class TestStartedProgram : public QObject {
    Q_OBJECT
private slots:
    void startDescribesNoCalculator()
    {
        // No stores in the folder: the settings cannot be read, which is said and recorded.
        QTemporaryDir folder;
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        {
            StartedProgram program(folder.path());
            QVERIFY(program.mainWindow().isVisible());
            const CalculatorRegistry &registry = CalculatorRegistry::instance();
            QVERIFY(!registry.entries().isEmpty());
            for (const CalculatorEntry &e : registry.entries())
                QVERIFY2(!e.spec.isBuilt(), qPrintable(e.formId));
            // The tools of calculators are on all the same: the form_id answers.
            QAction *hotTap = program.mainWindow().toolBars()->tool(QStringLiteral("ID_HotTapSizing"));
            QVERIFY(hotTap && hotTap->isEnabled());

            CalculatorWindow *w = showCalculator(QStringLiteral("frmOhmsLaw"));
            QVERIFY(w);
            QCOMPARE(w->spec().formId, QStringLiteral("frmOhmsLaw"));
            QCOMPARE(&w->spec(), registry.find(QStringLiteral("frmOhmsLaw"))->spec.get());
            QVERIFY(!registry.find(QStringLiteral("frmHDD"))->spec.isBuilt());
        }
        platform::setMessageSink(previous);
    }
};

QTEST_MAIN(TestStartedProgram)
#include "tst_started_program.moc"
