// One exchange through libcurl. Private to the HTTP functions.
#pragma once

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <memory>

#include "platform/http.h"

namespace coral {

// Holds what libcurl works on during one exchange: the easy handle, its header list, the buffer
// for its error text, and the times and counts of the progress. It keeps a reference to the
// request, not a copy, so the request must outlive it.
class HttpTransfer {
 public:
  explicit HttpTransfer(const HttpRequest& request);

  HttpResponse Run(const JobContext* job);

 private:
  using Time = std::chrono::steady_clock;

  void Configure();
  void AddHeader(std::string_view name, std::string_view value);
  void Drive(const JobContext* job);
  bool HasTimedOut();
  void TakeHeaderLine(std::string_view line);
  void TakeBody(std::string_view bytes);
  void CheckRange();
  void Unpack();
  void Fail(std::string_view reason);

  template <void (HttpTransfer::*Take)(std::string_view)>
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);

  const HttpRequest& request_;
  HttpResponse response_;
  HttpProgress progress_;
  const Time::time_point started_ = Time::now();
  Time::time_point last_activity_ = started_;
  curl_off_t uploaded_ = 0;
  std::array<char, CURL_ERROR_SIZE> error_text_{};
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, &curl_slist_free_all};
  // Last, so that it is cleaned up first: the handle may point at the header list and the error
  // buffer until then.
  std::unique_ptr<CURL, void (*)(CURL*)> easy_{nullptr, &curl_easy_cleanup};
};

}  // namespace coral
