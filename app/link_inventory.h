#pragma once
// Every link through which a lower subsystem reaches a higher one, read off
// the running composition: one row per member of every `*_links` struct,
// named "struct.member", with whether the composition filled it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace client {

struct link_slot {
  std::string name;
  bool filled = false;
};

std::vector<link_slot> composed_links();

// A link that stays empty until later work of a subsystem fills it; the
// folder is that subsystem's. The work that fills the link strikes it from
// this list.
struct link_filled_later {
  std::string_view name;
  std::string_view folder;
};

std::span<const link_filled_later> links_filled_later();

}  // namespace client
