#pragma once
// The schematic of a drilled crossing: the five sections of the profile between the rig
// side and the pipe side, drawn anew, centred in its own window.
#include <QImage>
#include <QWidget>

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

// The picture, 684 x 274 pixels, black on white.
QImage HddSchematicPicture();

// What the picture draws besides the profile: the dashed radial lines of the two bends, and
// the angle labels at the entry and the exit, each with the box its text fills.
struct HddSchematicLabel {
    QRectF box;
    QString text;
};
QList<QLineF> HddSchematicConstructionLines();
// The horizontal drilled length's dimension line, F to A, over the profile and the radial lines.
QLineF HddSchematicDimensionLine();
QList<HddSchematicLabel> HddSchematicAngleLabels();

class HddSchematicsWindow : public QWidget {
    Q_OBJECT
public:
    explicit HddSchematicsWindow(QWidget *parent = nullptr);
};
