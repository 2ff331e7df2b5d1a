# Fails, naming each one, when a step the main component runs (a call `Step(*context...)` or
# `Step(context->...)` in MAIN) is not named in backticks in DOC, so the start-up's page never
# falls behind its code.
#   cmake -DMAIN=src/game/app/MainController.cpp -DDOC=docs/StartUp.md -P CheckStartUpDocs.cmake
file(READ "${MAIN}" code)
file(READ "${DOC}" page)
string(REGEX MATCHALL "[A-Z][A-Za-z0-9]*\\((\\*context|context->)" calls "${code}")
set(missing "")
foreach(call ${calls})
    string(REGEX REPLACE "\\((\\*context|context->)$" "" step "${call}")
    string(FIND "${page}" "`${step}`" at)
    if(at EQUAL -1)
        list(APPEND missing "${step}")
    endif()
endforeach()
list(REMOVE_DUPLICATES missing)
if(missing)
    list(JOIN missing ", " names)
    # NOTICE is printed as it stands; a FATAL_ERROR text is wrapped where the paths make it long.
    message(NOTICE "${DOC} does not name these steps of ${MAIN}: ${names}")
    message(FATAL_ERROR "the start-up page is behind its code")
endif()
list(LENGTH calls count)
if(count EQUAL 0)
    message(FATAL_ERROR "${MAIN} runs no step that this check can see")
endif()
