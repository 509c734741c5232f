# The Windows tests: GoogleTest built from Debian's source package with the cross compiler,
# and every test run under Wine (CTest's cross-compiling emulator) in one session per test run:
# a private prefix inside the build tree, Xvfb and a persistent wineserver, started by a setup
# fixture and stopped by a cleanup fixture (tests/wine/wine_session.sh).
#
# wine_test(<name> SOURCES <files...> LIBRARIES <targets...> [NO_MAIN])
#   A GoogleTest executable run under Wine; NO_MAIN links a main of its own instead of
#   GoogleTest's.
include_guard(GLOBAL)

set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

set(WINE_SESSION_SCRIPT ${PROJECT_SOURCE_DIR}/tests/wine/wine_session.sh)
set(WINE_SESSION_DIR ${PROJECT_BINARY_DIR}/wine-session)
# Every Windows executable of the tests runs through this.
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${WINE_SESSION_SCRIPT} run ${WINE_SESSION_DIR})

# The Wine sessions' fonts (tests/fixtures/fonts: the configuration "wine").
set(PROJECT_TEST_FONTS_DIR "${PROJECT_BINARY_DIR}/test-fonts" CACHE INTERNAL "")
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/fixtures/fonts ${PROJECT_BINARY_DIR}/tests/fixtures/fonts)
set(WINE_FONTS ${PROJECT_TEST_FONTS_DIR}/wine/fonts.conf)

# wine_session(<fixture> <folder> [no-font-links]): a session started before the tests that
# require the fixture and stopped after them.
function(wine_session fixture folder)
    add_test(NAME ${fixture}_start COMMAND bash ${WINE_SESSION_SCRIPT} start ${folder} ${WINE_FONTS} ${ARGN})
    add_test(NAME ${fixture}_stop COMMAND bash ${WINE_SESSION_SCRIPT} stop ${folder})
    set_tests_properties(${fixture}_start PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 300)
    set_tests_properties(${fixture}_stop PROPERTIES FIXTURES_CLEANUP ${fixture})
endfunction()
wine_session(wine_session ${WINE_SESSION_DIR})

# Runs a registered test inside the Wine session.
function(wine_test_properties name)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_session ${ARGN})
endfunction()

function(wine_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "NO_MAIN" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_NO_MAIN)
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} gmock gtest)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} gmock gtest_main)
    endif()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    wine_test_properties(${name} TIMEOUT 300)
endfunction()
