# Fails when one of FILES includes a header of a folder outside ALLOWED or, unless THIRD_PARTY is on, a header in
# angle brackets that is not the standard library's. A header belongs to the nearest folder above it that has a
# CMakeLists.txt.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
string(REPLACE "," ";" FILES "${FILES}")

function(find_owner header result)
    cmake_path(GET header PARENT_PATH folder)
    while(folder AND NOT EXISTS "${ROOT}/${folder}/CMakeLists.txt")
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
    set(${result} "${folder}" PARENT_SCOPE)
endfunction()

# The preprocessor takes blanks before and after the '#' and none after "include".
set(directive "^[ \t]*#[ \t]*include[ \t]*")
foreach(file IN LISTS FILES)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "${directive}\"([^\"]+)\"")
            find_owner("${CMAKE_MATCH_1}" owner)
            if(NOT owner IN_LIST ALLOWED)
                message(SEND_ERROR "${file}: ${line}: this folder does not use '${owner}'")
            endif()
        elseif(line MATCHES "${directive}<[a-z_]+>")
            # The standard library.
        elseif(NOT THIRD_PARTY OR NOT line MATCHES "${directive}<")
            message(SEND_ERROR "${file}: ${line}: this folder uses the standard library and its own folders only")
        endif()
    endforeach()
endforeach()
