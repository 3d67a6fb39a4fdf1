#include "account/web/gv_web_client.h"

#include "account/web/gv_exception.h"
#include "account/web/gv_util.h"
#include "base/format.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/charset.h"
#include "platform/http.h"

namespace coral {
namespace {

constexpr size_t kMaxAnswerBytes = size_t{8} << 20;
// The answers are texts of a few kilobytes: the whole exchange may take as long as one of this size takes.
constexpr size_t kLargestUsualAnswerBytes = size_t{512} << 10;

// The local time in ticks of 100 ns since the year 1.
std::string MakeBoundary() {
  constexpr int64_t kTicksPerMs = 10'000;
  return FormatNumber(DateTime::Now().MsSince(DateTime()) * kTicksPerMs, "X");
}

// Keeps a name from ending its quotation or its header line.
std::string EscapeInHeader(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

std::string BuildMultipart(const GVDictionary& parameters, const GVFiles& files, std::string_view boundary) {
  std::string body;
  const auto add_part = [&](std::string_view name, std::string_view more, std::string_view type,
                            std::string_view content) {
    body += Format("\r\n--{0}\r\nContent-Disposition:form-data;name=\"{1}\"{2}\r\nContent-Type:{3}\r\n\r\n", boundary,
                   EscapeInHeader(name), more, EscapeInHeader(type));
    body += content;
  };
  for (const auto& [name, text] : parameters.Pairs()) add_part(name, "", "text/plain", text);
  for (const auto& [name, file] : files) {
    add_part(name, Format(";filename=\"{0}\"", EscapeInHeader(file.GetFileName())), file.GetMimeType(),
             file.GetContent());
  }
  return body + Format("\r\n--{0}--\r\n", boundary);
}

std::string GetResponseAsString(const HttpResponse& response) {
  if (!response.Ok()) throw GVException(response.Problem());
  const std::string charset = CharsetOf(response.Header("Content-Type"));
  const std::optional<std::string> text = DecodeText(response.body, charset.empty() ? "ISO-8859-1" : charset);
  if (!text) throw GVException("the answer's character set is unknown");
  return std::string(StripBom(*text));
}

}  // namespace

std::string GVWebClient::DoPost(const std::string& url, const GVDictionary& parameters, const GVFiles& files,
                                const GVDictionary& headers, const JobContext* job) const {
  HttpRequest request{
      .url = url,
      .headers = {{"User-Agent", "gv-sdk-net"}, {"Accept", "text/xml,text/javascript"}, {"Connection", "keep-alive"}},
      .timeout_ms = timeout,
      .idle_timeout_ms = read_write_timeout,
      .deadline_ms = HttpDeadlineMs(timeout, kLargestUsualAnswerBytes),
      .max_body_bytes = kMaxAnswerBytes};
  request.headers.insert(request.headers.end(), headers.Pairs().begin(), headers.Pairs().end());
  if (files.empty()) {
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded;charset=utf-8");
    request.body = gv_util::BuildQuery(parameters);
  } else {
    const std::string boundary = MakeBoundary();
    request.headers.emplace_back("Content-Type", "multipart/form-data;charset=utf-8;boundary=" + boundary);
    request.body = BuildMultipart(parameters, files, boundary);
  }
  return GetResponseAsString(SendHttp(request, job));
}

}  // namespace coral
