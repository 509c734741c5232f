# Cross build for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686-posix): the posix
# thread model, so std::thread and std::mutex work; the C++ runtime, libgcc and winpthread linked
# statically, so shearview.exe needs only DLLs that every Windows system has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The oldest Windows the programs run on is Vista (6.0), the first with GetTickCount64 and
# LCIDToLocaleName: the headers declare nothing newer, so a call that needs a later version does
# not build, and each executable's header names 6.0 as the version of the system it needs.
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0600 -DWINVER=0x0600")
set(windows_version_flags
    "-Wl,--major-os-version,6,--minor-os-version,0,--major-subsystem-version,6,--minor-subsystem-version,0")

# -static takes winpthread's archive instead of its DLL; the C runtime stays msvcrt.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ ${windows_version_flags}")
# An optimised build leaves out the debugging sections the static runtime brings along.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
# The Windows program is optimised for size as a whole: its code runs mostly once, while the
# window is made (the pixels are gdiplus.dll's), and the build has no link-time optimisation to
# shrink it.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG" CACHE STRING "Flags of an optimised build")
