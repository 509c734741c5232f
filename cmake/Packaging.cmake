# The packages CPack makes (`cmake --workflow --preset package`, or `cpack` in a build folder):
# on Linux a Debian package of what `cmake --install` installs, on Windows a zip of the program,
# a README for Windows users and the licence.
include_guard(GLOBAL)

set(SHEARVIEW_PACKAGE_MAINTAINER "The ShearView developers <developers@shearview.org>" CACHE STRING
    "Who answers for the packages (the Debian package's Maintainer field)")

set(CPACK_PACKAGE_NAME shearview)
set(CPACK_PACKAGE_VENDOR "The ShearView developers")
set(CPACK_PACKAGE_CONTACT ${SHEARVIEW_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# The program without its symbols, as distributions ship programs.
set(CPACK_STRIP_FILES ON)

# windows_text_file(<source> <name> [BOM])
#   Installs the text file as <name> beside the program, as Notepad reads it on every Windows the
#   program runs on: CRLF line ends, and with BOM a UTF-8 byte-order mark in front (which tells
#   Notepad the text is UTF-8, not the system's code page). @PROJECT_VERSION@ and the like are
#   filled in.
function(windows_text_file source name)
    file(READ ${source} text)
    if("BOM" IN_LIST ARGN)
        string(ASCII 239 187 191 byte_order_mark)
        string(PREPEND text "${byte_order_mark}")
    endif()
    set(output ${PROJECT_BINARY_DIR}/packaging/${name})
    file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY NEWLINE_STYLE CRLF)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    install(FILES ${output} DESTINATION .)
endfunction()

if(WIN32)
    # shearview-<version>-win32.zip, holding a folder of the same name with shearview.exe
    # (installed by src/shell), README.txt (packaging/windows: what Windows users need; the
    # README.md is this repository's) and LICENSE.txt.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME shearview-${PROJECT_VERSION}-win32)
    windows_text_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt README.txt BOM)
    windows_text_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
else()
    # shearview_<version>_<arch>.deb. Its Depends are the libraries the program links, found by
    # dpkg-shlibdeps, and what is loaded at run time, which no library dependency shows: the
    # toolkit's platform plugins; Cairo, which the drawing layer loads for pens wider than a
    # pixel (at display scales above 1), at the version that has every function it looks up;
    # libXcursor, which Qt's X platform plugin loads for the desktop's cursor theme.
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SHEARVIEW_PACKAGE_MAINTAINER})
    set(CPACK_DEBIAN_PACKAGE_SECTION math)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libcairo2 (>= 1.2.4), libxcursor1")
    # The Japanese face of the window's labels and caption; the program runs without it.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic")
    set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    # The extended description, below the summary (CPACK_PACKAGE_DESCRIPTION_SUMMARY), with the
    # project's range.
    set(range "-${SHEARVIEW_SHEAR_LIMIT} to +${SHEARVIEW_SHEAR_LIMIT}")
    string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "ShearView draws a rectangle, the ellipse inscribed in it and a word as one"
        "path on a white panel over two dashed axes. Two sliders set the two"
        "off-diagonal terms of an affine matrix, from ${range}, and the figure"
        "is sheared live as they move, with the mouse, the keyboard or a screen"
        "reader.")
endif()

if(NOT WIN32)
    # What every Debian package carries in its documentation folder: the copyright and the
    # changelog (compressed, without a time stamp, as Debian keeps it).
    set(doc ${CMAKE_INSTALL_DATADIR}/doc/shearview)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
    find_program(GZIP gzip REQUIRED)
    execute_process(COMMAND ${GZIP} --best --no-name --force --keep ${PROJECT_BINARY_DIR}/packaging/changelog
        COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${doc})
endif()

include(CPack)
