#pragma once

// Only the Qt backend on Linux needs this: what Qt 6.4's widgets tell its accessibility bridge
// of the peers' windows, corrected on its way there.
// - A slider's new value is announced with the value (atspi_announcement.h) in place of the
//   bridge's announcement, which names the object instead.
// - A window's widget tells of a change of its active state as its window gains or loses the
//   keyboard, before the widget layer counts it active or inactive; the bridge announces the
//   window's activation (window:activate or window:deactivate) from the state it reads then,
//   so the opposite of what happens (a window opening was announced deactivated first). The
//   bridge announces the change itself again once the widget layer counts it, so that early
//   report is left out.
// Every other update reaches the bridge as Qt sends it.

namespace vcl::qt {

// Call once the QApplication exists; RemoveAccessibilityUpdateFilter undoes it.
void InstallAccessibilityUpdateFilter();
void RemoveAccessibilityUpdateFilter();

}  // namespace vcl::qt
