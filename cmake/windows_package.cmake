# The Windows release archive (cpack -G ZIP in build-win32/):
# Halomark-<version>-win32.zip with halomark.exe, halomark-ring.exe, the
# guide for Windows users, the README and the licence, side by side as they
# are run, and the pictures the README shows under the folder it names them
# in. The i686 build is the one users take; an x86-64 build names its archive
# "-win64".
install(TARGETS halomark halomark-ring RUNTIME DESTINATION .)
# Plain text with Windows' line ends, for Notepad; its version is the
# project's, and what it says of the library this build's.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(HALOMARK_GUIDE_PROGRAM_BITS "halomark.exe is a 32-bit program, as the library is.")
else()
    # configure_file writes a value's own line ends as they are.
    string(JOIN "\r\n" HALOMARK_GUIDE_PROGRAM_BITS
        "This halomark.exe is a 64-bit program, which cannot load the 32-bit"
        "library: to link with OziExplorer, take the win32 archive instead.")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/README-Windows.txt.in ${CMAKE_BINARY_DIR}/README-Windows.txt @ONLY
               NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/README-Windows.txt ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION .)
# Every picture README.md shows, as "](packaging/NAME.png)".
file(STRINGS ${PROJECT_SOURCE_DIR}/README.md halomark_readme_pictures REGEX "\\]\\(packaging/[^)]+\\.png\\)")
set(halomark_pictures)
foreach(line IN LISTS halomark_readme_pictures)
    string(REGEX REPLACE ".*\\]\\(packaging/([^)]+\\.png)\\).*" "\\1" picture "${line}")
    list(APPEND halomark_pictures ${PROJECT_SOURCE_DIR}/packaging/${picture})
endforeach()
install(FILES ${halomark_pictures} DESTINATION packaging)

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
