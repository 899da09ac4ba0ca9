# Cross build for 32-bit Windows, the primary target, with the MinGW-w64 posix-thread
# compilers. Its programs run under Wine 10, WoW64 or 32-bit (scripts/i686-run.sh runs its
# tests).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Floating point in SSE2 registers, as on x86_64, instead of the x87 unit's 80-bit arithmetic,
# so both builds compute the circle layout and the hit tests alike. Every Windows still in use
# requires SSE2.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(GRAFURI_BUILD i686)
set(GRAFURI_WINE wow64)
set(CMAKE_CROSSCOMPILING_EMULATOR env GRAFURI_WINE=wow64 ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
