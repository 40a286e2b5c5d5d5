/*
 * Shows a team's stage buffs as lines of text beside the team's symbol. set_info picks the team,
 * fetches its buff sums and builds the text first; the widgets change only when there is something
 * to show, so a refused call leaves the earlier content standing.
 */
#include "guild/rules/guild_buff_stage_overview.h"

#include <any>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/atlas_mgr.h"
#include "frame/util_mgr.h"
#include "guild/core/guild_enum.h"
#include "guild/core/guild_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_widgets.h"
#include "units/stat_mgr.h"

namespace ns_guild {

void guild_buff_stage_overview::init() {
  const engine::game_object* root = owner();
  img_slot_ = ns_popup::find_widget<engine::image>(root, "img_slot", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(root, "txt_desc", TAG);
  // Hidden until set_slot has a sprite for it.
  if (img_slot_) img_slot_->owner()->set_active(false);
  map::stage_select::party_set::bind_click<guild_buff_stage_overview>(this, "btn_close",
                                                                     &guild_buff_stage_overview::onCloseClick);
}

bool guild_buff_stage_overview::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list) return false;
  // Team 1 stays the choice when the list is empty or its first entry is not exactly an int32_t;
  // the pointer form of any_cast then gives null and does not throw.
  int32_t team = guild_enum::to_int(guild_enum::type::TEAM_1);
  if (!in_obj_list->empty())
    if (const auto* given = std::any_cast<int32_t>(&in_obj_list->front())) team = *given;
  if (team == -1) return false;
  const guild_mgr& mgr = guild_mgr::instance();
  if (!mgr.buff_stage()) return false;
  const stage_buff_items items = mgr.make_stage_buff_items(team);
  const std::string text = str_buff(items);
  // The text can be empty although there are items, since str_buff leaves out sums of 0 or less.
  if (items.empty() || text.empty()) return false;
  // The result is ignored: a missing symbol does not stop the buffs from being shown.
  set_slot(team);
  set_desc(text);
  return true;
}

std::string guild_buff_stage_overview::str_buff(const stage_buff_items& in_items) {
  const util_mgr& util = util_mgr::instance();
  std::string out;
  for (const auto& [stat, sum] : in_items) {
    if (stat == -1 || sum <= 0.0f) continue;
    out += ns_unit::stat_mgr::instance().str_name(stat) + " +" + util.str_num(util.convert_percent(sum)) + "%\n";
  }
  // Each line ends in a break, so the last one is dropped: two stats give two lines with one break
  // between them.
  if (!out.empty()) out.pop_back();
  return out;
}

bool guild_buff_stage_overview::set_slot(int32_t in_team) {
  if (!img_slot_) return false;
  const std::string name = guild_mgr::get_symbol_buff(in_team);
  engine::sprite_ptr sprite =
      name.empty() ? nullptr : ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, name);
  // Set before the null test, so a team without a symbol hides the previous team's picture.
  img_slot_->owner()->set_active(sprite != nullptr);
  if (!sprite) return false;
  img_slot_->set_sprite(std::move(sprite));
  return true;
}

void guild_buff_stage_overview::set_desc(const std::string& in_text) { ns_popup::set_text_if(txt_desc_.get(), in_text); }

}  // namespace ns_guild
