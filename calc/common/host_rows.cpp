#include "calc/common/host_rows.h"

#include <QLineEdit>

#include "framework/calculator_window.h"

QLineEdit *HostRows::find(const QString &id) const { return id.isEmpty() ? nullptr : host_->rowBox(id); }

bool HostRows::write(const QString &id, const QString &text)
{
    // The user's pick goes through the window's edit path; the lists' own writes do not.
    const bool usersPick = quiet_ == 0;
    if (!host_->writeRow(id, text, usersPick))
        return false;
    ++writes_;
    if (opening_ > 0 && !openingWrites_.contains(id))
        openingWrites_ << id;
    return true;
}

HostRows::Opening::~Opening()
{
    if (--rows_.opening_ > 0)
        return;
    for (const QString &id : std::as_const(rows_.openingWrites_))
        if (QLineEdit *box = rows_.find(id))
            box->clear();
    rows_.openingWrites_.clear();
}
