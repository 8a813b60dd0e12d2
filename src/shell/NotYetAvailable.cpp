#include "shell/Windows.h"

// Entry points of the windows that are not part of the program yet.

// Until the problem window exists, generators run without it: a practice session or a test
// problem opens and closes nothing.
void ShowProblemWindow() {}
void CloseProblemWindow() {}
