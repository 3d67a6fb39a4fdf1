#include "platform/http.h"

#include <algorithm>
#include <limits>

#include "base/format.h"
#include "base/text.h"
#include "platform/http_transfer.h"

namespace coral {

float HttpProgress::Fraction() const {
  return announced > 0 ? std::min(1.0f, static_cast<float>(received) / static_cast<float>(announced)) : 0;
}

int64_t HttpDeadlineMs(int begin_ms, size_t bytes) {
  // 256 kbit/s, a poor mobile link.
  constexpr uint64_t kSlowestBytesPerSecond = 32 << 10;
  constexpr uint64_t kMostMs = std::numeric_limits<int64_t>::max() / 2;
  const uint64_t seconds = std::min<uint64_t>(bytes / kSlowestBytesPerSecond, kMostMs / 1000);
  const uint64_t transfer_ms = seconds * 1000 + bytes % kSlowestBytesPerSecond * 1000 / kSlowestBytesPerSecond;
  return std::max(begin_ms, 0) + static_cast<int64_t>(transfer_ms);
}

std::string HttpResponse::Problem() const { return error.empty() && !Ok() ? Format("HTTP {0}", status) : error; }

std::string HttpResponse::Header(std::string_view name) const {
  const auto found =
      std::ranges::find_if(headers, [&](const auto& each) { return EqualsIgnoreCase(each.first, name); });
  return found == headers.end() ? std::string() : found->second;
}

HttpResponse SendHttp(const HttpRequest& request, const JobContext* job) { return HttpTransfer(request).Run(job); }

Job StartHttp(Jobs& jobs, const Object& owner, HttpRequest request, std::function<void(HttpResponse)> done) {
  // What the callbacks have captured belongs to the main thread, so the job's thread does not even copy them.
  auto on_progress = std::exchange(request.on_progress, nullptr);
  auto on_fragment = std::exchange(request.on_fragment, nullptr);
  auto work = [on_progress, on_fragment, request = std::move(request)](JobContext& job) mutable {
    if (on_progress) {
      request.on_progress = [&](HttpProgress progress) {
        job.Post([&on_progress, progress] { on_progress(progress); });
      };
    }
    if (on_fragment) {
      request.on_fragment = [&](std::string_view fragment, HttpProgress progress) {
        job.Post([&on_fragment, bytes = std::string(fragment), progress] { on_fragment(bytes, progress); });
      };
    }
    return SendHttp(request, &job);
  };
  return jobs.Start(owner, std::move(work), std::move(done));
}

}  // namespace coral
