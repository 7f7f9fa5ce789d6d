#pragma once

// The words the code compares, named once so a typo is a build error. Files, messages and the
// settings keep the same texts.

// Scenes.
inline constexpr char kRoomSplash[] = "RoomSplash";
inline constexpr char kRoomStart[] = "RoomStart";
inline constexpr char kRoomGame[] = "RoomGame";
inline constexpr char kRoomVolleyBall[] = "RoomVolleyBall";
inline constexpr char kRoomMiniGame[] = "RoomMiniGame";
inline constexpr char kRoomConfig[] = "RoomConfig";
inline constexpr char kRoomExit[] = "RoomExit";
inline constexpr char kRoomPopup[] = "RoomPopup";
inline constexpr char kRoomWorkshop[] = "RoomWorkshop";

// Levels.
inline constexpr char kLevelForest[] = "levelForest";
inline constexpr char kLevelCity[] = "levelCity";
inline constexpr char kLevelPirateShip[] = "levelPirateShip";
inline constexpr char kLevelCustom[] = "levelCustom";

// Fight modes (Config.mode).
inline constexpr char kModeClassic[] = "classic";
inline constexpr char kModeOneHp[] = "1hp";
inline constexpr char kModeHundredWolves[] = "pigvs100beta";
inline constexpr char kModeTimeAttack[] = "timeattack";
inline constexpr char kModeWolfball[] = "wolfball";

// Games (Config.game).
inline constexpr char kGameClassic[] = "classic";
inline constexpr char kGameWolfball[] = "wolfball";

// Release names (Config.release); "mobile" also answers for "plom".
inline constexpr char kReleaseDefault[] = "default";
inline constexpr char kReleasePlom[] = "plom";
inline constexpr char kReleaseMobile[] = "mobile";
inline constexpr char kReleaseSteam[] = "steam";
inline constexpr char kReleaseZuvo[] = "zuvo";
inline constexpr char kReleaseBralorpine[] = "bralorpine";
inline constexpr char kReleaseMervontis[] = "mervontis";

// Game states (GameControl.state).
inline constexpr char kStateNone[] = "none";
inline constexpr char kStateRunning[] = "running";
inline constexpr char kStateOver[] = "over";


// Touch buttons a revival keeps (MobileButton.mid).
inline constexpr char kButtonPause[] = "pause";
inline constexpr char kButtonExit[] = "exit";

// Kind ids (Enemy.ID) that count kills of their own.
inline constexpr char kKindChainsawWolf[] = "chainsawWolf";
inline constexpr char kKindGrannyWolf[] = "grannyWolf";
inline constexpr char kKindRocketRider[] = "rocketRider";
inline constexpr char kKindPogoWolf[] = "pogoWolf";
// Kind ids of the jointed-body wolves; any other id on a jointed body gets the default axes.
inline constexpr char kKindFootballWolf[] = "footballWolf", kKindPokeWolf[] = "pokeWolf";
inline constexpr char kKindPoliceWolf[] = "policeWolf", kKindSwatWolf[] = "swatWolf", kKindTophatWolf[] = "tophatWolf";
inline constexpr char kKindLadyWolf[] = "ladyWolf", kKindWoodCutter[] = "woodCutter";
inline constexpr char kKindFisherman[] = "enemyFisherman", kKindSwingingPirate[] = "swingingPirate";
inline constexpr char kKindPirateSword[] = "pirateSword", kKindPirateCaptain[] = "pirateCaptain";
inline constexpr char kKindSkaterWolf[] = "skaterWolf", kKindWreckingWolf[] = "wreckingWolf";
// Sprite-wolf kinds that the set-up changes.
inline constexpr char kKindCharger[] = "charger", kKindAxeThrower[] = "axeThrower";

// Strike codes of what hits, beside the pig's own (its poses, combat/pig/poses.h).
namespace strike {
inline constexpr int kBite = 0, kFlyingItem = 100, kRocket = 200, kPogoBox = 300, kMeleeWeapon = 500,
                     kThrownHugger = 600;
}  // namespace strike
