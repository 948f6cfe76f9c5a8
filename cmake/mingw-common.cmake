# What both Windows toolchains share; included by mingw-i686.cmake and
# mingw-x86_64.cmake after they set HALOMARK_MINGW_TRIPLE. Debian's "-posix"
# MinGW-w64 compilers are the ones with std::thread and std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${HALOMARK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HALOMARK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HALOMARK_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${HALOMARK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Linked statically, so that the executables need no MinGW DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Executables built here are run through Wine where they can be (the tests
# of the x86-64 build; the 32-bit ones cannot run on a 64-bit-only kernel).
# The prefix is made once and kept in a cache folder: making it takes minutes.
# No display is needed for console programs, and Wine's own chatter is off.
find_program(HALOMARK_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(DEFINED ENV{XDG_CACHE_HOME})
    set(halomark_cache $ENV{XDG_CACHE_HOME})
else()
    set(halomark_cache $ENV{HOME}/.cache)
endif()
set(HALOMARK_WINE_PREFIX ${halomark_cache}/halomark/wine-${CMAKE_SYSTEM_PROCESSOR}
    CACHE PATH "The Wine prefix the tests run in")
if(HALOMARK_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env WINEPREFIX=${HALOMARK_WINE_PREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= ${HALOMARK_WINE})
endif()
