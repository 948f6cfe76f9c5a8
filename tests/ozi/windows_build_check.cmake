# Builds the Windows binding of the OziExplorer link with the 32-bit MinGW
# compiler (the API library is 32-bit) and fails when it does not build
# cleanly, or when the callback does not take the library's twelve 32-bit
# words. Run as: cmake -D SOURCES=... -D MAIN=... -D INCLUDE_DIR=...
#                      -D WORK_DIR=... -P windows_build_check.cmake
cmake_minimum_required(VERSION 3.25)

find_program(MINGW_CXX NAMES i686-w64-mingw32-g++)
find_program(MINGW_NM NAMES i686-w64-mingw32-nm)
if(NOT MINGW_CXX OR NOT MINGW_NM)
    message(FATAL_ERROR
        "i686-w64-mingw32-g++ or i686-w64-mingw32-nm not found, so the Windows build of the "
        "OziExplorer link cannot be checked. Install the package g++-mingw-w64-i686 "
        "(scripts/install-deps.sh test does).")
endif()

set(flags -std=c++20 -Wall -Wextra -Wfloat-conversion -Werror "-I${INCLUDE_DIR}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(objects)
foreach(source IN LISTS SOURCES MAIN)
    get_filename_component(name "${source}" NAME_WE)
    set(object "${WORK_DIR}/${name}.o")
    execute_process(COMMAND "${MINGW_CXX}" ${flags} -c "${source}" -o "${object}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${source} does not compile for Windows:\n${output}")
    endif()
    list(APPEND objects "${object}")
endforeach()

execute_process(COMMAND "${MINGW_CXX}" ${objects} -o "${WORK_DIR}/ozi_link.exe"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The Windows binding does not link:\n${output}")
endif()

# stdcall symbols end in the number of argument bytes the callee removes.
execute_process(COMMAND "${MINGW_NM}" ${objects}
                RESULT_VARIABLE status OUTPUT_VARIABLE symbols ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${MINGW_NM} failed:\n${output}")
endif()
if(NOT symbols MATCHES " T _OziMapDblClickEntry@48\n")
    string(REGEX MATCHALL "[^\n]*OziMapDblClickEntry[^\n]*" found "${symbols}")
    list(JOIN found "\n" found)
    message(FATAL_ERROR
        "The map double-click callback must be a stdcall function of twelve 32-bit words "
        "(_OziMapDblClickEntry@48); the objects hold:\n${found}")
endif()
message(STATUS "The Windows binding builds and its callback takes 48 bytes of arguments.")
