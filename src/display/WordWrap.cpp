#include "display/WordWrap.h"

#include "display/DisplayState.h"
#include "display/Helpers.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <vector>

namespace {

// Splits at every blank; an empty text has no words, a leading or trailing blank gives an
// empty first or last word.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    if (text.empty())
        return words;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos
                                                                       : blank - start));
        if (blank == std::string::npos)
            return words;
        start = blank + 1;
    }
}

// The font of the call, set as the design did: name, then size, then bold; other attributes
// stay as the surface had them.
void SetCallFont(display::Surface& pic, const std::string& fontName, std::int16_t bold,
                 std::int16_t fontSize)
{
    QFont font = pic.font();
    const QFont design = platform::resolveFont(fontName, fontSize, bold != 0);
    font.setFamily(design.family());
    font.setStyleHint(design.styleHint());
    font.setPixelSize(design.pixelSize());
    font.setBold(bold != 0);
    font.setKerning(false);
    pic.setFont(font);
}

std::string ReplaceLineBreaks(const std::string& text)
{
    std::string padded;
    padded.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\r')
            padded += " \r ";
        else
            padded.push_back(c);
    }
    return padded;
}

// The ordinary layout: a word goes to a new line first when it would end past the limit; it is
// then drawn followed by one blank.
void LayWords(display::Surface& pic, const std::vector<std::string>& words, double limit,
              double leftMargin, double lineHeight, bool draw, bool breakAtReturns)
{
    QPointF at = pic.drawPosition();
    for (const std::string& word : words) {
        if (breakAtReturns && word == "\r") {
            at = QPointF(leftMargin, at.y() + lineHeight);
            continue;
        }
        if (at.x() + pic.textWidth(word) > limit)
            at = QPointF(leftMargin, at.y() + lineHeight);
        const std::string drawn = word + " ";
        if (draw)
            pic.drawText(at, drawn);
        at.setX(at.x() + pic.textWidth(drawn));
    }
    pic.setDrawPosition(at);
}

// Marks the words of one print on the surface, however the print ends.
class WordWrapMark {
public:
    explicit WordWrapMark(display::Surface& pic) : pic_(pic) { pic_.noteWordWrap(true); }
    ~WordWrapMark() { pic_.noteWordWrap(false); }
    WordWrapMark(const WordWrapMark&) = delete;
    WordWrapMark& operator=(const WordWrapMark&) = delete;

private:
    display::Surface& pic_;
};

} // namespace

void WordWrapPrint(display::Surface& pic, std::string& text, double x, double y, double rightMargin,
                   double leftMargin, double lineHeight, std::int16_t centreMode,
                   double centreOffset, std::uint32_t foreColor, const std::string& fontName,
                   std::int16_t bold, std::int16_t fontSize)
{
    const WordWrapMark mark(pic);
    const QColor savedColor = pic.foreground();
    const QFont savedFont = pic.font();
    pic.setForeground(platform::bgrColour(foreColor));
    SetCallFont(pic, fontName, bold, fontSize);

    text = CollapseSpaces(ReplaceLineBreaks(text));
    const double limit = pic.size().width() - rightMargin;
    const std::vector<std::string> words = SplitWords(text);

    if (centreMode == -1) {
        // A first pass in the background colour finds the block's height.
        pic.setForeground(pic.background());
        pic.setDrawPosition(QPointF(x, y));
        LayWords(pic, words, limit, leftMargin, lineHeight, true, false);
        const double height = pic.drawPosition().y() - y + lineHeight;
        const double top = (pic.size().height() - height) / 2 + centreOffset;
        pic.setForeground(platform::bgrColour(foreColor));
        pic.setDrawPosition(QPointF(x, top));
        LayWords(pic, words, limit, leftMargin, lineHeight, true, false);
    } else {
        if (x == -1 && y == -1) {
            x = gCurX;
            y = gCurY;
        }
        pic.setDrawPosition(QPointF(x, y));
        LayWords(pic, words, limit, leftMargin, lineHeight, true, true);
        gCurX = static_cast<std::int16_t>(platform::roundPixel(pic.drawPosition().x()));
        gCurY = static_cast<std::int16_t>(platform::roundPixel(pic.drawPosition().y()));
    }
    pic.refresh();
    pic.setForeground(savedColor);
    pic.setFont(savedFont);
}

float WordWrapMeasure(display::Surface& pic, std::string& text, double startX, double rightMargin,
                      double leftMargin, double lineHeight, const std::string& fontName,
                      std::int16_t bold, std::int16_t fontSize)
{
    const QFont savedFont = pic.font();
    SetCallFont(pic, fontName, bold, fontSize);
    text = CollapseSpaces(text);
    const double limit = pic.size().width() - rightMargin;
    pic.setDrawPosition(QPointF(startX, 0));
    LayWords(pic, SplitWords(text), limit, leftMargin, lineHeight, false, true);
    pic.setFont(savedFont);
    const QPointF end = pic.drawPosition();
    return static_cast<float>(end.y() / lineHeight + (end.x() > leftMargin ? 1 : 0));
}
