# The SDL2 backend: window, drawing, fonts, pictures, sound. Built only when the SDL2 development
# packages are there; without them the program runs headless only.
pkg_check_modules(SDL2 IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
if(NOT SDL2_FOUND)
  message(STATUS "SDL2 development packages not found: building without a window")
  return()
endif()

collect_sources(ENGINE_SDL_SOURCES engine/sdl)
add_library(engine_sdl STATIC ${ENGINE_SDL_SOURCES})
target_link_libraries(engine_sdl PUBLIC engine PkgConfig::SDL2)

# Drawing benchmarks, and the windowed play that compares pictures, need the backend; bench/ is added
# after this file, so link them once it has been.
function(brastelmoor_link_sdl_benches)
  file(GLOB draw_benches CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/Draw*.cpp
       ${CMAKE_SOURCE_DIR}/bench/WindowedPlayBench.cpp)
  foreach(src ${draw_benches})
    get_filename_component(name ${src} NAME_WE)
    if(TARGET ${name})
      target_link_libraries(${name} PRIVATE engine_sdl)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL brastelmoor_link_sdl_benches)
