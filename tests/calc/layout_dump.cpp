// Run by hand, not a test: every window of the registry opened in both units systems, each
// page brought forward in turn, and every shown control's name and place in its window
// written to the file LAYOUT_DUMP names (default /tmp/layout_dump.txt), with its size hints
// and minimum where LAYOUT_HINTS is set. Two dumps taken before and after a change to the
// layout, diffed, show what the change moved.
#include <QFile>
#include <QTabWidget>
#include <QTextStream>
#include <QtTest>

#include "calc/calculators.h"
#include "framework/registry.h"
#include "framework/calculator_window.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_geometry.h"

namespace {

// A control's name, or its class and its place among its parent's children where it has none.
QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QWidget *parent = w->parentWidget();
    const int at = parent ? int(parent->children().indexOf(const_cast<QWidget *>(w))) : 0;
    return QStringLiteral("%1#%2").arg(QString::fromLatin1(w->metaObject()->className())).arg(at);
}

QString pathOf(const QWidget *w, const QWidget *window)
{
    QStringList names;
    for (const QWidget *c = w; c && c != window; c = c->parentWidget())
        names.prepend(nameOf(c));
    return names.join(QLatin1Char('/'));
}

} // namespace

class LayoutDump : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }
    void dump()
    {
        QFile file(qEnvironmentVariable("LAYOUT_DUMP", QStringLiteral("/tmp/layout_dump.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream out(&file);
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")}) {
                TestProgram program(units);
                CalculatorWindow *w = showCalculator(s->formId);
                QVERIFY(w);
                QCoreApplication::processEvents();
                QTabWidget *pages = w->pages();
                for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
                    if (pages) {
                        pages->setCurrentIndex(page);
                        QCoreApplication::processEvents();
                    }
                    out << "== " << s->formId << ' ' << units << " page " << page << ": " << w->width() << 'x' << w->height()
                        << '\n';
                    for (const QWidget *c : w->findChildren<QWidget *>()) {
                        if (!c->isVisible())
                            continue;
                        const QRect r = placeIn(w, c);
                        out << pathOf(c, w) << ' ' << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
                        if (qEnvironmentVariableIsSet("LAYOUT_HINTS"))
                            out << " hint " << c->sizeHint().width() << 'x' << c->sizeHint().height() << " minhint "
                                << c->minimumSizeHint().width() << 'x' << c->minimumSizeHint().height() << " min "
                                << c->minimumWidth() << 'x' << c->minimumHeight();
                        out << '\n';
                    }
                }
            }
    }
};

PLEXOR_TEST(LayoutDump)
#include "layout_dump.moc"
