#include "widget_test_support.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "application.h"
#include "running_program.h"

namespace vcl::test {

void ShowAndExpose(TForm& form)
{
    form.Show();
    Settle();
}

void Settle()
{
    for (int round = 0; round < 3; ++round)
        Application->ProcessMessages();
}

void SaveForInspection(const GdiPixelBuffer& pixels, const char* name)
{
    const char* directory = std::getenv("TEST_OUTPUT_DIR");
    if (!directory || !*directory || !pixels.bits)
        return;
    shear::test::WriteBmp(std::string(directory) + "/" + name + ".bmp", pixels.width, pixels.height,
        [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(pixels.bits + y * pixels.stride)[x]; });
}

}  // namespace vcl::test
