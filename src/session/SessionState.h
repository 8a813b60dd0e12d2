#pragma once

// The program-wide state that the shell, the display library, the generators and the student
// records share for the whole run. Everything starts as zero or empty but the scramble amount.
// Flags: gTestMode, gMainMenuActivated and gAnswerMode use -1 for true; gReturnToMainMenu,
// gRetryingProblem and gShowResultsAgain use 1. Values the old program kept in 16-bit integers
// stay 16-bit where their range is part of the behaviour (counts, numbers stored in records).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Session and problem state.
inline int gProblemType = 0;        // 1-33
inline std::int32_t gStartTime = 0; // seconds since midnight when the session or test started
inline std::int16_t gChoiceCount = 0; // 4 or 5 answer boxes; 0 = not set
inline std::string gResponse;       // "0" while a generator waits
inline int gAnswerMode = 0;         // below 0: answer boxes report letters, otherwise digits
inline int gNextAction = 0;         // 1-5 from the feedback window; 0 before the first choice
inline std::int16_t gReturnToMainMenu = 0;
inline std::int16_t gRetryingProblem = 0;
inline std::int16_t gProblemsAttempted = 0;
inline std::int16_t gProblemsCorrect = 0;
inline std::int16_t gTestMode = 0;
inline double gSeed = 0;

// The progress records made in this run, oldest first (no limit on their number).
inline std::vector<std::string> gSessionRecords;

// Test state.
inline std::int16_t gTestKind = 0;    // 1 all areas, 2 chosen areas
inline std::int16_t gTestLength = 0;  // problems requested; 0 = no test
inline std::array<std::int16_t, 7> gAreaProblemCount{};
inline int gTestProblemCount = 0;
inline int gTestProblemNumber = 0;
inline int gTestAnswerCount = 0;
inline std::array<std::string, 39> gTestGivenAnswers{};
inline std::array<std::string, 39> gTestCorrectAnswers{};
inline std::array<std::string, 39> gTestProblemTypes{};
inline std::int16_t gShowResultsAgain = 0;
inline std::int16_t gTestAttempted = 0;
inline std::int16_t gTestCorrect = 0;

// Data folder and start-up values.
inline std::string gDataPath;        // ends with a path separator
inline std::int16_t gScreenCols = 0; // 40 once the main menu is loaded
inline std::int32_t gScreenDpi = 0;
inline std::int16_t gMainMenuActivated = 0;

// The installed record-keeping set-up, and the login identity (set by the student records'
// login windows).
inline std::int16_t gRecordMode = 0; // 2 single computer, 3 network
inline int gScrambleAmount = 40;     // the shift of the network student list's passwords
inline std::string gClassName;
inline std::string gStudentName;
inline std::int16_t gClassNumber = 0;
inline std::int16_t gStudentNumber = 0;
