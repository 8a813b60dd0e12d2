#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/InstalledSetup.h"
#include "platform/PictureStore.h"
#include "platform/WrapButton.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

TEST(RoundPixel, NearestWithHalvesToEven)
{
    struct Case {
        double value;
        int expected;
    };
    for (Case c : {Case{42.5, 42}, Case{43.5, 44}, Case{42.4999995, 42}, Case{43.5000004, 44},
                   Case{42.49, 42}, Case{42.51, 43}, Case{-0.5, 0}, Case{-1.5, -2},
                   Case{7.0, 7}}) {
        EXPECT_EQ(platform::roundPixel(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(platform::twipsToPixels(13005), 867);
    EXPECT_EQ(platform::twipsToPixels(1620), 108);
}

TEST(Fonts, DesignNamesResolveToInstalledTwinsInPixels)
{
    QFont title = platform::resolveFont("Times New Roman", 48, true);
    EXPECT_EQ(title.pixelSize(), 64);
    EXPECT_TRUE(title.bold());
    EXPECT_EQ(QFontInfo(title).family(), "Liberation Serif");
    EXPECT_EQ(platform::resolveFont("Arial", 20.25).pixelSize(), 27);
    EXPECT_EQ(platform::resolveFont("MS Sans Serif", 13.5).pixelSize(), 18);
    EXPECT_EQ(QFontInfo(platform::resolveFont("Courier New", 12)).family(), "Liberation Mono");
    EXPECT_FALSE(platform::resolveFont("Arial", 12).kerning());
}

TEST(ByteText, RoundTripsSingleByteText)
{
    std::string all;
    for (int code = 1; code < 256; ++code)
        all.push_back(static_cast<char>(code));
    EXPECT_EQ(platform::toBytes(platform::toQString(all)), all);
    EXPECT_EQ(platform::toQString("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(platform::toBytes(QString::fromUtf8("caf\xC3\xA9")), "caf\xE9");
    EXPECT_EQ(platform::toBytes(QString::fromUtf8("\xE4\xB8\xAD")), "?");
    EXPECT_TRUE(platform::isSingleByteText(QString::fromUtf8("Jos\xC3\xA9")));
    EXPECT_FALSE(platform::isSingleByteText(QString::fromUtf8("\xE4\xB8\xAD")));
}

class InstalledSetupTest : public ::testing::Test {
protected:
    QString write(const QByteArray& content)
    {
        QString path = dir.filePath("calvero.ini");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(InstalledSetupTest, MissingFileGivesTheSingleComputerDefaults)
{
    platform::InstalledSetup setup = platform::readInstalledSetup(dir.filePath("none.ini"));
    EXPECT_EQ(setup.recordMode, 2);
    EXPECT_EQ(setup.scrambleAmount, platform::InstalledSetup::kDefaultScrambleAmount);
    EXPECT_TRUE(setup.problems.isEmpty());
}

TEST_F(InstalledSetupTest, ReadsTheNetworkSetUpAndTheScrambleAmount)
{
    auto setup = platform::readInstalledSetup(
        write("[RecordKeeping]\nMode=3\nScrambleAmount=17\n"));
    EXPECT_EQ(setup.recordMode, 3);
    EXPECT_EQ(setup.scrambleAmount, 17);
    EXPECT_TRUE(setup.problems.isEmpty());
}

TEST_F(InstalledSetupTest, BadValuesAreReportedAndReplacedByDefaults)
{
    for (const char* content : {"[RecordKeeping]\nMode=7\nScrambleAmount=300\n",
                                "[RecordKeeping]\nMode=network\nScrambleAmount=-1\n"}) {
        auto setup = platform::readInstalledSetup(write(content));
        EXPECT_EQ(setup.recordMode, 2) << content;
        EXPECT_EQ(setup.scrambleAmount, platform::InstalledSetup::kDefaultScrambleAmount);
        ASSERT_EQ(setup.problems.size(), 2) << content;
        EXPECT_TRUE(setup.problems[0].contains("Mode"));
    }
}

TEST(WrapButton, WrapsAtBlanksKeepingTheLeadingOnes)
{
    QFont font = platform::resolveFont("Arial", 20.25, true);
    QFontMetrics metrics(font);
    QStringList lines =
        platform::WrapButton::wrapCaption("      Test       Mode", metrics, 180);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "      Test");
    EXPECT_EQ(lines[1], "Mode");

    EXPECT_EQ(platform::WrapButton::wrapCaption(" End Program", metrics, 1000),
              QStringList{" End Program"});
    // A word wider than the button stays whole.
    EXPECT_EQ(platform::WrapButton::wrapCaption("Extraordinarily", metrics, 20),
              QStringList{"Extraordinarily"});
}

TEST(PictureStore, DrawsEachPictureOnceAndCountsEmptyEntries)
{
    platform::PictureStore store;
    int painted = 0;
    store.provide(platform::PictureSet::Gallery, 30, [&painted](int index) {
        ++painted;
        return index == 27 ? QImage(10, 10, QImage::Format_RGB32) : QImage();
    });
    EXPECT_EQ(store.count(platform::PictureSet::Gallery), 30);
    EXPECT_EQ(store.count(platform::PictureSet::Heading), 0);
    EXPECT_FALSE(store.picture(platform::PictureSet::Gallery, 27).isNull());
    EXPECT_FALSE(store.picture(platform::PictureSet::Gallery, 27).isNull());
    EXPECT_TRUE(store.picture(platform::PictureSet::Gallery, 3).isNull());
    EXPECT_TRUE(store.picture(platform::PictureSet::Gallery, 31).isNull());
    EXPECT_TRUE(store.picture(platform::PictureSet::Gallery, -65536).isNull());
    EXPECT_EQ(painted, 2);
}
