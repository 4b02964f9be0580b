#pragma once
#include <functional>
#include <string_view>

namespace cw {

// One line about the profile's health, logged as a warning; tests install a sink to check what
// the player would be told.
void LogStoreProblem(std::string_view line);

using StoreLogSink = std::function<void(std::string_view)>;
// Returns the previous sink; an empty sink restores the engine log.
StoreLogSink SetStoreLogSink(StoreLogSink sink);

}  // namespace cw
