#include "platform/messages.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace platform {

namespace {

// The width of a window whose title bar shows this whole title.
int titleBarWidth(const QString &title, const QWidget *window)
{
    // Window managers draw the title bold in the title bar's font. Beside it stand the
    // window's menu box at one end and the minimise, maximise and close boxes at the other
    // (some window managers draw the first two on any dialog), each a title bar high, with
    // a box's width of margins and gaps between them; round it all the frame. Once the
    // window manager has framed the window, its own title bar and frame count where larger.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QStyle *style = window->style();
    const QMargins framed = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const int bar = qMax(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), framed.top() - framed.bottom());
    const int frame = qMax(style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window), framed.left());
    return QFontMetrics(font).horizontalAdvance(title) + 5 * bar + 2 * frame;
}

// A message box whose title bar shows its whole title: the box sizes itself by its text and
// a narrow guess at the title, which cuts a long title beside a short message.
class TitledMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent *e) override
    {
        const bool done = QMessageBox::event(e);
        // The box fixes its size again on showing and on every change of its layout; the
        // window manager's frame is known once it has placed the box.
        if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest || e->type() == QEvent::FontChange
            || e->type() == QEvent::StyleChange || e->type() == QEvent::Move)
            widenForTitle();
        return done;
    }

private:
    void widenForTitle()
    {
        const int need = qMin(titleBarWidth(windowTitle(), this), screen()->availableGeometry().width());
        if (width() < need)
            setFixedSize(need, height());
    }
};

class DesktopSink : public MessageSink {
public:
    Answer show(const Message &m) override
    {
        TitledMessageBox box(toQt(m.icon), m.title, m.text,
                             m.buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                             QApplication::activeWindow());
        // A dialog's title bar: the title and the close box, nothing to minimise or maximise.
        // Without a close box the window manager is told nothing of the others and offers all.
        box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
        // Closing a question answers "No", as Esc does.
        if (m.buttons == Buttons::YesNo) {
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
        }
        const int r = box.exec();
        if (m.buttons == Buttons::Ok)
            return Answer::Ok;
        return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    void beep() override { QApplication::beep(); }

private:
    static QMessageBox::Icon toQt(Icon icon)
    {
        switch (icon) {
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
        case Icon::Question: return QMessageBox::Question;
        case Icon::None: break;
        }
        return QMessageBox::NoIcon;
    }
};

DesktopSink desktopSink;
MessageSink *currentSink = &desktopSink;

} // namespace

QString applicationTitle() { return QStringLiteral("Vuzarizo Plexor - Ravovod for Gas "); }

Answer showMessage(const QString &text, Icon icon, const QString &title, Buttons buttons)
{
    return currentSink->show({text, title.isEmpty() ? applicationTitle() : title, icon, buttons});
}

void beep() { currentSink->beep(); }

MessageSink *setMessageSink(MessageSink *sink)
{
    MessageSink *previous = currentSink;
    currentSink = sink ? sink : &desktopSink;
    return previous;
}

} // namespace platform
