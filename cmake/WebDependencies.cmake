# The libraries of the web build: built by scripts/build-web (scripts/web/build-deps) into one
# prefix, given here as HATCHVERSE_WEB_PREFIX, under the target names the native build uses.
if(NOT HATCHVERSE_WEB_PREFIX)
    message(FATAL_ERROR "The web build needs -DHATCHVERSE_WEB_PREFIX=<libraries>; run scripts/build-web")
endif()
set(web_lib ${HATCHVERSE_WEB_PREFIX}/lib)
set(web_include ${HATCHVERSE_WEB_PREFIX}/include)

function(hatchverse_web_library name)
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${web_include};${web_include}/SDL2"
        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

hatchverse_web_library(PkgConfig::SDL2 ${web_lib}/libSDL2.a)
hatchverse_web_library(PkgConfig::SDL2_TTF ${web_lib}/libSDL2_ttf.a ${web_lib}/libharfbuzz.a
    ${web_lib}/libfreetype.a ${web_lib}/libpng16.a ${web_lib}/libz.a PkgConfig::SDL2)
hatchverse_web_library(PkgConfig::SDL2_IMAGE ${web_lib}/libSDL2_image.a ${web_lib}/libpng16.a
    ${web_lib}/libz.a PkgConfig::SDL2)
hatchverse_web_library(PkgConfig::SDL2_MIXER ${web_lib}/libSDL2_mixer.a PkgConfig::SDL2)
hatchverse_web_library(PkgConfig::GMP ${web_lib}/libgmpxx.a ${web_lib}/libgmp.a)
hatchverse_web_library(PkgConfig::SQLITE3 ${web_lib}/libsqlite3.a)
# HTTP and notifications go through the browser, threads are not used.
hatchverse_web_library(PkgConfig::CURL)
hatchverse_web_library(PkgConfig::LIBNOTIFY)
hatchverse_web_library(Threads::Threads)
hatchverse_web_library(nlohmann_json::nlohmann_json)
hatchverse_web_library(CLI11::CLI11)
hatchverse_web_library(spdlog::spdlog)
set_target_properties(spdlog::spdlog PROPERTIES
    INTERFACE_COMPILE_DEFINITIONS "SPDLOG_FMT_EXTERNAL;FMT_HEADER_ONLY;SPDLOG_NO_THREAD_ID")

# C++ exceptions as WebAssembly exceptions (every browser of the last years has them).
add_compile_options(-fwasm-exceptions)
# Its libc++ has coroutines only as <experimental/coroutine> (engine/routines/Coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
