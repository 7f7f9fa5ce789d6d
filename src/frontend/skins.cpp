/*
 * Builds the outfit catalogue, answers whether an outfit is locked and dresses pigs in it. A
 * record's pictures are either game assets, held as sprite ids, or files, held as paths that are
 * loaded only when a pig puts the outfit on. The pig then owns those loaded strips, so dressing
 * first frees the old ones, then assigns the new sheets and last works out whether the outfit is
 * just a preview. The lock combines the record in memory with a flag in the settings file.
 */
#include "frontend/skins.h"

#include <filesystem>
#include <system_error>

#include "combat/pig/player.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_values.h"
#include "core/startup/config.h"
#include "core/startup/services.h"
#include "engine/sprite_files.h"
#include "flow/levels.h"

namespace {
constexpr char kDefaultSkin[] = "default", kTempSkin[] = "temp", kLocalSkin[] = "local";
// Frames of an outfit's file strips.
constexpr int kBaseFrames = 35, kIdleFrames = 4, kDuckFrames = 4, kDeadFrames = 2;

// A picture has a sprite or a path, not both; an empty path is what marks a game asset in the
// functions below.
SkinPicture Asset(const char* name) { return {SpriteIfAny(name), ""}; }
SkinPicture File(const std::string& folder, const char* file) { return {eng::kNoSprite, folder + file}; }

// Any access word other than these two starts locked, so "unlockable" does, and so would a
// misspelt "free".
bool LockedAtCreation(const std::string& access) { return access != "free" && access != "local"; }

// Plain pointers to literals keep the table constexpr. The stat, value and icon go to StatsLock as
// they are.
struct BuiltIn {
  const char *id, *name, *stat;
  double value;
  int icon;
  const char* face;
};
// The catalogue after the default pig; sheets are named "outfit_" + id + "_base" and so on.
constexpr BuiltIn kBuiltIns[] = {
    {"beach", "Beach", "stat_total_kills", 250, 3, "face_shared"},
    {"zered", "Zered", "stat_total_kills", 500, 3, "face_shared"},
    {"kestop", "Kestop", "stat_total_kills", 1000, 3, "face_kestop"},
    {"zombie", "Zombie", "stat_total_kills", 2000, 3, "face_zombie"},
    {"pirate", "Pirate", "stat_total_kills", 3000, 3, "face_pirate"},
    {"among", "Among", "stat_total_kills", 5000, 3, "face_shared"},
    {"saiyan", "Saiyan", "stat_top_combo", 30, 5, "face_saiyan"},
    {"cupid", "Cupid", "stat_total_hits", 1000, 5, "face_cupid"},
    {"shrek", "Shrek", "stat_total_hits", 2500, 5, "face_shared"},
    {"soccer", "Soccer", "stat_total_hits", 5000, 7, "face_shared"},
    {"moon", "Moon", "stat_total_kills", 10000, 3, "face_moon"},
    {"lepre", "Leprechaun", "stat_things_grabbed", 50, 4, "face_lepre"},
    {"santa", "Santa", "stat_things_grabbed", 150, 4, "face_santa"},
    {"bodyguard", "Guard", "stat_things_grabbed", 300, 4, "face_shared"},
};

SkinPicture Sheet(const std::string& id, const char* role) { return Asset(("outfit_" + id + "_" + role).c_str()); }

void SkinCreateBuiltIn(const BuiltIn& b) {
  SkinRecord skin;
  skin.id = b.id;
  skin.name = b.name;
  skin.access = "unlockable";
  skin.locked = LockedAtCreation(skin.access);
  skin.lock = StatsLock(b.stat, b.value, b.icon);
  // SkinLoad branches on this word: it takes the sprites from the record and looks for no files.
  skin.type = "builtin";
  skin.face = Asset(b.face);
  skin.base = Sheet(b.id, "base");
  skin.idle = Sheet(b.id, "idle");
  skin.duck = Sheet(b.id, "duck");
  skin.dead = Sheet(b.id, "dead");
  global.skins.push_back(std::move(skin));
}

bool FileExists(const std::string& path) {
  // The overload with an error code does not throw; an unreadable path or a directory simply
  // counts as no file.
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}
}  // namespace

void SkinsInit() {
  // Clearing first lets a repeated call rebuild the list without duplicates. It also drops outfits
  // added since and leaves pointers into the list dangling.
  global.skins.clear();
  SkinCreate(kDefaultSkin, "Pig", "free");
  for (const BuiltIn& b : kBuiltIns) SkinCreateBuiltIn(b);
}

// After SkinsInit alone this gives at most 30 sheets, two for each of 15 outfits; an asset that
// was not found is left out.
std::vector<eng::SpriteId> SkinStandingSheets() {
  std::vector<eng::SpriteId> sheets;
  for (const SkinRecord& skin : global.skins)
    for (const SkinPicture* sheet : {&skin.base, &skin.idle})
      if (sheet->path.empty() && sheet->sprite != eng::kNoSprite) sheets.push_back(sheet->sprite);
  return sheets;
}

void SkinCreate(const std::string& id, const std::string& name, const std::string& access,
                const std::string& folder) {
  SkinRecord skin;
  const bool local = id == kLocalSkin && !folder.empty();
  // "local" with the name "Bob" and a folder gives the id "localBob", so several local outfits can
  // stand side by side. Without a folder the id stays "local" and its files are sought under
  // media/skins.
  skin.id = local ? kLocalSkin + name : id;
  skin.name = name;
  skin.access = access;
  skin.locked = LockedAtCreation(access);
  if (id == kDefaultSkin) {
    skin.face = Asset("face_default");
    skin.base = Asset("pig_default_base");
    skin.idle = Asset("pig_default_idle");
    skin.duck = Asset("pig_default_duck");
    skin.dead = Asset("pig_default_dead");
  } else {
    skin.type = "included";
    skin.folder = local ? folder : SkinDir(id);
    // Folder and file name are joined as they stand, so a folder passed in must end with a
    // separator.
    skin.face = File(skin.folder, "face.png");
    skin.base = File(skin.folder, "base.png");
    skin.idle = File(skin.folder, "idle.png");
    skin.duck = File(skin.folder, "duck.png");
    skin.dead = File(skin.folder, "dead.png");
  }
  global.skins.push_back(std::move(skin));
}

// The pointer leads into the catalogue vector: adding an outfit or running SkinsInit can
// invalidate it, so use it at once.
const SkinRecord* SkinById(const std::string& id) {
  const int index = SkinIndex(id);
  return index < 0 ? nullptr : &global.skins[static_cast<std::size_t>(index)];
}

int SkinIndex(const std::string& id) {
  for (std::size_t i = 0; i < global.skins.size(); ++i)
    if (global.skins[i].id == id) return static_cast<int>(i);
  return -1;
}

std::string SkinDir(const std::string& id) {
  const std::string root = GameSaveFolder().WorkingFolder();
  return id == kTempSkin ? root + "tmp/" : root + "media/skins/" + id + "/";
}

bool SkinIsUnlocked(const std::string& id) {
  eng::IniFile ini;
  // A file that does not open counts as not unlocked, and the flag is then not read.
  const bool unlocked = SettingsFileOpen(ini) && ReadFlag(ini, "settings", "skin-" + id, false);
  ini.Close();
  return unlocked;
}

void SkinSetUnlocked(const std::string& id, bool unlocked) {
  eng::IniFile ini;
  if (SettingsFileOpen(ini)) ini.WriteNumber("settings", "skin-" + id, unlocked ? 1 : 0);
  ini.Close();
}

bool SkinIsLocked(const std::string& id) {
  const Config* config = ConfigInstance();
  if (config && config->record) return false;
  const SkinRecord* skin = SkinById(id);
  // The settings file is opened only for a record that is locked, so asking about a free outfit
  // costs no file access.
  return skin && skin->locked && !SkinIsUnlocked(id);
}

// Overwrites the sheet ids without a look at them. Strips from files must be freed before, or
// their ids are lost.
void SkinWearDefault(Player& pig) {
  pig.skin = kDefaultSkin;
  pig.skinMain = SpriteIfAny("pig_default_base");
  pig.skinIdleStand = SpriteIfAny("pig_default_idle");
  pig.skinTaunt = SpriteIfAny("pig_default_taunt");
  pig.skinIdleDuck = SpriteIfAny("pig_default_duck");
  pig.skinDead = SpriteIfAny("pig_default_dead");
}

void SkinFreeFileSheets(Player& pig) {
  // Whatever set them (an outfit or the dialog), and on every platform: a strip left behind is
  // lost memory for the rest of the run. Assets are never freed.
  for (eng::SpriteId* sheet : {&pig.skinMain, &pig.skinIdleStand, &pig.skinIdleDuck, &pig.skinDead, &pig.skinTaunt})
    if (eng::SpriteDelete(*sheet)) *sheet = eng::kNoSprite;
}

void SkinUnload(Player& pig) {
  SkinFreeFileSheets(pig);
  SkinWearDefault(pig);
}

void SkinLoad(Player& pig, const SkinRecord& skin) {
  SkinUnload(pig);
  // Clears the default sheets that SkinUnload has just put on, so a strip the new outfit lacks
  // stays none instead of showing the default pig. Taunt stays none for every outfit but the
  // default.
  pig.skinMain = pig.skinIdleStand = pig.skinIdleDuck = pig.skinDead = pig.skinTaunt = eng::kNoSprite;
  if (skin.type == "builtin") {
    pig.skinBuiltIn = true;
    pig.skin = skin.id;
    pig.skinMain = skin.base.sprite;
    pig.skinIdleStand = skin.idle.sprite;
    pig.skinIdleDuck = skin.duck.sprite;
    pig.skinDead = skin.dead.sprite;
  } else if (skin.id == kDefaultSkin) {
    pig.skinBuiltIn = true;
    SkinWearDefault(pig);
  } else if (FileExists(skin.base.path)) {
    pig.skinBuiltIn = false;
    pig.skin = skin.id;
    pig.skinMain = SkinSpriteOrNone(skin.base.path, kBaseFrames);
    pig.skinIdleStand = SkinSpriteOrNone(skin.idle.path, kIdleFrames);
    pig.skinIdleDuck = SkinSpriteOrNone(skin.duck.path, kDuckFrames);
    pig.skinDead = SkinSpriteOrNone(skin.dead.path, kDeadFrames);
  } else {
    // Without its base sheet the outfit would draw nothing at all: keep the default pig.
    Log("SkinLoad: " + skin.id + " has no " + skin.base.path + "; the default pig stays");
    pig.skinBuiltIn = true;
    SkinWearDefault(pig);
  }
  const Config* config = ConfigInstance();
  pig.skinLoaded = true;
  // Worked out at the moment of dressing. SkinSet with the id already worn returns early and
  // leaves it as it was; SkinLoad computes it anew.
  pig.skinPreview = !(config && config->dev) && SkinIsLocked(skin.id);
}

void SkinSet(Player& pig, const std::string& id) {
  // A pig that fell back to the default carries the id "default", so asking again for the outfit
  // without a base sheet tries the load again.
  if (pig.skinLoaded && pig.skin == id) return;
  if (const SkinRecord* skin = SkinById(id)) SkinLoad(pig, *skin);
}

eng::SpriteId SkinSpriteOrNone(const std::string& path, int frames) {
  if (frames < 1 || !FileExists(path)) return eng::kNoSprite;
  return eng::SpriteAddFromFile(path, frames, 96, 96);
}

eng::SpriteId SkinFaceOrNone(const SkinPicture& face) {
  // An asset is handed out as the shared sprite, so the caller must delete only what came from a
  // path.
  if (face.path.empty()) return eng::TheWorld().sprites().Get(face.sprite) ? face.sprite : eng::kNoSprite;
  return FileExists(face.path) ? eng::SpriteAddFromFile(face.path, 1, 96, 48) : eng::kNoSprite;
}
