#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/game_api.h"

// The developer's Steam Workshop test screen (RoomWorkshop in developer builds only): it finds
// the player's published item, Enter creates one or uploads the test background as its content,
// and I logs the upload's progress.
class WorkShop : public eng::Instance {
 public:
  std::uint32_t appID = 0, accID = 0;
  // The item in hand (its published file id); none until a query or a creation yields one.
  std::optional<std::uint64_t> itemID;
  // Request ids of the creation, the update and the query; -1 for none asked.
  int rqNewItem = -1, rqUpdate = -1, rqList = -1;
  int updateHandle = -1;
  // The first queried item's fields, and as text.
  std::map<std::string, std::string> item;
  std::string itemStr;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnSceneEnd() override;
  void OnFrame() override;
  void OnAsync(const eng::AsyncEvent& event) override;
  void OnDraw() override {}
  void OnDrawScreen() override;

 private:
  void Publish();
  void LogProgress() const;
  void TakeCreatedItem(const eng::AsyncEvent& result);
  void TakeQuery(const eng::AsyncEvent& result);
};

// The screen's first line: "ITEM ID: " and the item's id (-1 for none).
std::string WorkShopItemLine(const WorkShop& shop);
