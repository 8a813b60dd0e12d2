/*
 * Each job a RecordingPrinter starts gets a new log in its deque, and the job writes everything it
 * is asked to print into that log, not to a device.
 */
#include "support/RecordingPrinter.h"

namespace testing_support {
namespace {

class RecordingJob final : public platform::PrintJob {
public:
    // Holds references to the printer and to its own log; adding to a deque at the back does not
    // move its elements, so the log stays valid as more jobs start.
    RecordingJob(RecordingPrinter& printer, PrintJobLog& log) : printer_(printer), log_(log) {}

    bool begin(const QString& documentName) override
    {
        log_.documentName = documentName;
        // The document name is logged even when begin fails; begun stays false in that case.
        if (printer_.failBegin) {
            error_ = printer_.failure;
            return false;
        }
        log_.begun = true;
        return true;
    }
    void setFont(const QFont& font) override { font_ = font; }
    void drawText(QPointF topLeftPoints, const QString& text) override
    {
        // A font set by pixel size has a pointSizeF of -1, so its size is converted at 96 pixels
        // per inch: 16 pixels give 12 points.
        double points = font_.pointSizeF() > 0 ? font_.pointSizeF() : font_.pixelSize() * 72.0 / 96.0;
        // Each text records the current page, which starts at 1 and rises by one on each newPage.
        log_.texts.push_back(
            {log_.pages, topLeftPoints, text, font_.family(), points, font_.bold()});
    }
    void newPage() override { ++log_.pages; }
    bool end() override
    {
        if (printer_.failEnd) {
            error_ = printer_.failure;
            return false;
        }
        log_.ended = true;
        return true;
    }
    void abort() override { log_.aborted = true; }
    QString error() const override { return error_; }
    QString destination() const override { return printer_.destination; }

private:
    RecordingPrinter& printer_;
    PrintJobLog& log_;
    QFont font_;
    QString error_;
};

} // namespace

std::unique_ptr<platform::PrintJob> RecordingPrinter::startJob()
{
    jobs.emplace_back();
    return std::make_unique<RecordingJob>(*this, jobs.back());
}

} // namespace testing_support
