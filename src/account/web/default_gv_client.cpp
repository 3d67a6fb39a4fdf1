#include "account/web/default_gv_client.h"

#include <array>

#include "account/web/gv_util.h"
#include "base/format.h"
#include "base/json.h"
#include "platform/xml.h"

namespace coral {
namespace {

constexpr std::string_view SDK_VERSION_VALUE = "gv-sdk-20160128";
constexpr std::array kFormatNames = {"Unspecific", "Xml", "Json"};

std::string Element(std::string_view name, std::string_view content) { return Format("<{0}>{1}</{0}>", name, content); }

}  // namespace

DefaultGVClient::DefaultGVClient(std::string key, std::string password, std::string server_url)
    : ServerUrl(std::move(server_url)), key_(std::move(key)), password_(std::move(password)) {}

std::string DefaultGVClient::Post(const IGVRequest& request, std::string_view session, const DateTime& timestamp,
                                  const JobContext* job) const {
  GVDictionary parameters = request.GetParameters();
  parameters.Add("method", request.GetApiName());
  parameters.Add("sign_method", GVConstants::SIGN_METHOD_MD5);
  parameters.Add("app_key", key_);
  parameters.Add("format", kFormatNames.at(static_cast<size_t>(Format)));
  parameters.Add("sdk_version", SDK_VERSION_VALUE);
  parameters.Add("timestamp", timestamp);
  parameters.Add("session", session);
  parameters.Add("sign", GVUtil::SignRequestByMd5Method(parameters, password_));

  const GVDictionary own_headers = request.GetHeaderParameters();
  GVDictionary headers;
  for (const auto& [name, value] : own_headers.Pairs()) {
    if (!UseGZipEncoding || name != GVConstants::ACCEPT_ENCODING) headers.Add(name, value);
  }
  if (UseGZipEncoding) headers.Add(GVConstants::ACCEPT_ENCODING, GVConstants::CONTENT_ENCODING_GZIP);

  const auto* upload = dynamic_cast<const IGVUploadRequest*>(&request);
  return Transport.DoPost(ServerUrl, parameters, upload ? upload->GetFileParameters() : GVFiles(), headers, job);
}

std::string DefaultGVClient::ErrorBody(std::string_view code, std::string_view msg) const {
  using namespace GVConstants;
  if (Format == GVResponseFormat::Xml) {
    return Element(ERROR_RESPONSE, Element(ERROR_CODE, EscapeXml(code)) + Element(ERROR_MSG, EscapeXml(msg)));
  }
  const ValueMap error = {{std::string(ERROR_CODE), code}, {std::string(ERROR_MSG), msg}};
  return ToJson(ValueMap{{std::string(ERROR_RESPONSE), error}});
}

}  // namespace coral
