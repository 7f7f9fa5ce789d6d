/*
 * Takes the messages that the web portal around the game sends and turns them into changes in the
 * game. PortalMessageTake pulls the name and the JSON text out of an event, JsCallback decodes and
 * logs them, and a table maps the name to its handler. The ad handlers share state in Config:
 * adPlaying lasts from a start message to an end message, and adIntent with adArg tells what a
 * finished reward is for. Names that aren't in the table are only logged.
 */
#include "frontend/portal_messages.h"

#include <functional>
#include <map>
#include <variant>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/screen/screen.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "engine/services/json_value.h"
#include "flow/fight_exit.h"
#include "frontend/ads.h"
#include "frontend/game_over_menu.h"
#include "frontend/menu_rows.h"
#include "frontend/menus.h"

namespace {
constexpr char kCallbackName[] = "game_callback";
constexpr double kCallbackQuery = 2;
// A page may ask for any window from one pixel up to what a texture can hold.
constexpr double kMinSize = 1, kMaxSize = 16384;

using Json = eng::JsonValue;

std::string JsonText(const Json& value) {
  switch (value.GetType()) {
    case Json::Type::Null: return "null";
    case Json::Type::Bool: return value.AsBool() ? "true" : "false";
    case Json::Type::Number: return LogValueText(value.AsNumber());
    case Json::Type::String: return "\"" + value.AsString() + "\"";
    case Json::Type::Array: return "[" + std::to_string(value.Size()) + " items]";
    case Json::Type::Object: break;
  }
  std::string text = "{";
  // Text longer than the opening brace means a member came before, so a comma is due, as in {a:
  // true, b: null}.
  for (const auto& [key, member] : value.Members()) text += (text.size() > 1 ? ", " : "") + key + ": " + JsonText(member);
  return text + "}";
}

// Only an object is a message's map; anything else counts as none.
std::optional<Json> DecodeMap(const std::optional<std::string>& json) {
  if (!json) return std::nullopt;
  eng::JsonResult decoded = eng::JsonDecode(*json);
  // No text, broken JSON and plain values all end as no map, and the handler still runs.
  if (!decoded.ok() || decoded.value.GetType() != Json::Type::Object) return std::nullopt;
  return std::move(decoded.value);
}

bool IsWindowSize(const Json& value) {
  // The type is tested first, so only a number is read as one.
  return value.GetType() == Json::Type::Number && value.AsNumber() >= kMinSize && value.AsNumber() <= kMaxSize;
}

void AdStarts(Config& config) {
  MusicSilence();
  config.adPlaying = true;
}

void AdEnds(Config& config) {
  config.adPlaying = false;
  MusicRestore();
}

// The pig a pending revive is for, while its fight lasts; null elsewhere (the player may have
// left the fight while the video played).
Player* RevivedPig(const Config& config) {
  if (config.adIntent != kIntentRevive || !SceneIs(kRoomGame)) return nullptr;
  // adArg can hold other things than an instance, and the pig may be gone by now; both give null.
  const auto* pig = std::get_if<eng::Ref<eng::Instance>>(&config.adArg);
  return pig ? dynamic_cast<Player*>(pig->get()) : nullptr;
}

void Resize(Config& config, const std::optional<Json>& map) {
  if (map) {
    const Json& w = (*map)["width"];
    const Json& h = (*map)["height"];
    // Both must fit or neither is taken: 800 by 0 keeps the old width too. The screen is rescaled
    // either way.
    if (IsWindowSize(w) && IsWindowSize(h)) {
      config.w = w.AsNumber();
      config.h = h.AsNumber();
    } else {
      Log("resize: keeps " + LogValueText(config.w) + " x " + LogValueText(config.h) + ", not a size: " +
          JsonText(*map));
    }
  }
  ScaleScreen();
}

void IosTest(Config& config) {
  eng::Backend& backend = eng::TheWorld().backend();
  if (backend.system().Os() == eng::OsType::Windows || Mobile()) return;
  config.mobile = config.mweb = true;
  backend.window().SetSystemCursor(true);
  backend.renderer().SetCursorSprite(eng::kNoSprite);
}

void RewardCompleted(Config& config) {
  AdEnds(config);
  // The pig found is only the test; the revive goes to all Player instances. A revive whose fight
  // is over gives nothing.
  if (RevivedPig(config)) {
    eng::ForEach<Player>([](Player& pig) { PlayerRevive(pig); });
  } else if (config.adIntent == kIntentSkin) {
    AdsRewardFinished(kIntentSkin, config.adArg);
  }
}

void RewardFailed(Config& config) {
  AdEnds(config);
  if (!RevivedPig(config)) return;
  // A failed video counts as a revive too, and the flag is set before the new screen is built.
  global.wasRevived = true;
  eng::ForEach<GameOverMenu>([](GameOverMenu& screen) { screen.Destroy(); });
  GameOverMenuCreate();
}

// After a break a fight whose menu was open starts again, merged and banked first as the pause
// screen's restart leaves it; the loading screen moves on.
void BreakEnded(Config& config) {
  AdEnds(config);
  if (SceneIs(kRoomGame) && eng::Exists<Menu>()) {
    // Saving and banking come before the restart, which begins the scene anew.
    MenuSaveFight();
    BankUnbankedKills();
    eng::RestartScene();
    ZuvoEvent("gameStart");
  } else if (SceneIs(kRoomSplash)) {
    eng::GotoScene(kRoomStart);
  }
}

using Handler = std::function<void(Config&, const std::optional<Json>&)>;

const std::map<std::string, Handler>& Handlers() {
  // Wraps a handler that needs no map; it takes a plain function pointer, so the lambdas passed in
  // can't capture.
  auto plain = [](void (*f)(Config&)) { return [f](Config& c, const std::optional<Json>&) { f(c); }; };
  // Built on the first call and kept. Limit and error messages end a break just like a completed
  // one, so the game goes on even when an ad fails to run.
  static const std::map<std::string, Handler> table{
      {"zuvo.ads.disabled", plain([](Config& c) { c.adsBlocked = true; })},
      {"zuvo.ios.test", plain(IosTest)},
      {"resize", Resize},
      {"video_ended", plain([](Config&) {})},
      {"zuvoAppReady", plain([](Config& c) { c.zuvoInit = true; })},
      {"zuvo.rewarded.completed", plain(RewardCompleted)},
      {"zuvoAdsStarted", plain(AdStarts)},
      {"zuvo.break.started", plain(AdStarts)},
      {"zuvo.rewarded.started", plain(AdStarts)},
      {"zuvo.rewarded.failed", plain(RewardFailed)},
      {"zuvoAdsLimit", plain(BreakEnded)},
      {"zuvoAdsError", plain(BreakEnded)},
      {"zuvoAdsCompleted", plain(BreakEnded)},
      {"zuvo.break.completed", plain(BreakEnded)},
  };
  return table;
}
}  // namespace

void JsCallback(const std::string& name, const std::optional<std::string>& json) {
  // When the bridge's query fails, the message is neither logged nor run.
  if (!PortalBridge().Query(kCallbackName, kCallbackQuery)) return;
  const std::optional<Json> map = DecodeMap(json);
  Log("Game Received Callback: " + name + " " + json.value_or("") + " " + (map ? JsonText(*map) : "none"));
  Config* config = ConfigInstance();
  const auto handler = Handlers().find(name);
  if (config && handler != Handlers().end()) handler->second(*config, map);
}

void PortalMessageTake(const eng::AsyncEvent& event) {
  std::optional<std::string> json;
  if (event.Has("json")) json = event.Text("json");
  JsCallback(event.Text("name"), json);
}
