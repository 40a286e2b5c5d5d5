#pragma once
// The battle results' reward and unit lists as templates: the list parts a
// result popup holds and the item templates they make their cards from. Each
// result popup names its own item paths.
#include <string_view>

#include "battle/frame/result_reward_list.h"
#include "battle/frame/result_unit_list.h"
#include "engine/game_object.h"

namespace ns_scene_ingame::result {

struct item_paths {
  std::string_view reward;
  std::string_view unit;
  std::string_view hero;
  std::string_view soldier;
};

struct list_parts {
  reward::list* rewards = nullptr;
  unit::list* units = nullptr;
};

// The four item templates; the number registered now.
int register_result_item_templates(const item_paths& in_paths);
// "reward" and "unit" (with its row "unit/list") under the root.
list_parts build_result_lists(engine::game_object& in_root, const item_paths& in_paths);
// A child with a UI rectangle.
engine::game_object* ui_node(engine::game_object& in_parent, const char* in_name);

}  // namespace ns_scene_ingame::result
