# project_test(<name> SOURCES <files...> LIBRARIES <targets...> [FONTS <config>] [LABELS <labels...>]
#              [WIDGETS | NULL_WIDGETS | BACKEND] [PORTABLE_TWIN])
#
# Registers one GoogleTest executable with CTest, the same way for every test: run from the
# source tree, on Qt's offscreen platform, with fonts pinned by one of the test font
# configurations under tests/fixtures/fonts (FONTS names the folder; default "with-arial-black").
# WIDGETS tests drive real widgets: they link the widget backend the program is built with
# (cmake/Backends.cmake), the widget test helpers and a main that runs the widget layer's
# application around all tests, in place of GoogleTest's own main. NULL_WIDGETS tests do the
# same on the null backend (tests/null), with no toolkit library linked. BACKEND links the
# program's widget backend alone; other tests link none.
# PORTABLE_TWIN registers the test a second time, as <name>_portable, with the drawing engine's
# processor-specific paths turned off (SHEARVIEW_ENGINE_PORTABLE=1): a picture test then checks
# the portable paths too on a machine whose processor has faster ones, which the plain entry takes.
find_package(GTest REQUIRED)

set(PROJECT_TEST_FONTS_DIR "${PROJECT_BINARY_DIR}/test-fonts" CACHE INTERNAL "")

function(project_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "WIDGETS;NULL_WIDGETS;BACKEND;PORTABLE_TWIN" "FONTS" "SOURCES;LIBRARIES;LABELS")
    if(NOT ARG_FONTS)
        set(ARG_FONTS with-arial-black)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_WIDGETS OR ARG_BACKEND)
        target_link_libraries(${name} PRIVATE backend::widgets)
    endif()
    if(ARG_WIDGETS)
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} vcl_test_support vcl_test_main GTest::gmock GTest::gtest)
    elseif(ARG_NULL_WIDGETS)
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} vcl_null null_test_support vcl_test_main GTest::gmock
            GTest::gtest)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
    endif()
    set(environment
        "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${PROJECT_TEST_FONTS_DIR}/${ARG_FONTS}/fonts.conf;TEST_OUTPUT_DIR=${PROJECT_BINARY_DIR}/test-output")
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS "${ARG_LABELS}")
    if(ARG_PORTABLE_TWIN)
        add_test(NAME ${name}_portable COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        set_tests_properties(${name}_portable PROPERTIES
            ENVIRONMENT "${environment};SHEARVIEW_ENGINE_PORTABLE=1" LABELS "${ARG_LABELS}")
    endif()
endfunction()

# show_gtest_skips(<test>...): a registered test whose GoogleTest cases skip (GTEST_SKIP, when
# what they check cannot run in this build or on this machine) is counted by CTest as skipped,
# not as passed. Only for tests whose every case skips together.
function(show_gtest_skips)
    set_tests_properties(${ARGN} PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()
