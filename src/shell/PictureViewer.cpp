/*
 * Backs the developer's picture viewer dialog. A fixed table says which element numbers each of
 * the three stores holds. The viewer functions use it to count elements, fetch an element's
 * picture from a PictureStore and turn typed text into an element number. The dialog builds its
 * controls in the constructor. Form_Load must run before the dialog is shown, since it hands the
 * glyph atlas to the store and fills the three count labels. Each Display click reads the chosen
 * option and the typed number, checks the number against the table, then shows the picture and its
 * approximate size.
 */
#include "shell/PictureViewer.h"

#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "display/GlyphAtlas.h"
#include "display/ProblemPictures.h"
#include "platform/PictureStore.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <qdrawutil.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace viewer {
namespace {

// One store's picture set and its inclusive range of element numbers; a range whose last lies
// below its first holds no elements.
struct Store {
    platform::PictureSet set;
    int first;
    int last;
};

// Indexed by option number 1 to 3, so row 0 only fills the slot and ElementExists rejects store 0
// before reading it. The gallery range starts at 0, but the reported counts start at 1.
constexpr Store kStores[4] = {
    {platform::PictureSet::Gallery, 0, -1}, // no store 0
    {platform::PictureSet::Gallery, 0, 30},
    {platform::PictureSet::Explanation, 1, 40},
    {platform::PictureSet::Heading, 1, 5},
};

// The gallery element whose picture may come from the glyph-atlas set instead, as ElementPicture
// does.
constexpr int kGlyphAtlasElement = 19;
// Upper bound for CountFrom1, so no store can report more than 100.
constexpr int kMostTried = 100;

} // namespace

bool ElementExists(int store, int index)
{
    // Stores outside 1 to 3 have no elements, so every index fails for them.
    if (store < 1 || store > 3)
        return false;
    return index >= kStores[store].first && index <= kStores[store].last;
}

int CountFrom1(int store)
{
    // Counts consecutive elements from 1. Store 1 gives 30 because its element 0 is not counted,
    // store 2 gives 40, store 3 gives 5 and an unknown store gives 0.
    int i = 1;
    while (i <= kMostTried && ElementExists(store, i))
        ++i;
    return i - 1;
}

QImage ElementPicture(platform::PictureStore& pictures, int store, int index)
{
    // Numbers outside the table give a null image without asking the store.
    if (!ElementExists(store, index))
        return {};
    QImage image = pictures.picture(kStores[store].set, index);
    // The atlas is kept as a set of its own; the gallery shows it at its place.
    if (image.isNull() && store == 1 && index == kGlyphAtlasElement)
        image = pictures.picture(platform::PictureSet::GlyphAtlas, 1);
    return image;
}

std::optional<int> ImageNumber(const std::string& text)
{
    // The longest leading number: blanks are skipped anywhere in it, then a sign, digits, a
    // decimal point with digits, and an exponent.
    std::string number;
    // Builds in number a text that strtod can read, with the blanks removed and a D exponent
    // written as e; i is the read position in text.
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                                   text[i] == '\r'))
            ++i;
    };
    // Reads a run of digits, with blanks allowed before, between and after them, and reports
    // whether it read any: "1 2" gives "12".
    auto digits = [&] {
        bool any = false;
        for (skipBlanks(); i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
             skipBlanks()) {
            number += text[i++];
            any = true;
        }
        return any;
    };
    skipBlanks();
    // At most one sign, and only before the first digit.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    bool whole = digits();
    bool fraction = false;
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        fraction = digits();
    }
    // Text with no digit before any exponent, such as "", "-" or ".", counts as element 0.
    if (!whole && !fraction)
        return 0;
    // An exponent marker without digits is not part of the number, so "3e" and "3e+" read as 3
    // once the text is put back to the mantissa.
    size_t beforeExponent = i;
    std::string mantissa = number;
    // A D marker is accepted and written as e for strtod: "1 2.5d1" becomes "12.5e1", which is
    // 125.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        number += 'e';
        ++i;
        skipBlanks();
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            number += text[i++];
        if (!digits()) {
            number = mantissa;
            i = beforeExponent;
        }
    }
    double value = std::strtod(number.c_str(), nullptr);
    // Values that cannot round into the 16-bit range give no number: 32767.5 and above, below
    // -32768.5, and infinities. -32768.5 itself passes and rounds to -32768.
    if (!std::isfinite(value) || value < -32768.5 || value >= 32767.5)
        return std::nullopt;
    double rounded = std::nearbyint(value); // the default rounding: halves to even
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return static_cast<int>(rounded);
}

QString SizeText(const QImage& image)
{
    auto pixels = [](int size) {
        // Converts through hundredths of a millimetre rounded to the nearest, then divides by
        // 26.46 and rounds down, which usually lands one below the pixel count: 96 pixels give
        // 2540, then 95.
        long himetric = std::lround(size * 2540.0 / 96.0);
        return static_cast<long>(std::floor(himetric / 26.46));
    };
    // A null image reports "0, 0", which the viewer shows for an element that exists without a
    // picture.
    int width = image.isNull() ? 0 : image.width();
    int height = image.isNull() ? 0 : image.height();
    return QString::number(pixels(width)) + QStringLiteral(", ") + QString::number(pixels(height));
}

} // namespace viewer

namespace {

const QColor kPictureBackground(224, 224, 224);

// Caption and top in twips, relative to the frame, of each source option; indexed like the stores,
// with row 0 unused.
struct SourceOption {
    const char* caption;
    int top;
};
constexpr SourceOption kSources[4] = {{"", 0},
                                      {"frmHoldPictures", 240},
                                      {"frmExpImages - picExp()", 525},
                                      {"frmExpImages - picHdg()", 840}};

// A frame drawn as the window system drew the design's frames: an etched edge whose top line
// runs through the middle of the caption, the caption breaking it near the left. The program's
// style would put the top line below the caption, across the first option, which the design
// places just under the caption.
class CaptionFrame final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // Where the controls of the frame may go: inside its edge lines.
    QRect inside() const { return edge().adjusted(2, 2, -2, -2); }

protected:
    // Draws the edge first, then fills the window colour behind the caption, so the top line
    // breaks where the caption sits.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // A sunken shade rectangle one pixel wide with no middle line gives the two-pixel etched
        // look.
        qDrawShadeRect(&painter, edge(), palette(), true, 1, 0);
        const QString caption = title();
        if (caption.isEmpty())
            return;
        const QFontMetrics metrics = fontMetrics();
        // The caption box starts kCaptionLeft pixels in and is 4 pixels wider than the text,
        // leaving 2 on each side once the text is centred.
        const QRect place(kCaptionLeft, 0, metrics.horizontalAdvance(caption) + 4,
                          metrics.height());
        painter.fillRect(place, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(place, Qt::AlignCenter, caption);
    }

private:
    static constexpr int kCaptionLeft = 6;

    // The two-pixel etched edge, its top through the middle of the caption.
    QRect edge() const { return rect().adjusted(0, fontMetrics().height() / 2, 0, 0); }
};

// A label with no text on white, for values the window fills in later.
QLabel* whiteLabel(QWidget* parent, const char* name, const QFont& font, int left, int top,
                   int width, int height)
{
    QLabel* label = shell::makeLabel(parent, name, {}, font, left, top, width, height);
    shell::SetBackgroundColour(*label, Qt::white);
    return label;
}

} // namespace

// pictures_ is bound once, to the given store or the program's own; being a reference, that store
// must outlive the dialog.
frmViewpicGalleryImages::frmViewpicGalleryImages(QWidget* parent,
                                                 platform::PictureStore* pictures)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      pictures_(pictures ? *pictures : platform::pictureStore())
{
    setObjectName(QStringLiteral("frmViewpicGalleryImages"));
    setWindowTitle(QStringLiteral("Form1"));
    shell::setClientSizeTwips(*this, 10920, 8535);

    const QFont plain = platform::resolveFont("MS Sans Serif", 8.25);
    const QFont bold = platform::resolveFont("MS Sans Serif", 8.25, true);

    // Kept as CaptionFrame as well, since Frame1 as a QGroupBox cannot reach inside().
    auto* frame = new CaptionFrame(QStringLiteral("Source"), this);
    Frame1 = frame;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(plain);
    platform::placeTwips(*Frame1, 3000, 120, 2775, 1215);
    for (int i = 1; i <= 3; ++i) {
        optSource[i] = new QRadioButton(QString::fromLatin1(kSources[i].caption), Frame1);
        optSource[i]->setObjectName(QStringLiteral("optSource_%1").arg(i));
        platform::placeTwips(*optSource[i], 240, kSources[i].top, 2535, 255);
        // The design's options reach the frame's outer right edge: they stop inside its line.
        QRect place = optSource[i]->geometry();
        // Only shortens an option; one that already ends inside the line keeps its width.
        place.setRight(std::min(place.right(), frame->inside().right()));
        optSource[i]->setGeometry(place);
    }
    // Option 1 starts checked, matching the store cmdDisplay_Click falls back to.
    optSource[1]->setChecked(true);

    lblpicGalleryCt = whiteLabel(this, "lblpicGalleryCt", plain, 6360, 20, 1455, 375);
    lblpicExpCt = whiteLabel(this, "lblpicExpCt", plain, 6360, 485, 1455, 375);
    lblpicHdgCt = whiteLabel(this, "lblpicHdgCt", plain, 6360, 960, 1455, 375);
    Label2 = shell::makeLabel(this, "Label2", QStringLiteral("Image Width, Height (approx.)"), bold,
                              240, 240, 1455, 495);
    lblImageInfo = whiteLabel(this, "lblImageInfo", plain, 1800, 240, 975, 495);

    pic1 = new QLabel(this);
    pic1->setObjectName(QStringLiteral("pic1"));
    pic1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    shell::SetBackgroundColour(*pic1, kPictureBackground);
    platform::placeTwips(*pic1, 240, 1440, 9975, 6015);

    Label1 = shell::makeLabel(this, "Label1", QStringLiteral("Enter Image Number"), bold, 1680,
                              7680, 735, 735);
    txtImageNumber = new QLineEdit(this);
    txtImageNumber->setObjectName(QStringLiteral("txtImageNumber"));
    txtImageNumber->setFont(plain);
    platform::placeTwips(*txtImageNumber, 2760, 7800, 1095, 495);
    cmdDisplay = shell::makeButton(this, "cmdDisplay", QStringLiteral("Display Image"), bold, 4200,
                                   7800, 1095, 495, shell::Caption::Wraps);
    cmdExit = shell::makeButton(this, "cmdExit", QStringLiteral("Exit"), bold, 5880, 7800, 1095,
                                495);
    connect(cmdDisplay, &QPushButton::clicked, this, &frmViewpicGalleryImages::cmdDisplay_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmViewpicGalleryImages::cmdExit_Click);
}

void frmViewpicGalleryImages::Form_Load()
{
    // Gallery element 19 shows the glyph atlas, which the display library draws on first use.
    display::ProvideGlyphAtlas(pictures_);
    // Each label reads "... 1 to N", with N from CountFrom1: 40 for picExp(), 5 for picHdg() and
    // 30 for picGallery().
    lblpicExpCt->setText(QStringLiteral("picExp() 1 to ") + QString::number(viewer::CountFrom1(2)));
    lblpicHdgCt->setText(QStringLiteral("picHdg() 1 to ") + QString::number(viewer::CountFrom1(3)));
    lblpicGalleryCt->setText(QStringLiteral("picGallery() 1 to ") +
                             QString::number(viewer::CountFrom1(1)));
}

void frmViewpicGalleryImages::cmdDisplay_Click()
{
    // The radio buttons share a parent, so at most one is checked and the loop picks it; with none
    // checked the gallery is used.
    int store = 1;
    for (int i = 1; i <= 3; ++i)
        if (optSource[i]->isChecked())
            store = i;
    std::optional<int> number = viewer::ImageNumber(txtImageNumber->text().toStdString());
    // The old picture goes first, so a rejected or pictureless lookup leaves the area empty rather
    // than showing the previous one.
    pic1->clear();
    // A number that names no element shows nothing.
    if (!number || !viewer::ElementExists(store, *number)) {
        lblImageInfo->clear();
        return;
    }
    // An element that exists without a picture leaves the area empty and still shows its size as
    // "0, 0".
    QImage image = viewer::ElementPicture(pictures_, store, *number);
    if (!image.isNull())
        pic1->setPixmap(QPixmap::fromImage(image));
    lblImageInfo->setText(viewer::SizeText(image));
}

void frmViewpicGalleryImages::cmdExit_Click() { accept(); }

void frmViewpicGalleryImages::keyPressEvent(QKeyEvent* event)
{
    // The window has no cancel button: Esc leaves it open (its close box and "Exit" close it).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // Every other key gets the dialog's usual handling.
    QDialog::keyPressEvent(event);
}

// Provides the problem pictures before the window is built, then runs it modally; the window lives
// on the stack and goes away when the modal run returns.
void ShowPictureViewer()
{
    display::ProvideProblemPictures();
    frmViewpicGalleryImages window;
    // Form_Load comes before the modal run, so the counts are filled when the window first
    // appears.
    window.Form_Load();
    platform::interaction().runModal(window);
}
