# Cross-compiling for 64-bit Windows with Debian's mingw-w64. The -posix compilers, because
# C++ threads (std::thread, std::mutex) need the winpthreads runtime the -win32 ones lack.
# Used for Qt itself (scripts/build-qt-windows.sh) and for the toy (scripts/build-windows.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)
set(CMAKE_AR ${mingw_prefix}-gcc-ar-posix)
set(CMAKE_RANLIB ${mingw_prefix}-gcc-ranlib-posix)

# Headers and libraries come from the mingw-w64 sysroot, never from the host's /usr: a Linux
# header found by mistake compiles and then fails in strange ways. Package files may also come
# from CMAKE_PREFIX_PATH as given, which is where the Qt built for Windows lives. Programs
# (moc, windres) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
