# Cross-compiling for 32-bit Windows with MinGW-w64 from Debian.
#
# The win32 thread model keeps libwinpthread out of the executables, and
# libgcc and libstdc++ are linked statically, so a built program needs
# nothing beyond the DLLs that come with Windows. SSE2 without contraction
# gives plain double arithmetic, the same bits as the Linux build. Programs
# built here run under Wine when CMake or CTest has to run them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(TAVO_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVO_MINGW_PREFIX}-gcc-win32)
set(CMAKE_CXX_COMPILER ${TAVO_MINGW_PREFIX}-g++-win32)
set(CMAKE_RC_COMPILER ${TAVO_MINGW_PREFIX}-windres)
set(CMAKE_AR ${TAVO_MINGW_PREFIX}-gcc-ar-win32 CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${TAVO_MINGW_PREFIX}-gcc-ranlib-win32 CACHE FILEPATH "Ranlib")

set(CMAKE_FIND_ROOT_PATH /usr/${TAVO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -ffp-contract=off")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -ffp-contract=off")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
# Optimised for size: the dialog answers one request a click, and its exe
# stays within 128 KiB (the number texts' fast paths, inlined at -O3, would
# take it past). The numbers are the same bits at any optimisation level.
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG" CACHE STRING "Release flags: optimised for size")
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG" CACHE STRING "Release flags: optimised for size")

find_program(TAVO_WINE NAMES wine wine32 wine-stable
             PATHS /usr/lib/wine /opt/wine-stable/bin)
if(TAVO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVO_WINE})
endif()
