# Fails when a lower layer includes a header of a higher one. The layers, lowest first: the
# engine (src/engine), the platform (src/platform, which may use the engine) and the game
# (src/game, which may use both); the autoplay bot (src/autoplay) sits on the game and only the
# executable links it. The tests of a layer keep to the same rule.
#
# Inside the game each folder may include only the folders its row in the table below names:
# a new edge between two folders is a decision, made by adding it to the row, never an
# accident. The tests of the game may include any folder of it.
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

# The folders of src/game each folder of src/game may include besides itself. "*" is every
# folder: the composition root puts the game together. The rows were taken from the includes
# as they stood when the table was made; the *StartUp files of a folder are why most rows name
# app (they read and fill the start-up's context).
set(game_may_include_ads "app|core|data|economy|foundation|gui|level|localization|roulette|screens|services|store|time|world")
set(game_may_include_app "*")
set(game_may_include_authoring "app|data|gui|store")
set(game_may_include_core "data|foundation|states|world")
set(game_may_include_data "app|economy|foundation")
set(game_may_include_economy "app|core|data|foundation|localization|states|time")
set(game_may_include_foundation "")
set(game_may_include_gui "ads|app|core|economy|layout|level|localization|missions|offers|roulette|screens|services|states|store")
set(game_may_include_layout "app|core|gui")
set(game_may_include_level "app|data|foundation|states|world")
set(game_may_include_localization "app|data|states")
set(game_may_include_missions "ads|app|core|data|economy|foundation|gui|level|localization|services|states|time|tutorial|world")
set(game_may_include_offers "app|core|data|economy|foundation|gui|level|localization|roulette|screens|states|store|time|world")
set(game_may_include_replay "app|foundation|states")
set(game_may_include_roulette "app|core|data|economy|foundation|gui|level|localization|offers|services|states|time|tutorial|world")
set(game_may_include_screens "ads|app|data|economy|foundation|gui|level|localization|missions|roulette|services|states|store|tutorial|world")
set(game_may_include_services "app|core|data|foundation|gui|level|localization|states|store|world")
set(game_may_include_states "app|data|foundation|time|tutorial")
set(game_may_include_store "app|core|data|economy|foundation|gui|level|localization|offers|services|states|time|world")
set(game_may_include_time "app|core|foundation|states")
set(game_may_include_tutorial "app|data|foundation|missions|roulette|screens|states|world")
set(game_may_include_world "app|core|data|economy|foundation|gui|states|store|time|tutorial")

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

# Includes between the folders of the game, against the table.
set(crossings "")
file(GLOB_RECURSE files "${ROOT}/src/game/*.h" "${ROOT}/src/game/*.cpp")
foreach(file ${files})
    file(RELATIVE_PATH inside "${ROOT}/src/game" "${file}")
    if(NOT inside MATCHES "^([A-Za-z]+)/")
        continue()  # a file beside the folders belongs to none
    endif()
    set(folder "${CMAKE_MATCH_1}")
    if(DEFINED game_may_include_${folder})
        set(allowed "${game_may_include_${folder}}")
    else()
        set(allowed "")  # a folder the table does not know yet may include no other
    endif()
    if(allowed STREQUAL "*")
        continue()
    endif()
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]game/[A-Za-z]+/")
    foreach(line ${lines})
        string(REGEX MATCH "game/([A-Za-z]+)/" ignored "${line}")
        set(included "${CMAKE_MATCH_1}")
        if(included STREQUAL folder)
            continue()
        endif()
        if(NOT allowed STREQUAL "" AND included MATCHES "^(${allowed})$")
            continue()
        endif()
        file(RELATIVE_PATH shown "${ROOT}" "${file}")
        string(STRIP "${line}" line)
        if(allowed STREQUAL "")
            set(row "none")
        else()
            string(REPLACE "|" " " row "${allowed}")
        endif()
        string(APPEND crossings "\n  ${shown}: ${line} (${folder} may include: ${row})")
    endforeach()
endforeach()

if(violations)
    message(NOTICE "A lower layer includes a higher one:${violations}")
endif()
if(crossings)
    message(NOTICE "A folder of the game includes one its row in cmake/CheckLayering.cmake "
                   "does not name:${crossings}")
endif()
if(violations OR crossings)
    message(FATAL_ERROR "the layering is broken")
endif()
message(STATUS "Layers include only themselves and the layers below, and the game's folders "
               "only what their rows name")
