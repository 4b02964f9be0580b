#include "platform/store/store_log.h"

#include <cstdio>
#include <utility>

namespace cw {

namespace {
StoreLogSink& Sink() {
  static StoreLogSink sink;
  return sink;
}
}  // namespace

void LogStoreProblem(std::string_view line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "profile: %.*s\n", static_cast<int>(line.size()), line.data());
}

StoreLogSink SetStoreLogSink(StoreLogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace cw
