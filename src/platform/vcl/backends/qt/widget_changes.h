#pragma once

// Qt only (a window of Windows keeps its memory device context and copies it whole): a count of
// the changes to the application's widgets after which one may have painted over another's
// pixels in a window's backing store, so that a painted widget knows whether the picture it
// left there may still stand (last_picture.h). A widget shown, hidden, moved, resized, restacked,
// given another parent, another native window or another screen counts, and so does a child
// added to or removed from one.

#include <cstdint>

namespace vcl::qt {

// The changes counted so far. The first call, once the application object exists, starts the
// count (and counts one, for whatever happened before it).
std::uint64_t WidgetChanges();

}  // namespace vcl::qt
