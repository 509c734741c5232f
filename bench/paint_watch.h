#pragma once

// Counting the paint events a widget receives (each runs the control's paint routine once), and
// waiting for the next one. It serves the benchmarks that time a paint as the window system
// delivers it (after a key press, at start-up) and the tests that count how often the panel is
// painted. Plain Qt, so that the Qt-only probes can use it too.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace shear::bench {

class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget& widget);
    ~PaintWatch() override;
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    int Paints() const { return FPaints; }

    // Handles events, as the application's event loop does, until the widget has had more than
    // `seen` paints; the paint's event has then been fully handled. False when none comes within
    // a few seconds.
    bool WaitForPaintAfter(int seen) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> FWidget;  // the widget may go first
    int FPaints = 0;
};

}  // namespace shear::bench
