// Runs the real generator of a problem type in test mode on recording surfaces and prints what
// the student would see, one JSON line per problem. See --help.

#include "Headless.h"
#include "generators/template/ProblemCapture.h"
#include "platform/RandomSource.h"
#include "shell/GeneratorTable.h"
#include "shell/ProblemTypes.h"
#include "session/SessionState.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {

// Built as a std::string at start-up, so the text can include kProblemTypeCount in the type range.
const std::string kHelp = R"(usage: dump-problems [--bench] TYPE SEED COUNT

Runs the generator of problem TYPE (1-)" + std::to_string(kProblemTypeCount) +
                          R"() in test mode, as the test driver calls it, once
for each seed SEED, SEED+1, ..., SEED+COUNT-1: the program's random source is seeded with
the seed, the generator draws and shows its problem on recording surfaces, and the answer
wait is ended with a click on box A. Prints one line per problem on standard output: a JSON
object with these members, always in this order:

  "type"     the problem type (number)
  "seed"     the seed of this problem (number); `dump-problems TYPE SEED 1` and
             `render-problem TYPE SEED` show the same problem again
  "lesson"   the lesson panel's text (array of strings), one string per pixel row that
             shows characters, top to bottom; each character stands at its grid column
             (column 1 is the string's first character), so leading blanks are kept and
             trailing blanks are not; the first string is the heading. A line printed
             in a proportional font by the word-wrap printer (the word problems' text)
             reads as its words in reading order, one blank apart, from the column
             nearest its first word
  "boxes"    the answer boxes (object with the members "A" to "E", in that order): the text
             drawn in each box, left to right, with stretches drawn raised (exponents)
             between two "^" and a glyph (the multiplication dot, the radical) as its
             code, like the lesson's; null for a box the problem does not use
  "correct"  the correct letter, "A" to "E", as recorded in the test log
  "pictures" the pictures shown over the lesson panel at the answer wait (array, [] when
             none): the gallery holders picGalleryImage1 and picGalleryImage2 that show,
             then the graph box picGraph when it shows. Each is an object:
               "box"      "picGalleryImage1", "picGalleryImage2" or "picGraph"
               "gallery"  (holders only) the number of the stored gallery picture in the
                          holder, e.g. 28 for the quadrant diagram
               "place"    [x, y, width, height]: the box's outer rectangle, its border
                          included (2 pixels a side when it has one), in whole pixels of
                          the lesson panel from its top-left corner, y downwards; the
                          panel's grid has column c from x = 16c and row r from
                          y = 5 + 25(r - 2), so a box placed at row 5, column 24 stands at
                          [400, 80, ...]
               "calls"    (picGraph only) what is drawn in the box since it was last
                          cleared, in the order drawn, each an array of the call's name and
                          its arguments as the generator gave them:
                 ["Scale", x1, y1, x2, y2]  user coordinates from here on: (x1, y1) is
                                            the drawing area's top-left corner, (x2, y2)
                                            its bottom-right; before any Scale, and after
                 ["ScalePixels"]            this, coordinates are pixels of the drawing
                                            area (inside the border) from its top-left
                 ["DrawWidth", w]           pen width in pixels for what follows
                 ["ForeColor", c]           colour of what follows
                 ["BackColor", c]           the picture was cleared to this colour; only
                                            ever the first call of the list
                 ["PSet", x, y]             one point of the pen's width
                 ["Line", x1, y1, x2, y2]   a line, both ends drawn
                 ["Circle", x, y, r]        an outline centred at (x, y): a circle of
                 ["Circle", x, y, r, a]     radius r, which is measured in horizontal
                                            units and drawn round on the screen; with
                                            aspect a (height / width) an ellipse whose
                                            horizontal semi-axis is r and vertical r a,
                                            or, when a > 1, vertical r and horizontal
                                            r / a (all in horizontal units)
                          Colours are the program's colour values, red + 256 green +
                          65536 blue (255 is red). Placing the graph box
                          (PlaceLessonGraph), Cls and BackColor clear it and start the
                          list anew; the scale, pen width and colours set before the
                          last clear still hold until a call sets them again (the box's
                          own: pixels, 1, black on white).

Numbers are JSON numbers written as the program writes them (up to 15 significant
digits, exponent form beyond, e.g. 1E-05), with a 0 before a leading point ("0.5");
an infinite or undefined argument is written as null.

Strings hold the program's single-byte text: each byte is one character. Bytes 127-255
(the glyph codes of the problem text, such as 248 for the multiplication dot and 255 for
the hard blank) and bytes below 32 are written as \u007f-\u00ff and \u0000-\u001f, so a
reader gets each byte back as the character with that code; '"' and '\' are escaped as
\" and \\.

Exit status: 0 when every problem was recorded; 1 when the type has no generator yet or
a run failed (the reason on standard error); 2 for bad arguments.

--bench   prints nothing per problem; reports on standard error how many problems a second
          the generator made. Measured on a developer machine, release build: about 23 000
          a second for type 6 and 45 000 to 64 000 for types 2-5, 7 and 8; the debug build
          with sanitizers makes 900 to 3 100.
)";

// Checks only that strtoll used the whole non-empty text; main checks the ranges. An overflowing
// number saturates at the long long limits, which then fails those range checks.
bool ParseNumber(const char* text, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return *text != '\0' && *end == '\0';
}

} // namespace

int main(int argc, char* argv[])
{
    bool bench = false;
    std::vector<const char*> args;
    // --bench may appear anywhere. The remaining arguments are taken in order as TYPE, SEED and
    // COUNT.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp.c_str(), stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--bench") == 0) {
            bench = true;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "unknown option: %s\n", argv[i]);
            std::fputs("usage: dump-problems [--bench] TYPE SEED COUNT (see --help)\n", stderr);
            return 2;
        } else {
            args.push_back(argv[i]);
        }
    }
    long long type = 0, seed = 0, count = 0;
    // The seed limits keep every seed + i within 32 bits, so the later cast to std::uint32_t is
    // exact. SEED 4294967290 allows a COUNT of at most 6.
    if (args.size() != 3 || !ParseNumber(args[0], type) || !ParseNumber(args[1], seed) ||
        !ParseNumber(args[2], count) || type < 1 || type > kProblemTypeCount || seed < 0 ||
        seed > 0xFFFFFFFFLL || count < 1 || seed + count - 1 > 0xFFFFFFFFLL) {
        std::fputs("usage: dump-problems [--bench] TYPE SEED COUNT (see --help)\n", stderr);
        return 2;
    }

    PrepareHeadlessRun();
    QApplication app(argc, argv);
    // The grid width is set before the recording window is built.
    gScreenCols = 40;
    // One recording window is reused for every problem.
    generators::RecordedProblemWindow window(false, false);
    const Generator generator = GeneratorForType(static_cast<int>(type));

    // Bench timing starts after set-up, so it covers generation and, without --bench, the JSON
    // output.
    const auto start = std::chrono::steady_clock::now();
    // Declared outside the loop so its buffer is reused from line to line.
    std::string line;
    for (long long i = 0; i < count; ++i) {
        const auto problemSeed = static_cast<std::uint32_t>(seed + i);
        // Reseeding before each problem makes the problem depend on its seed alone, so "TYPE SEED
        // 1" reproduces any single line of a longer run.
        platform::randomSource().seed(problemSeed);
        std::vector<std::string> messages;
        generators::ShownProblem shown;
        // The first exception ends the run with status 1. Lines for earlier problems have already
        // been written.
        try {
            shown = generators::CaptureTestProblem(generator, static_cast<int>(type), window,
                                                   &messages);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "type %lld seed %u: %s\n", type, problemSeed, error.what());
            return 1;
        }
        // A capture with no correct letter counts as a failure. The generator's captured messages
        // are printed first to show why.
        if (shown.correctLetter.empty()) {
            for (const std::string& message : messages)
                std::fprintf(stderr, "%s\n", message.c_str());
            std::fprintf(stderr, "type %lld seed %u: no answer was recorded\n", type,
                         problemSeed);
            return 1;
        }
        if (!bench) {
            // The JSON text is built without a newline, and the newline is added here.
            line = generators::JsonLine(shown, problemSeed);
            line += '\n';
            std::fwrite(line.data(), 1, line.size(), stdout);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Only --bench reports the rate, which is count divided by elapsed seconds.
    if (bench)
        std::fprintf(stderr, "type %lld: %lld problems in %.3f s, %.0f problems a second\n",
                     type, count, seconds, static_cast<double>(count) / seconds);
    // Flushes every C stream, so buffered JSON lines reach standard output before
    // LeaveHeadlessRun(0).
    std::fflush(nullptr);
    // The recording surfaces and the window model go with the process.
    LeaveHeadlessRun(0);
}
