/*
 * Builds a path of one to four figures, all drawn from the caller's generator, which advances with
 * each draw. The figures share one point array, each holding a range of it.
 */
#include "random_flat_paths.h"

#include <cmath>

namespace gdiplus_test {

using gdiplus_engine::DevicePoint;
using gdiplus_engine::FlatPath;

FlatPath RandomPath(std::mt19937& random, std::int32_t width, std::int32_t height)
{
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto whole = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto coordinate = [&](int kind, std::int32_t extent) {
        switch (kind) {
        case 0:
            return uniform(-5, extent + 5);
        // The cast is needed because a lambda's deduced return type must be the same at each
        // return.
        case 1:
            return double(whole(-3, extent + 3));
        // Quarters from -1.5 to extent + 1.5: for extent 16, -6..70 becomes -1.5..17.5.
        case 2:
            return whole(-6, 4 * extent + 6) / 4.0;
        case 3: {
            // The index below is drawn from 0 to 6, so it must change with the number of entries.
            constexpr double kHairs[] = {1e-7, -1e-7, 5e-7, -9e-7, 1.5e-6, -2.5e-6, 0.5};
            return whole(0, extent) + kHairs[whole(0, 6)];
        }
        case 4:
            return (whole(0, 1) ? 1 : -1) * uniform(1e6, 3e7);
        // Drawing the exponent spreads sizes evenly over the powers of ten.
        case 5:
            return (whole(0, 1) ? 1 : -1) * std::pow(10.0, uniform(8, 30));
        default:
            return uniform(-200, extent + 200);
        }
    };
    FlatPath path;
    const int figures = whole(1, 4);
    for (int f = 0; f < figures; ++f) {
        path.figures.push_back({path.points.size(), 0, true});
        if (whole(0, 4) == 0) {
            const double shear = uniform(-3, 3), x = uniform(0, width), y = uniform(-10, height);
            const double tall = uniform(1, 3000), wide = uniform(0.1, 100);
            // Corners in order around the outline; shear 2 and tall 100 shift the bottom edge by
            // 200.
            for (DevicePoint p :
                {DevicePoint {x, y}, {x + wide, y}, {x + wide + shear * tall, y + tall}, {x + shear * tall, y + tall}})
                path.Add(p, false);
        } else {
            // Kind 6 reaches the default case.
            const int kind = whole(0, 6), points = whole(1, 40);
            // About one y in five is kind 0 instead.
            for (int i = 0; i < points; ++i)
                path.Add({coordinate(kind, width), coordinate(whole(0, 4) ? kind : 0, height)}, false);
        }
        path.figures.back().count = path.points.size() - path.figures.back().first;
    }
    return path;
}

}  // namespace gdiplus_test
