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

namespace session {

// Every session global, with its start value; the program reads and writes them by the names
// below. A new global goes in here, so that ResetSessionState sets it back with the rest.
struct SessionState {
    // Session and problem state.
    int problemType = 0;            // 1-33
    std::int32_t startTime = 0;     // seconds since midnight when the session or test started
    std::int16_t choiceCount = 0;   // 4 or 5 answer boxes; 0 = not set
    std::string response;           // "0" while a generator waits
    int answerMode = 0;             // below 0: answer boxes report letters, otherwise digits
    int nextAction = 0;             // 1-5 from the feedback window; 0 before the first choice
    std::int16_t returnToMainMenu = 0;
    std::int16_t retryingProblem = 0;
    std::int16_t problemsAttempted = 0;
    std::int16_t problemsCorrect = 0;
    std::int16_t testMode = 0;
    double seed = 0;

    // The progress records made in this run, oldest first (no limit on their number).
    std::vector<std::string> sessionRecords;

    // Test state.
    std::int16_t testKind = 0;   // 1 all areas, 2 chosen areas
    std::int16_t testLength = 0; // problems requested; 0 = no test
    std::array<std::int16_t, 7> areaProblemCount{};
    int testProblemCount = 0;
    int testProblemNumber = 0;
    int testAnswerCount = 0;
    std::array<std::string, 39> testGivenAnswers{};
    std::array<std::string, 39> testCorrectAnswers{};
    std::array<std::string, 39> testProblemTypes{};
    std::int16_t showResultsAgain = 0;
    std::int16_t testAttempted = 0;
    std::int16_t testCorrect = 0;

    // Data folder and start-up values.
    std::string dataPath;        // ends with a path separator
    std::int16_t screenCols = 0; // 40 once the main menu is loaded
    std::int32_t screenDpi = 0;
    std::int16_t mainMenuActivated = 0;

    // The installed record-keeping set-up, and the login identity (set by the student records'
    // login windows).
    std::int16_t recordMode = 0; // 2 single computer, 3 network
    int scrambleAmount = 40;     // the shift of the network student list's passwords
    std::string className;
    std::string studentName;
    std::int16_t classNumber = 0;
    std::int16_t studentNumber = 0;
};

inline SessionState gSessionState;

// Sets every session global back to its start value, for the tests.
inline void ResetSessionState() { gSessionState = {}; }

} // namespace session

// The session globals by their program-wide names.
inline auto& gProblemType = session::gSessionState.problemType;
inline auto& gStartTime = session::gSessionState.startTime;
inline auto& gChoiceCount = session::gSessionState.choiceCount;
inline auto& gResponse = session::gSessionState.response;
inline auto& gAnswerMode = session::gSessionState.answerMode;
inline auto& gNextAction = session::gSessionState.nextAction;
inline auto& gReturnToMainMenu = session::gSessionState.returnToMainMenu;
inline auto& gRetryingProblem = session::gSessionState.retryingProblem;
inline auto& gProblemsAttempted = session::gSessionState.problemsAttempted;
inline auto& gProblemsCorrect = session::gSessionState.problemsCorrect;
inline auto& gTestMode = session::gSessionState.testMode;
inline auto& gSeed = session::gSessionState.seed;
inline auto& gSessionRecords = session::gSessionState.sessionRecords;
inline auto& gTestKind = session::gSessionState.testKind;
inline auto& gTestLength = session::gSessionState.testLength;
inline auto& gAreaProblemCount = session::gSessionState.areaProblemCount;
inline auto& gTestProblemCount = session::gSessionState.testProblemCount;
inline auto& gTestProblemNumber = session::gSessionState.testProblemNumber;
inline auto& gTestAnswerCount = session::gSessionState.testAnswerCount;
inline auto& gTestGivenAnswers = session::gSessionState.testGivenAnswers;
inline auto& gTestCorrectAnswers = session::gSessionState.testCorrectAnswers;
inline auto& gTestProblemTypes = session::gSessionState.testProblemTypes;
inline auto& gShowResultsAgain = session::gSessionState.showResultsAgain;
inline auto& gTestAttempted = session::gSessionState.testAttempted;
inline auto& gTestCorrect = session::gSessionState.testCorrect;
inline auto& gDataPath = session::gSessionState.dataPath;
inline auto& gScreenCols = session::gSessionState.screenCols;
inline auto& gScreenDpi = session::gSessionState.screenDpi;
inline auto& gMainMenuActivated = session::gSessionState.mainMenuActivated;
inline auto& gRecordMode = session::gSessionState.recordMode;
inline auto& gScrambleAmount = session::gSessionState.scrambleAmount;
inline auto& gClassName = session::gSessionState.className;
inline auto& gStudentName = session::gSessionState.studentName;
inline auto& gClassNumber = session::gSessionState.classNumber;
inline auto& gStudentNumber = session::gSessionState.studentNumber;
