# The backends the program is built with, chosen here and nowhere else.
#
# Each of the two platform layers has a neutral part, which canvas/ and shell/ are written
# against, and a backend that meets the system:
# - the widget layer (src/platform/vcl): the Qt backend (vcl/backends/qt) on Linux, the Win32
#   backend (vcl/backends/win32) on Windows, the null backend (vcl/backends/null: windows kept
#   in memory, for tests; the Linux test tree builds it beside Qt either way), or none: a
#   program built without a widget backend says so at start and exits with a non-zero status;
# - the drawing layer (src/platform/gdiplus): our engine (gdiplus/engine) on Linux, the
#   system's gdiplus.dll on Windows.
#
# The folders read these two variables to decide which backend they build, and each makes the
# one it built available as backend::widgets or backend::drawing. Executables link
# backend::widgets themselves (it is an object library, so its self-registration cannot be
# dropped by the linker); the drawing backend comes with the wrapper classes' library.
include_guard(GLOBAL)

if(WIN32)
    set(shearview_default_widget_backend win32)
    set(shearview_default_drawing_backend system)
else()
    set(shearview_default_widget_backend qt)
    set(shearview_default_drawing_backend engine)
endif()

set(SHEARVIEW_WIDGET_BACKEND ${shearview_default_widget_backend} CACHE STRING
    "The widget layer's backend: qt, win32, null (in memory, for tests) or none")
set_property(CACHE SHEARVIEW_WIDGET_BACKEND PROPERTY STRINGS qt win32 null none)
set(SHEARVIEW_DRAWING_BACKEND ${shearview_default_drawing_backend} CACHE STRING
    "The drawing layer's backend: engine (ours) or system (gdiplus.dll)")
set_property(CACHE SHEARVIEW_DRAWING_BACKEND PROPERTY STRINGS engine system)

if(NOT SHEARVIEW_WIDGET_BACKEND MATCHES "^(qt|win32|null|none)$")
    message(FATAL_ERROR "SHEARVIEW_WIDGET_BACKEND is \"${SHEARVIEW_WIDGET_BACKEND}\": expected qt, win32, null or none")
endif()
if(NOT SHEARVIEW_DRAWING_BACKEND MATCHES "^(engine|system)$")
    message(FATAL_ERROR "SHEARVIEW_DRAWING_BACKEND is \"${SHEARVIEW_DRAWING_BACKEND}\": expected engine or system")
endif()

# The desktop entry (without ".desktop") that desktops match the program's windows to for their
# icon; the installed .desktop and metainfo files carry this name, and the Qt backend tells it
# to the window system.
set(SHEARVIEW_APP_ID org.shearview.ShearView)
