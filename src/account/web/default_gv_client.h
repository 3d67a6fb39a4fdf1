// The web-API client: checks a request, signs it, posts it and maps the answer. Calls block, and several threads may
// make them at once. It writes no log.
#pragma once

#include <string>
#include <string_view>

#include "account/web/gv_exception.h"
#include "account/web/gv_reader.h"
#include "account/web/gv_request.h"
#include "account/web/gv_web_client.h"

namespace coral {

class DefaultGVClient {
 public:
  DefaultGVClient(std::string key, std::string password, std::string server_url);

  // A request that fails its checks gives an error response without any traffic. A failed exchange and an unreadable
  // answer throw GVException.
  template <class T>
  T Execute(const BaseGVRequest<T>& request, std::string_view session = {}, const DateTime& timestamp = DateTime::Now(),
            const JobContext* job = nullptr) const {
    try {
      request.Validate();
    } catch (const GVException& error) {
      return CreateErrorResponse<T>(error.ErrorCode(), error.ErrorMsg());
    }
    return GVReader::Parse<T>(Post(request, session, timestamp, job), format);
  }

  template <class T>
  T CreateErrorResponse(const std::string& code, const std::string& msg) const {
    T response;
    static_cast<GVResponse&>(response) = {.err_code = code, .err_msg = msg, .body = ErrorBody(code, msg)};
    return response;
  }

  GVResponseFormat format = GVResponseFormat::Json;
  std::string server_url;
  bool use_gzip_encoding = false;
  // Has the time-outs.
  GVWebClient transport;

 private:
  std::string Post(const IGVRequest& request, std::string_view session, const DateTime& timestamp,
                   const JobContext* job) const;
  std::string ErrorBody(std::string_view code, std::string_view msg) const;

  std::string key_;
  // The app secret, which only ever leaves inside a signature.
  std::string password_;
};

}  // namespace coral
