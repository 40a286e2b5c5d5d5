/*
 * Builds the object tree of the OFFLINE_MODE_RESULT popup and registers it together with its item
 * templates. The two lists are built first, then wrapped in an offline_mode_lists holder, which
 * the popup component receives as its result_lists. Calls through that interface land in
 * set_reward and set_unit, which pass them on to the lists and return false when a list is gone.
 */
#include "battle/frame/offline_mode_result_template.h"

#include <any>
#include <memory>
#include <string>

#include "battle/frame/result_list_templates.h"
#include "engine/game_object.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"

namespace ns_scene_ingame::result {
namespace {

using lists = offline_mode_lists;

// Filled by position with values of one type, so a swapped pair would still compile.
constexpr item_paths ITEMS{lists::ITEM_REWARD, lists::ITEM_UNIT, lists::ITEM_HERO, lists::ITEM_SOLDIER};

void build_offline_mode_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_time", "txt_help"}) ns_popup::build_text(in_root, name);
  const list_parts parts = build_result_lists(in_root, ITEMS);
  auto* holder = in_root.add_component<offline_mode_lists>();
  holder->set_lists(parts.rewards, parts.units);
  // Its dark layer does not close it, so the close button is its one way out.
  ns_popup::build_close_button(in_root);
  in_root.add_component<ns_offline_mode::offline_mode_result>()->set_lists(holder);
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::OFFLINE_MODE_RESULT, build_offline_mode_result},
};

}  // namespace

bool offline_mode_lists::set_reward(int32_t in_gold) {
  reward::list* view = rewards_.get();
  if (!view) return false;
  // The whole amount becomes one GOODS reward, so 450 gold makes a single card of value 450.
  const auto gold = std::make_shared<ns_reward::reward_full_data>(ns_reward::reward_enum::GOODS,
                                                                  ns_goods::goods_enum::GOLD, in_gold, std::any());
  return view->set_info({gold});
}

bool offline_mode_lists::set_unit(int32_t in_scene_index) {
  unit::list* view = units_.get();
  return view && view->set_info(in_scene_index, false);
}

int register_offline_mode_result_templates() {
  return ns_popup::register_popup_builders(BUILDERS) + register_result_item_templates(ITEMS);
}

}  // namespace ns_scene_ingame::result
