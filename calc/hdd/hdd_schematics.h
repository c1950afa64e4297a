#pragma once
// The schematic of a drilled crossing: the five sections of the profile between the rig
// side and the pipe side, drawn anew, centred in its own window.
#include <QImage>
#include <QWidget>

// The picture, 684 x 274 pixels, black on white.
QImage HddSchematicPicture();

class HddSchematicsWindow : public QWidget {
    Q_OBJECT
public:
    explicit HddSchematicsWindow(QWidget *parent = nullptr);
};
