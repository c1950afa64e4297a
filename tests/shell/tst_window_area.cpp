// The main window's area as a user meets it: every window reachable by scrolling after
// each arrangement, fixed-size windows never squeezed, and the program's icon on them all.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QtTest>

#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/program_logo.h"
#include "framework/window_host.h"
#include "platform/report/report_window.h"
#include "shell/main_window.h"
#include "shell/show_window.h"
#include "shell/toolbars.h"
#include "tests/support/test_main.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_program.h"

namespace {

// The tall gas mixture, three calculators, a menu and a viewer the user may size.
const QStringList kWindows{"frmAGA", "frmWallThicknessSteel", "frmDesignPressureSteel", "frmAGAQ", "frmMenuStress",
                           "frmAPIDatabase"};

QList<QMdiSubWindow *> openAll()
{
    for (const QString &name : kWindows)
        if (!showWindow(name))
            return {};
    return WindowHost::area()->subWindowList();
}

} // namespace

class TestWindowArea : public QObject {
    Q_OBJECT
private slots:
    // Whatever the arrangement, each window shows whole within its frame, and the scroll
    // bars reach every part of every window; tiled windows do not cover each other.
    void arrangements_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("tiled");
        QTest::newRow("cascade") << "ID_Cascade" << false;
        QTest::newRow("tile horizontally") << "ID_TileHorizontally" << true;
        QTest::newRow("tile vertically") << "ID_TileVertically" << true;
    }
    void arrangements()
    {
        QFETCH(QString, tool);
        QFETCH(bool, tiled);
        TestProgram program;
        Plexor16Gas *main = shellWindow(program);
        main->resize(1000, 600); // smaller than the windows together, and than the gas mixture alone
        const QList<QMdiSubWindow *> subs = openAll();
        QCOMPARE(subs.size(), kWindows.size());
        QMdiArea *area = main->mdiArea();
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum()); // the user had scrolled
        main->toolBars()->tool(tool)->trigger();
        QCoreApplication::processEvents();
        const QSize view = area->viewport()->size();
        for (QMdiSubWindow *sub : subs) {
            const QString name = sub->widget()->objectName();
            QVERIFY2(sub->rect().contains(sub->widget()->geometry()), qPrintable(name));
            if (WindowHost::isFixedSize(sub->widget()))
                QVERIFY2(sub->size() == sub->sizeHint(), qPrintable(name));
            else // one the user may size is no larger than the area
                QVERIFY2(sub->width() <= view.width() && sub->height() <= view.height(), qPrintable(name));
            // Reachable: its top left corner in view at the start of the scroll ranges, its
            // bottom right corner at their end.
            const QScrollBar *across = area->horizontalScrollBar();
            const QScrollBar *down = area->verticalScrollBar();
            const QRect g = sub->geometry().translated(across->value() - across->minimum(), down->value() - down->minimum());
            QVERIFY2(g.left() >= 0 && g.top() >= 0, qPrintable(name));
            QVERIFY2(g.right() < view.width() + across->maximum() - across->minimum(), qPrintable(name));
            QVERIFY2(g.bottom() < view.height() + down->maximum() - down->minimum(), qPrintable(name));
        }
        QVERIFY(area->verticalScrollBar()->maximum() > 0); // the gas mixture alone is taller than the area
        if (tiled)
            for (int i = 0; i < subs.size(); ++i)
                for (int j = i + 1; j < subs.size(); ++j)
                    QVERIFY2(!subs[i]->geometry().intersects(subs[j]->geometry()),
                             qPrintable(subs[i]->widget()->objectName() + " / " + subs[j]->widget()->objectName()));
    }

    // The main window, every child window and a report carry the program's own icon.
    void programIcon()
    {
        TestProgram program;
        Plexor16Gas *main = shellWindow(program);
        const qint64 icon = ::programIcon().cacheKey();
        QVERIFY(!::programIcon().isNull());
        QCOMPARE(main->windowIcon().cacheKey(), icon);
        for (QMdiSubWindow *sub : openAll())
            QVERIFY2(sub->windowIcon().cacheKey() == icon, qPrintable(sub->widget()->objectName()));
        auto *calculator = qobject_cast<CalculatorWindow *>(WindowHost::find("frmWallThicknessSteel"));
        QCOMPARE(CalculatorReport(*calculator)->windowIcon().cacheKey(), icon);
    }
};

PLEXOR_TEST(TestWindowArea)
#include "tst_window_area.moc"
