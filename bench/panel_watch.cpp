/*
 * Follows the changes an X server reports for one window and picks out those that touch the panel.
 * The constructor subscribes to the reports; NextPanelChange and WaitForQuiet then alternate
 * between sleeping in WaitForEvents and emptying the queue in DrainEvents, which stamps
 * FLastChange. The panel's place is worked out from the stored window size, so ReadGeometry has to
 * run again after a resize.
 */
#include "panel_watch.h"

#include <X11/Xutil.h>

#include <poll.h>

#include <algorithm>

namespace shear::bench {
namespace {

// The main window's margins around its panel (FormCreate).
constexpr int kPanelLeft = 5, kPanelTop = 70, kPanelRight = 5, kPanelBottom = 5;
// How far the figure reaches from the panel's centre at the factors the benchmarks set (their
// keys stay within 0..1 across, their drags within about -0.7..0.7), with room to spare.
constexpr int kFigureLeft = 320, kFigureRight = 460, kFigureUp = 120, kFigureDown = 500;

struct Box {
    int left, top, right, bottom;  // right and bottom exclusive

    // Boxes that only share an edge do not meet: a change whose bottom is 70 misses a panel whose
    // top is 70.
    bool Meets(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

}  // namespace

PanelWatch::PanelWatch(Display* display, Window window) : FDisplay(display), FWindow(window)
{
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &FDamageEventBase, &errorBase))
        return;
    // Raw rectangles are reported each time, without the damage having to be subtracted before the
    // next report.
    FDamage = XDamageCreate(display, window, XDamageReportRawRectangles);
    ReadGeometry();
    XSync(display, False);
}

PanelWatch::~PanelWatch()
{
    if (FDamage != None)
        XDamageDestroy(FDisplay, FDamage);
    XSync(FDisplay, False);
}

void PanelWatch::ReadGeometry()
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(FDisplay, FWindow, &attributes)) {
        FWidth = attributes.width;
        FHeight = attributes.height;
    }
}

bool PanelWatch::WaitForEvents(Clock::time_point deadline) const
{
    // Events already read into Xlib's queue would not wake a poll on the socket, so they are
    // looked for first.
    if (XPending(FDisplay))
        return true;
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return false;
    pollfd connection {ConnectionNumber(FDisplay), POLLIN, 0};
    const timespec timeout {time_t(left / 1'000'000'000), long(left % 1'000'000'000)};
    return ppoll(&connection, 1, &timeout, nullptr) > 0 && XPending(FDisplay) > 0;
}

bool PanelWatch::DrainEvents()
{
    const Box panel {kPanelLeft, kPanelTop, FWidth - kPanelRight, FHeight - kPanelBottom};
    bool panelChanged = false;
    while (XPending(FDisplay)) {
        XEvent event;
        XNextEvent(FDisplay, &event);
        if (event.type != FDamageEventBase + XDamageNotify)
            continue;
        // Stamped for changes outside the panel too, since WaitForQuiet counts from any of them;
        // the time is that of reading the event.
        FLastChange = Clock::now();
        const XRectangle& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
        const Box changed {area.x, area.y, area.x + area.width, area.y + area.height};
        panelChanged = panelChanged || changed.Meets(panel);
    }
    return panelChanged;
}

std::optional<Clock::time_point> PanelWatch::NextPanelChange(Clock::time_point deadline)
{
    while (WaitForEvents(deadline)) {
        if (DrainEvents())
            return FLastChange;
    }
    return std::nullopt;
}

bool PanelWatch::WaitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    // Counting starts now, so a still window is also watched for the whole of quiet. With quiet at
    // 200 ms, a change read at 150 ms moves the calm point to 350 ms.
    FLastChange = Clock::now();
    while (Clock::now() < deadline) {
        const auto calmUntil = FLastChange + quiet;
        if (!WaitForEvents(std::min(calmUntil, deadline))) {
            // The wait may have ended at the overall deadline instead, so the clock decides.
            if (Clock::now() >= calmUntil)
                return true;
            continue;
        }
        DrainEvents();
    }
    return false;
}

std::vector<std::uint8_t> PanelWatch::GrabFigure() const
{
    // For a 1920 x 1080 panel the centre is (965, 610), and the grab runs from (645, 490) to
    // (1425, 1110), 780 x 620 pixels.
    const int centreX = kPanelLeft + (FWidth - kPanelLeft - kPanelRight) / 2;
    const int centreY = kPanelTop + (FHeight - kPanelTop - kPanelBottom) / 2;
    const int left = std::max(kPanelLeft, centreX - kFigureLeft);
    const int top = std::max(kPanelTop, centreY - kFigureUp);
    const int right = std::min(FWidth - kPanelRight, centreX + kFigureRight);
    const int bottom = std::min(FHeight - kPanelBottom, centreY + kFigureDown);
    std::vector<std::uint8_t> pixels;
    if (right <= left || bottom <= top)
        return pixels;
    XImage* image
        = XGetImage(FDisplay, FWindow, left, top, unsigned(right - left), unsigned(bottom - top), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.reserve(std::size_t(right - left) * std::size_t(bottom - top) * 4);
    for (int row = 0; row < image->height; ++row) {
        const auto* line
            = reinterpret_cast<const std::uint8_t*>(image->data) + std::size_t(row) * image->bytes_per_line;
        // Only the row's pixels are copied, not any padding up to bytes_per_line, so padding
        // cannot make two equal pictures differ.
        pixels.insert(pixels.end(), line, line + std::size_t(image->width) * std::size_t(image->bits_per_pixel / 8));
    }
    XDestroyImage(image);
    return pixels;
}

}  // namespace shear::bench
