/*
 * Prints fixed explanation pages that are stored as data. PrintPage walks a table of PageLine
 * entries in order and turns each entry into one explanation-window printer call, picked by the
 * entry's kind. FixedPageGenerator's explanation body prints the page that the module names and
 * then hands over to the template's finish.
 */
#include "generators/template/ExplanationPage.h"

#include "display/ExplanationWindow.h"
#include "display/Markup.h"

#include <string>

namespace generators {

void PrintPage(std::span<const PageLine> page)
{
    for (const PageLine& line : page) {
        // Each entry's text is copied into an owned string, even for kinds that print no text.
        const std::string text(line.text);
        switch (line.kind) {
        case PageLine::Kind::Markup: ExpPrintMarkup(text); break;
        // Superscript codes are turned into markup first, and the result is then printed like a
        // Markup line.
        case PageLine::Kind::SuperscriptMarkup:
            ExpPrintMarkup(SuperscriptCodesToMarkup(text));
            break;
        case PageLine::Kind::MarkupIndented:
            ExpPrintMarkupIndented(text, static_cast<float>(line.col));
            break;
        case PageLine::Kind::MarkupIndentedWrapAt:
            ExpPrintMarkupIndentedWrapAt(text, static_cast<float>(line.col),
                                         static_cast<std::int16_t>(line.width));
            break;
        case PageLine::Kind::SuperscriptMarkupIndentedWrapAt:
            ExpPrintMarkupIndentedWrapAt(SuperscriptCodesToMarkup(text),
                                         static_cast<float>(line.col),
                                         static_cast<std::int16_t>(line.width));
            break;
        case PageLine::Kind::Line: ExpPrintLine(text); break;
        case PageLine::Kind::Text: ExpPrintText(text); break;
        case PageLine::Kind::TextIndented:
            ExpPrintTextIndented(text, static_cast<int>(line.col));
            break;
        // An Empty line still advances the print head by one printed line.
        case PageLine::Kind::Empty: ExpPrintLine(""); break;
        case PageLine::Kind::At:
            ExpLocateCursor(line.row, line.col);
            ExpPrintLine(text);
            break;
        case PageLine::Kind::Bar:
            ExpDrawLine(line.row, line.col, line.row2, line.col2, line.colour, line.width);
            break;
        case PageLine::Kind::FilledBar:
            ExpDrawBar(line.row, line.col, line.col2, line.colour, line.width);
            break;
        // Gap only moves the print head down and draws nothing: Gap(10) with gExpCurY at 40 leaves
        // it at 50.
        case PageLine::Kind::Gap:
            gExpCurY = static_cast<std::int16_t>(gExpCurY + line.width);
            break;
        }
    }
}

// The page prints below the header that the template has already drawn; FinishExplanation then
// runs the proceed wait and picks the next step.
Step FixedPageGenerator::ExplanationBody()
{
    PrintPage(FixedPage());
    return FinishExplanation();
}

} // namespace generators
