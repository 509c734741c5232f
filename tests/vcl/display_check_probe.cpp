// `display_check_probe check` exits 0 when the Qt backend's display check (backends/qt/display_check.h)
// finds a display to open and 3 when it does not; `display_check_probe qt` starts a plain Qt
// application, without the backend, and exits 0 when Qt could start its platform.

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

#include "backends/qt/display_check.h"

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "check") == 0)
        return vcl::qt::MissingDisplay() ? 3 : 0;
    if (argc == 2 && std::strcmp(argv[1], "qt") == 0) {
        QGuiApplication application(argc, argv);
        return 0;
    }
    std::fprintf(stderr, "usage: %s check|qt\n", argv[0]);
    return 2;
}
