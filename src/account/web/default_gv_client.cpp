/*
 * Turns a request into signed parameters and headers for the transport, and builds error bodies in
 * the client's format. Post relies on GVDictionary to leave out empty values and to refuse a
 * repeated name.
 */
#include "account/web/default_gv_client.h"

#include <array>

#include "account/web/gv_util.h"
#include "base/format.h"
#include "base/json.h"
#include "platform/xml.h"

namespace coral {
namespace {

constexpr std::string_view kSdkVersionValue = "gv-sdk-20160128";
// Indexed by the value of GVResponseFormat, so the order must follow that enum; at() throws past
// the end.
constexpr std::array kFormatNames = {"Unspecific", "Xml", "Json"};

std::string Element(std::string_view name, std::string_view content) { return Format("<{0}>{1}</{0}>", name, content); }

}  // namespace

DefaultGVClient::DefaultGVClient(std::string key, std::string password, std::string server_url)
    : server_url(std::move(server_url)), key_(std::move(key)), password_(std::move(password)) {}

std::string DefaultGVClient::Post(const IGVRequest& request, std::string_view session, const DateTime& timestamp,
                                  const JobContext* job) const {
  GVDictionary parameters = request.GetParameters();
  // A request that already has a parameter of one of the names added here makes Add throw
  // std::invalid_argument.
  parameters.Add("method", request.GetApiName());
  parameters.Add("sign_method", gv_constants::kSignMethodMd5);
  parameters.Add("app_key", key_);
  parameters.Add("format", kFormatNames.at(static_cast<size_t>(format)));
  parameters.Add("sdk_version", kSdkVersionValue);
  parameters.Add("timestamp", timestamp);
  parameters.Add("session", session);
  // Must come last: the signature covers what the dictionary holds now. An empty session was left
  // out by Add, so it is neither signed nor sent.
  parameters.Add("sign", gv_util::SignRequestByMd5Method(parameters, password_));

  const GVDictionary own_headers = request.GetHeaderParameters();
  GVDictionary headers;
  for (const auto& [name, value] : own_headers.Pairs()) {
    // The request's own Accept-Encoding is skipped when gzip is on, since adding the name twice
    // would throw.
    if (!use_gzip_encoding || name != gv_constants::kAcceptEncoding) headers.Add(name, value);
  }
  if (use_gzip_encoding) headers.Add(gv_constants::kAcceptEncoding, gv_constants::kContentEncodingGzip);

  // Requests that are not uploads post an empty set of files.
  const auto* upload = dynamic_cast<const IGVUploadRequest*>(&request);
  return transport.DoPost(server_url, parameters, upload ? upload->GetFileParameters() : GVFiles(), headers, job);
}

std::string DefaultGVClient::ErrorBody(std::string_view code, std::string_view msg) const {
  using namespace gv_constants;
  if (format == GVResponseFormat::Xml) {
    return Element(kErrorResponse, Element(kErrorCode, EscapeXml(code)) + Element(kErrorMsg, EscapeXml(msg)));
  }
  // Formats other than Xml, Unspecific included, get JSON.
  const ValueMap error = {{std::string(kErrorCode), code}, {std::string(kErrorMsg), msg}};
  return ToJson(ValueMap{{std::string(kErrorResponse), error}});
}

}  // namespace coral
