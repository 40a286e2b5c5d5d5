#pragma once
// ns_sort::sort_mgr: the display names of the sort orders. A single
// instance without state, made on first use.
#include <span>
#include <string>

#include "frame/scene_enum.h"
#include "ui/sort_enum.h"

namespace ns_sort {

// A battle scene and the sort order that stands for it (the scene choosers'
// entries and the per-scene sorts share these pairs).
struct scene_sort_pair {
  ns_scene::scene_enum::index scene;
  sort_enum::type sort;
};

class sort_mgr {
 public:
  static sort_mgr& instance();
  sort_mgr(const sort_mgr&) = delete;
  sort_mgr& operator=(const sort_mgr&) = delete;

  // The stat index 0..19 of STAT_ATK..STAT_RESISTANCE_SLOW; -1 for any other value.
  int get_stat_index(int in_sort_type) const;
  // The battle scene a SCENE_* order sorts by; -1 for any other value.
  static int get_scene_index(int in_sort_type);
  // The twelve scene/order pairs, GAME first; the one table of them.
  static std::span<const scene_sort_pair> scene_sort_pairs();
  // The localised display name; "" for NONE, END and any other value. Stat
  // orders take the stat's name, scene orders the scene's display name
  // (both "" while their service is absent), the rest a fixed text key.
  std::string str_type(int in_sort_type) const;

 private:
  sort_mgr() = default;
};

}  // namespace ns_sort
