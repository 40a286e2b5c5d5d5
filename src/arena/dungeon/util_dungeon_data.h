#pragma once
// The dungeon definitions, one per dungeon scene, in the order added. The
// dungeon manager fills it when it starts; until then it holds none.
#include <cstdint>
#include <memory>

#include "arena/dungeon/dungeon_data.h"
#include "frame/data_struct.h"

namespace ns_dungeon {

class util_dungeon_data {
 public:
  // Replaces the definition of the same scene; false for none.
  bool add_item(std::shared_ptr<dungeon_data> in_data);
  // Null for a scene without definition.
  const dungeon_data* get_item(int32_t in_scene_index) const;
  void clear() { items_ = {}; }

 private:
  data_struct<int32_t, std::shared_ptr<dungeon_data>> items_;
};

}  // namespace ns_dungeon
