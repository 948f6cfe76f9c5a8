# The version resource of a Windows program (packaging/version.rc.in): the
# project's version and name, and the program's own description, compiled
# with windres into the executable.
function(halomark_version_resource target description)
    get_target_property(name ${target} OUTPUT_NAME)
    if(NOT name)
        set(name ${target})
    endif()
    set(HALOMARK_RESOURCE_NAME ${name})
    set(HALOMARK_RESOURCE_FILE ${name}.exe)
    set(HALOMARK_RESOURCE_DESCRIPTION ${description})
    set(resource ${CMAKE_BINARY_DIR}/version-resources/${name}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/version.rc.in ${resource} @ONLY)
    target_sources(${target} PRIVATE ${resource})
endfunction()
