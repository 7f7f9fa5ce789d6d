#pragma once
// A fight's frame for the drawing benchmarks: the backdrop, 150 sprites (40 turned, half mirrored),
// 10 jointed bodies of 15 parts, 500 particles and 20 lines of text.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/affine.h"
#include "engine/backend.h"
#include "engine/sprites.h"

namespace bench {

struct BodyPart {
  int parent;         // -1: the body's root
  float jointX, jointY, angle;
  int frame;
  float scale;
};

// A wolf-like rig: torso, head, two arms and two legs of three parts each, and a tail.
inline constexpr std::array<BodyPart, 15> kRig{{
    {-1, 0, 0, 0, 0, 1.0f},
    {0, 20, -30, 10, 1, 0.8f},
    {0, 10, -10, -30, 2, 0.6f}, {2, 18, 0, -20, 2, 0.6f}, {3, 18, 0, 10, 3, 0.5f},
    {0, -10, -10, 40, 2, 0.6f}, {5, 18, 0, 20, 2, 0.6f}, {6, 18, 0, -10, 3, 0.5f},
    {0, 8, 20, -80, 2, 0.7f}, {8, 20, 0, 30, 2, 0.6f}, {9, 18, 0, 60, 3, 0.5f},
    {0, -8, 20, -100, 2, 0.7f}, {11, 20, 0, -20, 2, 0.6f}, {12, 18, 0, 80, 3, 0.5f},
    {0, -24, 0, 160, 1, 0.5f},
}};

class FightScene {
 public:
  explicit FightScene(const eng::SpriteRegistry& sprites)
      : backdrop_(sprites.Find("bg_forest")), front_(sprites.Find("bg_forest_front")), parts_(sprites.Find("wolf_parts")) {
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
      d.frame = frame / 6 + i;
      d.x = static_cast<float>((i * 97) % 1280);
      d.y = static_cast<float>(120 + (i * 53) % 560);
      d.xscale = i % 2 ? -1.0f : 1.0f;
      d.angle = i % 15 < 4 ? static_cast<float>((i * 37 + frame) % 360) : 0.0f;
      d.alpha = i % 3 == 0 ? 0.7f : 1.0f;
      r.DrawSprite(d);
    }
    for (int b = 0; b < 10; ++b) DrawBody(r, 100.0f + b * 120, 560.0f - (b % 3) * 50, b % 2 ? -1.0f : 1.0f, frame * 0.1f + b);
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
  // Each part hangs from its parent at its joint, swinging a little with `phase`.
  void DrawBody(eng::Renderer& r, float x, float y, float facing, float phase) const {
    std::array<eng::Affine2, kRig.size()> placed;
    for (std::size_t i = 0; i < kRig.size(); ++i) {
      const BodyPart& p = kRig[i];
      const eng::Affine2 joint = eng::Affine2::Joint(p.jointX, p.jointY, p.angle + 15 * std::sin(phase + i));
      placed[i] = (p.parent < 0 ? eng::Affine2::Joint(x, y, 0, facing, 1) : placed[p.parent]) * joint;
      eng::SpriteDraw d;
      d.sprite = parts_;
      d.frame = p.frame;
      d.xscale = d.yscale = p.scale;
      d.transform = placed[i];
      r.DrawSprite(d);
    }
  }

  eng::SpriteId backdrop_, front_, parts_;
  std::vector<eng::SpriteId> props_, particles_;
  std::vector<std::string> lines_;
};

}  // namespace bench
