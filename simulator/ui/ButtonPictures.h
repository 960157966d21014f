#pragma once
// The pictures of the workbench's picture buttons, drawn here: arrows for the
// rotation steps, pointing hands for the translation steps, and the leaf
// that the leaf texture button shows until a file is picked.
#include <QPixmap>

enum class PictureDirection { Up, Down, Left, Right };

QPixmap ArrowPicture(PictureDirection direction);
QPixmap HandPicture(PictureDirection direction);
QPixmap LeafPicture();  // 64 x 64

// Side of the step buttons' pictures, in pixels.
constexpr int StepPictureSize = 20;
