/*
 * Works out where a control belongs after its parent is resized, from the bounds and parent size
 * recorded earlier. Both axes go through the same function, independently.
 */
#include "anchor_layout.h"

#include <algorithm>
#include <cstdint>

namespace vcl {
namespace {

struct Span {
    int position;
    int size;
};

// With position 10, size 20 and a parent going from 100 to 150, both edges give size 70, the far
// edge alone gives position 60, and neither gives 60 / 2 - 10 = 20.
Span AnchorAxis(int position, int size, int oldParent, int newParent, bool nearEdge, bool farEdge)
{
    std::int64_t delta = std::int64_t(newParent) - oldParent;
    if (nearEdge && farEdge)
        return {position, int(std::max<std::int64_t>(0, size + delta))};
    if (farEdge)
        return {int(position + delta), size};
    // The second test also keeps the division below from dividing by zero.
    if (nearEdge || oldParent <= 0)
        return {position, size};
    // Twice the centre, scaled with the parent, so that odd sizes keep their half pixel.
    std::int64_t doubledCentre = (2 * std::int64_t(position) + size) * newParent / oldParent;
    return {int((doubledCentre - size) / 2), size};
}

}  // namespace

AnchoredBounds AnchorBounds(const AnchorOrigin& origin, TAnchors anchors, int parentWidth, int parentHeight)
{
    Span x = AnchorAxis(origin.left, origin.width, origin.parentWidth, parentWidth, anchors.Contains(akLeft),
        anchors.Contains(akRight));
    Span y = AnchorAxis(origin.top, origin.height, origin.parentHeight, parentHeight, anchors.Contains(akTop),
        anchors.Contains(akBottom));
    return {x.position, y.position, x.size, y.size};
}

}  // namespace vcl
