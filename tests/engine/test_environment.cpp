#include <cstdlib>

namespace {

// Headless SDL drivers and the source folder for every engine test, however it is started.
const bool kTestEnvironment = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("KELBRANT_SOURCE_DIR", KELBRANT_TEST_SOURCE_DIR, 0);
  return true;
}();

}  // namespace
