#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/records/skin_record.h"
#include "engine/backend.h"

class Player;

// The outfit catalogue `global.skins`: the default pig, then the fourteen built-in outfits in
// their fixed order (the carousel and the pickers index it by position).
void SkinsInit();
// The game's own sheets of every outfit standing still (base and idle), as the main screen's pigs
// wear them; an outfit from files has none.
std::vector<eng::SpriteId> SkinStandingSheets();
// Appends an outfit: "default" wears the default pig's sprites; any other id is a folder outfit
// whose five pictures are PNG files in its folder. "local" with a folder becomes "local" + name.
void SkinCreate(const std::string& id, const std::string& name, const std::string& access,
                const std::string& folder = "");
// The first record with that id; null when none has it.
const SkinRecord* SkinById(const std::string& id);
// The catalogue position of the id; -1 when none has it.
int SkinIndex(const std::string& id);
// The save-folder name of an outfit's files: "media\skins\" + id + "\", or "tmp\" for "temp".
std::string SkinDir(const std::string& id);

// Whether the outfit is locked now: never while recording a trailer or for an id outside the
// catalogue; otherwise the record's lock, unless a rewarded video opened it.
bool SkinIsLocked(const std::string& id);
// Whether a rewarded video unlocked the outfit: the settings flag "skin-" + id.
bool SkinIsUnlocked(const std::string& id);
void SkinSetUnlocked(const std::string& id, bool unlocked);

// Dresses the pig in the outfit. Sprites the pig loaded from files before are freed first; a
// locked outfit is worn as a preview (outside developer mode).
void SkinLoad(Player& pig, const SkinRecord& skin);
// SkinLoad when the pig wears another outfit or none was applied yet; an id outside the
// catalogue changes nothing.
void SkinSet(Player& pig, const std::string& id);
// Frees the sprites the pig loaded from files and gives it the default pig back.
void SkinUnload(Player& pig);
// Frees those of the pig's sheets that were loaded from files (they become none).
void SkinFreeFileSheets(Player& pig);
// The default pig's sheets, without freeing anything.
void SkinWearDefault(Player& pig);

// A strip of `frames` frames with its origin at (96, 96) from a save-folder file; kNoSprite when
// the path is empty, frames is not positive or the file is missing or no picture.
eng::SpriteId SkinSpriteOrNone(const std::string& path, int frames);
// A picker's face: the sprite itself, or the file loaded with its origin at (96, 48) (the
// caller then owns it); kNoSprite when there is neither.
eng::SpriteId SkinFaceOrNone(const SkinPicture& face);
