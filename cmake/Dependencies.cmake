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
find_package(PkgConfig REQUIRED)
pkg_check_modules(ALUT REQUIRED IMPORTED_TARGET freealut)
# vorbisfile alone does not link: it needs vorbis and ogg named with it.
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)

# project_add_source_library(<target> <source root>): a static library of every
# .cpp under <source root>/src except the entry point, with the dependencies.
function(project_add_source_library target root)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/src/*.cpp)
  list(FILTER sources EXCLUDE REGEX ".*/src/game/shell/main\\.cpp$")
  add_library(${target} STATIC ${sources})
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
    box2d::box2d)
endfunction()
