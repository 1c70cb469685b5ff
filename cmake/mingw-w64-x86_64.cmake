# Cross build for 64-bit Windows with Debian's mingw-w64 compilers, the posix-thread flavour
# (std::thread, std::mutex and the like need it). The libraries come from the prefix that
# scripts/windows/build_deps.sh fills (build/windows/prefix of this tree unless
# QRX09_WINDOWS_PREFIX names another), and only from there: nothing of the build machine's
# own headers, libraries or pkg-config files is seen.
#
#   cmake -S . -B build/windows/qrx09 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QRX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QRX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QRX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${QRX_MINGW}-windres)
# The -posix suffix hides the target prefix from CMake's guess, which would then take the
# build machine's ELF-only ar and ranlib.
foreach(tool AR RANLIB NM OBJCOPY OBJDUMP STRIP DLLTOOL)
  string(TOLOWER ${tool} name)
  set(CMAKE_${tool} /usr/bin/${QRX_MINGW}-${name} CACHE FILEPATH "")
endforeach()

if(NOT QRX09_WINDOWS_PREFIX)
  set(QRX09_WINDOWS_PREFIX "$ENV{QRX09_WINDOWS_PREFIX}")
endif()
if(NOT QRX09_WINDOWS_PREFIX)
  get_filename_component(QRX09_WINDOWS_PREFIX ${CMAKE_CURRENT_LIST_DIR}/../build/windows/prefix
                         ABSOLUTE)
endif()
set(QRX09_WINDOWS_PREFIX ${QRX09_WINDOWS_PREFIX} CACHE PATH "Where the Windows libraries are")
# try_compile projects read this file again: hand them the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QRX09_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH ${QRX09_WINDOWS_PREFIX} /usr/${QRX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config sees the prefix's files only, and answers for static linking (with each library's
# own dependencies).
set(ENV{PKG_CONFIG_LIBDIR} ${QRX09_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(PKG_CONFIG_ARGN --static CACHE STRING "Arguments for pkg-config")

# The compiler's own runtime (libstdc++, libgcc, winpthread) goes into each program too, so an
# .exe needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
