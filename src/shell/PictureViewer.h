#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <optional>
#include <string>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class PictureStore;
}

// The three picture stores the viewer reads: option 1 the gallery (elements 0 to 30, element
// 19 the glyph atlas), 2 the explanation pictures (1 to 40), 3 the heading pictures (1 to 5).
// An element may exist without a picture, also while the area that draws a store has not
// provided it: the counts hold all the same.
namespace viewer {

bool ElementExists(int store, int index);
// The store's count as the viewer reports it: indexes tried from 1 up to the first missing.
int CountFrom1(int store);
// The element's picture; a null image for an element without one or no element at all.
QImage ElementPicture(platform::PictureStore& pictures, int store, int index);

// The element number typed: the leading number of the text (0 when there is none), rounded to
// a whole number, halves to even; nothing when it lies outside the 16-bit range.
std::optional<int> ImageNumber(const std::string& text);

// "width, height": whole pixels at 96 per inch, from the picture's size in hundredths of a
// millimetre divided by 26.46 and rounded down (a 600 x 110 picture gives "599, 109").
QString SizeText(const QImage& image);

} // namespace viewer

// The developer's picture viewer, behind key 254 on the main menu.
class frmViewpicGalleryImages : public QDialog {
    Q_OBJECT
public:
    // Shows the pictures of the given store (the program's own unless a test gives another).
    explicit frmViewpicGalleryImages(QWidget* parent = nullptr,
                                     platform::PictureStore* pictures = nullptr);

    void Form_Load();
    void cmdDisplay_Click();
    void cmdExit_Click();

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optSource[4] = {}; // indexes 1-3
    QLabel* lblpicGalleryCt = nullptr;
    QLabel* lblpicExpCt = nullptr;
    QLabel* lblpicHdgCt = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblImageInfo = nullptr;
    QLabel* pic1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtImageNumber = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::PictureStore& pictures_;
};
