# A header-only package of the build machine (Debian's nlohmann-json) used by
# a cross build. Its CMake package names the machine's whole include folder,
# which would put the machine's C library headers before MinGW's; the
# package's own header folder is copied into the build instead and the
# imported target points there alone.
#
# halomark_host_header_package(<package> <version> <header folder>)
#   package        the CMake package name, as find_package takes it
#   version        the lowest version accepted
#   header folder  the folder under the package's include folder that holds
#                  its headers ("nlohmann" for <nlohmann/json.hpp>)
# Defines the package's imported target, <package>::<package>.
function(halomark_host_header_package package version header_folder)
    find_package(${package} ${version} CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    get_target_property(host_includes ${package}::${package} INTERFACE_INCLUDE_DIRECTORIES)
    list(REMOVE_DUPLICATES host_includes)
    list(GET host_includes 0 host_include)
    if(NOT IS_DIRECTORY ${host_include}/${header_folder})
        message(FATAL_ERROR "${package}: no ${header_folder}/ in ${host_include}")
    endif()
    set(staged ${CMAKE_BINARY_DIR}/host-headers/${package})
    file(COPY ${host_include}/${header_folder} DESTINATION ${staged})
    set_target_properties(${package}::${package} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${staged})
endfunction()
