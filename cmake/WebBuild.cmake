# The page of the web build: index.html, index.js, index.wasm and index.data (the resources as
# scripts/build-web prepared them, given as HATCHVERSE_WEB_RESOURCES, mounted at /resources).
if(NOT HATCHVERSE_WEB_RESOURCES)
    message(FATAL_ERROR "The web build needs -DHATCHVERSE_WEB_RESOURCES=<folder>; run scripts/build-web")
endif()
set(web_shell ${CMAKE_SOURCE_DIR}/src/web/shell.html)
set_target_properties(hatchverse PROPERTIES OUTPUT_NAME index SUFFIX .html
    LINK_DEPENDS "${web_shell};${CMAKE_SOURCE_DIR}/src/web/library.js;${CMAKE_SOURCE_DIR}/src/web/saves.js;${HATCHVERSE_WEB_RESOURCES}/.stamp")
target_link_options(hatchverse PRIVATE
    --shell-file=${web_shell}
    --preload-file=${HATCHVERSE_WEB_RESOURCES}@/resources
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sTOTAL_STACK=2097152
    -sFETCH=1
    -sMINIFY_HTML=0
    --pre-js=${CMAKE_SOURCE_DIR}/src/web/saves.js
    --js-library=${CMAKE_SOURCE_DIR}/src/web/library.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=hatchverse_sdl_page_functions
    "-sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,callMain]")
# A phone downloads the WebAssembly before the first frame: the game's logic is compiled for size,
# the engine (which draws every frame) for speed.
target_compile_options(game PRIVATE -Os)
target_compile_options(platform PRIVATE -Os)
target_compile_options(autoplay PRIVATE -Os)
