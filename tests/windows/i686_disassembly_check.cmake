# Reads the i686 build of the OziExplorer binding and the stand-in library:
# the callback entry must end in "ret $0x30" (stdcall, twelve 32-bit words
# removed by the callee), and each of the four names the binding hands to
# GetProcAddress must be exported by the library under that exact name.
#   cmake -DOBJDUMP=... -DBINDING=<libhalomark_ozi.a> -DLIBRARY=<oziapi.dll> -P i686_disassembly_check.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${BINDING}
                OUTPUT_VARIABLE code RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -d failed: ${error}")
endif()
string(REGEX MATCH "<_OziMapDblClickEntry@48>:\n(([^\n]+\n)+)" entry "${code}")
if(NOT entry)
    message(FATAL_ERROR "No stdcall function _OziMapDblClickEntry@48 in ${BINDING}")
endif()
string(REGEX MATCHALL "\tret[^\n]*" returns "${CMAKE_MATCH_1}")
if(NOT returns)
    message(FATAL_ERROR "_OziMapDblClickEntry@48 has no return:\n${CMAKE_MATCH_1}")
endif()
foreach(return IN LISTS returns)
    if(NOT return MATCHES "ret +\\$0x30$")
        message(FATAL_ERROR "_OziMapDblClickEntry@48 returns with '${return}', not 'ret $0x30'")
    endif()
endforeach()

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE exports RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p could not read ${LIBRARY}")
endif()
# The names the binding hands to GetProcAddress stand in its read-only data
# as zero-terminated texts; compared in hex, as objdump -s shows the bytes.
execute_process(COMMAND ${OBJDUMP} -s -j .rdata ${BINDING} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -s could not read ${BINDING}")
endif()
string(REGEX MATCHALL "\n [0-9a-f]+ [0-9a-f ]+  " rows "${dump}")
set(data "")
foreach(row IN LISTS rows)
    string(REGEX REPLACE "^\n [0-9a-f]+ " "" row "${row}")
    string(REPLACE " " "" row "${row}")
    string(APPEND data "${row}")
endforeach()
foreach(name IN ITEMS oziFindOzi oziMapDblClickON oziLoadTRKfile oziCloseApi)
    string(HEX "${name}" hex)
    string(FIND "${data}" "00${hex}00" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The binding does not look up '${name}'")
    endif()
    if(NOT exports MATCHES "\\][ \t]+${name}\n")
        message(FATAL_ERROR "The stand-in library does not export '${name}' under that name:\n${exports}")
    endif()
endforeach()
message(STATUS "The callback removes 48 bytes; the four names match the library's exports.")
