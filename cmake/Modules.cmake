# A folder with a CMakeLists.txt is a target. It owns every source below it, except those of
# sub-folders that have a CMakeLists.txt of their own.

# Adds each named folder, and every folder below it, that has a CMakeLists.txt.
function(shoalkin_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${root}/CMakeLists.txt")
        list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
        list(SORT lists)
        foreach(folder IN LISTS lists)
            add_subdirectory("${folder}")
        endforeach()
    endforeach()
endfunction()

# Sets `result` to the sources and headers that the current folder owns.
function(shoalkin_folder_sources result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.cpp *.h)
    file(GLOB_RECURSE nested RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" */CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        file(GLOB_RECURSE theirs "${folder}/*.cpp" "${folder}/*.h")
        list(REMOVE_ITEM files ${theirs})
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# shoalkin_check_includes(<name> FOR <target> ALLOWED <folder>... [THIRD_PARTY])
#
# Makes `target` wait for a check that the sources of the current folder include only the standard library, the
# headers of the folders ALLOWED (named from the top, as in engine/backends/gl) and, with THIRD_PARTY, other
# libraries' headers in angle brackets. A wrong include fails the build.
function(shoalkin_check_includes name)
    cmake_parse_arguments(PARSE_ARGV 1 check "THIRD_PARTY" "FOR" "ALLOWED")
    shoalkin_folder_sources(sources)
    string(REPLACE ";" "," allowed "${check_ALLOWED}")
    string(REPLACE ";" "," files "${sources}")
    set(checker "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake")
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE folder)
    add_custom_command(
        OUTPUT includes.checked
        COMMAND "${CMAKE_COMMAND}" "-DROOT=${PROJECT_SOURCE_DIR}" "-DALLOWED=${allowed}" "-DFILES=${files}"
                "-DTHIRD_PARTY=${check_THIRD_PARTY}" -P "${checker}"
        COMMAND "${CMAKE_COMMAND}" -E touch includes.checked
        DEPENDS ${sources} "${checker}"
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)
    add_custom_target(${name}_includes DEPENDS includes.checked)
    add_dependencies(${check_FOR} ${name}_includes)
endfunction()

# shoalkin_module(<folder> [USES <folder>...])
#
# Makes the current folder a part of libshoalkin.so. Folders are named from game/, as in core/data.
# Its code may include the standard library, the engine, its own headers and those of the folders
# it USES; any other include fails the build.
function(shoalkin_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "" USES)
    string(REPLACE "/" "_" target "game_${folder}")
    set(allowed ${folder} ${module_USES})
    list(TRANSFORM allowed PREPEND "game/")
    shoalkin_check_includes(${target} FOR shoalkin_game ALLOWED ${allowed} game engine)

    shoalkin_folder_sources(sources)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(sources)
        add_library(${target} OBJECT ${sources})
        target_sources(shoalkin_game PRIVATE $<TARGET_OBJECTS:${target}>)
    endif()
endfunction()
