#pragma once
#include <string>

class PlayerRig;

// The raw route's characters: rig-bodied fighters dressed as a wolf kind, which a player on
// another machine moves with the positions and outfits it sends. Nobody here steers them.
inline constexpr const char* kNetworkCharKind = "basicWolf";  // a newcomer's kind

PlayerRig& NetworkCharMake(const std::string& kind, double x, double y);
// Takes the position and speeds its player sent; any facing but left faces right.
void NetworkCharPlace(PlayerRig& rig, int x, int y, int dir, int hSpeed, int vSpeed);
// The character in another kind: a fresh body where the old one was, moving as it moved. A body
// keeps what a kind leaves unset, so dressing the old one again would mix two outfits.
PlayerRig& NetworkCharRedress(PlayerRig& rig, const std::string& kind);
