# Fails when a lower layer includes a header of a higher one. The layers, lowest first: the
# engine (src/engine), the platform (src/platform, which may use the engine) and the game
# (src/game, which may use both); the autoplay bot (src/autoplay) sits on the game and only the
# executable links it. The tests of a layer keep to the same rule.
#
#   cmake -DROOT=<folder holding src/ and tests/> -P CheckLayering.cmake
if(NOT ROOT)
    message(FATAL_ERROR "CheckLayering.cmake needs -DROOT=<source folder>")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# Each checked folder and the layers its files must not include.
set(forbidden_engine "game|platform|autoplay")
set(forbidden_platform "game|autoplay")
set(forbidden_game "autoplay")
set(checked_folders src/engine tests/engine src/platform tests/platform src/game tests/game)

set(violations "")
foreach(folder ${checked_folders})
    if(folder MATCHES "/engine$")
        set(forbidden "${forbidden_engine}")
    elseif(folder MATCHES "/game$")
        set(forbidden "${forbidden_game}")
    else()
        set(forbidden "${forbidden_platform}")
    endif()
    file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    foreach(file ${files})
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${forbidden})/")
        foreach(line ${lines})
            file(RELATIVE_PATH shown "${ROOT}" "${file}")
            string(STRIP "${line}" line)
            string(APPEND violations "\n  ${shown}: ${line}")
        endforeach()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "A lower layer includes a higher one:${violations}")
endif()
message(STATUS "Layers include only themselves and the layers below")
