#include "platform/http_transfer.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "platform/gzip.h"

namespace coral {
namespace {

// How long a cancellation or a time-out can go unnoticed.
constexpr int kPollMs = 20;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxHeaders = 500;
constexpr int kPartialContent = 206;

bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), &curl_url_cleanup);
  char* found = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) {
    return false;
  }
  const std::string host = ToLower(found);
  curl_free(found);
  return host == "localhost" || host == "[::1]" || (host.starts_with("127.") && IsDigits(ReplaceAll(host, ".", "")));
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request) : request_(request) {
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  easy_.reset(curl_easy_init());
  if (!easy_) throw std::runtime_error("libcurl cannot start");
}

HttpResponse HttpTransfer::Run(const JobContext* job) {
  Configure();
  Drive(job);
  CheckRange();
  Unpack();
  if (!response_.error.empty()) response_.body.clear();
  return std::move(response_);
}

void HttpTransfer::Configure() {
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); };
  if (request_.url.find('\0') != std::string::npos) Fail("the address is malformed");
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, StartsWithIgnoreCase(request_.url, "https") ? "https" : "http,https");
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_NOSIGNAL, 1L);
  // Giving up must not wait for a name lookup that hangs.
  set(CURLOPT_QUICK_EXIT, 1L);
  if (IsLoopback(request_.url)) set(CURLOPT_PROXY, "");
  set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  set(CURLOPT_ERRORBUFFER, error_text_.data());
  set(CURLOPT_HEADERFUNCTION, &Receive<&HttpTransfer::TakeHeaderLine>);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_WRITEFUNCTION, &Receive<&HttpTransfer::TakeBody>);
  set(CURLOPT_WRITEDATA, this);

  if (request_.body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
    set(CURLOPT_POSTFIELDS, request_.body->data());
    // An empty value removes the header, and with it the handshake ahead of a long body.
    AddHeader("Expect", "");
  } else {
    set(CURLOPT_FOLLOWLOCATION, 1L);
  }
  if (request_.first_byte > 0) AddHeader("Range", Format("bytes={0}-", request_.first_byte));
  for (const auto& [name, value] : request_.headers) AddHeader(name, value);
  set(CURLOPT_HTTPHEADER, headers_.get());
}

void HttpTransfer::AddHeader(std::string_view name, std::string_view value) {
  const std::string line = Format("{0}: {1}", name, value);
  if (line.find_first_of("\r\n") != std::string::npos) return Fail("a header holds a line break");
  headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

void HttpTransfer::Drive(const JobContext* job) {
  const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), &curl_multi_cleanup);
  curl_multi_add_handle(multi.get(), easy_.get());
  for (int running = 1; running > 0 && response_.error.empty();) {
    if (job && job->IsCancelled()) {
      Fail("cancelled");
    } else if (HasTimedOut()) {
      Fail("timed out");
    } else if (const CURLMcode code = curl_multi_perform(multi.get(), &running); code != CURLM_OK) {
      Fail(curl_multi_strerror(code));
    } else if (running > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
    }
  }
  int queued = 0;
  if (const CURLMsg* end = curl_multi_info_read(multi.get(), &queued); end && end->data.result != CURLE_OK) {
    Fail(error_text_.front() ? error_text_.data() : curl_easy_strerror(end->data.result));
  }
  curl_multi_remove_handle(multi.get(), easy_.get());
}

bool HttpTransfer::HasTimedOut() {
  const int64_t deadline_ms =
      request_.deadline_ms < 0 ? HttpDeadlineMs(request_.timeout_ms, request_.max_body_bytes) : request_.deadline_ms;
  if (deadline_ms > 0 && Time::now() - started_ > std::chrono::milliseconds(deadline_ms)) return true;
  curl_off_t uploaded = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_SIZE_UPLOAD_T, &uploaded);
  if (std::exchange(uploaded_, uploaded) != uploaded) last_activity_ = Time::now();
  const bool uploading = request_.body && uploaded > 0 && uploaded < std::ssize(*request_.body);
  const int limit_ms = response_.status != 0 || uploading ? request_.idle_timeout_ms : request_.timeout_ms;
  return limit_ms > 0 && Time::now() - last_activity_ > std::chrono::milliseconds(limit_ms);
}

template <void (HttpTransfer::*Take)(std::string_view)>
size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
  HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
  try {
    (self.*Take)({bytes, size * count});
  } catch (const std::exception& error) {
    // It must not pass through libcurl's frames.
    self.Fail(error.what());
  }
  self.last_activity_ = Time::now();
  return self.response_.error.empty() ? size * count : CURL_WRITEFUNC_ERROR;
}

void HttpTransfer::TakeHeaderLine(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    // Each redirect starts another answer.
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    response_.headers.clear();
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    response_.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    if (response_.headers.size() > kMaxHeaders) Fail("the answer has too many headers");
  }
}

void HttpTransfer::TakeBody(std::string_view bytes) {
  if (progress_.received == 0) {
    progress_.announced = std::max<int64_t>(ParseInt64(response_.Header("Content-Length")).value_or(0), 0);
    CheckRange();
  }
  if (request_.on_fragment && response_.Ok()) {
    while (!bytes.empty()) {
      const std::string_view fragment = bytes.substr(0, std::max<size_t>(request_.max_fragment_bytes, 1));
      bytes.remove_prefix(fragment.size());
      progress_.received += std::ssize(fragment);
      request_.on_fragment(fragment, progress_);
    }
  } else {
    if (bytes.size() > request_.max_body_bytes - response_.body.size()) return Fail("the answer is too large");
    response_.body += bytes;
    progress_.received += std::ssize(bytes);
  }
  if (request_.on_progress && response_.Ok()) request_.on_progress(progress_);
}

void HttpTransfer::CheckRange() {
  if (request_.first_byte <= 0 || !response_.Ok()) return;
  const std::string range = response_.Header("Content-Range");
  if (response_.status != kPartialContent ||
      !(range.empty() || StartsWithIgnoreCase(range, Format("bytes {0}-", request_.first_byte)))) {
    Fail("the server did not send the range that was asked for");
  }
}

void HttpTransfer::Unpack() {
  if (!response_.error.empty() || response_.body.empty()) return;
  if (!EqualsIgnoreCase(response_.Header("Content-Encoding"), "gzip")) return;
  std::optional<std::string> plain = Gunzip(response_.body, request_.max_body_bytes);
  if (!plain) return Fail("the answer cannot be unpacked");
  response_.body = std::move(*plain);
}

// The first reason is the cause; later ones follow from it.
void HttpTransfer::Fail(std::string_view reason) {
  if (response_.error.empty()) response_.error = reason.empty() ? "failed" : reason;
}

}  // namespace coral
