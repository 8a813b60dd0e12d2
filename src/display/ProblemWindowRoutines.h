#pragma once

// The routines every problem passes through outside the text engines: the window's set-up and
// clearing, the headings, the practice feedback and its tally, the options after an
// explanation, the "Click to Proceed" wait and the gallery pictures over the lesson panel.

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

// Any control's font by its design name (bold, size in points; italic, underline and
// strike-through off).
void SetControlFont(const std::string& fontName, bool bold, std::int16_t size, QWidget& control);

// The lesson panel's font and metrics; gReturnToMainMenu = 0. Called by the window's set-up.
void InitProblemWindow();
// Empties the window for a problem or an explanation.
void ClearProblemWindow();

// Mode 1: "TEST PROBLEM NUMBER " and testNumber, else "PROBLEM TYPE " and problemType.
void PrintProblemHeading(double mode, double problemType, double testNumber);
void PrintExplanationHeading(double problemType);

// The practice feedback: isCorrect -1 is a correct answer, any other value a wrong one. Counts
// the answer unless the student is retrying, shows the feedback window modally; gNextAction
// then holds 1-5.
void ShowPracticeResult(std::int16_t isCorrect, double problemType);
// The feedback window after an explanation; gNextAction comes back as 2, 4 or 5.
void ShowPostExplanationOptions(double problemType);
// Shows "Click to Proceed" and waits until gResponse changes.
void WaitForProceed();
// Between the pages of a paged explanation: shows "See More" and "Stop" (cmdExpNavigate 1 and
// 2) and waits until gResponse changes ("E1", "E2", or "1" for the File menu's main-menu
// entry); then hides them.
void WaitForPageButton();

// The tally label's text for the current counts.
std::string PracticeTallyText();

// Stored gallery picture src into picGalleryImage dest at lesson-grid (row, col); border 0 or
// 1. maskPercent covers the lower part of the picture with maskColor (0xBBGGRR). Stays hidden.
void LoadGalleryPicture(int dest, int src, float row, float col, std::int16_t border,
                        std::optional<double> maskPercent = std::nullopt,
                        std::uint32_t maskColor = 0xFFFFFF);
void ShowGalleryPicture(int index);
