// Renders the program's icon with its own drawing layer at 256, 48, 32, 24 and 16 pixels: a
// square, dashed, and the parallelogram a shear makes of it, hatched and outlined, on a
// transparent ground. Writes one PNG per size (for the desktop's icon theme) and the icon group
// MAINICON.ico holding all five.
//
//   make_icons <output folder>

#include "ico_file.h"

#include <gdi.h>
#include <gdiplus_objects.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSizes[] = {256, 48, 32, 24, 16};
constexpr ARGB kOutlineColor = 0xFF004080;
constexpr ARGB kFillColor = 0xFF4A86C8;
constexpr ARGB kHatchColor = 0xFFFFFFFF;
constexpr ARGB kSquareColor = 0xFF505050;

// The picture is laid out on a grid of 16 x 16 units, one unit a pixel of the smallest icon, so
// that at 16 pixels every edge falls on a pixel. The square stands on the grid's lower left;
// the shear moves its top edge right by half its height and keeps the bottom edge in place.
constexpr REAL kGrid = 16.0f;
constexpr REAL kLeft = 0.0f, kTop = 3.0f, kSide = 10.0f;
constexpr REAL kBottom = kTop + kSide;
constexpr REAL kShear = -0.5f;  // x' = x + kShear * (y - kBottom)
// Below this size an 8 x 8 hatch tile is too coarse to read as shading: the fill is plain.
constexpr int kSmallestHatched = 256;

QImage RenderIcon(int size)
{
    std::unique_ptr<HDC__, decltype(&DeleteMemoryDC)> dc(CreateMemoryDC(size, size), &DeleteMemoryDC);
    // The buffer starts transparent: the ground stays so where nothing is drawn.
    GdiPixelBuffer buffer {};
    if (!dc || !GetDCPixelBuffer(dc.get(), &buffer))
        return QImage();
    {
        TGPGraphics graphics(dc.get());
        const REAL scale = REAL(size) / kGrid;
        TGPMatrix view(scale, 0.0f, 0.0f, scale, 0.0f, 0.0f);
        graphics.SetTransform(&view);
        // Lines of three quarters of a unit, in whole pixels so that both sides of a line look
        // alike: one pixel up to 24, two at 32 and 48, twelve at 256.
        const REAL line = std::max(1.0f, std::round(0.75f * scale)) / scale;

        // The square first, so that the parallelogram covers it where they overlap.
        TGPGraphicsPath square(FillModeAlternate);
        square.AddRectangle(TGPRect(int(kLeft), int(kTop), int(kSide), int(kSide)));
        TGPPen dashed(kSquareColor, line, UnitWorld);
        dashed.SetDashStyle(DashStyleDash);
        graphics.DrawPath(&dashed, &square);

        TGPGraphicsPath sheared(FillModeAlternate);
        sheared.AddRectangle(TGPRect(int(kLeft), int(kTop), int(kSide), int(kSide)));
        TGPMatrix shear(1.0f, 0.0f, kShear, 1.0f, -kShear * kBottom, 0.0f);
        sheared.Transform(&shear);
        const bool hatched = size >= kSmallestHatched;
        TGPHatchBrush fill(HatchStyle30Percent, hatched ? kHatchColor : kFillColor, kFillColor);
        graphics.FillPath(&fill, &sheared);
        TGPPen outline(kOutlineColor, line, UnitWorld);
        graphics.DrawPath(&outline, &sheared);
    }
    QImage view(buffer.bits, buffer.width, buffer.height, buffer.stride, QImage::Format_ARGB32_Premultiplied);
    return view.copy();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <output folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "make_icons: cannot create %s\n", argv[1]);
        return 1;
    }
    std::vector<QImage> images;
    for (int size : kSizes) {
        images.push_back(RenderIcon(size));
        if (images.back().isNull()) {
            std::fprintf(stderr, "make_icons: cannot make a %d x %d drawing buffer\n", size, size);
            return 1;
        }
        QString name = folder.filePath(QString("icon-%1.png").arg(size));
        if (!images.back().save(name, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    QString ico = folder.filePath("MAINICON.ico");
    if (!WriteFile(ico, EncodeIcoFile(images))) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(ico));
        return 1;
    }
    return 0;
}
