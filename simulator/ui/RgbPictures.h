#pragma once
// Pictures drawn by the model (RgbImage) shown in and taken from image
// controls (QImage).
#include <QImage>

#include "simulator/model/RgbImage.h"

QImage ToQImage(const RgbImage& picture);
// Any format; alpha is dropped. A null image gives an empty picture.
RgbImage FromQImage(const QImage& image);
