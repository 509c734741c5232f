# What the Windows build adds to the program: its icon, rendered by the icon tool built for this
# machine, and its resources as real Windows resources.
include_guard(GLOBAL)

# The icon is rendered by the icon tool, which draws with our Linux drawing layer: it is built
# for the build machine, in a build tree of its own inside this one, before the program.
include(ExternalProject)
set(SHEARVIEW_HOST_TOOLS_DIR ${PROJECT_BINARY_DIR}/host-tools)
set(SHEARVIEW_ICON_DIR ${SHEARVIEW_HOST_TOOLS_DIR}/icons CACHE INTERNAL "")
ExternalProject_Add(shearview_icons
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${SHEARVIEW_HOST_TOOLS_DIR}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target shearview_icons
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${SHEARVIEW_ICON_DIR}/MAINICON.ico
    USES_TERMINAL_BUILD ON)

# windows_program_resources(<executable> <layout file> [CONSOLE])
#   Gives the executable the program's resources as real Windows resources, compiled by windres:
#   the manifest, the layout as TFORM1 and the icon group; and makes it a GUI program (no
#   console window) unless CONSOLE is given (tests that write to their console).
function(windows_program_resources target layout)
    if(NOT "CONSOLE" IN_LIST ARGN)
        set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    endif()
    set(SHEARVIEW_MANIFEST ${SHEARVIEW_MANIFEST_FILE})
    set(SHEARVIEW_LAYOUT ${layout})
    set(SHEARVIEW_ICON ${SHEARVIEW_ICON_DIR}/MAINICON.ico)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/resources/shearview.rc.in ${script} @ONLY)
    target_sources(${target} PRIVATE ${script})
    set_source_files_properties(${script} PROPERTIES
        OBJECT_DEPENDS "${SHEARVIEW_MANIFEST};${SHEARVIEW_LAYOUT};${SHEARVIEW_ICON}")
    add_dependencies(${target} shearview_icons)
endfunction()
