// What a web request is. Most only list their fields, each with its parameter's name and its checks:
//
//   struct GreetRequest : DeclaredGVRequest<GreetRequest, GreetResponse> {
//     std::string_view GetApiName() const override { return "client.greet"; }
//     CORAL_FIELDS((std::string, Name, "name", GVRequired{}, GVMaxLength{16}))
//   };
#pragma once

#include <string_view>

#include "account/web/gv_dictionary.h"
#include "account/web/gv_file_item.h"
#include "account/web/gv_request_validator.h"

namespace coral {

class IGVRequest {
 public:
  virtual ~IGVRequest() = default;

  virtual std::string_view GetApiName() const = 0;
  virtual GVDictionary GetHeaderParameters() const = 0;
  virtual GVDictionary GetParameters() const = 0;
  // Throws GVException for the first parameter that is missing or invalid.
  virtual void Validate() const = 0;
};

// A request that is this too is posted as multipart.
class IGVUploadRequest {
 public:
  virtual ~IGVUploadRequest() = default;

  virtual GVFiles GetFileParameters() const = 0;
};

template <class T>
class BaseGVRequest : public IGVRequest {
 public:
  using Response = T;

  GVDictionary GetHeaderParameters() const override { return headers_; }
  void AddHeaderParameter(std::string_view key, std::string_view value) { headers_.Add(key, value); }

 private:
  GVDictionary headers_;
};

struct GVRequired {
  void operator()(std::string_view name, const Value& value) const {
    gv_request_validator::ValidateRequired(name, value);
  }
};

struct GVMaxLength {
  void operator()(std::string_view name, std::string_view text) const {
    gv_request_validator::ValidateMaxLength(name, text, max);
  }

  size_t max;
};

// Sends and checks the fields that `Self` lists, in their order.
template <class Self, class T>
class DeclaredGVRequest : public BaseGVRequest<T> {
 public:
  GVDictionary GetParameters() const override {
    GVDictionary parameters;
    Visit([&](const char*, const auto& field, const char* name, auto&&...) { parameters.Add(name, field); });
    return parameters;
  }

  void Validate() const override {
    Visit([](const char*, const auto& field, [[maybe_unused]] const char* name, auto&&... checks) {
      (checks(name, field), ...);
    });
  }

 private:
  void Visit(auto&& visit) const { Self::VisitFields(static_cast<const Self&>(*this), visit); }
};

}  // namespace coral
