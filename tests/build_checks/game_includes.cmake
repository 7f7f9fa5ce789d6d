# Game code (everything outside the engine, and the tests outside the engine's) includes the
# standard library, the system's C headers and the project's own headers, never a third-party
# library's: those are the engine's alone. Tests may use GoogleTest.
# Run as: cmake -DSOURCE_DIR=<repo> -P game_includes.cmake
set(STANDARD
  algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
  climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal cstdarg
  cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution expected
  filesystem format forward_list fstream functional future initializer_list iomanip ios iosfwd iostream
  istream iterator latch limits list locale map memory memory_resource mutex new numbers numeric optional
  ostream queue random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
  sstream stack stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
  type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector version
  # the C library, the system and the compiler's own run-time
  assert.h ctype.h errno.h fcntl.h limits.h math.h signal.h stdio.h stdlib.h string.h time.h unistd.h
  cxxabi.h execinfo.h)
set(TEST_ONLY_PREFIXES "gtest/" "gmock/")

file(GLOB_RECURSE FILES "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp")
set(FAULTS 0)
foreach(path ${FILES})
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${path}")
  if(rel MATCHES "^src/engine/" OR rel MATCHES "^tests/engine/")
    continue()
  endif()
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      list(FIND STANDARD "${header}" known)
      set(allowed FALSE)
      if(known GREATER -1 OR header MATCHES "^sys/")
        set(allowed TRUE)
      elseif(rel MATCHES "^tests/")
        foreach(prefix ${TEST_ONLY_PREFIXES})
          string(FIND "${header}" "${prefix}" at)
          if(at EQUAL 0)
            set(allowed TRUE)
          endif()
        endforeach()
      endif()
    elseif(line MATCHES "\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      get_filename_component(dir "${path}" DIRECTORY)
      set(allowed FALSE)
      # The project's own, or one generated at build time into one of its folders.
      string(REGEX REPLACE "/.*" "" top "${header}")
      foreach(root "${SOURCE_DIR}/src" "${SOURCE_DIR}/tests" "${dir}")
        if(EXISTS "${root}/${header}" OR (NOT top STREQUAL header AND IS_DIRECTORY "${root}/${top}"))
          set(allowed TRUE)
        endif()
      endforeach()
    else()
      continue()
    endif()
    if(NOT allowed)
      message("${rel}: includes ${header}, which is not the standard library's nor the project's")
      math(EXPR FAULTS "${FAULTS} + 1")
    endif()
  endforeach()
endforeach()
if(FAULTS GREATER 0)
  message(FATAL_ERROR "${FAULTS} include(s) of third-party headers outside the engine")
endif()
list(LENGTH FILES count)
message("checked the includes of ${count} files")
