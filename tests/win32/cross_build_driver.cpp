// The Windows half of the cross-build comparison (tests/cross_build): starts the real
// shearview.exe, drives it through the system's input queue with each step of the shared key
// table, checks that its trackbars end at the step's positions, and saves the panel's pixels
// after each step as windows-<step>.bmp.
//
//   shearview_cross_driver.exe <steps.txt> <output folder>
//
// Prints one line per step and ends with status 0 only when every step ended where the table
// says.

#include "running_program.h"

#include <commctrl.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace shear::test;

namespace {

struct Step {
    std::vector<WORD> keys;
    int first = 0, second = 0;
};

// Lines "KEY KEY*N ... -> FIRST SECOND"; '#' starts a comment line.
bool ReadSteps(const char* path, std::vector<Step>& steps)
{
    static const std::map<std::string, WORD> kKeys = {{"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Up", VK_UP},
        {"Down", VK_DOWN}, {"Prior", VK_PRIOR}, {"Next", VK_NEXT}, {"Home", VK_HOME}, {"End", VK_END},
        {"Tab", VK_TAB}};
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        Step step;
        std::string word;
        while (words >> word && word != "->") {
            std::size_t star = word.find('*');
            auto key = kKeys.find(word.substr(0, star));
            if (key == kKeys.end()) {
                std::printf("%s: unknown key '%s'\n", path, word.c_str());
                return false;
            }
            int count = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
            step.keys.insert(step.keys.end(), count, key->second);
        }
        if (!(words >> step.first >> step.second)) {
            std::printf("%s: no positions in '%s'\n", path, line.c_str());
            return false;
        }
        steps.push_back(step);
    }
    return !steps.empty();
}

int Position(HWND trackBar) { return int(SendMessageW(trackBar, TBM_GETPOS, 0, 0)); }

}  // namespace

int main(int argc, char** argv)
{
    std::vector<Step> steps;
    if (argc != 3 || !ReadSteps(argv[1], steps)) {
        std::printf("usage: shearview_cross_driver.exe <steps.txt> <output folder>\n");
        return 2;
    }
    RunningProgram program(SHEARVIEW_EXE);
    HWND window = program.Started() ? program.WaitForWindow(L"TForm") : nullptr;
    if (!window) {
        std::printf("FAILED: no window of %s\n", SHEARVIEW_EXE);
        return 1;
    }
    std::vector<HWND> trackBars = ChildrenOfClass(window, TRACKBAR_CLASSW);
    HWND panel = ChildrenOfClass(window, L"TCustomControl").at(0);
    SetForegroundWindow(window);
    Settle(window);
    int failed = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (WORD key : steps[i].keys)
            PressKey(key);
        auto arrived = [&] {
            return Position(trackBars[0]) == steps[i].first && Position(trackBars[1]) == steps[i].second;
        };
        for (int wait = 0; wait < 100 && !arrived(); ++wait)
            Sleep(50);
        Settle(window);
        bool ok = arrived();
        failed += !ok;
        std::printf("%s: step %zu ends at %d %d (the table: %d %d)\n", ok ? "ok" : "FAILED", i + 1,
            Position(trackBars[0]), Position(trackBars[1]), steps[i].first, steps[i].second);
        // The panel's last paint may still be on its way: the pixels once two reads agree.
        ClientPixels pixels(panel);
        for (int read = 0; read < 20; ++read) {
            Sleep(100);
            ClientPixels again(panel);
            bool same = true;
            for (int y = 0; y < pixels.Height() && same; ++y)
                for (int x = 0; x < pixels.Width() && same; ++x)
                    same = pixels.At(x, y) == again.At(x, y);
            pixels = again;
            if (same)
                break;
        }
        WriteBmp(std::string(argv[2]) + "/windows-" + std::to_string(i + 1) + ".bmp", pixels.Width(), pixels.Height(),
            [&](int x, int y) { return pixels.At(x, y); });
    }
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    program.WaitForExit();
    return failed ? 1 : 0;
}
