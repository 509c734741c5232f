# neutral_layer(<target>...)
#
# Marks targets whose sources must stay free of the system libraries that belong to the
# backends: Qt (only src/platform/vcl/backends/qt), Cairo and FreeType (only
# src/platform/gdiplus/engine), fontconfig (those two backends) and X11/XCB (no code of ours).
# PRIVATE linkage keeps Qt's, Cairo's and FreeType's folders off a neutral target's include
# path, but fontconfig's and X11's headers live on the compiler's default path, and any of them
# would come back with a stray link. So each neutral target compiles with a folder of guard headers in front of every other
# one: a guard has the name of a forbidden header and stops the compile with the layer rule.
include_guard(GLOBAL)

set(NEUTRAL_LAYER_GUARD_DIR "${CMAKE_BINARY_DIR}/neutral-layer-guards" CACHE INTERNAL "")

# Writes one guard for each header of a library that neutral files must not include.
function(neutral_layer_forbid library home)
    foreach(header IN LISTS ARGN)
        file(CONFIGURE OUTPUT "${NEUTRAL_LAYER_GUARD_DIR}/${header}" CONTENT
"#error \"<${header}> included in a neutral layer: ${library} belongs only in ${home}; neutral files reach the system through their layer's backend\"
")
    endforeach()
endfunction()

neutral_layer_forbid(Qt src/platform/vcl/backends/qt
    QtCore/QtCore QtGui/QtGui QtWidgets/QtWidgets
    QApplication QGuiApplication QCoreApplication QWidget QWindow QScreen QObject QString QImage
    QPainter QPixmap QIcon QFont QColor QTimer QEvent QSlider QLabel)
neutral_layer_forbid(Cairo src/platform/gdiplus/engine cairo.h cairo/cairo.h)
neutral_layer_forbid(FreeType src/platform/gdiplus/engine
    ft2build.h freetype2/ft2build.h freetype/freetype.h freetype2/freetype/freetype.h)
neutral_layer_forbid(fontconfig "src/platform/gdiplus/engine and src/platform/vcl/backends/qt"
    fontconfig/fontconfig.h fontconfig/fcfreetype.h)
neutral_layer_forbid(X11 "the toolkit (no file of ours speaks to the X server)"
    X11/Xlib.h X11/X.h X11/Xutil.h X11/Xatom.h X11/keysym.h X11/Xlibint.h xcb/xcb.h xcb/xproto.h)

function(neutral_layer)
    foreach(target IN LISTS ARGN)
        target_include_directories(${target} BEFORE PRIVATE ${NEUTRAL_LAYER_GUARD_DIR})
    endforeach()
endfunction()
