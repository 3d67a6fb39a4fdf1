// The web API's transport: one blocking post, as a form or as multipart.
#pragma once

#include <string>

#include "account/web/gv_dictionary.h"
#include "account/web/gv_file_item.h"
#include "platform/jobs.h"

namespace coral {

class GVWebClient {
 public:
  // Answers with the answer's text as UTF-8. Multipart when there are files. Throws GVException when the exchange
  // fails, its status is an error or `job` is cancelled.
  std::string DoPost(const std::string& url, const GVDictionary& parameters, const GVFiles& files = {},
                     const GVDictionary& headers = {}, const JobContext* job = nullptr) const;

  // Milliseconds until the answer begins, and for each pause after that.
  int timeout = 20'000;
  int read_write_timeout = 60'000;
};

}  // namespace coral
