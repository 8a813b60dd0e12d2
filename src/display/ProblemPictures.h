#pragma once

// The stored pictures of the problem window, drawn by our own code into the picture store:
// the heading pictures picHdg 1-5, gallery pictures 27 (the exponent note) and 28 (the
// quadrant diagram), the answer boxes' letter strips and the feedback window's verdicts.

#include <QImage>

namespace display {

inline constexpr int kHeadingPictureWidth = 600;
inline constexpr int kHeadingPictureHeight = 110;
inline constexpr int kGalleryCount = 30;
inline constexpr int kExponentNotePicture = 27;
inline constexpr int kQuadrantPicture = 28;
// Answer-letter strips (PictureSet::AnswerLetter 1-5): 133 x 33, the circled letter in the
// square from x 100.
inline constexpr int kLetterStripWidth = 133;
inline constexpr int kLetterStripHeight = 33;
// Verdict pictures (PictureSet::Verdict): 50 x 50.
inline constexpr int kVerdictCorrect = 1;   // an information bubble
inline constexpr int kVerdictIncorrect = 2; // a warning triangle

// Puts the painters of these sets into the picture store (once).
void ProvideProblemPictures();

QImage PaintHeadingPicture(int index);
QImage PaintGalleryPicture(int index); // null for the entries this program does not use
QImage PaintLetterStrip(int index);
QImage PaintVerdictPicture(int index);

} // namespace display
