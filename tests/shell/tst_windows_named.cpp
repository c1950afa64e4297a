// Every input box and list of every calculator window is named, for a screen reader, by
// what the engineer sees naming it: its caption, the title of the frame that stands for its
// caption, or the list beside it that names the quantity. A box moved away from its caption
// (named "" or by a caption hidden elsewhere) is found here.
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "framework/calculator_window.h"
#include "tests/support/registry_rows.h"
#include "tests/support/test_main.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_program.h"

namespace {

QString plain(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

// The name a screen reader gives the control. On Linux a list's own name is its entry:
// its caption reaches the reader through the label relation.
QString spokenName(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return {};
    if (qobject_cast<QComboBox *>(control)) {
        if (!control->accessibleName().isEmpty())
            return plain(control->accessibleName());
        const auto labels = face->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : plain(labels.first().first->text(QAccessible::Name));
    }
    return plain(face->text(QAccessible::Name));
}

// What the engineer sees that can name a control: shown captions, the titles of the frames
// around it, and the entries shown in lists.
QStringList shownNames(CalculatorWindow *w, QWidget *control)
{
    QStringList names;
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisible())
            names << plain(l->text());
    for (QWidget *p = control->parentWidget(); p && p != w; p = p->parentWidget())
        if (auto *frame = qobject_cast<QGroupBox *>(p))
            names << plain(frame->title());
    for (QComboBox *c : w->findChildren<QComboBox *>())
        if (c->isVisible())
            names << plain(c->currentText());
    // A unit list beside the box whose unit it names, or a list between another row's
    // caption and box: its own caption, out of sight, says what it is ("Length unit",
    // "Valve type").
    for (const BoxSpec &b : w->spec().boxes)
        if ((b.unitOf.row >= 0 || (b.beside.row >= 0 && b.beside.keepsCaption)) && w->list(b.index) == control
            && w->caption(b.index))
            names << plain(w->caption(b.index)->text());
    names.removeAll(QString());
    return names;
}

// The controls the engineer types into or picks from on the page in front.
QList<QWidget *> inputsInView(CalculatorWindow *w)
{
    QList<QWidget *> inputs;
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (e->isVisible() && !e->isReadOnly() && e->isEnabled() && e->focusPolicy() != Qt::NoFocus
            && !qobject_cast<QComboBox *>(e->parentWidget()))
            inputs << e;
    for (QComboBox *c : w->findChildren<QComboBox *>())
        if (c->isVisible() && c->isEnabled())
            inputs << c;
    return inputs;
}

const QStringList stillUnnamed;

} // namespace

class TestWindowsNamed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerTestWindows(); }

    void everyInputNamedByWhatNamesItOnScreen_data() { addEveryCalculatorInBothUnits(); }
    void everyInputNamedByWhatNamesItOnScreen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        program.mainWindow()->resize(1280, 800);
        program.mainWindow()->show();
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        QStringList faults;
        const int pages = w->pages() ? w->pages()->count() : 1;
        for (int page = 0; page < pages; ++page) {
            if (w->pages()) {
                if (!w->pages()->isTabEnabled(page))
                    continue;
                w->pages()->setCurrentIndex(page);
            }
            QCoreApplication::processEvents();
            for (QWidget *control : inputsInView(w)) {
                const QString name = spokenName(control);
                if (name.isEmpty() || !shownNames(w, control).contains(name))
                    faults << QStringLiteral("%1 named \"%2\"").arg(control->objectName(), name);
            }
        }
        faults.removeDuplicates();
        if (stillUnnamed.contains(formId) || stillUnnamed.contains(formId + QLatin1Char(' ') + units))
            QEXPECT_FAIL("", "a list or box still named by a caption out of sight, or by none", Continue);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

PLEXOR_TEST(TestWindowsNamed)
#include "tst_windows_named.moc"
