/*
 * Fills a list with one row per stat of an item. list::refresh() takes the stats from the
 * blacksmith for an unidentified item and from the equipment manager otherwise, wraps each in an
 * item_data, and item::refresh() draws it on the row's stat line.
 */
#include "item_screens/equipment/equipment_stat_list.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "items/blacksmith_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_mgr.h"

namespace ns_equipment::manage::manage::detail::stat {

bool item::refresh() {
  if (!data() || !line()) return false;
  const ns_unit::stat_data& s = data()->stat_data();
  // A hidden stat passes its index alone, so no value reaches the line.
  if (data()->is_hidden()) return line()->set_info_hidden(s.index_);
  return line()->set_info(s.index_, s.value_, false, true);
}

bool list::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const auto* shown = util.convert_to_type<const equipment_info*>(in_obj_list, 0, nullptr);
  if (!shown) return false;
  if (!did_init()) Init();
  // Old rows go before the stats are fetched, so a false return for missing stats leaves none of
  // them behind.
  RecycleAll();
  const bool hidden = shown->is_hidden();
  const auto stats = hidden
                         ? ns_blacksmith::blacksmith_mgr::instance().make_hidden_stat_list(shown->base_index_for_hidden())
                         : equipment_mgr::instance().stat_include_reinforcement_list(
                               shown, util.convert_to_type<int32_t>(in_obj_list, 1, -1));
  if (!stats || stats->empty()) return false;
  for (const ns_unit::stat_data& s : *stats)
    if (s.index_ != ns_unit::stat_enum::NONE) AddDataItem(std::make_shared<item_data>(s, hidden));
  ViewUpdate(true);
  return true;
}

int register_stat_item_template() {
  // Makes repeated calls harmless: the template is registered once, and later calls return 0.
  if (engine::has_template(list::ITEM_TEMPLATE)) return 0;
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({300.0f, 30.0f});
    ns_hero_ui::stat_line(in_root);
    in_root.add_component<item>();
  });
}

}  // namespace ns_equipment::manage::manage::detail::stat
