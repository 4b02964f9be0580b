#include "platform/store/store_log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace cw {

namespace {
StoreLogSink& Sink() {
  static StoreLogSink sink;
  return sink;
}
}  // namespace

void LogStoreProblem(std::string_view text) {
  // One line per problem, whatever SQLite's messages contain.
  std::string line(text);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "profile: %s\n", line.c_str());
}

StoreLogSink SetStoreLogSink(StoreLogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace cw
