# Builds for 64-bit Windows with MinGW, against what scripts/windows-dependencies has made.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

set(KOVELMAR_WINDOWS_PREFIX "" CACHE PATH "Where the cross-built dependencies are installed")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KOVELMAR_WINDOWS_PREFIX)

# The prefix plays the part of /usr: its headers and libraries are found without being asked for.
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES "${KOVELMAR_WINDOWS_PREFIX}/include")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${KOVELMAR_WINDOWS_PREFIX}/lib")

set(CMAKE_FIND_ROOT_PATH "${KOVELMAR_WINDOWS_PREFIX}" /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
