// The program as it starts: its main window up, its tools offered, every calculator known
// by its form_id and none described yet; opening a window describes that calculator.
// The chart and print toolkits are loaded the first time a chart or a print preview is made,
// not at start-up: the lowering window's profile chart brings the chart toolkit and a report
// preview the print toolkit. A library that cannot be found is told by its name.
// In a program of its own, which links neither toolkit, so that nothing run before it has
// described a calculator or loaded a toolkit.
#include <QAction>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/started_program.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "platform/first_use_library.h"
#include "platform/report/report_window.h"
#include "shell/toolbars.h"
#include "tests/support/recorders.h"

namespace {

// Whether a shared library whose file name starts with `name` is mapped into this process.
bool loaded(const QString &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray text = maps.readAll();
    return text.contains(QByteArray("/") + name.toUtf8() + ".so");
}

const QStringList chartToolkit{QStringLiteral("libQt6Charts"), QStringLiteral("libQt6OpenGLWidgets"),
                               QStringLiteral("libplexor_chart_drawing")};
const QStringList printToolkit{QStringLiteral("libQt6PrintSupport"), QStringLiteral("libplexor_printing")};

QStringList loadedOf(const QStringList &names)
{
    QStringList found;
    for (const QString &name : names)
        if (loaded(name))
            found << name;
    return found;
}

} // namespace

class TestStartedProgram : public QObject {
    Q_OBJECT
private slots:
    // In order: each step finds the process as the step before left it.
    void startDescribesNoCalculator()
    {
        // No stores in the folder: the settings cannot be read, which is said and recorded.
        QTemporaryDir folder;
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        {
            StartedProgram program(folder.path());
            QVERIFY(program.mainWindow().isVisible());
            // Maximized; restored, two thirds of the screen each way, as Qt bounds a window's
            // first size (533 x 400 on the 800 x 600 offscreen screen).
            QVERIFY(program.mainWindow().isMaximized());
            const QSize screen = program.mainWindow().screen()->availableGeometry().size();
            QCOMPARE(program.mainWindow().normalGeometry().size(), QSize(screen.width() * 2 / 3, screen.height() * 2 / 3));
            // The icon drawn beside the building: at every size, a valve over its pipe. The
            // 32 px pipe spans y 19.8 to 26.2, shaded (40, 80, 130) at its middle to (20, 45,
            // 80) at its invert; at y 23.5, 0.57 of the way down: about (37, 75, 123).
            const QIcon icon = program.mainWindow().windowIcon();
            QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
            const QImage picture = icon.pixmap(32, 32).toImage();
            QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
            const QColor pipe = picture.pixelColor(8, 23);
            QVERIFY2(qAbs(pipe.red() - 37) <= 3 && qAbs(pipe.green() - 75) <= 3 && qAbs(pipe.blue() - 123) <= 3,
                     qPrintable(pipe.name()));
            const CalculatorRegistry &registry = CalculatorRegistry::instance();
            QVERIFY(!registry.entries().isEmpty());
            for (const CalculatorEntry &e : registry.entries())
                QVERIFY2(!e.spec.isBuilt(), qPrintable(e.formId));
            QCOMPARE(loadedOf(chartToolkit), QStringList());
            QCOMPARE(loadedOf(printToolkit), QStringList());
            // The tools of calculators are on all the same: the form_id answers.
            QAction *hotTap = program.mainWindow().toolBars()->tool(QStringLiteral("ID_HotTapSizing"));
            QVERIFY(hotTap && hotTap->isEnabled());

            CalculatorWindow *w = showCalculator(QStringLiteral("frmOhmsLaw"));
            QVERIFY(w);
            QCOMPARE(w->spec().formId, QStringLiteral("frmOhmsLaw"));
            QCOMPARE(&w->spec(), registry.find(QStringLiteral("frmOhmsLaw"))->spec.get());
            QVERIFY(!registry.find(QStringLiteral("frmHDD"))->spec.isBuilt());
            // A calculator window without a chart loads neither toolkit.
            QCOMPARE(loadedOf(chartToolkit), QStringList());
            QCOMPARE(loadedOf(printToolkit), QStringList());

            // The lowering window's profile is a chart: the chart toolkit, and only it.
            QVERIFY(showCalculator(QStringLiteral("frmAPI1117")));
            QCOMPARE(loadedOf(chartToolkit), chartToolkit);
            QCOMPARE(loadedOf(printToolkit), QStringList());

            // A report preview brings the print toolkit.
            auto *preview = new report::ReportWindow;
            preview->show();
            QCOMPARE(loadedOf(printToolkit), printToolkit);
            preview->close();
        }
        platform::setMessageSink(previous);
    }

    void aMissingLibraryIsToldByName()
    {
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        QCOMPARE(platform::loadLibraryEntry(QStringLiteral("libplexor_absent.so"), "plexor_absent"), nullptr);
        platform::setMessageSink(previous);
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.lastText().contains(QStringLiteral("\"libplexor_absent.so\"")), qPrintable(messages.lastText()));
        QCOMPARE(messages.messages.first().icon, platform::Icon::Critical);
    }
};

QTEST_MAIN(TestStartedProgram)
#include "tst_started_program.moc"
