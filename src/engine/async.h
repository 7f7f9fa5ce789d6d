#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// Which handler family an outside result belongs to.
enum class AsyncKind { Http, Networking, Steam, Social, Dialog, Portal, System };

using AsyncValue = std::variant<double, std::string>;

// One result from outside the frame loop (HTTP, sockets, Steam, portal, dialogs), delivered
// between frames. Fields are keyed like the game reads them ("id", "status", "result", "type",
// "socket", ...); `data` carries raw bytes such as a socket payload.
struct AsyncEvent {
  AsyncKind kind = AsyncKind::System;
  std::map<std::string, AsyncValue> fields;
  std::vector<std::uint8_t> data;

  AsyncEvent& Set(const std::string& key, double value);
  AsyncEvent& Set(const std::string& key, std::string value);
  bool Has(const std::string& key) const;
  double Number(const std::string& key, double fallback = 0) const;
  std::string Text(const std::string& key, const std::string& fallback = "") const;
};

// Thread-safe: worker threads may push; the frame loop drains.
class AsyncQueue {
 public:
  void Push(AsyncEvent event);
  std::vector<AsyncEvent> Drain();

 private:
  std::mutex mutex_;
  std::vector<AsyncEvent> events_;
};

// A service that produces async events when polled at the start of a frame (HTTP, sockets,
// bridges). Polling never blocks.
class AsyncSource {
 public:
  virtual ~AsyncSource() = default;
  virtual void Poll(AsyncQueue& queue) = 0;
};

}  // namespace eng
