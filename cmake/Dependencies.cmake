# The game's dependencies, all from Debian's packages (scripts/deps installs
# them), and the library that holds all of src/ but the entry point.
# Shared by the game's own build and the fuzz build.

find_package(SDL REQUIRED)
find_package(SDL_image REQUIRED)
find_package(SDL_ttf REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(GLEW REQUIRED)
find_package(OpenAL REQUIRED)
find_package(box2d CONFIG REQUIRED)
# The window's display is held open while SDL starts (platform/DisplayConnection).
find_package(X11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ALUT REQUIRED IMPORTED_TARGET freealut)
# vorbisfile alone does not link: it needs vorbis and ogg named with it.
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)

# The layers of src/, lowest first. The folders of one entry form one layer
# and may use each other; a layer uses only itself and the layers below it.
# The layer test checks every include against this list.
#
# Above the level loader: the game's general effects (background lights,
# particles, draw helpers), then the level objects, then the signal
# networks that switch them, then the player with its weapons. The player
# and the weapons are one layer: the player's weapon state makes the
# weapons and draws them in the player's hands, and every weapon aims,
# fires and recoils through the player's body and action state.
set(PROJECT_LAYERS
  "foundation platform"
  geometry
  graphics
  gameworld
  level
  effect
  object
  signal
  "player weapon"
  game)

# The include folders and libraries every part of src/ builds and links with.
function(project_use_dependencies target root)
  target_include_directories(${target} PUBLIC
    ${root}/src
    ${SDL_IMAGE_INCLUDE_DIRS}
    ${SDL_TTF_INCLUDE_DIRS})
  target_link_libraries(${target} PUBLIC
    SDL::SDL
    ${SDL_IMAGE_LIBRARIES}
    ${SDL_TTF_LIBRARIES}
    GLEW::GLEW
    OpenGL::GL OpenGL::GLU
    OpenAL::OpenAL
    PkgConfig::ALUT
    PkgConfig::VORBIS
    box2d::box2d
    X11::X11)
endfunction()

# The sources of src/ but the entry point, of the given top-level folders.
function(project_layer_sources out root)
  set(sources "")
  foreach(folder ${ARGN})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${root}/src/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  list(FILTER sources EXCLUDE REGEX ".*/src/game/shell/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# project_add_source_library(<target> <source root>): a static library of every
# .cpp under <source root>/src except the entry point, with the dependencies.
function(project_add_source_library target root)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/src/*.cpp)
  list(FILTER sources EXCLUDE REGEX ".*/src/game/shell/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  project_use_dependencies(${target} ${root})
endfunction()

# project_add_layer_libraries(<prefix> <source root> <out>): one shared library
# per layer, <prefix>_<first folder of the layer>, each linking the layer below
# it; <out> receives them, lowest first. Changing a source file relinks its own
# layer's library alone, and a program loads only the layers it uses.
function(project_add_layer_libraries prefix root out)
  set(made "")
  set(below "")
  foreach(layer ${PROJECT_LAYERS})
    string(REPLACE " " ";" folders "${layer}")
    list(GET folders 0 first)
    set(target ${prefix}_${first})
    project_layer_sources(sources ${root} ${folders})
    if(NOT sources)
      continue()  # a layer with no code yet
    endif()
    add_library(${target} SHARED ${sources})
    # Every symbol a layer uses must come from itself, a layer below or a
    # library it names: a use of a higher layer fails its link.
    target_link_options(${target} PRIVATE -Wl,-z,defs)
    if(below)
      target_link_libraries(${target} PUBLIC ${below})
    else()
      project_use_dependencies(${target} ${root})
    endif()
    list(APPEND made ${target})
    set(below ${target})
  endforeach()
  set(${out} ${made} PARENT_SCOPE)
endfunction()
