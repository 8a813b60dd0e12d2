#pragma once

// Test implementations of the program's seams, and a fixture that installs them.

#include "platform/Clock.h"
#include "platform/Interaction.h"
#include "platform/ProgramExit.h"
#include "platform/RandomSource.h"
#include "platform/ScreenInfo.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QDate>
#include <deque>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

class QWidget;

namespace testing_support {

// Thrown by the test exit seam where the program would end.
struct ProgramEnded {
    int code;
};

// Thrown when the program waits for the student and the test scripted nothing: the test fails
// at once instead of hanging.
struct UnscriptedWait : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ShownMessage {
    QString text;
    QString title;
};

// Scripted student. Each wait or modal window takes the next step; a step receives the modal
// window (nullptr for a wait) and does what the student would: set values, click buttons.
class ScriptedInteraction final : public platform::Interaction {
public:
    using Step = std::function<void(QWidget* modal)>;

    void then(Step step) { steps.push_back(std::move(step)); }
    void answerConfirm(platform::Confirmation answer) { confirmations.push_back(answer); }
    void answerInput(std::optional<QString> answer) { inputs.push_back(std::move(answer)); }

    void message(const QString& text, const QString& title, platform::MessageIcon) override;
    platform::Confirmation confirm(const QString& text, const QString& title) override;
    // Takes the next scripted confirmation: Yes stands for OK, No and Cancel for Cancel.
    bool okCancel(const QString& text, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    int runModal(QDialog& dialog) override;
    void waitUntil(const std::function<bool()>& done) override;

    std::vector<ShownMessage> messages;
    std::vector<ShownMessage> confirmsAsked;
    std::deque<Step> steps;
    std::deque<platform::Confirmation> confirmations;
    std::deque<std::optional<QString>> inputs;
};

// The scripted student, who also does something whenever a message box comes up (looks at the
// screen behind it, notes the pointer), just before answering it as scripted.
class WatchingAtMessages final : public platform::Interaction {
public:
    WatchingAtMessages(ScriptedInteraction& student, std::function<void()> atMessage)
        : student_(student), atMessage_(std::move(atMessage))
    {
    }
    void message(const QString& text, const QString& title, platform::MessageIcon icon) override
    {
        atMessage_();
        student_.message(text, title, icon);
    }
    platform::Confirmation confirm(const QString& text, const QString& title) override
    {
        return student_.confirm(text, title);
    }
    bool okCancel(const QString& text, const QString& title) override
    {
        return student_.okCancel(text, title);
    }
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override
    {
        return student_.input(prompt, title, initial);
    }
    int runModal(QDialog& dialog) override { return student_.runModal(dialog); }
    void waitUntil(const std::function<bool()>& done) override { student_.waitUntil(done); }

private:
    ScriptedInteraction& student_;
    std::function<void()> atMessage_;
};

// A seeded generator, or a list of values to hand out first. Fails the test past a bound on
// the number of draws, so no draw loop can run without end.
class ScriptedRandom final : public platform::RandomSource {
public:
    explicit ScriptedRandom(std::uint32_t seedValue = 1) : engine_(seedValue) {}
    float next() override;
    void seed(std::uint32_t value) override { engine_.seed(value); }

    std::deque<float> values;
    long draws = 0;
    long maxDraws = 1'000'000;

private:
    std::mt19937 engine_;
};

class FixedClock final : public platform::Clock {
public:
    QDate today() const override { return date; }
    int secondsSinceMidnight() const override { return seconds; }
    QDate date{2026, 12, 12};
    int seconds = 36000;
};

class FixedScreen final : public platform::ScreenInfo {
public:
    int logicalDpiX() const override { return dpi; }
    QSize screenSize() const override { return size; }
    platform::OsVersion osVersion() const override { return version; }
    int dpi = 96;
    QSize size{1024, 768};
    platform::OsVersion version{};
};

class ThrowingExit final : public platform::ProgramExit {
public:
    void end(int code) override { throw ProgramEnded{code}; }
};

// Installs every test seam, points the program's folder at a fresh temporary folder and resets
// the program-wide state; restores the real seams afterwards.
class SeamsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString programFolder() const { return folder.path(); }

    // The network set-up keeps its data in the program folder's parent: this moves the program
    // folder one level down into the test's folder, so that the parent is the test's folder
    // and never the shared temporary folder. Returns the new program folder.
    QString nestProgramFolder();

    ScriptedInteraction student;
    ScriptedRandom random;
    FixedClock clock;
    FixedScreen screen;
    ThrowingExit exit;
    TemporaryFolder folder;
};

// Sets every program-wide global back to its start value: each header that holds globals has
// a reset of its own, and this calls them all.
void ResetProgramState();

} // namespace testing_support
