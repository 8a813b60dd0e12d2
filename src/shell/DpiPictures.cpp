#include "shell/DpiPictures.h"

#include "platform/Fonts.h"
#include "platform/PictureStore.h"
#include "shell/DpiInstructions.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace {

constexpr int kPictureWidth = 616;
constexpr double kMargin = 10;
constexpr double kParagraphGap = 7;

// A paragraph of the page: a numbered step or note keeps its label ("1. ", "NOTE - ") in front
// and its further lines indented under the text, as on paper.
struct Paragraph {
    QString label;
    QString text;
    bool startsBlock = false;
};

// Lines 3 onwards of the printed page (after its heading and the empty line), regrouped into
// paragraphs: an empty line ends a block, a numbered line starts a step, anything else carries
// on the paragraph before it.
std::vector<Paragraph> Paragraphs(const DpiInstructionPage& page)
{
    static const QRegularExpression labelled(QStringLiteral("^(\\d+\\. |NOTE - )(.*)$"));
    std::vector<Paragraph> paragraphs;
    bool newBlock = true;
    for (int i = 2; i < page.lineCount; ++i) {
        QString line = QString::fromLatin1(page.lines[i]);
        if (line.isEmpty()) {
            newBlock = true;
            continue;
        }
        QRegularExpressionMatch match = labelled.match(line);
        if (match.hasMatch()) {
            paragraphs.push_back({match.captured(1), match.captured(2), newBlock});
        } else if (newBlock || paragraphs.empty()) {
            paragraphs.push_back({{}, line, newBlock});
        } else {
            paragraphs.back().text += QLatin1Char(' ') + line.trimmed();
        }
        newBlock = false;
    }
    return paragraphs;
}

// Breaks the text at blanks into lines no wider than the width; a word wider than the width
// stands alone on its line.
QStringList Wrap(const QString& text, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::KeepEmptyParts)) {
        QString candidate = line.isNull() ? word : line + QLatin1Char(' ') + word;
        if (!line.isNull() && metrics.horizontalAdvance(candidate.trimmed()) > width) {
            lines << line.trimmed();
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isNull())
        lines << line.trimmed();
    return lines;
}

} // namespace

QImage PaintDpiInstructionPicture(int version)
{
    const DpiInstructionPage& page = DpiPage(version);
    const int height = version == 2 ? 249 : 250;
    QImage image(kPictureWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);

    QFont heading = platform::resolveFont("Arial", 14, true);
    painter.setFont(heading);
    QFontMetricsF headingMetrics(heading);
    double y = 6;
    painter.drawText(QPointF(kMargin, y + headingMetrics.ascent()),
                     QString::fromLatin1(page.versionName));
    y += headingMetrics.height() + 4;

    QFont body = platform::resolveFont("MS Sans Serif", 9.75, true);
    painter.setFont(body);
    QFontMetricsF metrics(body);
    const double right = kPictureWidth - kMargin;
    for (const Paragraph& p : Paragraphs(page)) {
        if (p.startsBlock)
            y += kParagraphGap;
        double indent = metrics.horizontalAdvance(p.label);
        if (!p.label.isEmpty())
            painter.drawText(QPointF(kMargin, y + metrics.ascent()), p.label);
        for (const QString& line : Wrap(p.text, metrics, right - kMargin - indent)) {
            painter.drawText(QPointF(kMargin + indent, y + metrics.ascent()), line);
            y += metrics.height();
        }
    }
    return image;
}

QImage PaintWarningIcon()
{
    QImage image(60, 63, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath triangle;
    triangle.moveTo(30, 5);
    triangle.lineTo(56, 55);
    triangle.lineTo(4, 55);
    triangle.closeSubpath();
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 210, 0));
    painter.drawPath(triangle);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPainterPath bar;
    bar.moveTo(27, 20);
    bar.lineTo(33, 20);
    bar.lineTo(31.5, 40);
    bar.lineTo(28.5, 40);
    bar.closeSubpath();
    painter.drawPath(bar);
    painter.drawEllipse(QPointF(30, 47), 3, 3);
    return image;
}

void ProvideDpiPictures()
{
    platform::PictureStore& store = platform::pictureStore();
    if (store.count(platform::PictureSet::DpiInstruction) != 0)
        return;
    store.provide(platform::PictureSet::DpiInstruction, kDpiWarningIcon, [](int index) {
        return index == kDpiWarningIcon ? PaintWarningIcon() : PaintDpiInstructionPicture(index);
    });
}
