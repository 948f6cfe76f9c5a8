# The Windows release archive (cpack -G ZIP in build-win32/):
# Halomark-<version>-win32.zip with halomark.exe, halomark-ring.exe, the
# README and the licence, side by side as they are run. The i686 build is the
# one users take; an x86-64 build names its archive "-win64".
install(TARGETS halomark halomark-ring RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(halomark_windows_flavour win32)
else()
    set(halomark_windows_flavour win64)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Halomark)
set(CPACK_PACKAGE_VENDOR "The Halomark developers")
set(CPACK_PACKAGE_FILE_NAME Halomark-${PROJECT_VERSION}-${halomark_windows_flavour})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES TRUE)
include(CPack)
