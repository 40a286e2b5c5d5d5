#pragma once
// ns_reward::util_pic: the sprite of a concrete reward and the object
// template of its picture component. No state.
#include <cstdint>
#include <string>

#include "engine/sprite.h"

namespace ns_reward {

class util_pic {
 public:
  static constexpr const char* PIC_PATH = "prefab/reward/pic/{0}";
  // Shown for an owner's reward while its owner is not there.
  static constexpr const char* COMMON_SPRITE = "reward-common";

  engine::sprite_ptr get_pic(int32_t in_type, int32_t in_index) const;
  std::string get_pic_path(int32_t in_type) const;
  engine::sprite_ptr get_pic_equipment_hidden(int32_t in_hidden_index) const;
  engine::sprite_ptr get_pic_equipment_hidden_random(int32_t in_equipment_type) const;
  // The fixed base equipment pictured for an equipment type (0 outside the four).
  static int32_t hidden_random_base(int32_t in_equipment_type);
  // The template file name of a type ("pic_normal" for unknown types).
  static const char* template_name(int32_t in_type);
};

}  // namespace ns_reward
