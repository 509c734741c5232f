#include "ico_icon.h"

#include <QBuffer>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QtEndian>

#include <cstring>
#include <optional>
#include <vector>

namespace vcl::qt {
namespace {

constexpr qsizetype kGroupHeaderSize = 6;
constexpr qsizetype kEntrySize = 16;
constexpr qsizetype kBitmapHeaderSize = 40;  // BITMAPINFOHEADER; later versions are longer
constexpr qsizetype kPngSignatureSize = 8;
constexpr int kLargestSide = 256;

// One image of the group: where its bytes lie and how they are stored.
struct IcoImage {
    QSize size;
    qsizetype offset = 0;
    qsizetype length = 0;
    bool png = false;
};

quint16 U16(const char* at) { return qFromLittleEndian<quint16>(at); }
quint32 U32(const char* at) { return qFromLittleEndian<quint32>(at); }

bool IsPng(const char* at, qsizetype length)
{
    return length >= kPngSignatureSize && std::memcmp(at, "\x89PNG\r\n\x1a\n", kPngSignatureSize) == 0;
}

qsizetype MaskStride(int width) { return qsizetype((width + 31) / 32) * 4; }

// The size of a bitmap image: its header, then bottom-up rows of 32-bit BGRA, then a 1-bit AND
// mask, all inside the image's bytes. Empty for any other kind of bitmap.
std::optional<QSize> BitmapSize(const char* at, qsizetype length)
{
    if (length < kBitmapHeaderSize)
        return std::nullopt;
    const qsizetype headerSize = U32(at);
    const auto width = qint32(U32(at + 4));
    const auto heightOfColourAndMask = qint32(U32(at + 8));
    const quint16 bitsPerPixel = U16(at + 14);
    const quint32 compression = U32(at + 16);
    constexpr quint32 kUncompressed = 0;  // BI_RGB
    if (headerSize < kBitmapHeaderSize || bitsPerPixel != 32 || compression != kUncompressed || width <= 0
        || width > kLargestSide || heightOfColourAndMask <= 0 || heightOfColourAndMask % 2 != 0
        || heightOfColourAndMask > 2 * kLargestSide)
        return std::nullopt;
    const int height = heightOfColourAndMask / 2;
    if (headerSize + qsizetype(width) * height * 4 + MaskStride(width) * height > length)
        return std::nullopt;
    return QSize(width, height);
}

// With the format named and detection off, the toolkit's own PNG reader decodes it at once.
// Left to detect, the reader first asks every image plugin whether it reads PNG too, which
// loads each plugin (and the libraries behind them) before the first window can be shown.
QImage DecodePng(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage DecodeBitmap(const char* at, QSize size)
{
    const char* colour = at + U32(at);
    const char* mask = colour + qsizetype(size.width()) * size.height() * 4;
    QImage image(size, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int row = 0; row < size.height(); ++row) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(size.height() - 1 - row));
        const char* in = colour + qsizetype(row) * size.width() * 4;
        for (int x = 0; x < size.width(); ++x) {
            out[x] = U32(in + 4 * x);  // B, G, R, A in memory is 0xAARRGGBB
            anyAlpha = anyAlpha || qAlpha(out[x]) != 0;
        }
    }
    // Older icons leave the alpha bytes at zero and say which pixels show by the AND mask alone.
    if (!anyAlpha)
        for (int row = 0; row < size.height(); ++row) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(size.height() - 1 - row));
            const auto* bits = reinterpret_cast<const uchar*>(mask + row * MaskStride(size.width()));
            for (int x = 0; x < size.width(); ++x) {
                const bool transparent = (bits[x / 8] >> (7 - x % 8)) & 1;
                out[x] = transparent ? 0 : (out[x] | 0xff000000u);
            }
        }
    return image;
}

// The group's directory, every image checked to lie inside the data and to be one of the two
// kinds read here. Empty when anything is wrong.
std::vector<IcoImage> ReadDirectory(const QByteArray& file)
{
    const char* data = file.constData();
    constexpr quint16 kIconType = 1;
    if (file.size() < kGroupHeaderSize || U16(data) != 0 || U16(data + 2) != kIconType)
        return {};
    const int count = U16(data + 4);
    if (count == 0 || kGroupHeaderSize + count * kEntrySize > file.size())
        return {};
    std::vector<IcoImage> images;
    for (int i = 0; i < count; ++i) {
        const char* entry = data + kGroupHeaderSize + i * kEntrySize;
        IcoImage image;
        image.length = U32(entry + 8);
        image.offset = U32(entry + 12);
        if (image.offset > file.size() || image.length > file.size() - image.offset)
            return {};
        const char* bytes = data + image.offset;
        image.png = IsPng(bytes, image.length);
        if (image.png) {
            // The directory gives the size, 0 standing for 256; the PNG is only read when used.
            const auto side = [](char byte) { return byte == 0 ? kLargestSide : int(uchar(byte)); };
            image.size = QSize(side(entry[0]), side(entry[1]));
        } else if (std::optional<QSize> size = BitmapSize(bytes, image.length)) {
            image.size = *size;
        } else {
            return {};
        }
        images.push_back(image);
    }
    return images;
}

class IcoIconEngine final : public QIconEngine {
public:
    IcoIconEngine(QByteArray file, std::vector<IcoImage> images)
        : FFile(std::move(file)),
          FImages(std::move(images)) { }

    // The window icon is what this is made for, so every mode and state shows the same images.
    // Each request decodes its image anew and nothing decoded is kept: the window system copies
    // the images a window is given once, when it gets its icon, and keeping them would hold a
    // quarter of a megabyte (the 256 x 256 image) for as long as the program runs.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (FImages.empty() || size.isEmpty())
            return {};
        const QPixmap pixmap = QPixmap::fromImage(Decode(FImages[BestFor(size)]));
        if (pixmap.width() <= size.width() && pixmap.height() <= size.height())
            return pixmap;
        return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (FImages.empty() || size.isEmpty())
            return {};
        const QSize best = FImages[BestFor(size)].size;
        return best.width() <= size.width() && best.height() <= size.height() ? best
                                                                              : best.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const IcoImage& image : FImages)
            sizes << image.size;
        return sizes;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new IcoIconEngine(*this); }
    QString key() const override { return QStringLiteral("ico"); }
    bool isNull() override { return FImages.empty(); }

private:
    // The smallest image that covers the size, or the largest when none does.
    std::size_t BestFor(const QSize& size) const
    {
        std::size_t best = 0;
        for (std::size_t i = 1; i < FImages.size(); ++i) {
            const QSize candidate = FImages[i].size;
            const QSize chosen = FImages[best].size;
            const bool covers = candidate.width() >= size.width() && candidate.height() >= size.height();
            const bool chosenCovers = chosen.width() >= size.width() && chosen.height() >= size.height();
            const bool smaller = candidate.width() * candidate.height() < chosen.width() * chosen.height();
            if (covers ? (!chosenCovers || smaller) : (!chosenCovers && !smaller))
                best = i;
        }
        return best;
    }

    QImage Decode(const IcoImage& image) const
    {
        const char* bytes = FFile.constData() + image.offset;
        if (image.png)
            return DecodePng(QByteArray::fromRawData(bytes, qsizetype(image.length)));
        return DecodeBitmap(bytes, image.size);
    }

    QByteArray FFile;
    std::vector<IcoImage> FImages;
};

}  // namespace

QIcon IconFromIcoFile(QByteArray file)
{
    std::vector<IcoImage> images = ReadDirectory(file);
    if (images.empty())
        return {};
    return QIcon(new IcoIconEngine(std::move(file), std::move(images)));
}

}  // namespace vcl::qt
