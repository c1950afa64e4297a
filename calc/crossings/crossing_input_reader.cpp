#include "calc/crossings/crossing_input_reader.h"

#include <QLineEdit>
#include <QTabWidget>

#include "framework/number_format.h"
#include "platform/messages.h"

namespace crossings {

void CrossingInputReader::showPage(int page) const
{
    if (!pages_)
        return;
    pages_->setCurrentIndex(page);
    pages_->setFocus();
}

std::optional<double> CrossingInputReader::number(QLineEdit *box, int page) const
{
    if (const std::optional<double> v = ParseNumber(box->text()))
        return v;
    platform::beep();
    showPage(page);
    box->clear();
    box->setFocus();
    return std::nullopt;
}

void CrossingInputReader::outOfRange(QLineEdit *box, int page, const QString &message) const
{
    platform::showMessage(message, platform::Icon::Exclamation, QStringLiteral("Vuzarizo Plexor"));
    platform::beep();
    showPage(page);
    box->setFocus();
}

void CrossingInputReader::refuse(const QString &message, bool beepFirst, int page) const
{
    if (beepFirst)
        platform::beep();
    platform::showMessage(message, platform::Icon::Critical, title_);
    showPage(page);
}

} // namespace crossings
