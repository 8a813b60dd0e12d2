#include "display/GlyphAtlas.h"
#include "platform/PictureStore.h"
#include "shell/PictureViewer.h"
#include "shell/Windows.h"
#include "support/Seams.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class PictureViewerTest : public testing_support::SeamsTest {
protected:
    void SetUp() override
    {
        SeamsTest::SetUp();
        // Heading pictures as the problem window draws them: 600 x 110.
        pictures.provide(platform::PictureSet::Heading, 5, [](int index) {
            QImage image(600, 110, QImage::Format_RGB32);
            image.fill(QColor(255, 255, 255 - index));
            return image;
        });
        pictures.provide(platform::PictureSet::GlyphAtlas, 1, [](int) {
            QImage image(921, 455, QImage::Format_RGB32);
            image.fill(Qt::blue);
            return image;
        });
    }

    // Shows element `text` of store `option`; returns the size text ("" when nothing shows).
    QString Display(frmViewpicGalleryImages& viewer, int option, const QString& text)
    {
        viewer.optSource[option]->setChecked(true);
        viewer.txtImageNumber->setText(text);
        viewer.cmdDisplay->click();
        return viewer.lblImageInfo->text();
    }

    platform::PictureStore pictures; // explanation and gallery pictures not provided yet
};

} // namespace

TEST_F(PictureViewerTest, CountsTheThreeStoresEvenBeforeTheirPicturesExist)
{
    frmViewpicGalleryImages viewer(nullptr, &pictures);
    viewer.Form_Load();
    EXPECT_EQ(viewer.lblpicExpCt->text(), "picExp() 1 to 40");
    EXPECT_EQ(viewer.lblpicHdgCt->text(), "picHdg() 1 to 5");
    EXPECT_EQ(viewer.lblpicGalleryCt->text(), "picGallery() 1 to 30");
    EXPECT_TRUE(viewer.optSource[1]->isChecked());
    EXPECT_EQ(viewer.windowTitle(), "Form1");
    EXPECT_TRUE(viewer.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(PictureViewerTest, ShowsAPictureWithItsApproximateSize)
{
    frmViewpicGalleryImages viewer(nullptr, &pictures);
    viewer.Form_Load();
    EXPECT_EQ(Display(viewer, 3, "2"), "599, 109");
    EXPECT_EQ(viewer.pic1->pixmap().size(), QSize(600, 110));

    // Element 19 of the gallery is the glyph atlas.
    EXPECT_EQ(Display(viewer, 1, "19"), "920, 454");
    // An element without a picture (gallery 0, an explanation picture not drawn yet).
    EXPECT_EQ(Display(viewer, 1, ""), "0, 0");
    EXPECT_TRUE(viewer.pic1->pixmap().isNull());
    EXPECT_EQ(Display(viewer, 2, "40"), "0, 0");
}

TEST_F(PictureViewerTest, NumbersThatNameNoPictureShowNothing)
{
    frmViewpicGalleryImages viewer(nullptr, &pictures);
    viewer.Form_Load();
    struct Case {
        int option;
        const char* text;
    };
    for (Case c : {Case{3, "-1"}, Case{3, "0"}, Case{3, "6"}, Case{2, "41"}, Case{1, "31"},
                   Case{1, "-32768"}, Case{1, "32767"}, Case{1, "32768"}, Case{1, "-32769"},
                   Case{1, "99999999999999999999"}, Case{3, "1e400"}, Case{3, "-1e400"},
                   Case{3, "abc"}, Case{2, ""}, Case{3, "4.5e1"}}) {
        SCOPED_TRACE(c.text);
        Display(viewer, 3, "1"); // something shows before
        ASSERT_FALSE(viewer.pic1->pixmap().isNull());
        EXPECT_EQ(Display(viewer, c.option, c.text), "");
        EXPECT_TRUE(viewer.pic1->pixmap().isNull());
    }
}

TEST(PictureViewerNumber, LeadingNumberRoundedToSixteenBits)
{
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    for (Case c : {Case{"", 0}, Case{"abc", 0}, Case{"12abc", 12}, Case{"  3 ", 3},
                   Case{"1 2", 12}, Case{"-4", -4}, Case{"+5", 5}, Case{"- 5", -5},
                   Case{"2.5", 2}, Case{"3.5", 4}, Case{"-2.5", -2}, Case{".7", 1},
                   Case{"1e1", 10}, Case{"1E+2x", 100}, Case{"1d1", 10}, Case{"7e", 7},
                   Case{"7e+", 7}, Case{"32767", 32767}, Case{"32767.4", 32767},
                   Case{"32767.5", std::nullopt}, Case{"-32768.5", -32768},
                   Case{"-32768.6", std::nullopt}, Case{"1e5", std::nullopt},
                   Case{"123456789012345678901234567890", std::nullopt},
                   Case{"1e99999", std::nullopt}, Case{".", 0}, Case{"-", 0}}) {
        EXPECT_EQ(viewer::ImageNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST_F(PictureViewerTest, IsShownModallyAndLeftThroughExit)
{
    student.then([](QWidget* modal) {
        auto* viewer = qobject_cast<frmViewpicGalleryImages*>(modal);
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->lblpicHdgCt->text(), "picHdg() 1 to 5");
        viewer->cmdExit->click();
        EXPECT_EQ(viewer->result(), QDialog::Accepted);
    });
    ShowPictureViewer();
    EXPECT_TRUE(student.steps.empty());
}

TEST_F(PictureViewerTest, GalleryNineteenShowsTheGlyphAtlasTheLibraryDraws)
{
    // A store in which nobody has drawn the atlas yet, as at the program's start.
    platform::PictureStore fresh;
    frmViewpicGalleryImages viewer(nullptr, &fresh);
    viewer.Form_Load();
    EXPECT_EQ(Display(viewer, 1, "19"), "920, 454");
    const QImage shown = viewer.pic1->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(921, 455));
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              display::GlyphAtlasPicture().convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureViewerTest, EscLeavesTheViewerOpenItsCloseBoxClosesIt)
{
    frmViewpicGalleryImages viewer(nullptr, &pictures);
    viewer.Form_Load();
    viewer.show();
    QTest::keyClick(&viewer, Qt::Key_Escape);
    QTest::keyClick(viewer.txtImageNumber, Qt::Key_Escape);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.result(), 0);

    viewer.close(); // as the close box does
    EXPECT_FALSE(viewer.isVisible());
}

// The frame's edge lines and caption stay clear of its options: none of the frame's own
// drawing lies under an option, and each option stays at its designed place in the frame.
TEST_F(PictureViewerTest, NoOptionCrossesItsFramesEdgeOrCaption)
{
    frmViewpicGalleryImages viewer(nullptr, &pictures);
    viewer.Form_Load();
    viewer.show();
    QGroupBox& frame = *viewer.Frame1;
    ASSERT_EQ(frame.geometry(), QRect(200, 8, 185, 81));

    // The frame alone, as it draws itself under its options.
    for (int i = 1; i <= 3; ++i)
        viewer.optSource[i]->hide();
    const QImage drawn = frame.grab().toImage();
    for (int i = 1; i <= 3; ++i)
        viewer.optSource[i]->show();
    const QRgb background = drawn.pixel(drawn.width() / 2, drawn.height() / 2);
    // The edge is drawn at all: the middle of the left line and of the bottom line differ
    // from the inside.
    EXPECT_NE(drawn.pixel(0, drawn.height() / 2), background);
    EXPECT_NE(drawn.pixel(drawn.width() / 2, drawn.height() - 1), background);

    const int tops[4] = {0, 16, 35, 56};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const QRect option = viewer.optSource[i]->geometry();
        EXPECT_EQ(option.topLeft(), QPoint(16, tops[i]));
        EXPECT_EQ(option.height(), 17);
        for (int y = option.top(); y <= option.bottom(); ++y)
            for (int x = option.left(); x <= option.right(); ++x)
                ASSERT_EQ(drawn.pixel(x, y), background) << "the frame's drawing at " << x
                                                         << ", " << y;
    }
}
