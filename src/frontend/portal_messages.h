#pragma once
#include <optional>
#include <string>

namespace eng {
struct AsyncEvent;
}

// The handler of the portal page's messages ("game_callback"): ad breaks and rewarded videos
// silence the game and block the menus' confirm while they play, a finished video grants its
// reward, a finished break restarts a fight whose menu was open, and "resize" sets the wanted
// window size. JSON that is no object counts as none; unknown names are only logged.
void JsCallback(const std::string& name, const std::optional<std::string>& json = std::nullopt);
// Config hands every asynchronous portal event here.
void PortalMessageTake(const eng::AsyncEvent& event);
