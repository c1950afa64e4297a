#pragma once
// Names of a window's inputs as a screen reader speaks them, told apart where two would be
// spoken alike.
#include <QString>
#include <functional>

class QWidget;

// A caption or title without its mnemonic marks ("&&" leaves one ampersand).
QString withoutMnemonics(QString text);

// A caption or frame title as a reader speaks it in a name: no mnemonic mark, no closing colon.
QString spokenTitle(const QString &title);

// Every frame of the window named by its own title: unnamed, a frame within another frame
// takes the outer one's, and with it every list whose caption the inner frame is.
void nameFramesByTitle(QWidget *window);

// Inputs of one window that would be spoken alike (the same rows of the upstream and the
// downstream run, a gas picker's ratio beside the input of the same caption) are each told
// apart by the frame or page they stand in, and a list from the box it fills under one
// caption by the word "list"; alike inputs of one frame by the row each stands under or beside,
// as `leadOf` gives it. Inputs named apart already keep their names.
void nameInputsApart(QWidget *window, const std::function<QString(const QWidget *)> &leadOf = {});
