#pragma once
#include <string>

#include "engine/async.h"

namespace eng {

// The web portal's page, as the game talks to it. Messages from the page arrive between
// frames as AsyncKind::Portal events: "callback" (the registered name), "name", and
// "json" (text) when the message carried JSON.
class PortalBridge : public AsyncSource {
 public:
  // Messages go to this callback; until one is registered they wait.
  virtual void RegisterCallback(const std::string& callback) = 0;
  // Asks the page whether a callback may run now (the game asks before handling a message).
  virtual bool Query(const std::string& callback, double value) = 0;
  // An event for the page, by name, with optional JSON text ("" for none).
  virtual void SendEvent(const std::string& name, const std::string& json = "") = 0;
  // The two load-end calls: how far loading has come (0 to 1), and that the game is shown.
  virtual void LoadingProgress(double fraction) = 0;
  virtual void LoadingFinished() = 0;
};

}  // namespace eng
