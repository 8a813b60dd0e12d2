#pragma once

// A printer for tests: every job's texts, fonts, positions and pages are kept in a log, and
// beginning or ending a job can be made to fail.

#include "platform/Printer.h"

#include <deque>
#include <vector>

namespace testing_support {

struct PrintedText {
    int page;        // from 1
    QPointF at;      // points from the page's top-left corner
    QString text;
    QString family;
    double points;
    bool bold;
};

struct PrintJobLog {
    QString documentName;
    bool begun = false;
    bool ended = false;
    bool aborted = false;
    int pages = 1;
    std::vector<PrintedText> texts;
};

class RecordingPrinter final : public platform::Printer {
public:
    std::unique_ptr<platform::PrintJob> startJob() override;

    std::deque<PrintJobLog> jobs; // one per job started
    bool failBegin = false;
    bool failEnd = false;
    QString failure = QStringLiteral("The test printer is out of paper.");
    QString destination = QStringLiteral("Test Printer");
};

} // namespace testing_support
