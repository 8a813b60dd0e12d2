#pragma once

#include <QImage>

// The screen-DPI advice window's pictures, registered as PictureSet::DpiInstruction:
// entries 1-3 the instruction pictures of XP, Vista and Windows 7 (616 x 250, Vista 616 x 249),
// drawn from the same text table as the printed page; entry 4 the warning icon (60 x 63).
constexpr int kDpiWarningIcon = 4;

void ProvideDpiPictures();

QImage PaintDpiInstructionPicture(int version);
QImage PaintWarningIcon();
