#pragma once
#include <span>
#include <string>
#include <vector>

// The match settings of the ball game, kept in section "ballmode" of the settings file.
struct BallSettings {
  double ballGrav = 0.3;  // px per frame per frame, added to every ball
  double ballSize = 0.9;  // drawing and collision scale of every ball
  double maxHits = -1;    // touches per ball and side; -1 is no limit
  double maxSpeed = 25;   // cap after a strike, least speed after a rocket
  double maxScore = 3;    // points that win
  double balls = 1;       // balls served at a time
  double playerHp = 1;    // each pig's hit points
  double buttons = 0;     // what a lit side button does: 0 a point, 1 a wolf
};

inline constexpr char kBallSection[] = "ballmode";
// What a lit side button does.
inline constexpr int kButtonsAddScore = 0, kButtonsSpawnEnemies = 1;

// One row of settings: its id, the setting it sets, the value of each option, and the option
// shown when the stored value is none of them.
struct BallSettingRow {
  const char* mid;
  const char* title;
  double BallSettings::*field;
  std::vector<double> values;
  std::vector<std::string> choices;  // the option texts, one per value
  int fallback = 0;
  bool inMenu = true;  // the touch limit has no menu row
};

// Every row, in the order the settings menu shows them.
std::span<const BallSettingRow> BallSettingRows();
// The row with that id; null for any other.
const BallSettingRow* BallSettingRowById(const std::string& mid);

// The option matching the stored value, else the row's fallback.
int BallSettingInitialOption(const BallSettingRow& row, const BallSettings& settings);

// The section as stored, a missing or unreadable key giving its default.
BallSettings BallSettingsRead();
// Writes all eight keys, as numbers, in their fixed order.
void BallSettingsWrite(const BallSettings& settings);
// Sets the row's setting to the value of option `option`; an id with no row or an index outside
// its options changes nothing. True when a setting was set.
bool BallSettingApply(BallSettings& settings, const std::string& mid, int option);
