# Cross-compiles the whole tree for the phones' processor: 32-bit ARM with hardware floating point, as Debian 12's
# armhf port has it (size_t, long and time_t are 32 bits wide, char is unsigned). The libraries come from a root folder
# that holds Debian's armhf packages unpacked (scripts/install-packages arm makes it); Qt's build tools, which run on
# this machine, are the host's own. The programs run under qemu-arm with that folder as their root, so the packer
# runs there during the build and ctest starts every test program through it.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

if(NOT CORAL_ARMHF_ROOT)
  if(DEFINED ENV{CORAL_ARMHF_ROOT})
    set(CORAL_ARMHF_ROOT $ENV{CORAL_ARMHF_ROOT})
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(CORAL_ARMHF_ROOT $ENV{XDG_CACHE_HOME}/coral-gunner/armhf-root)
  else()
    set(CORAL_ARMHF_ROOT $ENV{HOME}/.cache/coral-gunner/armhf-root)
  endif()
endif()
set(CORAL_ARMHF_ROOT ${CORAL_ARMHF_ROOT} CACHE PATH "The root folder that holds Debian's armhf libraries")
if(NOT EXISTS ${CORAL_ARMHF_ROOT}/usr/lib/arm-linux-gnueabihf)
  message(FATAL_ERROR "There are no armhf libraries in ${CORAL_ARMHF_ROOT}; scripts/install-packages arm unpacks them")
endif()
# try_compile projects see only the variables named here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CORAL_ARMHF_ROOT)

set(CMAKE_SYSROOT ${CORAL_ARMHF_ROOT})
set(CMAKE_FIND_ROOT_PATH ${CORAL_ARMHF_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CORAL_ARMHF_ROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${CORAL_ARMHF_ROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${CORAL_ARMHF_ROOT}/usr/share/pkgconfig)

# Qt's moc, rcc and qmlcachegen are the host's.
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE host_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${host_multiarch}/cmake)

# The emulator finds a file in the root folder when a program opens it, but not when Qt's QML engine only asks
# whether a folder is there; the QML modules and plugins are named to it by their paths on this machine.
find_program(QEMU_ARM qemu-arm REQUIRED)
set(qt_root ${CORAL_ARMHF_ROOT}/usr/lib/arm-linux-gnueabihf/qt6)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_ARM} -L ${CORAL_ARMHF_ROOT} -E QML_IMPORT_PATH=${qt_root}/qml -E
                                  QT_PLUGIN_PATH=${qt_root}/plugins)

# mold links 32-bit ARM too; the cross compiler finds it as its linker in mold's own folder.
if(EXISTS /usr/libexec/mold/ld)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -B/usr/libexec/mold)
  set(CMAKE_SHARED_LINKER_FLAGS_INIT -B/usr/libexec/mold)
endif()

# GCC notes where ARM's passing of arguments changed in GCC 7; everything here is built by one compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
