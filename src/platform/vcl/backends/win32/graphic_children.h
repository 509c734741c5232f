#pragma once

// Windows only, where graphic controls have no window of their own: their parent's window keeps
// them in a list and paints them, in their font, over its own background, whenever it paints.

#include <vector>

#include "gdi.h"

namespace vcl::win32 {

class LabelPeer;

class GraphicChildren {
public:
    explicit GraphicChildren(HWND host) : FHost(host) { }

    HWND Host() const { return FHost; }
    void Add(LabelPeer* child);
    void Remove(LabelPeer* child);
    // Paints every child, in the order they were added.
    void Paint(HDC dc) const;

private:
    HWND FHost;
    std::vector<LabelPeer*> FChildren;
};

}  // namespace vcl::win32
