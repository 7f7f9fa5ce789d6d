/*
 * Sends HTTP requests over loopback to a small server and checks the event each one ends with.
 * Fixture joins server, client and poll loop; Fetch starts a request and runs the loop until the
 * event with its id turns up. An address the client won't take gives -1 from HttpGet at once,
 * while a later failure arrives as an event with status -1.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/net/tcp_network.h"
#include "engine/support/poll_loop.h"
#include "engine/support/tiny_http_server.h"

namespace {

using eng::AsyncEvent;
using test_support::PollLoop;
using test_support::TinyHttpServer;

// Null while no answer has come. The kind is compared as well as the id, since networking events
// carry an id too.
const AsyncEvent* ResultOf(PollLoop& loop, int id) {
  for (const AsyncEvent& e : loop.events())
    if (e.kind == eng::AsyncKind::Http && e.Number("id") == id) return &e;
  return nullptr;
}

struct Fixture {
  explicit Fixture(eng::HttpOptions options = {}) : http(options), loop({&server, &http}) {}
  const AsyncEvent* Fetch(const std::string& url) {
    const int id = http.HttpGet(url);
    // A negative id is caught first, as no event would ever match it and the loop would wait in
    // vain. Null therefore means refused or not answered in time, and tests assert on it before
    // reading fields.
    if (id < 0 || !loop.RunUntil([&] { return ResultOf(loop, id) != nullptr; })) return nullptr;
    return ResultOf(loop, id);
  }
  // The loop holds pointers to the other two, so it is declared last: built after them and
  // destroyed before them.
  TinyHttpServer server;
  eng::HttpClient http;
  PollLoop loop;
};

TEST(HttpClient, OkAnswerDeliversBodyAndStatus) {
  Fixture f;
  ASSERT_TRUE(f.server.listening());
  f.server.Route("/sheet.csv", 200, "key,en\nlabel_play,PLAY\n");
  const AsyncEvent* result = f.Fetch(f.server.Url("/sheet.csv"));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Number("status", 99), 0);
  EXPECT_EQ(result->Number("http_status"), 200);
  EXPECT_EQ(result->Text("result"), "key,en\nlabel_play,PLAY\n");
  EXPECT_EQ(result->Text("url"), f.server.Url("/sheet.csv"));
  EXPECT_EQ(f.http.PendingCount(), 0u);
}

TEST(HttpClient, RequestsInFlightTogetherEachGetTheirOwnAnswer) {
  Fixture f;
  f.server.Route("/a", 200, "first");
  f.server.Route("/b", 200, "second");
  const int a = f.http.HttpGet(f.server.Url("/a"));
  const int b = f.http.HttpGet(f.server.Url("/b"));
  ASSERT_NE(a, b);
  ASSERT_TRUE(f.loop.RunUntil([&] { return ResultOf(f.loop, a) && ResultOf(f.loop, b); }));
  EXPECT_EQ(ResultOf(f.loop, a)->Text("result"), "first");
  EXPECT_EQ(ResultOf(f.loop, b)->Text("result"), "second");
}

TEST(HttpClient, ErrorStatusFailsButKeepsTheHttpStatusAndBody) {
  Fixture f;
  // No route was set for this path, so the server answers with its own 404 page.
  const AsyncEvent* result = f.Fetch(f.server.Url("/missing"));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Number("status"), -1);
  EXPECT_EQ(result->Number("http_status"), 404);
  EXPECT_EQ(result->Text("result"), "no such page");
}

TEST(HttpClient, RefusedConnectionFails) {
  eng::TcpNetwork probe;
  // Port 0 lets the system pick a free port; closing the listener then leaves a port number that
  // nobody answers on.
  const int server = probe.CreateServer(0, 1);
  const std::uint16_t port = probe.LocalPort(server);
  probe.Close(server);
  Fixture f;
  const AsyncEvent* result = f.Fetch("http://127.0.0.1:" + std::to_string(port) + "/");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Number("status"), -1);
  EXPECT_EQ(result->Number("http_status"), 0);
  EXPECT_EQ(result->Text("result"), "");
}

TEST(HttpClient, BodyOverTheCapFailsWithoutABody) {
  eng::HttpOptions options;
  options.maxBodyBytes = 1000;
  Fixture f(options);
  f.server.Route("/big", 200, std::string(5000, 'x'));
  // Exactly 1000 bytes still fits, so the cap is inclusive.
  f.server.Route("/fits", 200, std::string(1000, 'y'));
  const AsyncEvent* big = f.Fetch(f.server.Url("/big"));
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->Number("status"), -1);
  EXPECT_EQ(big->Text("result"), "");
  const AsyncEvent* fits = f.Fetch(f.server.Url("/fits"));
  ASSERT_NE(fits, nullptr);
  EXPECT_EQ(fits->Number("status"), 0);
  EXPECT_EQ(fits->Text("result").size(), 1000u);
}

TEST(HttpClient, ServerThatNeverAnswersTimesOut) {
  eng::HttpOptions options;
  options.totalTimeout = std::chrono::milliseconds(300);
  Fixture f(options);
  f.server.RouteSilent("/hang");
  const AsyncEvent* result = f.Fetch(f.server.Url("/hang"));
  ASSERT_NE(result, nullptr);
  // The request did reach the server, so the time ran out waiting for the answer and not while
  // connecting.
  EXPECT_EQ(f.server.requestsSeen(), 1);
  EXPECT_EQ(result->Number("status"), -1);
}

TEST(HttpClient, AddressesOtherThanHttpAreRefusedAtOnce) {
  std::vector<std::string> lines;
  auto previous = eng::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  eng::HttpClient http;
  const char* refused[] = {"", "ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/x", "http://127.0.0.1/a b",
                           "gopher://127.0.0.1"};
  for (const char* url : refused) EXPECT_EQ(http.HttpGet(url), -1) << url;
  // The sink writes to a local vector, so it must be replaced before the test returns.
  eng::SetLogSink(previous);
  EXPECT_EQ(lines.size(), std::size(refused));
  EXPECT_EQ(http.PendingCount(), 0u);
}

}  // namespace
