# Compile flags set per target rather than for a whole directory, so that
# every target says what it is built with. Shared by the game's own build and
# the fuzz build.

# The code is kept free of these warnings; with PROJECT_WERROR (on in the
# test build) a warning fails the build.
function(project_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(PROJECT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
