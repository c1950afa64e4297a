// Every calculator window whole on a laptop's screen: opened in the program's main window
// sized 1280 x 800 or 1366 x 768, in either units system, the window with its frame lies inside the
// work area, so no box, button or result waits below or beside the screen's edge.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "framework/calculator_window.h"
#include "framework/window_host.h"
#include "tests/support/registry_rows.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

// The work areas of the two commonest laptop screens with the main window maximised on a
// desktop: its title bar, menu, toolbars and status bar, and the desktop's own panel, leave
// about this of a 1280 x 800 screen and of a 1366 x 768 one.
struct Screen {
    const char *name;
    QSize screen;
    QSize workArea;
};
const Screen screens[] = {{"1280 x 800", {1280, 800}, {1270, 660}}, {"1366 x 768", {1366, 768}, {1366, 636}}};

// Where the window, as it stands now, leaves the visible work area, or an empty text.
QString outside(const QMdiSubWindow *sub, const QMdiArea *area, const QSize &workArea)
{
    const QRect view = area->viewport()->rect() & QRect(QPoint(0, 0), workArea);
    const QRect at = sub->geometry();
    if (view.contains(at))
        return {};
    return QStringLiteral("%1 x %2 at (%3, %4) outside the work area of %5 x %6")
        .arg(at.width())
        .arg(at.height())
        .arg(at.x())
        .arg(at.y())
        .arg(view.width())
        .arg(view.height());
}

} // namespace

class TestWindowsFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerTestWindows(); }

    // Each page the user can bring forward too: a window sized to its largest page.
    void wholeOnALaptopScreen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("workArea");
        int i = 0;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            for (const char *units : {"English", "Metric"})
                for (const Screen &screen : screens)
                    if (i++ % WINDOW_GROUPS == WINDOW_GROUP)
                        QTest::addRow("%s %s, %s", qPrintable(s->formId), units, screen.name)
                            << s->formId << QString::fromLatin1(units) << screen.screen << screen.workArea;
    }
    void wholeOnALaptopScreen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QSize, screen);
        QFETCH(QSize, workArea);
        TestProgram program(units);
        QMainWindow *main = program.mainWindow();
        main->resize(screen);
        main->show();
        QCoreApplication::processEvents();
        // The main window as the desktop leaves it room: the area it shows windows in is the
        // work area, so a window placed within the area is placed within the screen.
        const QSize view = WindowHost::area()->viewport()->size();
        main->resize(main->size() - QSize(qMax(0, view.width() - workArea.width()), qMax(0, view.height() - workArea.height())));
        QCoreApplication::processEvents();
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        QCoreApplication::processEvents();
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(sub);
        QString fault = outside(sub, WindowHost::area(), workArea);
        // Each page's caption whole in its tab, no blanks padding it.
        if (QTabWidget *pages = w->pages())
            for (int page = 0; page < pages->count(); ++page) {
                const QTabBar *bar = pages->tabBar();
                QVERIFY2(bar->tabRect(page).right() <= bar->width(), qPrintable(pages->tabText(page)));
                QCOMPARE(pages->tabText(page), pages->tabText(page).trimmed());
            }
        if (QTabWidget *pages = w->pages(); pages && fault.isEmpty())
            for (int page = 0; page < pages->count() && fault.isEmpty(); ++page) {
                pages->setCurrentIndex(page);
                QCoreApplication::processEvents();
                fault = outside(sub, WindowHost::area(), workArea);
                if (!fault.isEmpty())
                    fault = QStringLiteral("page %1: ").arg(page) + fault;
            }
        // A picture of each window as it opened, to look at by eye: PLEXOR_WINDOW_PICTURES names a folder.
        if (const QString folder = qEnvironmentVariable("PLEXOR_WINDOW_PICTURES"); !folder.isEmpty()) {
            if (QTabWidget *pages = w->pages())
                for (int page = 0; page < pages->count(); ++page) {
                    pages->setCurrentIndex(page);
                    QCoreApplication::processEvents();
                    sub->grab().save(QStringLiteral("%1/%2-%3-%4-%5.png").arg(folder, formId, units).arg(screen.width()).arg(page));
                }
            else
                sub->grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(folder, formId, units).arg(screen.width()));
        }
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

PLEXOR_TEST(TestWindowsFit)
#include "tst_windows_fit.moc"
