/*
 * Keeps the list of levels and applies the chosen one to the scene. LevelsInit fills global.levels
 * in unlock order, and GameCheckUnlocks later recomputes the locked flags from the statistics.
 * LevelSet does the switch: it dresses the camera and the particles, moves the ground line, stores
 * the choice in the config and then turns to the scores. LevelPlaceProps reads the level back from
 * the camera, so it relies on the ID written there by LevelSet.
 */
#include "flow/levels.h"

#include "combat/vehicles/branch.h"
#include "combat/vehicles/lamp_post.h"
#include "combat/vehicles/scenery_props.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/screen/camera.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "flow/platform.h"
#include "frontend/skins.h"
#include "progress/best_scores.h"
#include "progress/leaderboards.h"
#include "progress/stats_manager.h"

namespace {
bool IsLevelId(const std::string& id) {
  return id == kLevelForest || id == kLevelCity || id == kLevelPirateShip || id == kLevelCustom;
}

template <class Record>
void CheckLocksOf(std::vector<Record>& list) {
  // Recomputed both ways: a record without its unlock flag locks again when its total cannot be
  // read, for example with no StatsManager.
  for (Record& record : list)
    if (record.lock) record.locked = !StatLockPassed(*record.lock) && !SkinIsUnlocked(record.id);
}

struct Scenery {
  eng::SpriteId back = eng::kNoSprite, fill = eng::kNoSprite, front = eng::kNoSprite;
};
Scenery SceneryPictures(const std::string& id) {
  // Only the ship has a fill picture. An id that is neither ship nor city gets the forest's
  // pictures, so an unknown id still has a backdrop to look up.
  if (id == kLevelPirateShip) return {SpriteIfAny("bg_ship"), SpriteIfAny("bg_ship_fill"), SpriteIfAny("bg_ship_front")};
  const bool city = id == kLevelCity;
  return {SpriteIfAny(city ? "bg_city" : "bg_forest"), eng::kNoSprite, SpriteIfAny(city ? "bg_city_front" : "bg_forest_front")};
}

// The camera's pictures and offsets of a level; the custom level keeps whatever was shown.
void SceneryOf(Camera& camera, const std::string& id) {
  if (id == kLevelCustom) return;
  const Scenery pictures = SceneryPictures(id);
  camera.bg = pictures.back;
  camera.bgFill = pictures.fill;
  camera.bgFg = pictures.front;
  if (id == kLevelPirateShip) {
    // The ship's drop line follows the bottom of the view: a view at y 0 and 720 high gives 732
    // for the drops and 720 for the top. This replaces the position LevelSet put there just
    // before.
    const eng::View& view = eng::SceneView();
    camera.bgOffset = 64 + camera.levelLift;
    camera.fgOffset = 500;
    camera.foregroundDropPos = view.y + view.h + 12;
    camera.foregroundTop = view.y + view.h;
    camera.itemDropDepthFix = camera.enemyDeathDepthFix = -9999;
  } else {
    const bool city = id == kLevelCity;
    camera.fgOffset = city ? 0 : -10;
    if (city || id == kLevelForest) {
      camera.bgOffset = -128 + camera.levelLift;
      camera.fgPush = city ? 64 : 84;
      camera.itemDropDepthFix = camera.enemyDeathDepthFix = -1;
    }
  }
  const eng::SpriteInfo* backdrop = eng::TheWorld().sprites().Get(camera.bg);
  camera.bgHeight = backdrop ? backdrop->height : 0;
}

// The level's foreground drop and the picture of its dust; the ship keeps the last dust.
void DressParticles(Camera& camera, const std::string& id) {
  const bool city = id == kLevelCity, ship = id == kLevelPirateShip;
  if (id == kLevelCustom) return;
  camera.foregroundDrop = city ? -1 : ship ? global.waterDrops : global.leaves;
  if (ship) return;
  eng::World& world = eng::TheWorld();
  // The picture is set on the shared dust type, so it stays until another level replaces it.
  eng::ParticleType* dust = world.particles().Type(global.dust);
  const eng::SpriteId picture = SpriteIfAny(city ? "dust_city" : "dust_forest");
  if (dust && picture != eng::kNoSprite) dust->SetSprite(world.sprites(), picture, false);
}
}  // namespace

void LevelsInit() {
  // Clearing first lets this run again without doubling the levels.
  global.levels.clear();
  LevelCreate(kLevelForest, "Forest", 0);
  // The key names the forest's kills: by the total alone, 249 of them leave the city locked and
  // 250 open it. The ship waits on the city's kills in the same way.
  LevelCreate(kLevelCity, "City", 1, StatsLock(LevelStatKey(kLevelForest, "kills"), 250, 0));
  LevelCreate(kLevelPirateShip, "Pirate Ship", 2, StatsLock(LevelStatKey(kLevelCity, "kills"), 250, 1));
}

LevelRecord& LevelCreate(const std::string& id, const std::string& title, int icon, std::optional<LockRecord> lock) {
  const Config* config = ConfigInstance();
  LevelRecord level;
  level.id = id, level.title = title, level.icon = icon;
  level.sprite = SpriteIfAny("level_pictures");
  // Trailer recording shows every level open.
  if (lock && !(config && config->record)) {
    // While recording, the lock itself is left out and not just the flag, so CheckLocksOf has
    // nothing to lock again.
    level.lock = std::move(lock);
    level.access = "unlockable";
    level.locked = true;
  }
  global.levels.push_back(std::move(level));
  // The reference points into the vector: the next LevelCreate may move the records and leave it
  // dangling.
  return global.levels.back();
}

const LevelRecord* LevelById(const std::string& id) {
  for (const LevelRecord& level : global.levels)
    if (level.id == id) return &level;
  return nullptr;
}

std::string CurrentLevel() {
  const Config* config = ConfigInstance();
  return config ? config->level : "";
}
bool CurrentLevel(const std::string& id) { return CurrentLevel() == id; }
bool LevelIs(const std::string& id) { return CurrentLevel(id); }

std::string LevelStatKey(const std::string& levelId, const std::string& name) { return "stat_" + levelId + "_" + name; }

LockRecord StatsLock(const std::string& stat, double value, int icon) {
  LockRecord lock;
  lock.stat = stat, lock.value = value, lock.icon = icon;
  return lock;
}

bool StatLockPassed(const LockRecord& lock) {
  if (lock.type != "unlockable" || !eng::Exists<StatsManager>()) return false;
  const std::optional<double> total = TotalStatValue(lock.stat);
  return total && *total >= lock.value;
}

std::vector<eng::SpriteId> LevelPictures(const std::string& id) {
  if (id == kLevelCustom) return {};
  const Scenery pictures = SceneryPictures(id);
  std::vector<eng::SpriteId> shown;
  for (eng::SpriteId sprite : {pictures.back, pictures.fill, pictures.front})
    if (sprite != eng::kNoSprite) shown.push_back(sprite);
  return shown;
}

std::vector<eng::SpriteId> OpenLevelPictures() {
  std::vector<eng::SpriteId> shown;
  for (const LevelRecord& level : global.levels)
    if (!level.locked)
      for (eng::SpriteId sprite : LevelPictures(level.id)) shown.push_back(sprite);
  return shown;
}

void LevelSet(const std::string& id) {
  Log("LEVEL SET: " + id);
  Camera* camera = eng::First<Camera>();
  if (camera) {
    // An unknown id becomes the forest here and again in the config below, so the camera and the
    // config agree on the level.
    camera->ID = IsLevelId(id) ? id : kLevelForest;
    camera->foregroundDropPos = global.ground + 128;
    SceneryOf(*camera, id);
    DressParticles(*camera, id);
  }
  // levelLift moves the ground line too. A scene 720 high without lift gives groundPos 464 and
  // ground 528.
  global.groundPos = eng::TheWorld().SceneHeight() - 256 + (camera ? camera->levelLift : 0);
  global.ground = global.groundPos + 64;
  // An id that is no level must not persist: its fights would get no wolves.
  if (Config* config = ConfigInstance()) config->level = IsLevelId(id) ? id : kLevelForest;
  // Comes after the config has the new level, so that the save sees the new choice.
  IniSaveData();
  const StatsManager* stats = eng::First<StatsManager>();
  // The stored best score is used while Steam or its statistics are not there. With them, the
  // leaderboard is shown only in the start scene, and in other scenes neither happens.
  if (!Steam() || !stats || !stats->statsLoaded) {
    BestScoreFromIni(BestScoreKey());
  } else if (SceneIs(kRoomStart)) {
    ShowLeaderboard(LeaderboardCurrent());
  }
}

void LevelPlaceProps(Camera& camera) {
  const double width = eng::TheWorld().SceneWidth();
  const double lift = camera.levelLift;
  if (camera.ID == kLevelForest) {
    eng::Create<Branch>(62, 190 + lift);
  } else if (camera.ID == kLevelCity) {
    eng::Create<LampPost>(164, 450 + lift);
    // The right lamp mirrors the left one: in a room 1280 wide they stand at 164 and 1116, and the
    // negative xscale flips the picture.
    LampPost& right = eng::Create<LampPost>(width - 164, 450 + lift);
    right.dir = -1;
    right.xscale = -1;
    right.hookDir = 100;
  } else if (camera.ID == kLevelPirateShip) {
    eng::Create<Platform>(-32, 290 + lift);
    eng::Create<ShipPole>(0.7 * width, 440 + lift);
    camera.deadZone[0] = 164;
    camera.deadZoneWidth[0] = 180;
  }
}

void CheckContentLocks(std::vector<LevelRecord>& list) { CheckLocksOf(list); }
void CheckContentLocks(std::vector<SkinRecord>& list) { CheckLocksOf(list); }

void GameCheckUnlocks() {
  CheckContentLocks(global.levels);
  CheckContentLocks(global.skins);
}
