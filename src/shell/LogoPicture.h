#pragma once

#include <QImage>

// The logo window's picture: our own drawn mark of the product family (simple shapes and its
// name). Registers it as PictureSet::Logo, entry 1, unless that set is already provided.
void ProvideLogoPicture();

// The picture itself, at the logo box's size (137 x 129 pixels).
QImage PaintLogoPicture();
