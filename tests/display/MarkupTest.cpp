/*
 * Checks three text helpers of the markup code: turning superscript glyph codes into
 * caret-enclosed markup, mapping colour letters in either case to colours, and replacing tildes
 * with double quotes.
 */
#include "display/Markup.h"

#include <gtest/gtest.h>

TEST(Markup, SuperscriptCodesBecomeCaretMarkup)
{
    const std::string x = "x";
    EXPECT_EQ(SuperscriptCodesToMarkup(x + GlyphText(GlyphSup2) + GlyphText(GlyphSup1)), "x^21^");
    // Caret markup already in the text merges with a following run of codes, because the "^^"
    // between them is dropped.
    EXPECT_EQ(SuperscriptCodesToMarkup("x^2^" + GlyphText(GlyphSup2)), "x^22^");
    EXPECT_EQ(SuperscriptCodesToMarkup(GlyphText(GlyphSupOpenParen) + GlyphText(GlyphSupMinus) +
                                       GlyphText(GlyphSupN) + GlyphText(GlyphSupCloseParen)),
              "^(-n)^");
    std::string all;
    for (unsigned char code : {143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155,
                               156, 157, 130, 179, 180})
        all += GlyphText(code);
    EXPECT_EQ(SuperscriptCodesToMarkup(all), "^0123456789mnp.+-()^");
    const std::string plain = "a^b^ c" + GlyphText(GlyphTimesDot) + GlyphText(GlyphPi);
    EXPECT_EQ(SuperscriptCodesToMarkup(plain), plain);
    // Every "^^" goes, also one the caller wrote.
    EXPECT_EQ(SuperscriptCodesToMarkup("a^^b"), "ab");
}

TEST(Markup, ColourLettersInEitherCase)
{
    const std::pair<char, std::uint32_t> letters[] = {
        {'b', 0xFF0000}, {'C', 0xFFFF00}, {'g', 0x00FF00}, {'K', 0x000000}, {'m', 0xFF00FF},
        {'R', 0x0000FF}, {'w', 0xFFFFFF}, {'Y', 0x00FFFF}, {'z', 0x123456}, {'Z', 0x123456},
    };
    for (const auto& [letter, color] : letters)
        EXPECT_EQ(ColorOfLetter(letter, 0x123456), color) << letter;
    for (char letter : {'a', 'x', '\\', '1', ' '})
        EXPECT_EQ(ColorOfLetter(letter, 0), std::nullopt) << letter;
    EXPECT_EQ(ReplaceMarkupQuotes("~a~ b"), "\"a\" b");
}
