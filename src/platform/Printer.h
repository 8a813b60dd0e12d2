#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>

namespace platform {

// A print job on a US-Letter page. Positions are in points (1/72 inch) from the page's
// top-left corner; the text's top-left corner is placed there.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // False when the printer cannot be opened; error() then says why.
    virtual bool begin(const QString& documentName) = 0;
    virtual void setFont(const QFont& font) = 0;
    virtual void drawText(QPointF topLeftPoints, const QString& text) = 0;
    virtual void newPage() = 0;
    // Finishes the document; false when it could not be completed.
    virtual bool end() = 0;
    // Abandons the document: nothing of it is sent.
    virtual void abort() = 0;
    virtual QString error() const = 0;
    // Where the document went: the printer's name or the PDF file's path.
    virtual QString destination() const = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    virtual std::unique_ptr<PrintJob> startJob() = 0;
};

Printer& printer();
void setPrinter(Printer* replacement); // nullptr: the real one

} // namespace platform
