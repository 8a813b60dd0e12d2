#include "platform/Printer.h"

#include "platform/Seam.h"

#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace platform {
namespace {

// The system printer, or a PDF file in the user's documents folder when the system has none.
class QtPrintJob final : public PrintJob {
public:
    bool begin(const QString& documentName) override
    {
        printer_.setPageSize(QPageSize(QPageSize::Letter));
        printer_.setFullPage(true);
        printer_.setDocName(documentName);
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (folder.isEmpty() || !QDir().mkpath(folder))
                folder = QDir::homePath();
            QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
            QString name = documentName;
            name.replace(QLatin1Char('/'), QLatin1Char('-'));
            printer_.setOutputFormat(QPrinter::PdfFormat);
            printer_.setOutputFileName(QDir(folder).filePath(name + QLatin1Char('-') + stamp +
                                                             QStringLiteral(".pdf")));
            destination_ = printer_.outputFileName();
        } else {
            destination_ = printer_.printerName();
        }
        if (!painter_.begin(&printer_)) {
            error_ = QStringLiteral("The printer could not be opened (%1).").arg(destination_);
            return false;
        }
        return true;
    }

    void setFont(const QFont& font) override
    {
        // Point sizes on paper, whatever pixel size the screen font was given.
        QFont paperFont(font);
        if (font.pixelSize() > 0)
            paperFont.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
        painter_.setFont(paperFont);
    }

    void drawText(QPointF topLeft, const QString& text) override
    {
        // The painter works in the printer's own dots, where point-sized fonts come out at
        // their size; only the position is converted. (Scaling the painter to points would
        // scale the fonts a second time.)
        const double dotsPerPoint = printer_.resolution() / 72.0;
        QFontMetricsF metrics(painter_.font(), &printer_);
        painter_.drawText(QPointF(topLeft.x() * dotsPerPoint,
                                  topLeft.y() * dotsPerPoint + metrics.ascent()),
                          text);
    }

    void newPage() override
    {
        if (!printer_.newPage())
            error_ = QStringLiteral("The printer refused a new page.");
    }

    bool end() override
    {
        bool ok = painter_.end() && error_.isEmpty();
        if (!ok && error_.isEmpty())
            error_ = QStringLiteral("The document could not be completed.");
        return ok;
    }

    void abort() override
    {
        printer_.abort();
        if (painter_.isActive())
            painter_.end();
    }

    QString error() const override { return error_; }
    QString destination() const override { return destination_; }

private:
    QPrinter printer_{QPrinter::HighResolution};
    QPainter painter_;
    QString error_;
    QString destination_;
};

class QtPrinter final : public Printer {
public:
    std::unique_ptr<PrintJob> startJob() override { return std::make_unique<QtPrintJob>(); }
};

SeamSlot<Printer, QtPrinter>& slot()
{
    static SeamSlot<Printer, QtPrinter> s;
    return s;
}

} // namespace

Printer& printer() { return slot().get(); }
void setPrinter(Printer* replacement) { slot().set(replacement); }

} // namespace platform
