#pragma once
#include <string_view>

namespace eng {
class World;
}

inline constexpr char kRoomSplash[] = "RoomSplash";
inline constexpr char kRoomStart[] = "RoomStart";
inline constexpr char kRoomGame[] = "RoomGame";
inline constexpr char kRoomVolleyBall[] = "RoomVolleyBall";
inline constexpr char kRoomMiniGame[] = "RoomMiniGame";
inline constexpr char kRoomConfig[] = "RoomConfig";
inline constexpr char kRoomExit[] = "RoomExit";
inline constexpr char kRoomPopup[] = "RoomPopup";
inline constexpr char kRoomWorkshop[] = "RoomWorkshop";

// Adds every scene of the game, with its creation code, to the world.
void RegisterScenes(eng::World& world);

// The current scene's name ("" before the first scene).
std::string_view SceneName();
bool SceneIs(std::string_view name);
