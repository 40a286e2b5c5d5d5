/*
 * Decides whether a region's reward can be shown on a goods button, and with what amount. add_to()
 * builds the button and hands it to the rule; set_info() then goes from the owner record to the
 * stage's guild data for type and index, and to guild_mgr for the value.
 */
#include "guild/rules/reward_take.h"

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/util_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info.h"
#include "ui/ui_place.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"

namespace ns_guild {

void reward_take::start() {
  // check_null answers true for a missing part. This is a report only, so set_info() tests the
  // button again.
  if (util_mgr::instance().check_null(TAG, btn_.get(), "btn_")) engine::report(TAG, "btn_ missing");
}

bool reward_take::set_info(const guild_stage_info* in_item) {
  btn_type2* btn = btn_.get();
  if (!in_item || !btn || !in_item->is_my_region()) return false;
  const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_item->stage_index());
  // A missing stage becomes null data, so the one check below covers both cases.
  const map::stage_guild_data_ptr data = stage ? stage->guild_data() : nullptr;
  if (!data) return false;
  const int32_t value = guild_mgr::instance().calc_stage_reward(in_item->stage_index());
  if (value <= 0) return false;
  // The amount is the value calculated above, not the stage's own reward value.
  const ns_ui::reward_value shown{data->reward_type(), data->reward_index(), value};
  return btn->set_info(&shown);
}

reward_take* reward_take::add_to(engine::game_object& io_button) {
  auto* goods = ns_ui::make_goods_button<btn_type2>(io_button);
  auto* rule = io_button.add_component<reward_take>();
  rule->set_parts(goods);
  return rule;
}

}  // namespace ns_guild
