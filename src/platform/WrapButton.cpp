/*
 * A push button that paints its own caption as several centred lines. wrapCaption splits the text
 * at blanks to fit a width, and captionLines feeds it the button's text, font and textWidth.
 * paintEvent draws the bevel without text, then those lines, then the focus frame.
 */
#include "platform/WrapButton.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

WrapButton::WrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // A default button only where a window names one; Enter on the focused button is the
    // program style's.
    setAutoDefault(false);
}

// Greedy: each piece joins the current line while the line stays within width; otherwise the line
// is closed and the word starts a new one without its blanks. With room only for "Test", "Test
// Mode" gives "Test", then "Mode". An empty caption gives one empty line.
QStringList WrapButton::wrapCaption(const QString& caption, const QFontMetrics& metrics, int width)
{
    // Pieces: each word with the blanks before it; the first keeps its leading blanks.
    QStringList lines;
    QString line;
    int pos = 0;
    const int n = static_cast<int>(caption.size());
    bool first = true;
    while (pos < n) {
        int wordStart = pos;
        while (wordStart < n && caption[wordStart] == QLatin1Char(' '))
            ++wordStart;
        int wordEnd = wordStart;
        while (wordEnd < n && caption[wordEnd] != QLatin1Char(' '))
            ++wordEnd;
        QString blanks = caption.mid(pos, wordStart - pos);
        QString word = caption.mid(wordStart, wordEnd - wordStart);
        pos = wordEnd;
        // The first piece is taken unmeasured, so a first word wider than width still stands alone
        // on the first line.
        if (first) {
            line = blanks + word;
            first = false;
            continue;
        }
        if (word.isEmpty())
            break; // trailing blanks
        QString candidate = line + blanks + word;
        if (metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
        } else {
            lines << line;
            line = word;
        }
    }
    lines << line;
    return lines;
}

int WrapButton::textWidth() const
{
    // The frame and a little room on each side, as a button leaves.
    return width() - 8;
}

QStringList WrapButton::captionLines() const
{
    return wrapCaption(text(), fontMetrics(), textWidth());
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption is cleared so the style draws only the bevel, not a one-line caption under the
    // wrapped lines.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QStringList lines = captionLines();
    QFontMetrics metrics = fontMetrics();
    int lineHeight = metrics.height();
    int top = (height() - lineHeight * static_cast<int>(lines.size())) / 2;
    if (isDown())
        top += 1;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    for (const QString& line : lines) {
        painter.drawText(QRect(0, top, width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                         line);
        top += lineHeight;
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace platform
