/*
 * Runs SendHttp and StartHttp against real servers on the loopback, so that timeouts, ranges,
 * redirects, packing and certificates are met as they occur on a connection. The fixture starts a
 * server on its own thread, whose routes misbehave in chosen ways, and a test picks one through
 * Url. Routes that hold back their answer wait on a flag under a mutex, which the destructor sets
 * before it stops the server and joins the thread. Background requests go through Jobs, whose
 * callbacks run when the test pumps. The certificate test makes its own TLS server, outside the
 * fixture.
 */
#include "platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "base/format.h"
#include "base/text.h"
#include "platform/gzip.h"
#include "tests/support/folders.h"

namespace coral::test {
namespace {

// Bounds the wait of a held route, and the wait for a cancelled job, so that a fault ends in a
// failure and not in a hang.
constexpr int kWaitMs = 5000;

// A server on the loopback whose slow routes wait until the test is over.
class Http : public testing::Test {
 protected:
  // The order matters: routes are in place before a request can come, and the port is known before
  // the thread starts, so Url may read it without a lock. The constructor then waits until the
  // server runs, and a test's first request finds it listening.
  Http() {
    // With one request to a connection, no server thread lingers on an idle connection when the
    // server is to stop.
    server_.set_keep_alive_max_count(1);
    Route();
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // Held routes are let go first. Otherwise the join would wait for their handlers, up to kWaitMs.
  ~Http() override {
    Release();
    server_.stop();
    thread_.join();
  }

  std::string Url(std::string_view path) const { return Format("http://127.0.0.1:{0}{1}", port_, path); }
  int Port() const { return port_; }

  // The flag changes under the mutex, so a handler that has just checked it cannot miss the
  // notification. It is never set back, so later waits return at once.
  void Release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  // Returns when released or after kWaitMs, whichever comes first; the handlers carry on the same
  // way in both cases.
  void AwaitRelease() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::milliseconds(kWaitMs), [this] { return released_; });
  }

  // Steps through the alphabet by 7, as in a, h, o, v, c. Since 7 and 26 share no factor, all 26
  // letters come before the pattern repeats, so most lost or swapped pieces change the result.
  static std::string Sample(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i * 7 % 26);
    return bytes;
  }

  // Built before the constructor starts the server's thread and constant from then on, so handlers
  // read it without the mutex.
  const std::string big_ = Sample(300'000);

 private:
  void Route() {
    // The library cuts out a requested range by itself and answers 206, which the range test
    // relies on.
    server_.Get("/big", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(big_, "application/octet-stream");
    });
    server_.Get("/whole", [this](const httplib::Request& request, httplib::Response& response) {
      // Ignores any range that is asked for, which the library would otherwise honour by itself.
      const_cast<httplib::Request&>(request).ranges.clear();
      response.set_content(big_, "application/octet-stream");
    });
    server_.Get("/packed", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("Content-Encoding", "gzip");
      response.set_content(Gzip("fish and coral"), "text/plain");
    });
    server_.Get("/bomb", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("Content-Encoding", "gzip");
      // A million equal bytes pack into far less than the 100'000 that the test allows, so only a
      // check on the unpacked size can refuse them.
      response.set_content(Gzip(std::string(1'000'000, 'a')), "text/plain");
    });
    server_.Get("/damaged", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("Content-Encoding", "gzip");
      // Twelve bytes keep the beginning of the gzip stream and lose its end, so unpacking can
      // start but not finish.
      response.set_content(Gzip("fish and coral").substr(0, 12), "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    server_.Get("/silent", [this](const httplib::Request&, httplib::Response& response) {
      AwaitRelease();
      response.set_content("late", "text/plain");
    });
    server_.Get("/stalls", [this](const httplib::Request&, httplib::Response& response) {
      // The library calls this again and again with the count of bytes sent so far. The first
      // call, at 0, sends five bytes; the next, at 5, waits for the release and then breaks off
      // the answer.
      response.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
        if (offset > 0) {
          AwaitRelease();
          return false;
        }
        return sink.write("begun", 5);
      });
    });
    // A byte every 20 ms for as long as the test lasts: no pause is long, and the answer never ends.
    server_.Get("/trickles", [this](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
        std::unique_lock lock(mutex_);
        // The wait doubles as the clock: it gives false after 20 ms without a release, and a byte
        // is sent, or true on the release, which ends the answer.
        if (changed_.wait_for(lock, std::chrono::milliseconds(20), [this] { return released_; })) return false;
        return sink.write("~", 1);
      });
    });
    // Sends the client on to /hop/N-1, and answers at /hop/0.
    server_.Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      const int left = std::stoi(request.matches[1]);
      // Counts redirects exactly: /hop/5 needs five of them to reach /hop/0, and /hop/6 needs six.
      if (left == 0) return response.set_content("arrived", "text/plain");
      response.set_redirect(Format("/hop/{0}", left - 1));
    });
    server_.Get(R"(/headers/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      for (int i = 0, count = std::stoi(request.matches[1]); i < count; ++i) {
        response.set_header(Format("X-Note-{0}", i), "n");
      }
      response.set_content("noted", "text/plain");
    });
    server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      // Writes back what the server understood, not the raw body: the content type, then the
      // decoded form fields in order of name, then the multipart parts.
      std::string seen = request.get_header_value("Content-Type") + "\n";
      for (const auto& [name, value] : request.params) seen += name + "=" + value + "\n";
      for (const auto& [name, file] : request.files) {
        seen += "part " + name + " " + file.filename + " " + file.content_type + ": " + file.content + "\n";
      }
      response.set_content(seen, "text/plain");
    });
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  // Guarded by mutex_, as handler threads read it while the test's thread sets it.
  bool released_ = false;
};

TEST_F(Http, AGetReportsItsProgressUpToTheAnnouncedLength) {
  std::vector<HttpProgress> progress;
  const HttpResponse response =
      SendHttp({.url = Url("/big"), .on_progress = [&](HttpProgress each) { progress.push_back(each); }});
  ASSERT_TRUE(response.Ok()) << response.Problem();
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, big_);
  EXPECT_EQ(response.Header("content-type"), "application/octet-stream");
  ASSERT_GT(progress.size(), 1u);
  // Strictly greater: a report that brings no new bytes would fail here.
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].received, progress[i - 1].received);
  EXPECT_EQ(progress.back().received, std::ssize(big_));
  EXPECT_EQ(progress.back().announced, std::ssize(big_));
  EXPECT_EQ(progress.back().Fraction(), 1.0f);
  // Nothing announced is nothing done; more than announced is done.
  const struct {
    int64_t received, announced;
    float fraction;
  } cases[] = {{5, 0, 0}, {0, 1, 0}, {1, 1, 1}, {1, 4, 0.25f}, {3, 4, 0.75f}, {8, 4, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ((HttpProgress{.received = c.received, .announced = c.announced}.Fraction()), c.fraction)
        << c.received << " of " << c.announced;
  }
}

TEST_F(Http, ARangeRequestGetsTheRestOrFails) {
  // Of 300'000 bytes, those from 299'990 on are the last ten.
  const HttpResponse rest = SendHttp({.url = Url("/big"), .first_byte = 299'990});
  ASSERT_TRUE(rest.Ok()) << rest.Problem();
  EXPECT_EQ(rest.status, 206);
  EXPECT_EQ(rest.body, big_.substr(299'990));

  // The server ignores the range and sends everything. A caller adding that to the 100 bytes it
  // holds would get a spoilt file, so the answer must fail and carry no body.
  const HttpResponse whole = SendHttp({.url = Url("/whole"), .first_byte = 100});
  EXPECT_FALSE(whole.Ok());
  EXPECT_EQ(whole.error, "the server did not send the range that was asked for");
  EXPECT_TRUE(whole.body.empty());
}

TEST_F(Http, StreamsFragmentsInPlaceOfCollectingThem) {
  std::string streamed;
  int64_t last_received = 0;
  const HttpResponse response = SendHttp({.url = Url("/big"),
                                          .on_fragment =
                                              [&](std::string_view fragment, HttpProgress progress) {
                                                // The cap applies to a single fragment; together the
                                                // fragments still make up the whole answer, while
                                                // response.body stays empty.
                                                EXPECT_LE(fragment.size(), 1000u);
                                                streamed += fragment;
                                                last_received = progress.received;
                                              },
                                          .max_fragment_bytes = 1000});
  ASSERT_TRUE(response.Ok()) << response.Problem();
  EXPECT_TRUE(response.body.empty());
  EXPECT_EQ(streamed, big_);
  EXPECT_EQ(last_received, std::ssize(big_));
}

TEST_F(Http, GivesUpOnASilentServerAndOnOneThatStalls) {
  const auto started = std::chrono::steady_clock::now();
  // No head arrives within 200 ms, so the status stays 0.
  const HttpResponse silent = SendHttp({.url = Url("/silent"), .timeout_ms = 200});
  EXPECT_EQ(silent.error, "timed out");
  EXPECT_EQ(silent.status, 0);
  // The overall timeout is generous here, so the 200 ms without data must be what ends it. The
  // head did arrive, hence status 200, but the five bytes that came are not handed out as a body.
  const HttpResponse stalled = SendHttp({.url = Url("/stalls"), .timeout_ms = 5000, .idle_timeout_ms = 200});
  EXPECT_EQ(stalled.error, "timed out");
  EXPECT_EQ(stalled.status, 200);
  EXPECT_TRUE(stalled.body.empty());
  // Both requests should take about 400 ms together. The bound lies below the 5000 ms timeout, so
  // falling back on that one would fail.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3000));
}

// The whole exchange has the time that its size explains: here a second to begin and 2 KB at the slowest rate, or
// 62 ms. The second leaves the answer's head time to arrive on a loaded machine under an emulator, where 200 ms did not
// always, so that the exchange failed before the trickle began.
TEST_F(Http, GivesUpOnAnAnswerThatTricklesWithoutEnd) {
  const auto started = std::chrono::steady_clock::now();
  const HttpResponse trickled =
      SendHttp({.url = Url("/trickles"), .timeout_ms = 1000, .idle_timeout_ms = 1000, .max_body_bytes = 2 << 10});
  EXPECT_EQ(trickled.error, "timed out");
  EXPECT_EQ(trickled.status, 200);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(4000));
  // The expected values fit 32 KB a second added to the time to begin: 2048 bytes take 62.5 ms,
  // rounded down to 62, and 1000 + 62 is 1062.
  EXPECT_EQ(HttpDeadlineMs(1000, 2 << 10), 1062);
  EXPECT_EQ(HttpDeadlineMs(200, 2 << 10), 262);
  // 32 MB at 32 KB a second take 1024 seconds. The size is a size_t, and the sum goes well past
  // what a few seconds of timeout would allow.
  EXPECT_EQ(HttpDeadlineMs(20'000, size_t{32} << 20), 20'000 + 1'024'000);
  // A part of a second's bytes is its part of the second, rounded down; a beginning before none is none.
  EXPECT_EQ(HttpDeadlineMs(0, 0), 0);
  EXPECT_EQ(HttpDeadlineMs(-5, 0), 0);
  // One byte short of a full second's worth is 999.97 ms, which becomes 999 and not 1000.
  EXPECT_EQ(HttpDeadlineMs(0, (32 << 10) - 1), 999);
  EXPECT_EQ(HttpDeadlineMs(0, (64 << 10) - 1), 1999);
}

TEST_F(Http, UnpacksGzipAnswersAndRefusesDamagedOnes) {
  const HttpResponse packed = SendHttp({.url = Url("/packed")});
  ASSERT_TRUE(packed.Ok()) << packed.Problem();
  EXPECT_EQ(packed.body, "fish and coral");
  EXPECT_EQ(SendHttp({.url = Url("/damaged")}).error, "the answer cannot be unpacked");
  // The limit also holds for the unpacked size. Exceeding it while unpacking gives the same
  // message as damaged data, whereas an unpacked answer over the limit is called too large.
  EXPECT_EQ(SendHttp({.url = Url("/bomb"), .max_body_bytes = 100'000}).error, "the answer cannot be unpacked");
  EXPECT_EQ(SendHttp({.url = Url("/big"), .max_body_bytes = 1000}).error, "the answer is too large");
}

TEST_F(Http, PostsFormsAndMultipartBodies) {
  const HttpResponse form =
      SendHttp({.url = Url("/echo"),
                .body = "method=login&nick=%E7%8F%8A&note=a%26b",
                .headers = {{"Content-Type", "application/x-www-form-urlencoded;charset=utf-8"}}});
  ASSERT_TRUE(form.Ok()) << form.Problem();
  // The escaped %26 comes back as an ampersand inside the value of note, and does not start a
  // further field.
  EXPECT_EQ(form.body, "application/x-www-form-urlencoded;charset=utf-8\nmethod=login\nnick=\xE7\x8F\x8A\nnote=a&b\n");

  const std::string boundary = "----coral7f3a";
  // In the body a boundary is preceded by two dashes, and the last one is also followed by two.
  // The header names it without them.
  const std::string body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"method\"\r\n\r\nupload\r\n--" +
                           boundary +
                           "\r\nContent-Disposition: form-data; name=\"head\"; filename=\"head.png\"\r\n"
                           "Content-Type: image/png\r\n\r\n\x89PNG\r\n--" +
                           boundary + "--\r\n";
  const HttpResponse multipart = SendHttp(
      {.url = Url("/echo"), .body = body, .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}}});
  ASSERT_TRUE(multipart.Ok()) << multipart.Problem();
  // The two spaces are where the file name and the content type would stand; a plain field has
  // neither.
  EXPECT_NE(multipart.body.find("part method  : upload\n"), std::string::npos) << multipart.body;
  EXPECT_NE(multipart.body.find("part head head.png image/png: \x89PNG\n"), std::string::npos) << multipart.body;
}

TEST_F(Http, ReportsFailuresAsFailures) {
  const HttpResponse missing = SendHttp({.url = Url("/missing")});
  // An HTTP error status is not an exchange that failed: error stays empty and the body is kept,
  // yet Ok is false and Problem names the status. Where both are set, error comes before the
  // status.
  EXPECT_FALSE(missing.Ok());
  EXPECT_TRUE(missing.error.empty());
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.Problem(), "HTTP 404");
  EXPECT_EQ((HttpResponse{.status = 200}.Problem()), "");
  EXPECT_EQ((HttpResponse{.error = "timed out", .status = 200}.Problem()), "timed out");
  EXPECT_EQ(missing.body, "no such page");

  // The CR LF in the value would end X-Note and begin a second header, so the request is refused.
  EXPECT_EQ(SendHttp({.url = Url("/big"), .headers = {{"X-Note", "a\r\nX-Injected: 1"}}}).error,
            "a header holds a line break");
  // Counts on nothing listening at port 1 of the loopback, so the connection fails and no status
  // is ever received.
  const HttpResponse refused = SendHttp({.url = "http://127.0.0.1:1/", .timeout_ms = 2000});
  EXPECT_FALSE(refused.error.empty());
  EXPECT_EQ(refused.status, 0);
  EXPECT_FALSE(SendHttp({.url = "ftp://127.0.0.1/file"}).error.empty());
  EXPECT_FALSE(SendHttp({.url = "file:///etc/hostname"}).error.empty());
}

// A redirect is followed five times and not a sixth; an answer of a few hundred headers is read and one of more is
// refused; an address that holds a NUL is refused before it is asked for; and the loopback is reached directly, past a
// proxy that the environment names.
TEST_F(Http, FollowsAFewRedirectsAndRefusesWhatHasNoEnd) {
  EXPECT_EQ(SendHttp({.url = Url("/hop/5")}).body, "arrived");
  const HttpResponse too_far = SendHttp({.url = Url("/hop/6")});
  EXPECT_FALSE(too_far.error.empty());
  EXPECT_EQ(too_far.body, "");

  // The limit lies somewhere between the two counts. The server adds a few headers of its own, so
  // the test does not pin the exact number.
  EXPECT_EQ(SendHttp({.url = Url("/headers/450")}).body, "noted");
  EXPECT_EQ(SendHttp({.url = Url("/headers/520")}).error, "the answer has too many headers");

  // Read as a C string the address would end at the NUL and fetch /big, so the refusal has to look
  // at the full length.
  EXPECT_EQ(SendHttp({.url = Url("/big") + std::string(1, '\0') + "x"}).error, "the address is malformed");

  // The proxy points at a port where no answer is expected, so a request sent through it would
  // fail. The variable is removed before the checks.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  const HttpResponse direct = SendHttp({.url = Url("/packed"), .timeout_ms = 2000});
  const HttpResponse named = SendHttp({.url = Format("http://localhost:{0}/packed", Port()), .timeout_ms = 2000});
  unsetenv("http_proxy");
  EXPECT_EQ(direct.body, "fish and coral") << direct.error;
  EXPECT_EQ(named.body, "fish and coral") << named.error;
}

TEST_F(Http, AJobDeliversOnTheMainThreadAndEndsPromptlyWhenCancelled) {
  const Object owner;
  Jobs jobs;
  const auto main_thread = std::this_thread::get_id();
  int progress_calls = 0;
  std::optional<HttpResponse> answer;
  StartHttp(jobs, owner,
            {.url = Url("/big"),
             .on_progress =
                 [&](HttpProgress) {
                   EXPECT_EQ(std::this_thread::get_id(), main_thread);
                   ++progress_calls;
                 }},
            [&](HttpResponse response) {
              EXPECT_EQ(std::this_thread::get_id(), main_thread);
              answer = std::move(response);
            });
  std::string streamed;
  bool streamed_done = false;
  StartHttp(jobs, owner,
            {.url = Url("/big"),
             .on_fragment =
                 [&](std::string_view fragment, HttpProgress) {
                   EXPECT_EQ(std::this_thread::get_id(), main_thread);
                   streamed += fragment;
                 },
             .max_fragment_bytes = 1000},
            [&](const HttpResponse&) { streamed_done = true; });
  bool cancelled_called = false;
  const Job slow =
      StartHttp(jobs, owner, {.url = Url("/silent")}, [&](const HttpResponse&) { cancelled_called = true; });
  // At most 1000 rounds of 10 ms, so a lost callback fails the test after some ten seconds. The
  // slow job is still pending, which is why the loop looks at the two answers and not at
  // jobs.Pending().
  for (int round = 0; round < 1000 && !(answer && streamed_done); ++round) {
    jobs.WaitForWork(10);
    jobs.Pump();
  }
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, big_);
  EXPECT_TRUE(streamed_done);
  EXPECT_EQ(streamed, big_);
  EXPECT_GT(progress_calls, 0);

  const auto started = std::chrono::steady_clock::now();
  // The route would stay silent for kWaitMs. Work ending within a second shows that cancelling
  // breaks off the request in progress, and the pump that follows must not deliver its completion.
  slow.Cancel();
  EXPECT_TRUE(jobs.WaitForWork(kWaitMs));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));
  jobs.Pump();
  EXPECT_FALSE(cancelled_called);
}

// A server whose certificate no authority signed.
TEST(Https, RefusesACertificateThatIsNotTrusted) {
  const TempFolder temp;
  const std::string key = temp.Path() / "key.pem";
  const std::string certificate = temp.Path() / "certificate.pem";
  // The certificate names the address the client asks for and is valid for a day, so a refusal can
  // only come from its missing authority. The test needs the openssl program.
  const std::string make =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
      "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
      key + " -out " + certificate + " 2>/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0) << "openssl cannot make a certificate";
  httplib::SSLServer server(certificate.c_str(), key.c_str());
  ASSERT_TRUE(server.is_valid());
  server.Get("/",
             [](const httplib::Request&, httplib::Response& response) { response.set_content("hi", "text/plain"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  // The server answers a client that trusts its certificate...
  httplib::SSLClient trusting("127.0.0.1", port);
  // Takes the certificate itself as the authority, which shows that server and certificate work
  // and that the later refusal is about trust.
  trusting.set_ca_cert_path(certificate.c_str());
  trusting.enable_server_certificate_verification(true);
  const auto trusted = trusting.Get("/");
  // ...but not ours, which trusts only the system's authorities.
  const HttpResponse response = SendHttp({.url = Format("https://127.0.0.1:{0}/", port), .timeout_ms = 5000});
  // The thread is joined before any ASSERT can leave the test: destroying a thread that is still
  // joinable would end the process.
  server.stop();
  thread.join();

  ASSERT_TRUE(trusted);
  EXPECT_EQ(trusted->body, "hi");
  EXPECT_FALSE(response.Ok());
  // Lowercased so that the check does not depend on how the message is capitalised.
  EXPECT_NE(ToLower(response.error).find("certificate"), std::string::npos) << response.error;
}

}  // namespace
}  // namespace coral::test
