# Reads the import table of a Windows program and fails on every function it
# imports that is not in the list of those Windows 7 SP1 exports (the list
# holds "library function" rows; the library's name in lower case). A
# function newer than that must be looked up with GetProcAddress instead, or
# the program does not even start there.
#   cmake -DOBJDUMP=... -DPROGRAM=<program.exe> -DLIST=windows7_imports.txt -P windows7_imports_check.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE table RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p failed on ${PROGRAM}: ${error}")
endif()
file(STRINGS ${LIST} allowed REGEX "^[^#]")

# objdump lists each library as "DLL Name: X", then one row a function:
# "<address> <hint> <name>".
string(REPLACE "\n" ";" rows "${table}")
set(library "")
set(refused "")
set(count 0)
foreach(row IN LISTS rows)
    if(row MATCHES "^[ \t]*DLL Name: (.+)$")
        string(TOLOWER "${CMAKE_MATCH_1}" library)
    elseif(row MATCHES "^[ \t]*$" OR row MATCHES "^[ \t]*vma:")
        continue()
    elseif(NOT library STREQUAL "" AND row MATCHES "^[ \t]+[0-9a-f]+[ \t]+[0-9]+[ \t]+([A-Za-z_][A-Za-z0-9_@]*)$")
        math(EXPR count "${count} + 1")
        list(FIND allowed "${library} ${CMAKE_MATCH_1}" at)
        if(at EQUAL -1)
            list(APPEND refused "${library} ${CMAKE_MATCH_1}")
        endif()
    elseif(row MATCHES "^[ \t]*$|^The Export Tables|^There is an export table")
        set(library "")
    endif()
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "No imported function read from ${PROGRAM}:\n${table}")
endif()
if(refused)
    string(REPLACE ";" "\n  " refused "${refused}")
    message(FATAL_ERROR "${PROGRAM} imports what is not in ${LIST}:\n  ${refused}")
endif()
message(STATUS "${PROGRAM}: all ${count} imported functions are exported by Windows 7 SP1.")
