#pragma once
#include <cstddef>

#include "engine/sound/pcm.h"
#include "engine/sound/sound_recipe.h"

namespace eng {

// The looping tune: bass, lead and light drums in a major key, composed from the recipe's
// seed, tempo and bar count. Notes ringing past the end wrap onto the start, so the loop
// point is seamless.
Pcm ComposeMusic(const SoundRecipe& recipe);
// The loop's length in samples, known without composing it.
std::size_t MusicSampleCount(const SoundRecipe& recipe);

}  // namespace eng
