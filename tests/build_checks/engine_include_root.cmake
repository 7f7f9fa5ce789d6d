# The engine's include root shows engine headers and nothing of the game: a probe that includes
# an engine header compiles with it, and one that includes a game header does not.
# Run as: cmake -DCOMPILER=<c++> -DINCLUDE_ROOT=<root> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P engine_include_root.cmake
file(GLOB_RECURSE GAME_HEADERS RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h")
list(FILTER GAME_HEADERS EXCLUDE REGEX "^engine/")
list(LENGTH GAME_HEADERS count)
if(count EQUAL 0)
  message(FATAL_ERROR "no game header to probe with")
endif()
list(GET GAME_HEADERS 0 game_header)
file(MAKE_DIRECTORY "${WORK_DIR}")

function(probe header expect_ok)
  set(source "${WORK_DIR}/probe.cpp")
  file(WRITE "${source}" "#include \"${header}\"\n")
  execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only -I "${INCLUDE_ROOT}" "${source}"
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(expect_ok AND NOT result EQUAL 0)
    message(FATAL_ERROR "the engine cannot include its own ${header}:\n${errors}")
  elseif(NOT expect_ok AND result EQUAL 0)
    message(FATAL_ERROR "the engine's include root lets it include the game's ${header}")
  elseif(NOT expect_ok AND NOT errors MATCHES "No such file")
    message(FATAL_ERROR "the probe of ${header} failed for another reason:\n${errors}")
  endif()
endfunction()

probe("engine/world.h" TRUE)
probe("${game_header}" FALSE)
message("the engine sees engine/world.h and not ${game_header}")
