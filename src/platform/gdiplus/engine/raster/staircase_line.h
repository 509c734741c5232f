#pragma once

// The pixels of one straight staircase and how they reach the buffer: the one-pixel pen walks a
// segment one whole major coordinate at a time, and writes the stretches between its corners
// and dash gaps here as runs, with no per-pixel bookkeeping.

#include "geometry/dash_pattern.h"
#include "pixel_color.h"

#include <algorithm>

#include <gdi.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace gdiplus_engine {

// 32-bit coordinates: off-buffer ones are clamped far outside, and the pair fits one register.
struct Pixel {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const Pixel&) const = default;
};

// A segment's pixels from one whole major coordinate to the next: the major coordinate moves one
// pixel a step, and the minor coordinate, kept rounded in 32.32 fixed point, by the increment
// (one addition per pixel; its whole part is the pixel).
struct StaircaseLine {
    static constexpr double kOne = 4294967296.0;  // one pixel in 32.32 fixed point

    bool xMajor;
    std::int32_t major;
    std::int32_t majorStep;  // +1 or -1
    std::int64_t position;  // minor coordinate + 0.5, floored to the fixed point
    std::int64_t increment;

    // The line of slope (minor per major) through (m0, n0), starting at the whole major
    // coordinate `major` and running towards majorStep.
    static StaircaseLine Start(
        bool xMajor, std::int32_t major, std::int32_t majorStep, double m0, double n0, double slope)
    {
        double start = (n0 + 0.5 + (double(major) - m0) * slope) * kOne;
        auto position = std::int64_t(start);
        position -= double(position) > start;  // floor, not truncation
        // Rounded up, so that the sum never falls short of the exact minor coordinate: a
        // coordinate exactly halfway between two pixels then rounds up as RoundHalfUp does,
        // whichever way the segment runs.
        // (By hand, as the start is floored above: |slope| <= 1, so the value fits.)
        const double exactIncrement = slope * double(majorStep) * kOne;
        auto increment = std::int64_t(exactIncrement);
        increment += double(increment) < exactIncrement;
        return {xMajor, major, majorStep, position, increment};
    }

    Pixel At() const { return Make(major, std::int32_t(position >> 32)); }
    // The pixel one step back.
    Pixel Before() const { return Make(major - majorStep, std::int32_t((position - increment) >> 32)); }

    void Advance(std::int64_t steps)
    {
        major += std::int32_t(steps) * majorStep;
        position += steps * increment;
    }

private:
    Pixel Make(std::int32_t m, std::int32_t n) const { return xMajor ? Pixel {m, n} : Pixel {n, m}; }
};

// Writes a colour (premultiplied) into the buffer: as it is when opaque, blended over what is
// there otherwise.
class PixelWriter {
public:
    PixelWriter(const GdiPixelBuffer& buffer, std::uint32_t color)
        : buffer_(buffer),
          color_(color),
          opaque_((color >> 24) == 0xFF)
    {
    }

    // A pixel anywhere; nothing outside the buffer is written.
    [[gnu::always_inline]] void Plot(Pixel pixel) const
    {
        if (Contains(pixel))
            Write(Offset(pixel.x, pixel.y), opaque_);
    }

    // The next `count` pixels of the line, which then stands after them. kClipped: some of them
    // may lie outside the buffer; otherwise all lie inside.
    template<bool kClipped>
    [[gnu::always_inline]] void PlotRun(StaircaseLine& line, std::int64_t count) const
    {
        if (opaque_)
            PlotRunAs<kClipped, true>(line, count, nullptr);
        else
            PlotRunAs<kClipped, false>(line, count, nullptr);
        line.Advance(count);
    }

    // The same with dashes, where dash (at the first of the pixels) is on.
    template<bool kClipped>
    [[gnu::always_inline]] void PlotRun(StaircaseLine& line, std::int64_t count, const DashCounter& dash) const
    {
        if (opaque_)
            PlotRunAs<kClipped, true>(line, count, &dash);
        else
            PlotRunAs<kClipped, false>(line, count, &dash);
        line.Advance(count);
    }

private:
    // The smallest i >= 0 with start + i * step >= bound, for step > 0.
    static std::int64_t FirstAtLeast(std::int64_t start, std::int64_t step, std::int64_t bound)
    {
        return start >= bound ? 0 : (bound - start + step - 1) / step;
    }

    // The pixels i in [0, count) of the line that lie inside the buffer, as [*first, *end):
    // along a straight line both coordinates are monotonic, so they are one stretch.
    // (Static, so that the writer's address never escapes: a walk's copy of it stays in registers.)
    static void Clip(const StaircaseLine& line, std::int64_t count, std::int32_t width, std::int32_t height,
        std::int64_t* first, std::int64_t* end)
    {
        const std::int64_t majorExtent = line.xMajor ? width : height;
        const std::int64_t minorBound = std::int64_t(line.xMajor ? height : width) << 32;
        const std::int64_t major = line.major;
        std::int64_t low = line.majorStep > 0 ? -major : major - majorExtent + 1;
        std::int64_t high = line.majorStep > 0 ? majorExtent - major : major + 1;
        // The fixed-point minor coordinate position + i * increment within [0, minorBound).
        const std::int64_t position = line.position, increment = line.increment;
        if (increment > 0) {
            low = std::max(low, FirstAtLeast(position, increment, 0));
            high = std::min(high, FirstAtLeast(position, increment, minorBound));
        } else if (increment < 0) {
            low = std::max(low, FirstAtLeast(-position, -increment, 1 - minorBound));
            high = std::min(high, FirstAtLeast(-position, -increment, 1));
        } else if (position < 0 || position >= minorBound) {
            high = low;
        }
        *first = std::clamp<std::int64_t>(low, 0, count);
        *end = std::clamp<std::int64_t>(high, *first, count);
    }

    bool Contains(Pixel pixel) const
    {
        return std::uint32_t(pixel.x) < std::uint32_t(buffer_.width)
            && std::uint32_t(pixel.y) < std::uint32_t(buffer_.height);
    }

    std::ptrdiff_t Offset(std::int32_t x, std::int32_t y) const
    {
        return std::ptrdiff_t(y) * buffer_.stride + std::ptrdiff_t(x) * 4;
    }

    void Write(std::ptrdiff_t offset, bool opaque) const
    {
        auto& target = *reinterpret_cast<std::uint32_t*>(buffer_.bits + offset);
        target = opaque ? color_ : BlendOver(color_, target);
    }

    // Byte offsets of a line's pixels: along the major axis a fixed step, across it the minor
    // coordinate.
    struct Offsets {
        std::ptrdiff_t lane;  // of the line's first pixel's major coordinate
        std::ptrdiff_t majorDelta;
        std::ptrdiff_t minorUnit;

        std::ptrdiff_t Of(std::int64_t pixel, const StaircaseLine& line) const
        {
            return lane + pixel * majorDelta
                + std::ptrdiff_t((line.position + pixel * line.increment) >> 32) * minorUnit;
        }
    };

    template<bool kClipped, bool kOpaque>
    [[gnu::always_inline]] void PlotRunAs(const StaircaseLine& line, std::int64_t count, const DashCounter* dash) const
    {
        std::int64_t first = 0, end = count;
        if constexpr (kClipped)
            Clip(line, count, buffer_.width, buffer_.height, &first, &end);
        const std::ptrdiff_t majorUnit = line.xMajor ? 4 : buffer_.stride;
        const Offsets offsets {std::ptrdiff_t(line.major) * majorUnit, majorUnit * line.majorStep,
            line.xMajor ? std::ptrdiff_t(buffer_.stride) : 4};
        if (!dash)
            PlotSpan<kOpaque>(line, offsets, first, end);
        else
            PlotDashes<kOpaque>(line, offsets, first, end, *dash);
    }

    // Pixels [first, end) of the line.
    template<bool kOpaque>
    [[gnu::always_inline]] void PlotSpan(
        const StaircaseLine& line, const Offsets& offsets, std::int64_t first, std::int64_t end) const
    {
        if (first >= end)
            return;
        std::ptrdiff_t offset = offsets.Of(first, line);
        if (line.increment == 0) {
            // A row or a column.
            for (std::int64_t i = first; i < end; ++i, offset += offsets.majorDelta)
                Write(offset, kOpaque);
            return;
        }
        std::ptrdiff_t lane = offsets.lane + first * offsets.majorDelta;
        std::int64_t position = line.position + first * line.increment;
        for (std::int64_t i = first; i < end; ++i) {
            Write(lane + std::ptrdiff_t(position >> 32) * offsets.minorUnit, kOpaque);
            lane += offsets.majorDelta;
            position += line.increment;
        }
    }

    // Pixels [first, end) of the line where the dashes are on, dash standing at pixel 0: pixel by
    // pixel up to the start of a period, then a period at a time through the places of its
    // pixels on, then pixel by pixel again.
    template<bool kOpaque>
    [[gnu::always_inline]] void PlotDashes(const StaircaseLine& line, const Offsets& offsets, std::int64_t first,
        std::int64_t end, const DashCounter& dash) const
    {
        const std::int64_t period = dash.Period();
        const std::span<const std::int64_t> onPlaces = dash.OnPlaces();
        std::uint64_t onMask = 0;
        for (std::int64_t place : onPlaces)
            onMask |= std::uint64_t(1) << place;
        std::int64_t phase = (dash.Phase() + first) % period;
        std::int64_t i = first;
        auto single = [&]() __attribute__((always_inline))
        {
            if ((onMask >> phase) & 1)
                Write(offsets.Of(i, line), kOpaque);
            ++i;
            phase = phase + 1 == period ? 0 : phase + 1;
        };
        while (i < end && phase != 0)
            single();
        if (line.increment == 0) {
            // A row or a column: each period's pixels on lie at the same offsets from its start.
            std::ptrdiff_t placeOffsets[kLongestDashPeriod];
            for (std::size_t k = 0; k < onPlaces.size(); ++k)
                placeOffsets[k] = onPlaces[k] * offsets.majorDelta;
            const std::span<const std::ptrdiff_t> onOffsets(placeOffsets, onPlaces.size());
            for (std::ptrdiff_t start = offsets.Of(i, line); i + period <= end; i += period) {
                for (std::ptrdiff_t offset : onOffsets)
                    Write(start + offset, kOpaque);
                start += period * offsets.majorDelta;
            }
        }
        for (; i + period <= end; i += period)
            for (std::int64_t place : onPlaces)
                Write(offsets.Of(i + place, line), kOpaque);
        while (i < end)
            single();
    }

    GdiPixelBuffer buffer_;
    std::uint32_t color_;
    bool opaque_;
};

}  // namespace gdiplus_engine
