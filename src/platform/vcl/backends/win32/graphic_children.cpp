/*
 * Holds a window's labels as plain pointers it does not own, so a label must leave before it dies.
 */
#include "graphic_children.h"

#include <algorithm>

#include "label_peer.h"

namespace vcl::win32 {

void GraphicChildren::Add(LabelPeer* child) { FChildren.push_back(child); }

void GraphicChildren::Remove(LabelPeer* child) { std::erase(FChildren, child); }

void GraphicChildren::Paint(HDC dc) const
{
    for (const LabelPeer* child : FChildren)
        child->Paint(dc);
}

}  // namespace vcl::win32
