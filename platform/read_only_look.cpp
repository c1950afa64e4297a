#include "platform/read_only_look.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>

namespace platform {

namespace {

// Watches one box: its colours as it had them, put back when it takes typing again.
class ReadOnlyLook : public QObject {
public:
    explicit ReadOnlyLook(QLineEdit *box) : QObject(box), box_(box)
    {
        setObjectName(QStringLiteral("readOnlyLook"));
        box->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ReadOnlyChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const bool readOnly = box_->isReadOnly();
        if (readOnly == shown_)
            return;
        if (readOnly) {
            ownPalette_ = box_->testAttribute(Qt::WA_SetPalette);
            own_ = box_->palette();
            // The desktop draws a read-only box on the dialog background, as a disabled box.
            QPalette p = own_;
            const QPalette desktop = QApplication::palette(box_);
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
                p.setBrush(g, QPalette::Base, desktop.brush(g, QPalette::Window));
            box_->setPalette(p);
        } else {
            // A box with no palette of its own follows the desktop's again.
            box_->setPalette(ownPalette_ ? own_ : QPalette());
        }
        shown_ = readOnly;
    }

    QLineEdit *box_;
    bool shown_ = false;
    bool ownPalette_ = false;
    QPalette own_;
};

} // namespace

void followReadOnlyLook(QLineEdit *box)
{
    if (box && !box->findChild<ReadOnlyLook *>(QStringLiteral("readOnlyLook"), Qt::FindDirectChildrenOnly))
        new ReadOnlyLook(box);
}

void followReadOnlyLook(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        followReadOnlyLook(box);
}

} // namespace platform
