/*
 * Drives a Steam Workshop test screen through requests that are answered later. Each request's id
 * is kept in rqNewItem, rqUpdate or rqList, and OnAsync compares an incoming result with these to
 * pick its handler. TakeQuery and TakeCreatedItem fill itemID, and that decides what Enter does:
 * without an item Publish asks for a new one, with an item it uploads content to it. OnDrawScreen
 * shows the item in hand and the fields of the last query that could be read.
 */
#include "frontend/workshop.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/debug/debug_log.h"
#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "core/startup/services.h"
#include "engine/bridges/steam_types.h"
#include "engine/services/json_value.h"

namespace {
constexpr char kTestFolder[] = "content\\local\\backgrounds\\\\test\\";
constexpr int kFileTypeCommunity = 0;
constexpr double kTextScale = 0.4;

// Outside data: only a key that is there with the right type counts.
std::optional<double> NumberField(const eng::AsyncEvent& event, const std::string& key) {
  const auto found = event.fields.find(key);
  // Testing the held type first keeps std::get from throwing when a field arrives as something
  // else; a missing key and a wrong type look the same to the caller.
  if (found == event.fields.end() || !std::holds_alternative<double>(found->second)) return std::nullopt;
  return std::get<double>(found->second);
}

std::optional<std::string> TextField(const eng::AsyncEvent& event, const std::string& key) {
  const auto found = event.fields.find(key);
  if (found == event.fields.end() || !std::holds_alternative<std::string>(found->second)) return std::nullopt;
  return std::get<std::string>(found->second);
}

// A published file id is a whole number above 0.
std::optional<std::uint64_t> FileId(double value) {
  constexpr double kBeyond = 18446744073709551616.0;  // 2^64
  // The range has to be checked before the cast, since converting a double outside the target's
  // range is undefined. Written with a negation, the test also turns away NaN, for which both
  // comparisons are false. 2.5 fails the floor test, and 2^64 itself is already too large.
  if (!(value >= 1 && value < kBeyond) || value != std::floor(value)) return std::nullopt;
  return static_cast<std::uint64_t>(value);
}

std::string JsonLeafText(const eng::JsonValue& value) {
  switch (value.GetType()) {
    case eng::JsonValue::Type::Number: return LogValueText(value.AsNumber());
    case eng::JsonValue::Type::String: return value.AsString();
    case eng::JsonValue::Type::Bool: return value.AsBool() ? "true" : "false";
    // Null, arrays and objects give empty text, so the key still appears in the item's map.
    default: return "";
  }
}

// One log line per field of a Steam result.
void LogResult(const eng::AsyncEvent& event) {
  std::map<std::string, std::string> fields;
  for (const auto& [key, value] : event.fields)
    fields[key] = std::holds_alternative<double>(value) ? LogValueText(std::get<double>(value)) : std::get<std::string>(value);
  MapPrint(fields);
}

// An idle request holds -1; without the first test, a result that carries the id -1 would match
// it.
bool Matches(const std::optional<double>& id, int request) { return request != -1 && id && *id == request; }
}  // namespace

void WorkShop::OnCreate() {
  const eng::SteamBridge& steam = SteamBridge();
  appID = steam.AppId();
  accID = steam.AccountId();
}

void WorkShop::OnSceneStart() {
  // The level backdrop would stand behind the lines.
  if (Camera* camera = eng::First<Camera>()) camera->draw = false;
  // Each scene start asks again and overwrites the id, so a late answer to an earlier query no
  // longer matches.
  rqList = SteamBridge().QueryUserItems(eng::WorkshopQuery{0, 0, 0, 1});
}

void WorkShop::OnSceneEnd() {
  // Undoes what OnSceneStart did, for a camera that lives on into the next scene.
  if (Camera* camera = eng::First<Camera>()) camera->draw = true;
}

void WorkShop::OnFrame() {
  const eng::InputState& input = eng::Input();
  if (input.KeyPressed(eng::key::Enter)) Publish();
  if (input.KeyPressed(eng::key::Letter('I'))) LogProgress();
}

void WorkShop::Publish() {
  eng::SteamBridge& steam = SteamBridge();
  // Creation and upload take separate presses: this one just asks for an item, and the upload has
  // to wait until TakeCreatedItem has stored the id.
  if (!itemID) {
    Log("REQUESTING NEW ITEM");
    rqNewItem = steam.CreateWorkshopItem(appID, kFileTypeCommunity);
    return;
  }
  Log("UPDATING ITEM: " + std::to_string(*itemID) + " FOR APP: " + std::to_string(appID));
  eng::WorkshopItemUpdate update;
  update.appId = appID;
  // The early return above makes sure that itemID holds a value here.
  update.itemId = *itemID;
  update.title = "I Uploaded a Thing!";
  update.description = "First item, testing workshop, big things gonna happen here.";
  update.visibility = 0;
  update.tags = {"Background"};
  update.previewFile = std::string(kTestFolder) + "preview.png";
  update.contentFolder = kTestFolder;
  update.changeNote = "Please, upload something. PLEASE. PRETTY PETTY PLEASE.";
  // The bridge starts, fills and submits an update in one request; its id is the handle.
  rqUpdate = steam.SubmitItemUpdate(update);
  updateHandle = rqUpdate;
}

void WorkShop::LogProgress() const {
  // Before the first upload there is no handle to ask about. A bridge that reports no progress
  // also leaves the log as it is.
  if (updateHandle == -1) return;
  const std::optional<eng::WorkshopUpdateProgress> progress = SteamBridge().ItemUpdateProgress(updateHandle);
  if (!progress) return;
  Log("Upload info for item:" + (itemID ? std::to_string(*itemID) : std::string("-1")));
  Log("status code:" + std::to_string(progress->statusCode));
  Log("status:" + progress->status);
  Log("bytes processed:" + std::to_string(progress->bytesProcessed));
  Log("bytes total:" + std::to_string(progress->bytesTotal));
}

void WorkShop::OnAsync(const eng::AsyncEvent& event) {
  if (event.kind != eng::AsyncKind::Steam) return;
  LogResult(event);
  // A Steam result without a numeric id matches no request, but it has been logged by now.
  const std::optional<double> id = NumberField(event, "id");
  if (Matches(id, rqNewItem)) TakeCreatedItem(event);
  if (Matches(id, rqUpdate)) LogResult(event);
  if (Matches(id, rqList)) TakeQuery(event);
}

void WorkShop::TakeCreatedItem(const eng::AsyncEvent& result) {
  // A missing event_type is an empty optional, which compares unequal to the expected name, so
  // such a result is dropped as well.
  if (TextField(result, "event_type") != eng::steam_event::kWorkshopCreateItem) return;
  const std::optional<double> published = NumberField(result, "published_file_id");
  // An unreadable id leaves the previous itemID in place.
  if (const std::optional<std::uint64_t> file = published ? FileId(*published) : std::nullopt) itemID = file;
}

void WorkShop::TakeQuery(const eng::AsyncEvent& result) {
  if (TextField(result, "event_type") != eng::steam_event::kWorkshopQuery) return;
  const std::optional<double> count = NumberField(result, "num_results");
  const std::optional<std::string> list = TextField(result, "results_list");
  if (!count || *count <= 0 || !list) return;
  const eng::JsonResult decoded = eng::JsonDecode(*list);
  // These lookups run before the shape is checked, so they count on JsonValue's indexing giving
  // back a value even for an empty list or a missing key. The test below then rejects such a
  // result.
  const eng::JsonValue& first = decoded.value[std::size_t{0}];
  const eng::JsonValue& published = first["published_file_id"];
  const std::optional<std::uint64_t> file =
      published.GetType() == eng::JsonValue::Type::Number ? FileId(published.AsNumber()) : std::nullopt;
  if (decoded.value.GetType() != eng::JsonValue::Type::Array || first.GetType() != eng::JsonValue::Type::Object || !file) {
    Log("Workshop query: no readable item in " + *list);
    return;
  }
  // Cleared only after the new item has passed the checks, so a bad answer leaves the old item,
  // its text and itemID untouched. Without clearing, keys that the new item lacks would linger.
  item.clear();
  for (const auto& [key, value] : first.Members()) item[key] = JsonLeafText(value);
  itemStr = MapPrint(item);
  itemID = file;
}

std::string WorkShopItemLine(const WorkShop& shop) {
  return "ITEM ID: " + (shop.itemID ? std::to_string(*shop.itemID) : std::string("-1"));
}

void WorkShop::OnDrawScreen() {
  std::string text = WorkShopItemLine(*this) + "#" + itemStr;
  // '#' stands for a line break, so one inside an item's field also starts a new line.
  std::replace(text.begin(), text.end(), '#', '\n');
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
  eng::DrawSetAlpha(1);
  eng::DrawSetColor(eng::kBlack);
  // The black copy, 2 px lower and to the right, must be drawn first to lie behind the white text
  // as its shadow.
  eng::DrawTextTransformed(12, 12, text, kTextScale, kTextScale, 0);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawTextTransformed(10, 10, text, kTextScale, kTextScale, 0);
}
