/*
 * Leads the player through the balloon sets, one step per call of TutorialStep. A step does
 * nothing while a Target exists; otherwise it raises targetSet and either builds that set or
 * closes the tutorial. The first set starts a clock, and EndTutorial reads it for the achievement,
 * the run statistic and the message over the pig. Sets are plain data in kSets, and Place turns
 * them into positions only when the balloons are made.
 */
#include "flow/tutorial.h"

#include <array>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "combat/items/item.h"
#include "combat/pig/player.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "flow/spawn_control.h"
#include "frontend/messages.h"
#include "frontend/tutorial_props.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {
// Balloons stand left or right of the pig's middle, or about it; low, at mid height or on top.
enum class Column { kLeft, kRight, kCentre };
enum class Height { kLow, kMiddle, kTop };

// dx and dy shift the balloon from its column and height. Y grows downwards, so a negative dy
// lifts it.
struct Balloon {
  Column column;
  double dx;
  Height height;
  double dy;
  const char* dir;
};

struct Hint {
  const char* state = nullptr;  // none
  int side = 0, swipeDir = 0;
};

struct TutorialSet {
  std::vector<Balloon> balloons;
  int delay = 0;
  Hint hint;
  // Changes only the order: the thumb is made before the balloons instead of after them.
  bool hintFirst = false;
  bool secondBanner = false;
};

constexpr double kSideStep = 96, kLowBelowGround = -6, kMiddleAboveGround = 104, kTopAboveMiddle = 128;
constexpr int kLastSetSkipDelay = 10;
constexpr double kAxeBeside = 64, kAxeAbove = 48, kAxeUp = 90, kAxeSpeed = 11;
constexpr double kBloonsSeconds = 5, kBloonsSecondsTouch = 7;

// Set n is row n - 1. A missing row would become a set without balloons, which the next step would
// pass straight over, while a surplus row would not compile.
const std::array<TutorialSet, kTutorialSets> kSets = {{
    {{{Column::kLeft, 0, Height::kMiddle, 0, "left"}}, 1, {kThumbTap, 1, 0}},
    {{{Column::kRight, 0, Height::kMiddle, 0, "right"}}, 1, {kThumbTap, -1, 0}},
    {{{Column::kRight, 0, Height::kLow, 0, "down"}}, 1, {kThumbSwipe, -1, -1}, false, true},
    {{{Column::kLeft, 0, Height::kLow, 0, "left"}}, 1, {kThumbTap, 1, 0}},
    {{{Column::kLeft, 0, Height::kTop, 0, "up"}, {Column::kLeft, -32, Height::kTop, 0, "left"}}, 0, {kThumbSwipe, 1, 1}, true},
    {{{Column::kLeft, 0, Height::kLow, 0, "down"}}, 0, {kThumbSwipe, 1, -1}},
    {{{Column::kRight, 0, Height::kLow, 0, "right"}}, 0, {}},
    {{{Column::kRight, 0, Height::kTop, 0, "up"}, {Column::kRight, 32, Height::kTop, 0, "right"}}, 0, {kThumbSwipe, -1, 1}, true},
    {{{Column::kLeft, 0, Height::kMiddle, 0, "left"}}, 0, {}},
    {{{Column::kLeft, 0, Height::kLow, 0, "down"}}, 0, {}},
    {{{Column::kRight, 0, Height::kLow, 0, "right"}}, 0, {}},
    {{{Column::kCentre, 64, Height::kTop, -86, "up"}, {Column::kCentre, -64, Height::kTop, -96, "up"}}, 0, {}},
}};

// Read from the backend's clock rather than counted in frames, and kept with its fraction of a
// millisecond.
double NowMillis() { return static_cast<double>(eng::TheWorld().backend().clock().Micros()) / 1000.0; }

// Where a balloon stands, from the room's width and the ground line as they are now.
void Place(const Balloon& b, double& x, double& y) {
  const double cx = eng::TheWorld().SceneWidth() / 2;
  const double middle = global.ground - kMiddleAboveGround;
  // In a room 640 wide the centre is 320, so a left balloon stands at 224, or at 192 with a dx of
  // -32.
  x = (b.column == Column::kLeft ? cx - kSideStep : b.column == Column::kRight ? cx + kSideStep : cx) + b.dx;
  // The low constant is negative, so subtracting it goes below the ground line. With the ground at
  // 500, low is 506, middle 396 and top 268, before dy.
  y = (b.height == Height::kLow ? global.ground - kLowBelowGround : b.height == Height::kMiddle ? middle : middle - kTopAboveMiddle) + b.dy;
}

void ShowHint(const Hint& hint) {
  if (hint.state) TutorialThumbCreate(hint.state, hint.side, hint.swipeDir);
}

// Two decimals are always written, so 4.5 gives "4.50".
std::string SecondsText(double seconds) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(2) << seconds;
  return out.str();
}

void MakeSet(SpawnControl& d, const TutorialSet& set) {
  // targetSet was raised before this call, so 1 means the first set. The clock starts before its
  // balloons exist.
  if (d.targetSet == 1) {
    d.bloonStart = NowMillis();
    eng::Create<ControlsBanner>(0, 0);
  }
  if (set.secondBanner) eng::ForEach<ControlsBanner>([](ControlsBanner& b) { ControlsBannerShowSecond(b); });
  // Touch releases skip the last set: two balloons overhead ask for nothing new there.
  if (d.targetSet == kTutorialSets && Release(kReleaseMobile)) {
    // No balloon is made, so the next step finds no Target, raises targetSet to 13 and ends the
    // tutorial.
    d.timer[SpawnControl::kTimerTutorialStep] = kLastSetSkipDelay;
    return;
  }
  if (set.hintFirst) ShowHint(set.hint);
  for (const Balloon& b : set.balloons) {
    double x = 0, y = 0;
    Place(b, x, y);
    Target& balloon = eng::Create<Target>(x, y);
    balloon.dir = b.dir;
    balloon.delay = set.delay;
  }
  if (!set.hintFirst) ShowHint(set.hint);
}

void EndTutorial(SpawnControl& d) {
  if (const Player* pig = eng::First<Player>()) {
    // The axe starts 64 to a randomly chosen side of the pig and 48 above it. Without a pig there
    // is no axe or message, but the rest of the ending still runs.
    const double side = eng::Choose<double>({kAxeBeside, -kAxeBeside});
    SpawnProjectile(pig->x + side, pig->y - kAxeAbove, "axe", kAxeUp, kAxeSpeed);
  }
  if (Config* config = ConfigInstance()) config->showTutorial = false;
  global.tutorial = 0;
  eng::ForEach<ControlsBanner>([](ControlsBanner& b) { b.hide = true; });
  d.bloonTime = NowMillis() - d.bloonStart;
  const double seconds = d.bloonTime / 1000;
  Log("BALLONS TOOK: " + std::to_string(static_cast<long long>(d.bloonTime)) + " " + SecondsText(seconds));
  // Both limits are inclusive. A time of 6.2 seconds earns this on mobile only, while 5 seconds
  // earns it everywhere.
  if (seconds <= kBloonsSeconds || (Mobile() && seconds <= kBloonsSecondsTouch)) Achieve("a_bloons");
  if (const Player* pig = eng::First<Player>()) eng::Create<PopMessage>(pig->x, pig->y).text = SecondsText(seconds);
  RunStatIncrease("stat_bloon_time", seconds);
  SpawnStartLevelTick(SpawnControl::kTutorialEndDelay);
  TutorialThumbsRemove();
}
}  // namespace

void TutorialStep(SpawnControl& d) {
  if (eng::Exists<Target>()) return;
  d.targetSet += 1;
  if (d.targetSet <= kTutorialSets) {
    MakeSet(d, kSets[static_cast<std::size_t>(d.targetSet - 1)]);
  } else if (d.targetSet == kTutorialSets + 1) {
    // Reached at targetSet 13 alone. Later calls raise the number further and match neither
    // branch, so the ending cannot run twice unless targetSet is set back.
    EndTutorial(d);
  }
}
