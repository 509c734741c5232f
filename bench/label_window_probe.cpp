// A second yardstick for start-up: the main window's labels and sliders made with plain Qt (the
// labels' Japanese text in IPA P Gothic at 12 pixels, as the program shows it), from creating
// the application object to the end of the window's first paint. It shows what Qt itself needs
// before a window with text appears: loading the font configuration and a font, which an empty
// window never does. Writes the microseconds on one line and ends.

#include "first_paint_report.h"

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QWidget>

#include <chrono>

int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    QApplication application(argc, argv);
    QWidget window;
    window.resize(354, 326);
    window.setWindowTitle(QString::fromUtf8("GDI+  TGPMatrix  平行四辺形の描画領域"));
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic")});
    font.setPixelSize(12);
    window.setFont(font);
    const char* captions[] = {"X 成分追加倍率", "Y 成分追加倍率"};
    for (int row = 0; row < 2; ++row) {
        auto* label = new QLabel(QString::fromUtf8(captions[row]), &window);
        label->move(10, 16 + 26 * row);
        label->adjustSize();
        auto* slider = new QSlider(Qt::Horizontal, &window);
        slider->setGeometry(98, 8 + 29 * row, 251, 26);
        slider->setRange(-300, 300);
    }
    return shear::bench::ReportFirstPaint(start, window, [&] { window.show(); });
}
