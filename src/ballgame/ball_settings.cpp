/*
 * Links the ball game's settings to the settings file and to the menu rows. One table ties each
 * stored key to a field through a member pointer, and another ties the options of each row to
 * values for its field. Finding a row's initial option turns a value into an index, and applying
 * an option turns an index back into a value. Applying changes just the struct passed in, so
 * keeping the result takes a separate write.
 */
#include "ballgame/ball_settings.h"

#include <array>

#include "core/settings/settings_file.h"

namespace {

// The order the section's keys are written in.
struct Key {
  const char* name;
  double BallSettings::*field;
};
// Reading and writing both walk this table, so a new setting is stored only once it has an entry
// here. maxSpeed has a key but no row below.
constexpr std::array<Key, 8> kKeys{{{"ballGrav", &BallSettings::ballGrav},
                                    {"ballSize", &BallSettings::ballSize},
                                    {"maxHits", &BallSettings::maxHits},
                                    {"maxSpeed", &BallSettings::maxSpeed},
                                    {"maxScore", &BallSettings::maxScore},
                                    {"balls", &BallSettings::balls},
                                    {"playerHp", &BallSettings::playerHp},
                                    {"buttons", &BallSettings::buttons}}};

// Values and texts are paired by index and must stay equally long: option 1 of "size" is 0.9,
// shown as "medium". The number after the texts is the fallback as an index, not a value, so the 1
// of "gravity" means 0.3.
const std::vector<BallSettingRow>& Rows() {
  static const std::vector<BallSettingRow> rows{
      {"maxscore", "max score", &BallSettings::maxScore, {3, 5, 7, 9}, {"3", "5", "7", "9"}},
      {"balls", "ball count", &BallSettings::balls, {1, 2}, {"1", "2"}},
      {"buttons", "buttons", &BallSettings::buttons, {kButtonsAddScore, kButtonsSpawnEnemies},
       {"add score", "spawn enemies"}},
      {"hp", "health points", &BallSettings::playerHp, {1, 2, 3}, {"1", "2", "3"}},
      {"size", "ball size", &BallSettings::ballSize, {0.7, 0.9, 1.1}, {"small", "medium", "large"}, 2},
      {"gravity", "ball gravity", &BallSettings::ballGrav, {0.1, 0.3, 0.5}, {"weak", "normal", "strong"}, 1},
      {"hits", "hits", &BallSettings::maxHits, {-1, 5, 7}, {"none", "5", "7"}, 0, false},
  };
  return rows;
}

}  // namespace

std::span<const BallSettingRow> BallSettingRows() { return Rows(); }

const BallSettingRow* BallSettingRowById(const std::string& mid) {
  for (const BallSettingRow& row : Rows()) {
    if (mid == row.mid) return &row;
  }
  return nullptr;
}

int BallSettingInitialOption(const BallSettingRow& row, const BallSettings& settings) {
  for (std::size_t i = 0; i < row.values.size(); ++i) {
    // The comparison is exact: a gravity of 0.3 gives option 1, while 0.31 matches none and gives
    // the fallback.
    if (row.values[i] == settings.*row.field) return static_cast<int>(i);
  }
  return row.fallback;
}

BallSettings BallSettingsRead() {
  BallSettings settings;
  eng::IniFile ini;
  if (!SettingsFileOpen(ini)) return settings;
  // The field's own default is handed in for a missing key, so the defaults are kept in the struct
  // alone.
  for (const Key& key : kKeys) settings.*key.field = ini.ReadNumber(kBallSection, key.name, settings.*key.field);
  ini.Close();
  return settings;
}

void BallSettingsWrite(const BallSettings& settings) {
  eng::IniFile ini;
  if (!SettingsFileOpen(ini)) return;
  for (const Key& key : kKeys) ini.WriteNumber(kBallSection, key.name, settings.*key.field);
  ini.Close();
}

bool BallSettingApply(BallSettings& settings, const std::string& mid, int option) {
  const BallSettingRow* row = BallSettingRowById(mid);
  // Checked before the index is used: for "maxscore", option 2 sets 7, while option 4 is past its
  // four values and changes nothing.
  if (!row || option < 0 || option >= static_cast<int>(row->values.size())) return false;
  settings.*row->field = row->values[static_cast<std::size_t>(option)];
  return true;
}
