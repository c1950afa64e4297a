// Message boxes as the desktop shows them: the whole title readable in the title bar, and
// nothing to minimise or maximise.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "platform/messages.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

struct ShownBox {
    QString title;
    int width = 0;
    int minimumWidth = 0;
    Qt::WindowFlags flags;
    QFont font;
    const QStyle *style = nullptr;
};

// Watches for the message boxes the desktop path shows, measures each and answers it (No
// to a question, so that nothing is written).
class BoxWatcher {
public:
    BoxWatcher()
    {
        previous_ = platform::setMessageSink(nullptr);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen << ShownBox{box->windowTitle(), box->width(), box->minimumWidth(), box->windowFlags(), box->font(),
                             box->style()};
            if (closes)
                box->close();
            else if (QAbstractButton *no = box->button(QMessageBox::No))
                no->click();
            else
                box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    ~BoxWatcher() { platform::setMessageSink(previous_); }

    QList<ShownBox> seen;
    bool closes = false; // answered by the title bar's close box

private:
    QTimer timer_;
    platform::MessageSink *previous_ = nullptr;
};

// The title drawn bold in the title bar's font, inside the frame, beside the boxes a window
// manager may draw whatever a dialog asks: the window's menu box at one end; minimise,
// maximise and close at the other. Each box is as wide as the bar is high, and the
// margins and gaps between them take one box more: 4 + 1 = 5 bar heights.
int titleRoom(const ShownBox &box)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = box.style->pixelMetric(QStyle::PM_TitleBarHeight);
    const int frame = box.style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return QFontMetrics(font).horizontalAdvance(box.title) + 5 * bar + 2 * frame;
}

void checkShown(const ShownBox &box, const QString &where)
{
    const QString what = where + QStringLiteral(" \"") + box.title + QLatin1Char('"');
    QVERIFY2(!box.title.isEmpty(), qPrintable(what));
    QVERIFY2(box.minimumWidth >= titleRoom(box) && box.width >= box.minimumWidth,
             qPrintable(what + QStringLiteral(": %1 wide at least, the title needs %2").arg(box.minimumWidth).arg(titleRoom(box))));
    // A dialog's hints, its own and not the window manager's defaults: a title and a close
    // box (without one the window manager is told of no box and offers them all), and no
    // minimise or maximise box; questions too.
    QVERIFY2((box.flags & Qt::WindowType_Mask) == Qt::Dialog, qPrintable(what));
    QVERIFY2(box.flags.testFlag(Qt::CustomizeWindowHint), qPrintable(what));
    QVERIFY2(box.flags.testFlag(Qt::WindowTitleHint), qPrintable(what));
    QVERIFY2(box.flags.testFlag(Qt::WindowCloseButtonHint), qPrintable(what));
    QVERIFY2(!box.flags.testFlag(Qt::WindowMinimizeButtonHint), qPrintable(what));
    QVERIFY2(!box.flags.testFlag(Qt::WindowMaximizeButtonHint), qPrintable(what));
}

} // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    // The program's titles over the shortest messages they head: the title, not the text,
    // decides the width.
    void titlesOverShortMessages_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons");
        QTest::newRow("out of range") << "Davezora Deduzavo'v Plexor" << "Input value(s) out of range !"
                                      << int(platform::Buttons::Ok);
        QTest::newRow("program title") << platform::applicationTitle() << "OK" << int(platform::Buttons::Ok);
        QTest::newRow("save question") << "Vuzarizo Plexor" << "?" << int(platform::Buttons::YesNo);
        QTest::newRow("drilling") << "HDD Plexor" << "!" << int(platform::Buttons::Ok);
    }
    void titlesOverShortMessages()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, buttons);
        TestProgram program;
        BoxWatcher watcher;
        platform::showMessage(text, platform::Icon::Critical, title, platform::Buttons(buttons));
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen.first().title, title);
        checkShown(watcher.seen.first(), title);
    }

    // The close box answers a question as Esc does: "No".
    void closedQuestionAnswersNo()
    {
        TestProgram program;
        BoxWatcher watcher;
        watcher.closes = true;
        const platform::Answer answer = platform::showMessage(QStringLiteral("Overwrite the project?"), platform::Icon::Question,
                                                              QStringLiteral("Vuzarizo Plexor"), platform::Buttons::YesNo);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(answer, platform::Answer::No);
    }

    // Every calculator's own message, as the desktop shows it: Save without a project
    // name, else Calculate with inputs it refuses.
    void everyCalculatorsMessage_data()
    {
        QTest::addColumn<QString>("formId");
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            QTest::newRow(qPrintable(s->formId)) << s->formId;
    }
    void everyCalculatorsMessage()
    {
        QFETCH(QString, formId);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        BoxWatcher watcher;
        if (w->spec().keepsProjects() && w->headerBox(0)) {
            w->headerBox(0)->clear();
            w->save(); // the button's own reaction, wherever the window shows the button
        }
        // A window of one calculation lists its inputs in its input order.
        // One worked out as it is typed has no button and says nothing.
        QList<Calculation> calculations = w->spec().calculations;
        calculations.removeIf([](const Calculation &c) { return c.asTyped; });
        if (calculations.isEmpty())
            calculations << Calculation{QString(), QString(), QString(), w->spec().inputOrder, {}, {}};
        // Calculate with its inputs emptied, then all negative, then ones but for a negative
        // first input (a negative diameter: out of range).
        for (const QString &typed : {QString(), QStringLiteral("-1"), QStringLiteral("1")}) {
            for (const Calculation &c : std::as_const(calculations)) {
                if (!watcher.seen.isEmpty())
                    break;
                for (int i : c.inputs)
                    if (QLineEdit *box = w->textBox(i); box && !box->isReadOnly())
                        box->setText(typed == QLatin1String("1") && i == c.inputs.first() ? QStringLiteral("-1") : typed);
                QPushButton *button = c.button.isEmpty() ? nullptr : w->findChild<QPushButton *>(c.button);
                if (button && button->isEnabled())
                    button->click();
                else
                    w->calculate();
            }
        }
        QVERIFY2(!watcher.seen.isEmpty(), "no message shown");
        for (const ShownBox &box : std::as_const(watcher.seen))
            checkShown(box, formId);
    }
};

PLEXOR_TEST(TestMessageBoxes)
#include "tst_message_boxes.moc"
