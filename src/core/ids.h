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

// Ad intents: what a watched rewarded video grants.
inline constexpr char kIntentNone[] = "intentNone";
inline constexpr char kIntentRevive[] = "intentRevive";
inline constexpr char kIntentSkin[] = "skin";

// Game states (GameControl.state).
inline constexpr char kStateNone[] = "none";
inline constexpr char kStateRunning[] = "running";
inline constexpr char kStateOver[] = "over";


// Touch buttons a revival keeps (MobileButton.mid).
inline constexpr char kButtonPause[] = "pause";
inline constexpr char kButtonExit[] = "exit";

// Kind ids (Enemy.ID): the word the enemy factory turns into an object.
// Sprite wolves.
inline constexpr char kKindAxeThrower[] = "axeThrower";
inline constexpr char kKindCharger[] = "charger";
inline constexpr char kKindBasicWolf[] = "basicWolf";
inline constexpr char kKindPogoWolf[] = "pogoWolf";
inline constexpr char kKindHumperWolf[] = "humperWolf";
// The rocket (with its rider) and the vehicles that come as enemies.
inline constexpr char kKindRocketRider[] = "rocketRider";
inline constexpr char kKindWreckingBall[] = "wreckingBall";
inline constexpr char kKindParrot[] = "parrot";
inline constexpr char kKindPirateBarrel[] = "pirateBarrel";
inline constexpr char kKindPirateSwing[] = "pirateSwing";
// Jointed-body wolves.
inline constexpr char kKindGrannyWolf[] = "grannyWolf";
inline constexpr char kKindWoodCutter[] = "woodCutter";
inline constexpr char kKindChainsawWolf[] = "chainsawWolf";
inline constexpr char kKindTophatWolf[] = "tophatWolf";
inline constexpr char kKindLadyWolf[] = "ladyWolf";
inline constexpr char kKindPoliceWolf[] = "policeWolf";
inline constexpr char kKindSwatWolf[] = "swatWolf";
inline constexpr char kKindFootballWolf[] = "footballWolf";
inline constexpr char kKindPokeWolf[] = "pokeWolf";
inline constexpr char kKindSkaterWolf[] = "skaterWolf";
inline constexpr char kKindPirateSword[] = "pirateSword";
inline constexpr char kKindPirateCaptain[] = "pirateCaptain";
inline constexpr char kKindEnemyFisherman[] = "enemyFisherman";
inline constexpr char kKindSwingingPirate[] = "swingingPirate";
inline constexpr char kKindWreckingWolf[] = "wreckingWolf";
inline constexpr char kKindSwordWolf[] = "swordWolf";

// Strike codes of what hits, beside the pig's own (its poses, combat/pig/poses.h).
namespace strike {
inline constexpr int kBite = 0, kFlyingItem = 100, kRocket = 200, kPogoBox = 300, kMeleeWeapon = 500,
                     kThrownHugger = 600;
}  // namespace strike
