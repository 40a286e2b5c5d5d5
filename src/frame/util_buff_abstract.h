#pragma once
// Base of the helpers that rebuild one part of the team-wide buffs for a
// battle scene. It remembers, per scene index, whether that part has been
// rebuilt, so that each part is rebuilt once per scene unless forced. The flag
// is shared by both sides, is only ever set, and cannot be set for `NONE` (-1).
#include <cstdint>

#include "frame/data_struct.h"

namespace lib_util_buff {

class util_buff_abstract {
 public:
  // A scene index (the scene table's numbers; -1 is none).
  using scene_index = int32_t;
  static constexpr scene_index SCENE_NONE = -1;

  virtual ~util_buff_abstract() = default;

  // Makes the scene flags empty.
  void init();
  // Whether the scene's part has been rebuilt; false for a scene never seen.
  bool did_refresh(scene_index in_scene_index) const;
  // Marks the scene rebuilt: 1; 0 for `NONE`.
  int set_refresh(scene_index in_scene_index);
  // 0 when not forced and the scene was rebuilt already; otherwise marks it
  // (not possible for `NONE`, which is therefore never remembered) and gives 1.
  int check_refresh(scene_index in_scene_index, bool in_is_force);

 protected:
  util_buff_abstract() { init(); }

 private:
  data_struct<scene_index, bool> refresh_items_;
};

}  // namespace lib_util_buff
