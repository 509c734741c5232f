// Renders the program's icon with its own drawing layer: the sheared rectangle and ellipse,
// hatched and outlined, over the dashed axes, at 256, 48, 32, 24 and 16 pixels. Writes one PNG
// per size (for the desktop's icon theme) and the icon group MAINICON.ico holding all five.
//
//   make_icons <output folder>

#include "ico_file.h"

#include <gdi.h>
#include <gdiplus_objects.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSizes[] = {256, 48, 32, 24, 16};
constexpr ARGB kFigureColor = 0xFF004080;
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kAxisColor = 0xFF000000;
constexpr REAL kShear = 0.5f;

// The world square the icon shows: the figure (0..130 sheared to 0..180 wide, 0..100 high)
// with a margin, and the axes' crossing at the world origin.
constexpr REAL kWorldLeft = -20.0f;
constexpr REAL kWorldTop = -50.0f;
constexpr REAL kWorldSide = 220.0f;

QImage RenderIcon(int size)
{
    std::unique_ptr<HDC__, decltype(&DeleteDC)> dc(CreateMemoryDC(size, size), &DeleteDC);
    RECT all {0, 0, size, size};
    FillSolidRect(dc.get(), &all, RGB(255, 255, 255));
    {
        TGPGraphics graphics(dc.get());
        REAL scale = REAL(size) / kWorldSide;
        TGPMatrix view(scale, 0.0f, 0.0f, scale, -kWorldLeft * scale, -kWorldTop * scale);
        graphics.SetTransform(&view);

        TGPGraphicsPath path(FillModeAlternate);
        TGPRect rect(0, 0, 130, 100);
        path.AddRectangle(rect);
        path.AddEllipse(rect);
        TGPMatrix shear(1.0f, 0.0f, kShear, 1.0f, 0.0f, 0.0f);
        path.Transform(&shear);

        TGPHatchBrush hatch(HatchStyle30Percent, kWhite, kFigureColor);
        TGPPen pen(kFigureColor, 1.5f / scale, UnitWorld);
        graphics.FillPath(&hatch, &path);
        graphics.DrawPath(&pen, &path);

        TGPPen axis(kAxisColor, 1.0f / scale, UnitWorld);
        axis.SetDashStyle(DashStyleDash);
        graphics.DrawLine(&axis, 0.0f, kWorldTop, 0.0f, kWorldTop + kWorldSide);
        graphics.DrawLine(&axis, kWorldLeft, 0.0f, kWorldLeft + kWorldSide, 0.0f);
    }
    GdiPixelBuffer buffer {};
    GetDCPixelBuffer(dc.get(), &buffer);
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
