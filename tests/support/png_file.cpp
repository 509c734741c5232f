#include "png_file.h"

#include <cairo.h>

#include <cstdlib>

namespace test_support {

std::string TestOutputDir()
{
    const char* dir = std::getenv("TEST_OUTPUT_DIR");
    return dir && *dir ? dir : ".";
}

bool WritePng(const GdiPixelBuffer& buffer, const std::string& path)
{
    // The buffer's format is Cairo's ARGB32, so Cairo can encode it as it is.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        buffer.bits, CAIRO_FORMAT_ARGB32, buffer.width, buffer.height, buffer.stride);
    bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS
        && cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace test_support
