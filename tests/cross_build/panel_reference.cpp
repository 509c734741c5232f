// The Linux half's reference for the cross-build comparison (compare_builds.sh): the main
// window's shear panel, 344 x 251, at two slider positions, painted by this build's drawing
// layer, written as a binary PPM file. The real program's panel must show exactly this once
// its sliders stand at those positions.
//
//   panel_reference <first position> <second position> <file.ppm>

#include <panel_picture.h>

#include <cstdio>
#include <cstdlib>

#include "application.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: panel_reference <first position> <second position> <file.ppm>\n");
        return 2;
    }
    Application->Initialize();
    if (!Application->Running())
        return 1;
    int written = 0;
    {
        // As the form does: a position over 100, divided in double, rounded once to float.
        shear::test::PanelPicture picture(
            344, 251, float(std::atoi(argv[1]) / 100.0), float(std::atoi(argv[2]) / 100.0));
        if (std::FILE* file = std::fopen(argv[3], "wb")) {
            std::fprintf(file, "P6\n%d %d\n255\n", picture.Width(), picture.Height());
            for (int row = 0; row < picture.Height(); ++row)
                for (int column = 0; column < picture.Width(); ++column) {
                    std::uint32_t pixel = picture.AtPixel(column, row);
                    unsigned char rgb[3] = {
                        static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                        static_cast<unsigned char>(pixel)};
                    written += int(std::fwrite(rgb, 3, 1, file));
                }
            std::fclose(file);
        }
    }
    Application->Finalize();
    return written == 344 * 251 ? 0 : 1;
}
