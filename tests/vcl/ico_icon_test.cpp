// The window icon read from an .ico held in memory: the same pixels as Qt's own ICO reader
// gives, each image decoded only for the sizes asked for, and files it cannot read refused so
// that the toolkit falls back to Qt's readers. Nothing decoded is kept once it has been handed out.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <malloc.h>

#include <cstddef>
#include <string>

#include "qt/ico_icon.h"

namespace {

using vcl::qt::IconFromIcoFile;

QByteArray ReadFixture()
{
    QFile file(QStringLiteral("tests/vcl/fixtures/icon.ico"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void PutU16(QByteArray& data, qsizetype at, quint16 value) { qToLittleEndian(value, data.data() + at); }
void PutU32(QByteArray& data, qsizetype at, quint32 value) { qToLittleEndian(value, data.data() + at); }

// An icon group of one 32-bit bitmap image of the given side: directory, header, colour rows
// (bottom row first) from `pixel`, then the AND mask from `masked`.
template<class Pixel, class Masked>
QByteArray OneBitmapIcon(int side, Pixel pixel, Masked masked)
{
    const int maskStride = ((side + 31) / 32) * 4;
    const int imageSize = 40 + side * side * 4 + maskStride * side;
    QByteArray data(6 + 16 + imageSize, '\0');
    PutU16(data, 2, 1);
    PutU16(data, 4, 1);
    data[6] = char(side);
    data[7] = char(side);
    PutU16(data, 6 + 4, 1);
    PutU16(data, 6 + 6, 32);
    PutU32(data, 6 + 8, quint32(imageSize));
    PutU32(data, 6 + 12, 22);
    PutU32(data, 22, 40);
    PutU32(data, 22 + 4, quint32(side));
    PutU32(data, 22 + 8, quint32(2 * side));
    PutU16(data, 22 + 12, 1);
    PutU16(data, 22 + 14, 32);
    for (int row = 0; row < side; ++row)
        for (int x = 0; x < side; ++x) {
            const int y = side - 1 - row;
            PutU32(data, 62 + (row * side + x) * 4, pixel(x, y));
            if (masked(x, y))
                data[62 + side * side * 4 + row * maskStride + x / 8] |= char(0x80 >> (x % 8));
        }
    return data;
}

QImage Argb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

TEST(IcoIcon, EveryImageMatchesQtsOwnReader)
{
    const QByteArray file = ReadFixture();
    QByteArray copy = file;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QIcon icon = IconFromIcoFile(file);
    ASSERT_FALSE(icon.isNull());
    int images = 0;
    do {
        QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull());
        SCOPED_TRACE(std::to_string(expected.width()));
        EXPECT_TRUE(icon.availableSizes().contains(expected.size()));
        EXPECT_EQ(Argb(icon.pixmap(expected.size())), expected);
        ++images;
    } while (reader.jumpToNextImage());
    EXPECT_EQ(images, 3);
    EXPECT_EQ(icon.availableSizes().size(), 3);
}

TEST(IcoIcon, OtherSizesComeFromTheNextLargerImageOrTheLargest)
{
    QIcon icon = IconFromIcoFile(ReadFixture());  // 256, 32 and 16
    struct Case {
        int asked;
        int given;
    };
    for (Case c : {Case {24, 24}, Case {20, 20}, Case {16, 16}, Case {8, 8}, Case {512, 256}}) {
        SCOPED_TRACE(std::to_string(c.asked));
        EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.given, c.given));
        EXPECT_EQ(icon.pixmap(QSize(c.asked, c.asked)).size(), QSize(c.given, c.given));
    }
}

// Bytes the allocator has handed out and not had back.
std::size_t BytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(IcoIcon, KeepsNoDecodedImageOnceItIsLetGo)
{
    // The window system copies a window's icon images when it is given them; an image kept
    // after that would hold its pixels (256 x 256 x 4 bytes for the largest) for good.
    QIcon icon = IconFromIcoFile(ReadFixture());
    ASSERT_EQ(icon.pixmap(QSize(16, 16)).width(), 16);
    const std::size_t before = BytesInUse();
    for (int side : {256, 32, 16})
        ASSERT_EQ(icon.pixmap(QSize(side, side)).width(), side);
    EXPECT_LT(BytesInUse(), before + 16 * 1024);
    // Asked again, the same pixels come back.
    EXPECT_EQ(Argb(icon.pixmap(QSize(256, 256))).pixel(128, 128), Argb(icon.pixmap(QSize(256, 256))).pixel(128, 128));
}

TEST(IcoIcon, BitmapWithoutAlphaShowsWhatItsMaskLeaves)
{
    // No pixel has alpha: the AND mask alone says which show.
    QIcon icon = IconFromIcoFile(OneBitmapIcon(
        2, [](int x, int y) { return quint32(0x00102030 + x + 2 * y); },
        [](int x, int y) { return x == 1 && y == 0; }));
    QImage image = Argb(icon.pixmap(QSize(2, 2)));
    EXPECT_EQ(image.pixel(0, 0), 0xff102030u);
    EXPECT_EQ(image.pixel(1, 0), 0x00000000u);
    EXPECT_EQ(image.pixel(0, 1), 0xff102032u);
    EXPECT_EQ(image.pixel(1, 1), 0xff102033u);

    // With alpha, the mask is not used (here it would hide every pixel) and rows run bottom up.
    icon = IconFromIcoFile(OneBitmapIcon(
        2, [](int x, int y) { return quint32(y == 0 ? 0xffff0000 : 0xff0000ff) + x; }, [](int, int) { return true; }));
    image = Argb(icon.pixmap(QSize(2, 2)));
    EXPECT_EQ(image.pixel(1, 0), 0xffff0001u);
    EXPECT_EQ(image.pixel(0, 1), 0xff0000ffu);
}

TEST(IcoIcon, RefusesWhatItCannotRead)
{
    const QByteArray good = OneBitmapIcon(
        4, [](int, int) { return 0xff000000u; }, [](int, int) { return false; });
    ASSERT_FALSE(IconFromIcoFile(good).isNull());
    struct Case {
        const char* name;
        void (*spoil)(QByteArray&);
    };
    const Case cases[] = {
        {"empty", [](QByteArray& d) { d.clear(); }},
        {"cursor group, not icons", [](QByteArray& d) { PutU16(d, 2, 2); }},
        {"no images", [](QByteArray& d) { PutU16(d, 4, 0); }},
        {"more entries than the file holds", [](QByteArray& d) { PutU16(d, 4, 9); }},
        {"image past the end", [](QByteArray& d) { PutU32(d, 6 + 12, quint32(d.size())); }},
        {"image longer than the file", [](QByteArray& d) { PutU32(d, 6 + 8, 0xffffffffu); }},
        {"24-bit bitmap", [](QByteArray& d) { PutU16(d, 22 + 14, 24); }},
        {"compressed bitmap", [](QByteArray& d) { PutU32(d, 22 + 16, 3); }},
        {"odd height", [](QByteArray& d) { PutU32(d, 22 + 8, 7); }},
        {"top-down rows", [](QByteArray& d) { PutU32(d, 22 + 8, quint32(-8)); }},
        {"wider than 256", [](QByteArray& d) { PutU32(d, 22 + 4, 257); }},
        {"mask cut off",
            [](QByteArray& d) {
                d.chop(1);
                PutU32(d, 6 + 8, quint32(d.size() - 22));
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray spoilt = good;
        c.spoil(spoilt);
        EXPECT_TRUE(IconFromIcoFile(spoilt).isNull());
    }
}

}  // namespace
