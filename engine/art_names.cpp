#include "engine/art_names.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/sprite.h"
#include "engine/text_resource.h"
#include "engine/ui_art_frame.h"

namespace engine {

namespace {

// Made on the first call, so another file may register names while its own statics are being
// initialised.
std::set<std::string>& registered() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

void register_picture_names(const std::vector<std::string>& in_names) {
  registered().insert(in_names.begin(), in_names.end());
}

std::vector<std::string> used_picture_names() {
  std::set<std::string> names = registered();
  for (std::string_view frame : frame_picture::ALL) names.emplace(frame);
  const std::filesystem::path content = content_dir();
  // A missing atlas folder sets the code and the loop runs zero times, leaving the registered and
  // frame names.
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(content / "atlas", ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    // For example, atlas/ui/main.json under the content folder becomes "atlas/ui/main".
    std::string sheet = std::filesystem::relative(it->path(), content, ec).replace_extension().generic_string();
    for (const sprite_ptr& s : load_all_sprites(sheet))
      if (s) names.insert(sheet + "/" + s->name);
  }
  return {names.begin(), names.end()};
}

art_fallbacks count_fallbacks(const art_set& in_set, const std::vector<std::string>& in_names) {
  art_fallbacks out;
  out.names = in_names.size();
  for (const std::string& name : in_names) {
    const art_state state = in_set.state(name);
    if (state == art_state::art) continue;
    ++out.fell_back;
    if (state == art_state::no_row || state == art_state::missing_file) {
      ++out.without_reason;
      out.unexplained.push_back(name);
    }
  }
  return out;
}

std::string art_start_line(const art_set& in_set) {
  const art_fallbacks f = count_fallbacks(in_set, used_picture_names());
  std::string line = "art: " + std::to_string(f.fell_back) + " of " + std::to_string(f.names) +
                     " picture names drawn as stand-ins";
  if (in_set.stand_ins()) return line + " (--art stand-ins)";
  line += " (" + std::to_string(f.without_reason) + " without a row or file); the set looked for in ";
  if (in_set.root().empty()) return line + "no folder (no root named)";
  return line + in_set.root() + " (" + in_set.root_from() + (in_set.root_found() ? ", found)" : ", not there)");
}

}  // namespace engine
