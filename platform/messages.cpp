#include "platform/messages.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace platform {

namespace {

// The width of a window whose title bar shows this whole title.
int titleBarWidth(const QString &title, const QWidget *window)
{
    // Window managers draw the title bold in the title bar's font; beside it stand the
    // window's icon and its close box, each a title bar high, and a margin; round it all the frame.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QStyle *style = window ? window->style() : QApplication::style();
    const int bar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    return QFontMetrics(font).horizontalAdvance(title) + 3 * bar + 2 * frame;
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
        // The box fixes its size again on showing and on every change of its layout.
        if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest || e->type() == QEvent::FontChange
            || e->type() == QEvent::StyleChange)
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
        // Nothing to minimise or maximise; a question is answered, not closed.
        Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                                | Qt::WindowTitleHint;
        if (m.buttons == Buttons::Ok)
            flags |= Qt::WindowCloseButtonHint;
        box.setWindowFlags(flags);
        if (m.buttons == Buttons::YesNo)
            box.setDefaultButton(QMessageBox::Yes);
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
