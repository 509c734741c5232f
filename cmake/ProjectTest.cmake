# project_test(<name> SOURCES <files...> LIBRARIES <targets...> [FONTS <config>] [LABELS <labels...>]
#              [WIDGETS | NULL_WIDGETS | BACKEND])
#
# Registers one GoogleTest executable with CTest, the same way for every test: run from the
# source tree, on Qt's offscreen platform, with fonts pinned by one of the test font
# configurations under tests/fixtures/fonts (FONTS names the folder; default "with-arial-black").
# WIDGETS tests drive real widgets: they link the widget backend the program is built with
# (cmake/Backends.cmake), the widget test helpers and a main that runs the widget layer's
# application around all tests, in place of GoogleTest's own main. NULL_WIDGETS tests do the
# same on the null backend (tests/null), with no toolkit library linked. BACKEND links the
# program's widget backend alone; other tests link none.
find_package(GTest REQUIRED)

set(PROJECT_TEST_FONTS_DIR "${PROJECT_BINARY_DIR}/test-fonts" CACHE INTERNAL "")

function(project_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "WIDGETS;NULL_WIDGETS;BACKEND" "FONTS" "SOURCES;LIBRARIES;LABELS")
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
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${PROJECT_TEST_FONTS_DIR}/${ARG_FONTS}/fonts.conf;TEST_OUTPUT_DIR=${PROJECT_BINARY_DIR}/test-output"
        LABELS "${ARG_LABELS}")
endfunction()
