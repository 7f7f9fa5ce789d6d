#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sound/pcm.h"
#include "engine/sound/sound_recipe.h"

namespace eng {

// A small deterministic generator, so a recipe renders the same samples on every run.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  float Next();  // uniform in -1..1
  std::uint32_t NextBits();

 private:
  std::uint32_t state_;
};

// One cycle of a waveform at phase 0 <= p < 1, amplitude -1..1 (noise has no cycle: use NoiseSource).
float WaveAt(Waveform wave, double phase);

// Renders an effect recipe (a silent one renders a few milliseconds of silence).
Pcm SynthesizeEffect(const SoundRecipe& recipe);

// Renders any recipe: effects through the synthesiser, the music through the composer.
Pcm RenderRecipe(const SoundRecipe& recipe);
// How many samples RenderRecipe gives for the recipe, known without rendering it.
std::size_t RenderedSampleCount(const SoundRecipe& recipe);

}  // namespace eng
