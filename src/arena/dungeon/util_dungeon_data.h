#pragma once
// The dungeon definitions, one per dungeon scene, in the order boss, slime,
// fire mountain, martin. `init` builds all four in code.
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/dungeon/dungeon_data.h"
#include "frame/data_struct.h"

namespace ns_dungeon {

class util_dungeon_data {
 public:
  // The four definitions afresh (the boss dungeon reads the monster and boss
  // ingredient tables as they are now).
  void init();
  // Replaces the definition of the same scene; false for none or scene -1.
  bool add_item(std::shared_ptr<dungeon_data> in_data);
  // Null for a scene without definition.
  const dungeon_data* get_item(int32_t in_scene_index) const;
  dungeon_data* get_item_mutable(int32_t in_scene_index) const;
  // The first definition bound to that stage; null for a negative stage.
  const dungeon_data* get_item_using_stage_index(int32_t in_stage_index) const;
  const std::vector<int32_t>& get_index_list() const { return items_.index_list(); }
  // The texts of every definition again. 1.
  int reset_str();
  void clear() { items_ = {}; }

 private:
  data_struct<int32_t, std::shared_ptr<dungeon_data>> items_;
};

}  // namespace ns_dungeon
