#include "shell/user_info_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "framework/window_host.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "framework/program_state.h"
#include "framework/shared_procedures.h"
#include "shell/main_window.h"
#include "shell/show_window.h"
#include "store/settings_store.h"
#include "description/project_storage.h"
#include "framework/store_messages.h"

frmUserInfo::frmUserInfo(ProgramState &program, QWidget *parent)
    : QWidget(parent), program_(program)
{
    setWindowTitle(QStringLiteral("Set System of Units and User Name"));
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto *units = new QGroupBox(QStringLiteral("Select System of Units: "), this);
    units->setObjectName(QStringLiteral("Frame1"));
    auto *ul = new QVBoxLayout(units);
    english_ = new QRadioButton(QStringLiteral("English/USCS"), units);
    english_->setObjectName(QStringLiteral("Option1"));
    metric_ = new QRadioButton(QStringLiteral("Metric/SI"), units);
    metric_->setObjectName(QStringLiteral("Option2"));
    auto *note = new QLabel(QStringLiteral("NOTE: For Metric/SI system of units, pressure and calculations involving "
                                           "pressure are based on gauge pressures, except for base or reference "
                                           "conditions."),
                            units);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    note->setFixedWidth(340);
    ul->addWidget(english_);
    ul->addWidget(metric_);
    ul->addWidget(note);
    outer->addWidget(units);

    auto *user = new QGroupBox(QStringLiteral("User Name: "), this);
    user->setObjectName(QStringLiteral("Frame2"));
    auto *grid = new QGridLayout(user);
    QLineEdit **boxes[] = {&firstName_, &lastName_};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(user);
        label->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        auto *box = new QLineEdit(user);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        label->setBuddy(box);
        SelectAllText(box);
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        *boxes[i] = box;
    }
    outer->addWidget(user);

    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("Command1"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    // Opening: the values in effect now, including those a "No" answer applied.
    firstName_->clear();
    lastName_->clear();
    findChild<QLabel *>(QStringLiteral("Label2(0)"))->setText(QStringLiteral("First Name"));
    findChild<QLabel *>(QStringLiteral("Label2(1)"))->setText(QStringLiteral("Last Name"));
    if (program_.UnitsSystem == QLatin1String("English"))
        english_->setChecked(true);
    if (program_.UnitsSystem == QLatin1String("Metric"))
        metric_->setChecked(true);
    if (!program_.UserFirstName.isEmpty())
        firstName_->setText(program_.UserFirstName);
    if (!program_.UserLastName.isEmpty())
        lastName_->setText(program_.UserLastName);

    connect(save, &QPushButton::clicked, this, &frmUserInfo::save);
    connect(cancel, &QPushButton::clicked, this, [this] { WindowHost::close(this); });
}

void frmUserInfo::save()
{
    // With neither option picked (an odd stored value) the units stay as they are.
    QString units = program_.UnitsSystem;
    if (english_->isChecked())
        units = QStringLiteral("English");
    else if (metric_->isChecked())
        units = QStringLiteral("Metric");
    const platform::Answer answer =
        platform::showMessage(QStringLiteral("Would you like to save changes? "), platform::Icon::Question,
                              QStringLiteral("Vuzarizo Plexor"), platform::Buttons::YesNo);
    std::optional<platform::BusyPointer> busy(std::in_place);
    if (answer == platform::Answer::Yes) {
        try {
            writeUserSettings(program_.folder(), firstName_->text(), lastName_->text(), units);
        } catch (const StoreError &e) {
            // Nothing is put into effect as if it had been stored; the dialog stays open.
            busy.reset();
            reportStoreFailure(QStringLiteral("The settings could not be saved."), e, platform::Icon::Exclamation);
            return;
        }
    }
    program_.UserFirstName = firstName_->text();
    program_.UserLastName = lastName_->text();
    program_.UnitsSystem = units;
    if (Plexor16Gas *main = Plexor16Gas::current())
        main->loadUnitsLayout();
    busy.reset();
    WindowHost::close(this);
}
