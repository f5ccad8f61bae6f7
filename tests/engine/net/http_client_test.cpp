/*
 * Runs the HTTP client against real servers on the loopback address and checks what goes over the
 * wire and what comes back. Starting a request returns a handle at once; transfers advance and
 * callbacks run inside Poll, so tests poll until the handle is done and then read its result,
 * code, error and body. Most tests use scripted peers, which record requests and can be told to
 * answer with a fault. A small socket server stands in where the raw bytes of a request matter.
 */
#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/engine_test.h"
#include "tests/support/network_guard.h"
#include "tests/support/peers_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using peers::PeerFault;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pair;
using ::testing::StartsWith;

// A loopback server that, like PHP's own and many others, never sends "100 Continue": it reads
// one request whole and answers it. A client that waits for the continue sits out its wait.
class NoContinueServer {
 public:
  NoContinueServer() {
    // Port 0 lets the system pick a free port, so parallel test runs do not collide. getsockname
    // then reads the chosen port back into the same structure for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(listener_, 1), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/form.php";
    // The thread starts last, when the listener and the URL are ready. A client may connect even
    // before the thread reaches accept, because the listening socket queues the connection.
    server_ = std::thread([this] { Serve(); });
  }
  ~NoContinueServer() {
    shutdown(listener_, SHUT_RDWR);  // ends a wait for a connection that never came
    // The thread is joined before the listener is closed, so the descriptor cannot go away, or be
    // reused, while accept still works on it. If Received has joined already, there is nothing
    // left to wait for.
    if (server_.joinable()) server_.join();
    close(listener_);
  }

  const std::string& url() const { return url_; }
  // The request as received, once it was answered.
  const std::string& Received() {
    // Waiting for the thread to end makes its writes to the buffer visible here without a lock.
    // The call blocks until a request was answered, so a client has to have connected first;
    // calling it again is fine.
    if (server_.joinable()) server_.join();
    return received_;
  }

 private:
  void Serve() {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    std::size_t headEnd = std::string::npos;
    // The length is looked up only once the blank line has been found, since a header cut off in
    // mid-number would give a wrong length. With the blank line at offset 100 and a Content-Length
    // of 20, reading goes on until 100 + 4 + 20 = 124 bytes are in.
    while (headEnd == std::string::npos || received_.size() < headEnd + 4 + ContentLength()) {
      char buffer[4096];
      const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
      // Zero means that the client closed its side and a negative count is an error; either way
      // the loop ends with what has arrived.
      if (count <= 0) break;
      received_.append(buffer, static_cast<std::size_t>(count));
      headEnd = received_.find("\r\n\r\n");
    }
    constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    // MSG_NOSIGNAL turns a write to a closed connection into an error result; without it SIGPIPE
    // would end the whole test process.
    send(connection, kReply.data(), kReply.size(), MSG_NOSIGNAL);
    close(connection);
  }

  std::size_t ContentLength() const {
    constexpr std::string_view kHeader = "Content-Length: ";
    const std::size_t at = received_.find(kHeader);
    // std::stoul stops at the carriage return after the digits. A request without the header
    // counts as having no body.
    return at == std::string::npos ? 0 : std::stoul(received_.substr(at + kHeader.size()));
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::string url_;
  std::string received_;
  std::thread server_;
};

class HttpClientTest : public test_support::PeersEngineTest {
 protected:
  // Polls as a frame loop would, bounded by a deadline for the real network I/O.
  void PollUntilDone(const HttpRequest& request) {
    // The client makes no progress unless it is polled, so each round of the wait polls it. The
    // handle is const, yet its state changes as the client works. A failed assertion leaves this
    // helper, not the calling test.
    ASSERT_TRUE(test_support::WaitUntil([&] { return request.isDone(); }, [&] { client.Poll(); })) << request.url();
  }

  std::string Url(std::string_view path) const { return peers.Url(path); }

  HttpClient client;
};

constexpr std::string_view kPostPath = peers::ServerScript::kPath;
constexpr std::string_view kGetPath = peers::RemoteConfigService::kPath;

TEST_F(HttpClientTest, PostsFormFieldsInOrderAndUrlEncoded) {
  WebForm form;
  form.AddField("UID", "42");
  form.AddField("action", "ping");
  // This value exercises the encoding rules: the space becomes a plus, the ampersand, equals sign
  // and slash become percent codes, the two UTF-8 bytes are encoded one by one, and the tilde
  // stays as it is.
  form.AddField("Note", "a b&c=d/\xC3\xBC~");
  form.AddField("Empty", "");

  const HttpRequest request = client.Post(Url(kPostPath), form);
  PollUntilDone(request);

  EXPECT_EQ(request.result(), HttpResult::Success);
  EXPECT_EQ(request.responseCode(), 200);
  EXPECT_EQ(request.error(), "");
  EXPECT_EQ(request.text(), R"({"message":"","success":true})");
  const auto received = peers.server().Requests(std::string(kPostPath));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(received[0].body, "UID=42&action=ping&Note=a+b%26c%3Dd%2F%C3%BC~&Empty=");
  EXPECT_THAT(received[0].fields, ElementsAre(Pair("UID", "42"), Pair("action", "ping"),
                                              Pair("Note", "a b&c=d/\xC3\xBC~"), Pair("Empty", "")));
}

TEST_F(HttpClientTest, GetsTextAndBytes) {
  peers.remoteConfig().SetDocument({{"rewards_visible", true}});
  const HttpRequest text = client.Get(Url(kGetPath));
  PollUntilDone(text);
  EXPECT_EQ(text.result(), HttpResult::Success);
  EXPECT_EQ(text.text(), R"({"rewards_visible":true})");

  // The length is passed because the data begins with a zero byte, where a C string would end.
  // Zeros at both ends show that the reply is not cut as text.
  const std::string binary("\x00\xFF\x7F\x80\x00", 5);
  peers.server().SetFault(std::string(kGetPath), PeerFault::Body(binary));
  const HttpRequest bytes = client.Get(Url(kGetPath));
  PollUntilDone(bytes);
  EXPECT_EQ(bytes.result(), HttpResult::Success);
  EXPECT_THAT(bytes.bytes(), ElementsAre(0x00, 0xFF, 0x7F, 0x80, 0x00));
}

TEST_F(HttpClientTest, PostsMultipartWithABinaryPart) {
  WebForm form;
  form.AddField("action", "save");
  // No file name or type is given here, so the part must arrive with the defaults checked below,
  // file.dat and application/octet-stream.
  form.AddBinaryData("File", {0x89, 'P', 'N', 'G', 0x00, 0xFF});
  form.AddBinaryData("Thumb", {1, 2}, "thumb.png", "image/png");

  const HttpRequest request = client.Post(Url(kPostPath), form);
  PollUntilDone(request);

  EXPECT_EQ(request.result(), HttpResult::Success);
  const auto received = peers.server().Requests(std::string(kPostPath));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_THAT(received[0].contentType, StartsWith("multipart/form-data; boundary="));
  std::map<std::string, peers::RecordedPart> parts;
  for (const auto& part : received[0].parts) parts[part.name] = part;
  // The map is keyed by part name, so this count also shows that no two parts shared one.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts["action"].content, "save");
  EXPECT_EQ(parts["action"].fileName, "");
  EXPECT_EQ(parts["File"].content, std::string("\x89PNG\x00\xFF", 6));
  EXPECT_EQ(parts["File"].fileName, "file.dat");
  EXPECT_EQ(parts["File"].contentType, "application/octet-stream");
  EXPECT_EQ(parts["Thumb"].fileName, "thumb.png");
  EXPECT_EQ(parts["Thumb"].contentType, "image/png");
}

// A long post would otherwise announce "Expect: 100-continue" (libcurl does above 1 MiB) and
// wait a second for an answer that such servers never give.
TEST_F(HttpClientTest, LongPostsGoOutWholeWithoutAskingToContinue) {
  constexpr std::size_t kSize = 2 << 20;
  WebForm urlEncoded;
  urlEncoded.AddField("Data", std::string(kSize, 'x'));
  WebForm multipart;
  multipart.AddBinaryData("File", std::vector<std::uint8_t>(kSize, 'y'));
  for (const auto& [form, filler] : {std::pair{&urlEncoded, 'x'}, std::pair{&multipart, 'y'}}) {
    // The server answers a single connection, so each form gets a new one.
    NoContinueServer server;
    const HttpRequest request = client.Post(server.url(), *form);
    PollUntilDone(request);
    EXPECT_EQ(request.text(), "ok");
    const std::string& received = server.Received();
    const std::string head = received.substr(0, received.find("\r\n\r\n"));
    EXPECT_THAT(head, Not(HasSubstr("Expect:")));
    // The search begins after the head and wants 2 MiB of the filler in one unbroken run. It
    // therefore works for the multipart form too, where the content lies between boundary lines.
    EXPECT_NE(received.find(std::string(kSize, filler), head.size()), std::string::npos) << "the whole body arrived";
  }
}

TEST_F(HttpClientTest, ReportsEachKindOfFailure) {
  const struct {
    const char* name;
    PeerFault fault;
    HttpResult result;
    // The code is independent of the result: a transfer that breaks off after the headers keeps
    // its 200, while one that times out before any header has 0.
    long code;
    ::testing::Matcher<const std::string&> error;
    std::string text;
  } cases[] = {
      {"server error", PeerFault::Status(500), HttpResult::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error",
       ""},
      {"not found", PeerFault::Status(404, "gone"), HttpResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", "gone"},
      // A malformed body is still a delivered reply: reading it is the caller's business.
      {"malformed body", PeerFault::Body("[[1,2"), HttpResult::Success, 200, "", "[[1,2"},
      {"truncated body", PeerFault::Truncated(3), HttpResult::ConnectionError, 200, StartsWith("transfer closed with"),
       "{\"r"},
      {"slow reply", PeerFault::Slow(3s), HttpResult::ConnectionError, 0, StartsWith("Operation timed out after"), ""},
      // Redirects are not followed, and what is not followed did not succeed.
      {"redirect", PeerFault::Status(302), HttpResult::ProtocolError, 302, "HTTP/1.1 302 Found", ""},
      {"not modified", PeerFault::Status(304), HttpResult::ProtocolError, 304, "HTTP/1.1 304 Not Modified", ""},
      {"body at the limit", PeerFault::Body(std::string(1000, 'x')), HttpResult::Success, 200, "",
       std::string(1000, 'x')},
      {"body over the limit", PeerFault::Body(std::string(5000, 'x')), HttpResult::ConnectionError, 200,
       "Reply body exceeds the limit of 1000 bytes", ""},
  };
  // The body limit is inclusive: 1000 bytes pass. A reply over the limit gives up its text
  // altogether, while a truncated one keeps the 3 bytes that arrived.
  client.SetSettings({.connectTimeoutSeconds = 5, .requestTimeoutSeconds = 20, .maxBodyBytes = 1000});
  peers.remoteConfig().SetDocument({{"rewards_visible", true}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    peers.server().SetFault(std::string(kGetPath), c.fault);
    // Only the slow reply is meant to time out; the others have time to spare on a loaded machine.
    const double timeoutSeconds = c.fault.delay > 0ms ? 0.3 : 20.0;
    const HttpRequest request = client.Get(Url(kGetPath), {}, {.timeoutSeconds = timeoutSeconds});
    PollUntilDone(request);
    EXPECT_EQ(request.result(), c.result);
    EXPECT_EQ(request.responseCode(), c.code);
    EXPECT_THAT(request.error(), c.error);
    EXPECT_EQ(request.text(), c.text);
  }
}

// By default a whole request (connect and transfer) may take 30 s and a reply 64 MiB, so a
// server that accepts and never answers, or answers without end, cannot hold a caller for good.
TEST_F(HttpClientTest, ARequestSetsItsOwnLimitsOverTheClientsDefaults) {
  EXPECT_EQ(client.settings().requestTimeoutSeconds, 30.0);
  EXPECT_EQ(client.settings().maxBodyBytes, std::size_t{64} << 20);

  peers.server().SetFault(std::string(kGetPath), PeerFault::Slow(3s));
  const HttpRequest hurried = client.Get(Url(kGetPath), {}, {.timeoutSeconds = 0.3});
  PollUntilDone(hurried);
  EXPECT_EQ(hurried.result(), HttpResult::ConnectionError);
  EXPECT_THAT(hurried.error(), StartsWith("Operation timed out after"));

  peers.server().SetFault(std::string(kPostPath), PeerFault::Body(std::string(100, 'x')));
  WebForm form;
  form.AddField("action", "ping");
  // The reply has 100 bytes, one more than allowed. The same post without options then succeeds,
  // which shows that a request's own limit does not carry over to the client.
  const HttpRequest small = client.Post(Url(kPostPath), form, {}, {.maxBodyBytes = 99});
  PollUntilDone(small);
  EXPECT_EQ(small.error(), "Reply body exceeds the limit of 99 bytes");
  EXPECT_EQ(small.text(), "");
  const HttpRequest usual = client.Post(Url(kPostPath), form);
  PollUntilDone(usual);
  EXPECT_EQ(usual.text(), std::string(100, 'x'));
}

TEST_F(HttpClientTest, ReportsARefusedConnectionInTheTransportsWords) {
  // The address is taken while the peer is still up; once it has stopped, nothing listens on that
  // port.
  const std::string url = Url(kGetPath);
  peers.Stop();
  const HttpRequest request = client.Get(url);
  PollUntilDone(request);
  EXPECT_EQ(request.result(), HttpResult::ConnectionError);
  EXPECT_EQ(request.responseCode(), 0);
  EXPECT_THAT(request.error(),
              StartsWith("Failed to connect to 127.0.0.1 port " + std::to_string(peers.server().port())));
}

TEST_F(HttpClientTest, PollNeverWaitsForAPendingReply) {
  peers.server().SetFault(std::string(kGetPath), PeerFault::Slow(30s));
  const HttpRequest request = client.Get(Url(kGetPath));
  for (int frame = 0; frame < 20; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    client.Poll();
    // Generous, for a loaded machine: a blocking poll would sit out the whole 30 s reply.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    std::this_thread::sleep_for(5ms);
  }
  // Twenty polls have passed without the request finishing or failing, so Poll returned each time
  // with the transfer still under way.
  EXPECT_FALSE(request.isDone());
  EXPECT_EQ(client.pendingCount(), 1u);
  // Stopping cuts the peer's wait short, so the reply arrives after all.
  peers.Stop();
  PollUntilDone(request);
  EXPECT_EQ(request.result(), HttpResult::Success);
}

TEST_F(HttpClientTest, AnAbortedRequestEndsAtOnceWithoutItsReplyOrCallback) {
  const HttpRequest done = client.Get(Url(kGetPath));
  PollUntilDone(done);
  client.Abort(done);
  EXPECT_EQ(done.result(), HttpResult::Success) << "a completed request keeps its outcome";

  peers.server().SetFault(std::string(kGetPath), PeerFault::Slow(30s));
  bool called = false;
  const HttpRequest aborted = client.Get(Url(kGetPath), [&](const HttpRequest&) { called = true; });
  // One poll gets the transfer going, so that Abort has to end a running request and not just a
  // queued one.
  client.Poll();
  client.Abort(aborted);
  // The outcome is set by Abort itself, with no poll in between.
  EXPECT_EQ(aborted.result(), HttpResult::ConnectionError);
  EXPECT_EQ(aborted.error(), "Request aborted");
  EXPECT_EQ(client.pendingCount(), 0u) << "nothing is left running on to the slow reply";
  // The peer's wait ends with the stop; a transfer that ran on would now read its reply.
  peers.Stop();
  // These polls would deliver the reply, overwrite the error and run the callback if the transfer
  // had survived the abort.
  for (int poll = 0; poll < 5; ++poll) client.Poll();
  EXPECT_EQ(aborted.error(), "Request aborted");
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, RefusesPlainHttpToOtherHostsWithoutSendingAnything) {
  // 0.0.0.0 reaches this machine's listeners, so the peer would see the request if it went out.
  const std::string url = "http://0.0.0.0:" + std::to_string(peers.server().port()) + std::string(kGetPath);
  const HttpRequest refused = client.Get(url);
  // The refusal is not reported by Get but by the next poll, so callers see it the same way as
  // other failures.
  EXPECT_FALSE(refused.isDone());
  client.Poll();
  ASSERT_TRUE(refused.isDone());
  EXPECT_EQ(refused.result(), HttpResult::ConnectionError);
  EXPECT_EQ(refused.error(), "Plain HTTP is refused for a non-loopback address: " + url);
  EXPECT_TRUE(peers.server().Requests(std::string(kGetPath)).empty());

  client.SetSettings({.allowPlainHttp = true});
  const HttpRequest allowed = client.Get(url);
  PollUntilDone(allowed);
  EXPECT_EQ(allowed.result(), HttpResult::Success);
  // A count of one, after both requests, confirms that the refused one never reached the peer.
  EXPECT_EQ(peers.server().Requests(std::string(kGetPath)).size(), 1u);
}

TEST_F(HttpClientTest, RunsCallbacksInsidePollInCompletionOrder) {
  std::vector<std::string> completed;
  const HttpRequest first = client.Get(Url(kGetPath), [&](const HttpRequest& done) {
    completed.push_back("first " + done.text());
    // Starting a request from a completion is allowed; it completes in a later poll.
    client.Get(Url(kGetPath), [&](const HttpRequest&) { completed.push_back("chained"); });
  });
  // Get runs no callback itself, so a caller can finish its own setup before the next poll.
  EXPECT_TRUE(completed.empty());
  PollUntilDone(first);
  // The chained request was started inside the callback, but it has not completed within the same
  // poll.
  EXPECT_THAT(completed, ElementsAre("first {}"));
  // The result of the wait needs no check of its own: after a timeout the comparison below fails
  // for lack of the second entry.
  test_support::WaitUntil([&] { return completed.size() >= 2; }, [&] { client.Poll(); });
  EXPECT_THAT(completed, ElementsAre("first {}", "chained"));
}

}  // namespace
}  // namespace engine
