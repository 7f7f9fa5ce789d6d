/*
 * Builds a repeatable picture to draw: the constructor looks up sprites and composes the text
 * once, so Draw does no name lookups or string building. Draw changes no member and works from the
 * loop indices and the frame number, so the same number issues the same calls. The order runs from
 * sky and backdrop to the front strip, then the text on a screen layer.
 */
#pragma once
// A fight's frame for the drawing benchmarks: the backdrop, 150 sprites (40 turned, half mirrored),
// 10 rig wolves as the game drew them (about 12 pieces each), 500 particles and 20 lines of text.
#include <string>
#include <utility>
#include <vector>

#include "engine/backend.h"
#include "engine/sprites.h"

namespace bench {

class FightScene {
 public:
  // `rigs`: the rig wolves' piece draws frame by frame (rig_frames.h).
  FightScene(const eng::SpriteRegistry& sprites, std::vector<std::vector<eng::SpriteDraw>> rigs)
      : backdrop_(sprites.Find("bg_forest")), front_(sprites.Find("bg_forest_front")), rigs_(std::move(rigs)) {
    for (const char* name : {"pow", "boom", "shadow", "blood_splat", "dust_forest", "sprite_bear", "particle_smoke",
                             "pow_ripple"})
      props_.push_back(sprites.Find(name));
    for (const char* name : {"particle_blood", "particle_star", "particle_smoke", "particle_spark", "particle_leaf",
                             "particle_feather"})
      particles_.push_back(sprites.Find(name));
    for (int i = 0; i < 20; ++i) lines_.push_back("Wolves left: " + std::to_string(i * 7) + "  Combo x" + std::to_string(i));
  }

  void Draw(eng::Renderer& r, int frame) const {
    r.BeginFrame({0, 0, 1280, 720}, {0, 0, 0});
    r.FillRect(0, 0, 1280, 720, {189, 228, 244}, 1);  // the sky
    eng::SpriteDraw backdrop;
    backdrop.sprite = backdrop_;
    backdrop.y = -300;
    r.DrawSprite(backdrop);
    for (int i = 0; i < 150; ++i) {
      eng::SpriteDraw d;
      d.sprite = props_[i % props_.size()];
      // One picture further every 6 frames, with neighbours one picture apart.
      d.frame = frame / 6 + i;
      d.x = static_cast<float>((i * 97) % 1280);
      d.y = static_cast<float>(120 + (i * 53) % 560);
      // With eight names in props_, odd entries are always the mirrored ones; an odd number of
      // names would mix them.
      d.xscale = i % 2 ? -1.0f : 1.0f;
      // Four of every 15 turn, 40 in all: sprite 3 at frame 300 gets (111 + 300) % 360 = 51.
      d.angle = i % 15 < 4 ? static_cast<float>((i * 37 + frame) % 360) : 0.0f;
      d.alpha = i % 3 == 0 ? 0.7f : 1.0f;
      r.DrawSprite(d);
    }
    // An empty list would make the modulo below divide by zero.
    if (!rigs_.empty()) {
      for (const eng::SpriteDraw& piece : rigs_[static_cast<std::size_t>(frame) % rigs_.size()]) r.DrawSprite(piece);
    }
    for (int i = 0; i < 500; ++i) {
      eng::SpriteDraw d;
      d.sprite = particles_[i % particles_.size()];
      d.x = static_cast<float>((i * 131 + frame * 3) % 1280);
      d.y = static_cast<float>((i * 71 + frame) % 720);
      d.xscale = d.yscale = 0.5f + (i % 5) * 0.15f;
      d.angle = static_cast<float>((i * 23) % 360);
      d.alpha = 0.4f + (i % 6) * 0.1f;
      r.DrawSprite(d);
    }
    eng::SpriteDraw front;
    front.sprite = front_;
    front.y = 600;
    r.DrawSprite(front);
    r.BeginScreenLayer(1280, 720);
    eng::TextDraw text;
    text.xscale = text.yscale = 0.4f;
    for (int i = 0; i < 20; ++i) r.DrawText(text, 20.0f + (i / 10) * 640, 10.0f + (i % 10) * 32, lines_[i]);
  }

 private:
  eng::SpriteId backdrop_, front_;
  std::vector<std::vector<eng::SpriteDraw>> rigs_;
  std::vector<eng::SpriteId> props_, particles_;
  std::vector<std::string> lines_;
};

}  // namespace bench
