/*
 * Sends each problem, flattened to one line, to the installed sink, or to the engine log as a
 * warning when there is none.
 */
#include "platform/store/store_log.h"

#include <string>
#include <utility>

#include "platform/core/log.h"

namespace cw {

namespace {
// Built on first use, so it is ready even during static initialisation.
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
  LogLine(LogLevel::Warning, "profile: " + line);
}

StoreLogSink SetStoreLogSink(StoreLogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace cw
