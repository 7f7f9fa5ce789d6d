/*
 * Runs HTTP GET transfers side by side on one libcurl multi handle, without blocking the game.
 * HttpGet checks the address, sets up a transfer and returns its id at once. Poll must then be
 * called repeatedly, because it moves the bytes and turns finished transfers into events. A map
 * ties each curl handle to its request from queueing until the event is pushed.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "engine/log.h"

namespace eng {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;
constexpr long kMaxRedirects = 5;

struct Request {
  int id = 0;
  std::string url;
  std::string body;
  std::size_t maxBodyBytes = 0;
  bool tooLarge = false;
};

// Curl calls this for each piece of the body as it arrives. The size is checked before appending,
// so the stored body never exceeds the cap: with a cap of 100 and 90 bytes held, a piece of 10
// fits and one of 11 aborts.
std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  const std::size_t bytes = size * count;
  if (request->body.size() + bytes > request->maxBodyBytes) {
    request->tooLarge = true;
    return 0;  // makes curl abort the transfer
  }
  request->body.append(data, bytes);
  return bytes;
}

bool IsWebAddress(const std::string& url) {
  if (url.size() > kMaxUrlLength) return false;
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 32 && c < 127; });
  return scheme && printable;
}

}  // namespace

struct HttpClient::State {
  HttpOptions options;
  CURLM* multi = nullptr;
  int nextId = 1;
  std::map<CURL*, std::unique_ptr<Request>> requests;
};

HttpClient::HttpClient(HttpOptions options) : state_(std::make_unique<State>()) {
  // Curl's global setup must run once per process, however many clients are made.
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  state_->options = options;
  state_->multi = curl_multi_init();
  if (state_->multi == nullptr) LogWrite("http: cannot start the transfer engine");
}

// Handles must leave the multi handle before either is cleaned up. Requests still pending end here
// without an event.
HttpClient::~HttpClient() {
  for (auto& [easy, request] : state_->requests) {
    curl_multi_remove_handle(state_->multi, easy);
    curl_easy_cleanup(easy);
  }
  if (state_->multi != nullptr) curl_multi_cleanup(state_->multi);
}

int HttpClient::HttpGet(const std::string& url) {
  if (!IsWebAddress(url)) {
    LogWrite("http: refused address '" + url.substr(0, 200) + "'");
    return -1;
  }
  CURL* easy = state_->multi ? curl_easy_init() : nullptr;
  if (easy == nullptr) {
    LogWrite("http: cannot start a request for " + url);
    return -1;
  }
  auto request = std::make_unique<Request>();
  // Ids start at 1 and rise, so none can be mistaken for the -1 of a failure.
  request->id = state_->nextId++;
  request->url = url;
  request->maxBodyBytes = state_->options.maxBodyBytes;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(state_->options.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(state_->options.totalTimeout.count()));
  // This stops a transfer early when the server announces its size; CollectBody catches bodies
  // whose length is not known in advance.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(state_->options.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "kelbrant");
  curl_easy_setopt(easy, CURLOPT_PROXY, "");  // the game takes nothing from the environment
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CollectBody);
  // Curl keeps this raw pointer for the whole transfer. It stays valid when the unique_ptr moves
  // into the map, since the Request itself does not move.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  if (curl_multi_add_handle(state_->multi, easy) != CURLM_OK) {
    LogWrite("http: cannot queue a request for " + url);
    curl_easy_cleanup(easy);
    return -1;
  }
  const int id = request->id;
  state_->requests[easy] = std::move(request);
  return id;
}

std::size_t HttpClient::PendingCount() const { return state_->requests.size(); }

void HttpClient::Poll(AsyncQueue& queue) {
  if (state_->multi == nullptr || state_->requests.empty()) return;
  int running = 0;
  curl_multi_perform(state_->multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(state_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    // Copied now because the message is no longer valid once the handle is removed from the multi
    // handle.
    const CURLcode result = message->data.result;
    auto it = state_->requests.find(easy);
    if (it != state_->requests.end()) {
      Request& request = *it->second;
      long httpStatus = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &httpStatus);
      const bool complete = result == CURLE_OK && httpStatus < 400;
      if (!complete) {
        const std::string reason = request.tooLarge ? "body over the size cap" : curl_easy_strerror(result);
        LogWrite("http: request " + std::to_string(request.id) + " for " + request.url + " failed: " + reason +
                 " (HTTP " + std::to_string(httpStatus) + ")");
      }
      AsyncEvent event;
      event.kind = AsyncKind::Http;
      event.Set("id", static_cast<double>(request.id))
          .Set("url", request.url)
          .Set("status", complete ? 0.0 : -1.0)
          .Set("http_status", static_cast<double>(httpStatus))
          .Set("result", request.tooLarge ? std::string() : std::move(request.body));
      queue.Push(std::move(event));
      state_->requests.erase(it);
    }
    curl_multi_remove_handle(state_->multi, easy);
    curl_easy_cleanup(easy);
  }
}

}  // namespace eng
