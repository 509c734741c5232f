#pragma once

// Writes a device context's buffer as a PNG file, for looking at what a test drew.

#include <gdi.h>

#include <string>

namespace test_support {

// The directory tests write their images to (TEST_OUTPUT_DIR, set by project_test), or the
// current directory when it is not set.
std::string TestOutputDir();

// False, with nothing written, when the buffer cannot be encoded or the file written.
bool WritePng(const GdiPixelBuffer& buffer, const std::string& path);

}  // namespace test_support
