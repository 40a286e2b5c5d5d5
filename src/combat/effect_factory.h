#pragma once
// ns_effect::effect_factory: loads "effect/{file}" without a loading check
// (two requests make two objects), anchors, places and shows the effect and
// hands it to the effect list.
#include <cstdint>
#include <string>

#include "combat/effect_abstract.h"
#include "frame/factory_abstract.h"

namespace ns_effect {

class effect_factory : public ns_factory::factory_abstract<effect_abstract> {
 public:
  static constexpr const char* TAG = "effect.effect_factory";
  static constexpr const char* PATH_FORMAT = "effect/";
  static constexpr int VALUE_COUNT = 10;
  using factory_abstract::factory_abstract;

  // in_stamp travels with the request and comes back on the made effect's list call.
  bool make(int32_t in_type, float in_center_x, float in_center_y, float in_width_half, float in_height_half,
            int32_t in_anchor, int32_t in_show_pos, float in_scale_x, float in_scale_y, engine::game_object* in_parent,
            bool in_is_loop, uint64_t in_stamp);
  static void set_pos(effect_abstract* in_item, int32_t in_show_pos, float in_center_x, float in_center_y,
                      float in_width_half, float in_height_half, float in_scale_x, float in_scale_y,
                      engine::game_object* in_parent);
  // A scale of exactly 0 means 1.
  static float calc_scale(float in_scale) { return in_scale == 0.0f ? 1.0f : in_scale; }
  // The stamp of the request whose load made the effect now being handed on.
  uint64_t completing_stamp() const { return completing_stamp_; }

 protected:
  int onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                     const logic::enums::obj_list& in_obj_list) override;

 private:
  uint64_t completing_stamp_ = 0;
};

}  // namespace ns_effect
