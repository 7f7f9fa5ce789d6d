/*
 * Answers HTTP requests with canned replies, one request per connection. Poll gathers the bytes of
 * each socket until the head is complete, then Respond looks up the path among the routes, sends
 * the whole reply and closes the socket. Nothing moves unless Poll is called, so the server has to
 * be polled in the same loop as its client.
 */
#include "engine/support/tiny_http_server.h"

#include <sstream>

namespace test_support {

TinyHttpServer::TinyHttpServer() {
  // Port 0 asks the system for a free port, so the real number is read back afterwards.
  server_ = net_.CreateServer(0, 16);
  port_ = net_.LocalPort(server_);
}

void TinyHttpServer::Route(const std::string& path, int status, const std::string& body) {
  routes_[path] = Answer{status, body, false};
}

void TinyHttpServer::RouteSilent(const std::string& path) { routes_[path] = Answer{0, "", true}; }

std::string TinyHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TinyHttpServer::Poll(eng::AsyncQueue&) {
  net_.Poll(own_);
  for (const eng::AsyncEvent& event : own_.Drain()) {
    const int socket = static_cast<int>(event.Number("id"));
    if (event.Number("type") != static_cast<double>(eng::NetEventType::Data)) continue;
    std::string& request = pending_[socket];
    request.append(event.data.begin(), event.data.end());
    // A head may arrive in pieces; they wait in pending_ until the blank line that ends it. A
    // request body is not waited for.
    if (request.find("\r\n\r\n") == std::string::npos) continue;
    ++requestsSeen_;
    Respond(socket, request);
    pending_.erase(socket);
  }
}

void TinyHttpServer::Respond(int socket, const std::string& request) {
  std::istringstream line(request.substr(0, request.find("\r\n")));
  std::string method, path;
  line >> method >> path;
  auto route = routes_.find(path);
  const Answer answer = route != routes_.end() ? route->second : Answer{404, "no such page", false};
  // The socket stays open here, so the client sees a connection without a reply; the request has
  // been counted already.
  if (answer.silent) return;
  const std::string reason = answer.status < 400 ? "OK" : "Error";
  const std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " " + reason +
                               "\r\nContent-Type: text/plain\r\nContent-Length: " +
                               std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
  net_.Send(socket, std::vector<std::uint8_t>(response.begin(), response.end()));
  net_.Close(socket);
}

}  // namespace test_support
