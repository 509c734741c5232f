#pragma once

// The point storage of deleted paths, handed to the next paths made. A paint makes one path and
// deletes it; the next paint's path then grows into the storage the last one had, so it
// allocates nothing. Only the storage is kept, never points: a new path is empty.

#include "path_data.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace gdiplus_engine {

class SparePaths {
public:
    SparePaths() { spares_.reserve(kKept); }

    // Empty storage for a new path: a kept one if there is any.
    PathData Take()
    {
        if (spares_.empty())
            return {};
        PathData data = std::move(spares_.back());
        spares_.pop_back();
        return data;
    }

    // Keeps a deleted path's storage, emptied, unless enough are kept already. Allocates nothing.
    void Give(PathData&& data) noexcept
    {
        if (spares_.size() == kKept)
            return;
        data.Clear();
        spares_.push_back(std::move(data));
    }

private:
    // A few, for programs that keep several paths at once; one is enough for a paint.
    static constexpr std::size_t kKept = 4;
    std::vector<PathData> spares_;  // capacity kKept from the start
};

}  // namespace gdiplus_engine
