// The yardstick for start-up: an empty Qt window of the main window's client size, from
// creating the application object to the end of its first paint. Writes the microseconds on
// one line and ends.

#include "first_paint_report.h"

#include <QApplication>
#include <QWidget>

#include <chrono>

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    QApplication application(argc, argv);
    QWidget window;
    window.resize(354, 326);
    return shear::bench::ReportFirstPaint(start, window, [&] { window.show(); });
}
