#pragma once
// The picture names the program draws, for the start's count of names that
// fall back and for the tests that every one resolves: every sprite of every
// sheet under content/atlas/, and the names drawn without a sheet (frames,
// backgrounds, figures), which their owners register.
#include <string>
#include <string_view>
#include <vector>

#include "engine/art_set.h"

namespace engine {

// Adds names drawn without a sheet; a name given twice is kept once.
void register_picture_names(const std::vector<std::string>& in_names);
// The sheets' sprites ("<sheet>/<sprite>", the sheet being the path the
// sprites are loaded from) and the registered names, sorted, each once.
std::vector<std::string> used_picture_names();

struct art_fallbacks {
  size_t names = 0;
  size_t fell_back = 0;       // drawn as their stand-ins
  size_t without_reason = 0;  // of those, neither a stand-in row nor --art stand-ins says why
  std::vector<std::string> unexplained;  // the names without a reason
};
art_fallbacks count_fallbacks(const art_set& in_set, const std::vector<std::string>& in_names);

// The start's one line: how many names fell back and where the set was looked for.
std::string art_start_line(const art_set& in_set);

}  // namespace engine
