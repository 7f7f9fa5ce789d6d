#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/async.h"
#include "engine/net/tcp_network.h"

namespace test_support {

// A minimal HTTP/1.1 server on 127.0.0.1, built on the engine's own TCP layer and run by
// polling it alongside the client under test. Unknown paths answer 404; a path routed
// as silent reads the request and never answers.
class TinyHttpServer : public eng::AsyncSource {
 public:
  TinyHttpServer();

  void Route(const std::string& path, int status, const std::string& body);
  void RouteSilent(const std::string& path);
  std::string Url(const std::string& path) const;
  bool listening() const { return port_ != 0; }
  int requestsSeen() const { return requestsSeen_; }

  void Poll(eng::AsyncQueue& queue) override;

 private:
  struct Answer {
    int status = 200;
    std::string body;
    bool silent = false;
  };
  void Respond(int socket, const std::string& request);

  eng::TcpNetwork net_;
  eng::AsyncQueue own_;
  int server_ = -1;
  std::uint16_t port_ = 0;
  int requestsSeen_ = 0;
  std::map<std::string, Answer> routes_;
  std::map<int, std::string> pending_;  // bytes received per client until the head is complete
};

}  // namespace test_support
