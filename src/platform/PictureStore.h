#pragma once

#include <QImage>
#include <functional>
#include <map>
#include <vector>

namespace platform {

// The pictures the program carries. They are drawn by our own code from their descriptions,
// each set by the area that owns it, the first time a picture of the set is asked for.
enum class PictureSet {
    Explanation,    // picExp 1-40
    Heading,        // picHdg 1-5
    Gallery,        // picGallery 1-30
    GlyphAtlas,     // the atlas of special lesson-panel glyphs
    AnswerLetter,   // circled answer letters
    DpiInstruction, // the screen-DPI instruction pictures and warning icon
    Logo,           // the logo window's picture
    Verdict,        // the feedback window's pictures
};

class PictureStore {
public:
    using Painter = std::function<QImage(int index)>;

    // Declares a set of `count` entries (indexes 1 to count) drawn by `painter`; a painter may
    // return a null image for an entry that holds no picture.
    void provide(PictureSet set, int count, Painter painter);

    // Number of entries of a set; 0 when the set was never provided.
    int count(PictureSet set) const;

    // The picture at index (from 1); a null image outside the set or for an empty entry.
    const QImage& picture(PictureSet set, int index);

private:
    struct Entries {
        Painter painter;
        std::vector<QImage> images;
        std::vector<bool> drawn;
    };
    std::map<PictureSet, Entries> sets_;
};

PictureStore& pictureStore();

} // namespace platform
