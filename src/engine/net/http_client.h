#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/async.h"

namespace eng {

struct HttpOptions {
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{20000};
  std::size_t maxBodyBytes = 8u * 1024 * 1024;
};

// HTTP GET whose results arrive as AsyncKind::Http events: "id", "url", "http_status"
// (0 when no answer came), "result" (the body) and "status": 0 for a complete answer,
// -1 for a failure (no connection, time-out, body over the cap, or an HTTP error status
// of 400 and up, whose body is still passed along). Only http and https are fetched.
class HttpClient : public AsyncSource {
 public:
  explicit HttpClient(HttpOptions options = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Returns the request id, or -1 for a refused address (logged).
  int HttpGet(const std::string& url);
  std::size_t PendingCount() const;

  void Poll(AsyncQueue& queue) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace eng
