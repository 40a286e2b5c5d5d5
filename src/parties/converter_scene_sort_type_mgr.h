#pragma once
// converter_scene_sort_type_mgr: battle scenes and the chooser entries that
// stand for them, both ways. The pairs are those of
// ns_sort::sort_mgr::scene_sort_pairs, read once when the table is made.
#include <cstdint>

#include "frame/converter_abstract.h"
#include "frame/scene_enum.h"
#include "ui/sort_enum.h"

class converter_scene_sort_type_mgr
    : public converter_abstract<ns_scene::scene_enum::index, ns_sort::sort_enum::type> {
 public:
  // Made on first use (the function-local static is the creation lock).
  static converter_scene_sort_type_mgr& instance();

  // The scene's entry; NONE (-1) when the scene has none.
  ns_sort::sort_enum::type get_sort_type(int32_t in_scene) const;
  // The entry's scene; NONE (-1) when the entry stands for no scene.
  ns_scene::scene_enum::index get_scene_index(int32_t in_sort_type) const;

 protected:
  void init() override;

 private:
  converter_scene_sort_type_mgr() { init(); }
};
