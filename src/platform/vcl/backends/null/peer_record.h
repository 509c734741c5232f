#pragma once

// What the null backend's peers were told, kept in memory so that a test can read what the
// neutral layer asked of a window: one record per peer, its fields as the last call set them,
// and counters for the requests that leave nothing else behind.

#include "color.h"
#include "control_types.h"
#include "form_types.h"
#include "track_bar_types.h"
#include "types.h"
#include "unicode_string.h"

namespace vcl::null {

struct PeerRecord {
    // Window
    const PeerRecord* parent = nullptr;  // the parent's window, null without one
    TRect bounds;  // as SetBounds gave them: left, top, left + width, top + height
    bool visible = false;
    bool enabled = true;
    UnicodeString caption;
    UnicodeString fontName;
    int fontHeight = 0;
    TColor color = clNone;
    bool opaque = false;
    int invalidations = 0;  // repaint requests since the last paint
    int paints = 0;  // paints the window asked its control for (ProcessEvents)
    // Focus and tab order (windowed controls)
    bool tabStop = false;
    const PeerRecord* tabSuccessor = nullptr;
    // Accessibility
    TAccessibleRole role = arClient;
    UnicodeString accessibleName;
    const PeerRecord* accessibleLabel = nullptr;
    int descriptionChecks = 0;  // AccessibleDescriptionMayHaveChanged calls
    // Trackbars
    int min = 0;
    int max = 0;
    int position = 0;
    int lineSize = 0;
    int pageSize = 0;
    TTrackBarOrientation orientation = trHorizontal;
    TTickStyle tickStyle = tsNone;
    TTickMark tickMarks = tmBottomRight;
    int tickFrequency = 0;
    int valueDivisor = 1;
    // Forms
    TBorderIcons borderIcons;
    bool frameCreated = false;
};

}  // namespace vcl::null
