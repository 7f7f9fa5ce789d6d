#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "combat/pig/character.h"
#include "combat/pig/pig_health.h"  // PlayerDies and the other hit-point calls
#include "core/effects/shadow_caster.h"
#include "core/input/player_input.h"
#include "core/pig_link.h"
#include "core/input/input_actions.h"
#include "core/state_hash.h"
#include "engine/game_api.h"

class Item;
class Enemy;
class EnemyStrike;
class ProjectileAxe;

// The pig, the one fighter the player steers. Its pose is the frame of its main sheet that is
// shown (`frame`); its tilt is `angle`. Its behaviour is spread over the files of combat/pig:
// the frame (physics), the controls, the strikes, hit points, touches and drawing.
class Player : public Character, public PlayerInput, public PigLink, public ShadowCaster, public HashedState {
 public:
  static constexpr int kTimerStanceReset = 0, kTimerSafeEnd = 10;

  static void DeclareCollisions(eng::CollisionTable& collide);
  // Held items are drawn at -11 (in front) or -9 (behind).
  Player() { depth = -10; }

  // Identity and control (the player number, scheme and input memory are PlayerInput's).
  std::uint64_t MID = 0;  // the Steam id of who plays it from another machine, 0 none
  std::string name;
  int step = 0;  // own frame counter

  // Hit points.
  double maxHp = 10;
  bool canBeDamaged = true;  // false during the safe frames
  bool flash = false;        // the damage flash's tinted phase
  int flashDur = 0;          // drawn frames in this phase

  // Motion; speeds in px per frame, upward positive.
  double grav = 0.55;  // px per frame per frame
  double jumpSpeed = 14;
  double strikeJumpSpeed = 6;  // the lift of a flip strike or a double air kick
  bool midAir = true;          // a new pig falls to the ground line
  bool canJump = true, secondJumpUsed = false;
  bool duck = false, slam = false, knockBack = false;
  bool flip = false;
  int flipStep = 5, flipStepStart = 14;  // frames left, frames of a flip
  double flipAngle = 10;                 // degrees per flip frame
  double rotSpeed = 10;                  // degrees per frame while knocked back
  int rotDir = 1;
  double gY = 0;  // the standing ground line
  double scale = 1;
  int shake = 0;  // frames of its own shaking left

  // Facing and strikes.
  int strikeDir = -1;
  bool changeDir = false;
  int turnsInRow = 0;
  int lastStrike = 0;
  int lastStrikeStep = 0, lastSoundStep = 0;
  bool gapCheck = false;
  int stanceReset = 0;

  // Held things.
  bool hasProjectile = false;
  eng::Ref<Item> projectile;
  eng::Ref<Enemy> hookedEnemy;

  // The one-action queue.
  void (*actNext)(Player&) = nullptr;
  int actIn = 0;
  bool actCancelable = false;
  std::array<double, 2> actArgs{};

  // Outfit and drawing; a sheet is kNoSprite when the outfit has none.
  std::string skin = "default";
  bool skinLoaded = false, skinBuiltIn = true, skinPreview = false, adLocked = false, selected = false;
  int skinIndex = -1;
  eng::SpriteId skinMain = eng::kNoSprite, skinIdleStand = eng::kNoSprite, skinTaunt = eng::kNoSprite,
                skinIdleDuck = eng::kNoSprite, skinDead = eng::kNoSprite;
  double fakeImageIndex = 0;  // position in the idle, duck, dead and taunt sheets
  int lastImageIndex = 0;     // the pose when one of them last started
  bool taunt = false;
  int tauntTimes = 0;
  double tauntSpeed = 0.07;
  int tauntSpriteCount = 3;
  int tauntRepeat = 1;

  int Pose() const { return static_cast<int>(frame); }
  void SetPose(int p) { frame = p; }

  void OnCreate() override;
  void OnBeginFrame() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnEndFrame() override;
  void OnKeyPress(int key) override;
  void OnDraw() override;
  void OnCleanUp() override;

  std::optional<int> PlayerNumber() const override { return ID; }
  const PerAction<bool>* RemotePresses() const override;
  void UsePad(int slot) override { gamepadIndex = slot; }
  const eng::Instance& Self() const override { return *this; }
  bool Dead() const override { return dead; }
  void Die() override;
  void Shake(int frames) override { shake = frames; }
  void Face(int facing) override { dir = facing; }
  std::optional<ShadowSpot> Shadow() const override;
  void HashState(StateHasher& h) const override;

  void TouchFlyingItem(ProjectileAxe& item);
  void TouchEnemyStrike(EnemyStrike& bite);
};

// The taunt starts (drawn from the taunt sheet while the pig stands).
void PlayerStartTaunt(Player& pig);
// Gives the pig player number n, its control scheme and outfit.
void PlayerSetup(Player& pig, int n);
// The first pig of player number n; null when there is none.
Player* PlayerById(int n);
