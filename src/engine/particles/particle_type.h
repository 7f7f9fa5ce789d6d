#pragma once
#include <array>

#include "engine/backend.h"

namespace eng {

class SpriteRegistry;

// One changing property of a particle: a start value drawn uniformly from [min, max), a change
// added every frame, and a wobble that swings the value by up to +-wobble around its course.
struct ParticleRange {
  double min = 0, max = 0;
  double change = 0;
  double wobble = 0;
};

// How a kind of particle looks and moves. Plain data: the game edits a type between bursts
// (its direction before each one, its picture when the level changes); a particle keeps the
// settings its type had when it was emitted.
struct ParticleType {
  SpriteId sprite = kNoSprite;  // no sprite: the particle moves but draws nothing
  bool randomFrame = false;     // each particle picks one of `frames` frames, else frame 0
  int frames = 1;

  ParticleRange size{1, 1};     // the drawing scale; it never shrinks below 0
  ParticleRange speed;          // pixels per frame; it never drops below 0
  ParticleRange direction;      // degrees, counter-clockwise from the right
  ParticleRange angle;          // the picture's rotation in degrees
  bool angleFollowsMotion = false;  // the direction of motion is added to the angle

  double gravity = 0;             // pixels per frame added to the velocity each frame
  double gravityDirection = 270;  // straight down

  // Alpha at the start, the middle and the end of the life, eased linearly in between.
  std::array<double, 3> alpha{1, 1, 1};
  int lifeMin = 100, lifeMax = 100;  // frames, both inclusive; below 1 counts as 1

  void SetAlpha(double all) { alpha = {all, all, all}; }
  void SetAlpha(double start, double end) { alpha = {start, (start + end) / 2, end}; }
  void SetAlpha(double start, double middle, double end) { alpha = {start, middle, end}; }
  void SetLife(int low, int high) { lifeMin = low, lifeMax = high; }
  // Sets the picture and how many frames a random pick chooses among; an unknown sprite is
  // logged and leaves the type without one. Returns whether the sprite exists.
  bool SetSprite(const SpriteRegistry& sprites, SpriteId id, bool pickRandomFrame);
};

}  // namespace eng
