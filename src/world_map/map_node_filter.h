#pragma once
// The label writers of a stage node: each shows the label and gives true
// when it wrote something, otherwise hides it and gives false; all give
// false without a label.
#include <cstdint>
#include <string>

#include "engine/color.h"
#include "engine/ui_graphic.h"
#include "world_map/stage_data.h"
#include "world_map/stage_reward_data.h"

namespace ns_scene_map::stage {

// Stages cleared at their top level.
inline constexpr engine::color COLOR_MAX{1.0f, 0.8588f, 0.3333f, 1.0f};
inline constexpr std::string_view COLOR_MODE_NAME = "#00C8BD";
// The plate under a node's label "txt_info", shown and hidden with it.
inline constexpr std::string_view LABEL_PLATE = "img_info";

class util_map_filter {
 public:
  bool set_filter_stage_name(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_stage_lv(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_monster_lv(engine::text* in_label, const map::stage_data& in_stage, int32_t in_party_lv) const;
  bool set_filter_gold(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_exp(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_reward(engine::text* in_label, const map::stage_reward_data* in_entry) const;
  bool set_filter_stage_index(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_story(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_dungeon_name(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_dark_eye_name(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_holly_name(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_infinity_tower_name(engine::text* in_label) const;
};

class util_map_filter_guild {
 public:
  bool set_filter_stage_name(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_monster_lv(engine::text* in_label, const map::stage_data& in_stage, int32_t in_party_lv,
                             int32_t in_owner) const;
  bool set_filter_exp(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_party_info(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_user(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_buff(engine::text* in_label, const map::stage_data& in_stage) const;
  bool set_filter_stage_reward(engine::text* in_label, const map::stage_data& in_stage) const;
};

// Shows the label with the text in the colour; hides it for an empty text.
bool write_label(engine::text* in_label, const std::string& in_text, const engine::color& in_color);
bool hide_label(engine::text* in_label);

}  // namespace ns_scene_map::stage
