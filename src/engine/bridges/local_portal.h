#pragma once
#include <optional>
#include <vector>

#include "engine/bridges/portal_bridge.h"

namespace eng {

// The portal without a page: records what the game sends and delivers messages that a
// test (or a developer tool) injects.
class LocalPortal : public PortalBridge {
 public:
  struct SentEvent {
    std::string name;
    std::string json;
  };

  void Inject(const std::string& name, std::optional<std::string> json = std::nullopt);
  void SetQueryAnswer(bool answer) { queryAnswer_ = answer; }

  const std::vector<SentEvent>& sentEvents() const { return sent_; }
  const std::string& callback() const { return callback_; }
  const std::vector<double>& loadingProgress() const { return progress_; }
  bool loadingFinished() const { return loadingFinished_; }

  void RegisterCallback(const std::string& callback) override { callback_ = callback; }
  // Without a page every message may run, unless a test says otherwise.
  bool Query(const std::string&, double) override { return queryAnswer_; }
  void SendEvent(const std::string& name, const std::string& json) override { sent_.push_back({name, json}); }
  void LoadingProgress(double fraction) override { progress_.push_back(fraction); }
  void LoadingFinished() override { loadingFinished_ = true; }

  void Poll(AsyncQueue& queue) override;

 private:
  struct Message {
    std::string name;
    std::optional<std::string> json;
  };

  std::string callback_;
  bool queryAnswer_ = true;
  bool loadingFinished_ = false;
  std::vector<SentEvent> sent_;
  std::vector<double> progress_;
  std::vector<Message> inbox_;
};

}  // namespace eng
