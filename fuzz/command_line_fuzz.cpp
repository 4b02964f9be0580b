// Any command line, split at NUL bytes into arguments, is parsed or refused with a message; never
// a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"carwright"};
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  args.push_back(current);
  std::string error;
  auto options = cw::app::ParseCommandLine(args, error);
  if (!options && error.empty()) std::abort();  // a refusal always says why
  return 0;
}
