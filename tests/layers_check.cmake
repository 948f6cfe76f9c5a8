# Checks every include of the code folders against the layer diagram of
# CONTRIBUTING.md: a file may include its own folder and the folders its layer
# builds on, never one above it; Qt headers belong to ui/ alone and the
# Windows API to the Windows files alone. Fails naming each offending include.
#   cmake -DROOT=<source tree> -P layers_check.cmake
cmake_minimum_required(VERSION 3.25)

# Each layer and what it may include besides itself.
set(allowed_rtl)
set(allowed_geodesy rtl)
set(allowed_ring rtl geodesy)
set(allowed_formats rtl geodesy ring)
set(allowed_cli rtl geodesy ring formats)
set(allowed_settings rtl)
set(allowed_ozi rtl)
set(allowed_forms rtl geodesy ring formats settings ozi)
set(allowed_ui rtl geodesy ring formats settings ozi forms)
set(allowed_winui rtl geodesy ring formats settings ozi forms)
set(layers rtl geodesy ring formats cli settings ozi forms ui winui)

set(faults)
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        get_filename_component(name "${source}" NAME)
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*" "\\1" header "${line}")
            if(header MATCHES "^\"([a-z]+)/")
                set(folder "${CMAKE_MATCH_1}")
                if(NOT folder STREQUAL layer AND folder IN_LIST layers AND NOT folder IN_LIST allowed_${layer})
                    list(APPEND faults "${source} includes ${header}: ${layer}/ may include only ${layer}/ ${allowed_${layer}}")
                endif()
            elseif(header MATCHES "^<Q[A-Za-z]*>$" AND NOT layer STREQUAL "ui")
                list(APPEND faults "${source} includes ${header}: Qt belongs to ui/ alone")
            elseif(header MATCHES "^<(windows|winbase|winuser|commctrl|commdlg|shlobj)\\.h>$"
                   AND NOT layer STREQUAL "winui" AND NOT name MATCHES "_windows\\.cpp$")
                list(APPEND faults "${source} includes ${header}: the Windows API belongs to winui/ and *_windows.cpp alone")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "Includes that break the layers:\n  ${report}")
endif()
message(STATUS "Every include keeps to the layers.")
