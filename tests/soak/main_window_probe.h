#pragma once

// The real main window under test: TForm1 made from its layout TFORM1 and shown, and what can
// be seen of it from outside: its shear panel, the pixels the window shows and where a slider's
// thumb is. The paint events the panel's window receives are counted with the benchmarks'
// PaintWatch (paint_watch.h).

#include <MyPanel.h>
#include <Unit1.h>
#include <main_window.h>

#include <QImage>
#include <QRect>
#include <QSlider>

#include <cstdint>

namespace shear::test {

// The main window as the program makes it (layout, then FormCreate), shown and exposed; deleted
// again at the end of the scope.
class ShownMainWindow : public shear::bench::MainWindow {
public:
    ShownMainWindow();
};

// The pixels a top-level window shows, as its backing store holds them after the last
// repaint: reading them paints nothing (grabbing the window would repaint it).
class ShownPixels {
public:
    explicit ShownPixels(QWidget& window);
    // The backing store's image; null when the platform keeps it elsewhere.
    const QImage* Image() const { return FImage; }
    // The pixel at (x, y) of the window's client area; 0 outside the image.
    std::uint32_t At(int x, int y) const;

private:
    const QImage* FImage = nullptr;
};

// Where the slider's thumb is drawn, in the slider's own coordinates.
QRect ThumbRect(const QSlider& slider);

// Runs every waiting event until the panel has been repainted and nothing more is queued.
void SettleWindow();

}  // namespace shear::test
