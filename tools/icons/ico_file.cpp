#include "ico_file.h"

#include <QBuffer>
#include <QtEndian>

namespace {

void AppendU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void AppendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray EncodePng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// BITMAPINFOHEADER, bottom-up BGRA rows, then a 1-bit AND mask (rows padded to 32 bits) that
// is all zero because the alpha channel already says which pixels show.
QByteArray EncodeDib(const QImage& image)
{
    const int size = image.width();
    QByteArray dib;
    AppendU32(dib, 40);  // header size
    AppendU32(dib, quint32(size));  // width
    AppendU32(dib, quint32(size * 2));  // height of colour and mask together
    AppendU16(dib, 1);  // planes
    AppendU16(dib, 32);  // bits per pixel
    AppendU32(dib, 0);  // BI_RGB
    const int maskStride = ((size + 31) / 32) * 4;
    AppendU32(dib, quint32(size * size * 4 + maskStride * size));
    AppendU32(dib, 0);
    AppendU32(dib, 0);
    AppendU32(dib, 0);
    AppendU32(dib, 0);
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x)
            AppendU32(dib, row[x]);  // 0xAARRGGBB little-endian is B, G, R, A
    }
    dib.append(QByteArray(maskStride * size, '\0'));
    return dib;
}

}  // namespace

QByteArray EncodeIcoFile(const std::vector<QImage>& images)
{
    std::vector<QByteArray> payloads;
    for (const QImage& source : images) {
        QImage image = source.convertToFormat(QImage::Format_ARGB32);
        payloads.push_back(image.width() >= 256 ? EncodePng(image) : EncodeDib(image));
    }

    QByteArray out;
    AppendU16(out, 0);  // reserved
    AppendU16(out, 1);  // type: icon
    AppendU16(out, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        out.append(char(size >= 256 ? 0 : size));  // 0 stands for 256
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(0));  // no palette
        out.append(char(0));  // reserved
        AppendU16(out, 1);  // colour planes
        AppendU16(out, 32);  // bits per pixel
        AppendU32(out, quint32(payloads[i].size()));
        AppendU32(out, offset);
        offset += quint32(payloads[i].size());
    }
    for (const QByteArray& payload : payloads)
        out.append(payload);
    return out;
}
