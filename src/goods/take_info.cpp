/*
 * Turns a material reward, or a recipe's stage, into rows that name where to get it, and carries
 * out the move when a row's button is clicked. take_info makes the rows from the template and
 * hands each its type, indices and button flag; the row writes its label from these and later
 * picks its move by the same type. Names of stages and dungeons, and the moves themselves, come
 * from callbacks in reward_overview_links that may be unset, so they are tested before the call.
 */
#include "goods/take_info.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "goods/reward_overview_links.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_reward::overview {
namespace {

using r = reward_enum;
using t = take_info_item::type;
using popup = ns_popup::popup_enum::index;

// The popups a move closes, in this order.
constexpr popup CLOSE_ALL[] = {
    popup::AD_OVERVIEW, popup::REWARD_OVERVIEW, popup::WAREHOUSE_MANAGE, popup::STAGE_SELECT,
    popup::DUNGEON_SELECT, popup::GUILD_SELECT, popup::GUILD_REWARD_STANDARD, popup::PVP_BASIC_SELECT,
    popup::PVP_BASIC_REWARD_STANDARD, popup::OBJ_MAKE_MANAGE, popup::OBJ_MAKE_OVERVIEW, popup::OBJ_MAKE_RESULT,
    popup::EQUIPMENT_MANAGE, popup::EQUIPMENT_OVERVIEW_HAVE, popup::EQUIPMENT_REINFORCEMENT,
    popup::EQUIPMENT_DISASSEMBLE, popup::EQUIPMENT_SELECT_DISASSEMBLE, popup::CARD_MANAGE,
    popup::CARD_OVERVIEW_HAVE, popup::CARD_MANAGE_GUILD, popup::CARD_REINFORCEMENT, popup::CARD_DISASSEMBLE,
    popup::CARD_SELECT_DISASSEMBLE};

constexpr int32_t GUILD_MODE_ON = 0;
constexpr int32_t GUILD_SHOW_REGISTER = 2;

const reward_overview_links& links() { return reward_overview_links::instance(); }

bool is_in_battle() { return battle_mgr::instance().in_battle_scene(); }

void error_notice(const std::string& in_key) { ns_notice::notice_mgr::instance().show_error_notice(in_key); }

// An unset callback counts as a refusal: the result is false, just as when the callback itself
// answers false.
template <class F, class... A>
bool ask(const F& in_entry, A... in_args) {
  return in_entry && in_entry(in_args...);
}

// Leaves guild mode for a move to a select outside it.
void leave_guild_mode() {
  if (game_info_mgr::instance().is_guild_mode() && links().guild_mode_off) links().guild_mode_off();
}

}  // namespace

// --- take_info_item ------------------------------------------------------------------

void take_info_item::awake() {
  // A missing child or component leaves its ref empty; the methods below test the refs, so such a
  // row works without its label or button.
  if (engine::game_object* obj = owner()->find_child("txt")) txt_ = obj->get_component<engine::text>();
  if (engine::game_object* obj = owner()->find_child("btn")) btn_ = obj->get_component<engine::button>();
  if (engine::button* btn = btn_.get()) btn->add_on_click([this] { onClick(); });
}

void take_info_item::set_info(type in_type, int32_t in_sub_index, int32_t in_sub_index2, bool in_use_btn) {
  take_info_type_ = in_type;
  sub_index_ = in_sub_index;
  sub_index2_ = in_sub_index2;
  use_btn_ = in_use_btn;
  if (engine::button* btn = btn_.get()) btn->owner()->set_active(use_btn_);
  refresh_text();
}

// A type without a case, or an unset name callback, clears the label instead of keeping the old
// text.
void take_info_item::refresh_text() {
  engine::text* txt = txt_.get();
  if (!txt) return;
  const lang_mgr& lang = lang_mgr::instance();
  std::string text;
  switch (take_info_type_) {
    case t::STAGE: text = links().str_stage_name ? links().str_stage_name(sub_index_, sub_index2_) : ""; break;
    case t::GUILD_BATTLE: text = lang.get_text("GUILD_BATTLE"); break;
    case t::DUNGEON: text = links().str_dungeon_name ? links().str_dungeon_name(sub_index_) : ""; break;
    case t::PVP_BASIC: text = lang.get_text("PVP_BASIC"); break;
    case t::EQUIPMENT_DISASSEMBLE: text = lang.get_text("EQUIPMENT_DISASSEMBLE"); break;
    case t::CARD_DISASSEMBLE: text = lang.get_text("CARD_DISASSEMBLE"); break;
    case t::OBJ_MAKE: text = lang.get_text("OBJ_MAKE"); break;
    default: break;
  }
  txt->set_text(text);
}

// NONE matches no entry of CLOSE_ALL, so the default hides the whole list.
void take_info_item::close_all(popup in_keep) {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  for (const popup index : CLOSE_ALL)
    if (index != in_keep) popups.hide(index, true);
}

void take_info_item::move_stage() const {
  // The map moves only after the stage select has accepted the index. If either step refuses, the
  // popups stay open under the error notice. The level in sub_index2_ serves the label only.
  const bool moved = ask(links().show_stage_select, sub_index_) && ask(links().move_map_to_stage, sub_index_);
  if (moved)
    close_all();
  else
    error_notice("");
}

// In guild mode already, the click does nothing and the popups stay. An unset has_guild_team
// counts as having no team and leads to GUILD_SHOW_REGISTER.
void take_info_item::move_guild_battle() const {
  if (game_info_mgr::instance().is_guild_mode()) return;
  ask(links().guild_enable, ask(links().has_guild_team) ? GUILD_MODE_ON : GUILD_SHOW_REGISTER);
  close_all();
}

// Closing comes first and spares in_keep, the select about to be shown; guild mode is left before
// that select opens. Types other than DUNGEON go to the PVP select, so onClick must send only
// these two here.
void take_info_item::move_select(popup in_keep) const {
  close_all(in_keep);
  leave_guild_mode();
  if (take_info_type_ == t::DUNGEON)
    ask(links().show_dungeon_select, sub_index_);
  else
    ask(links().show_pvp_select);
}

void take_info_item::onClick() {
  if (!use_btn_ || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const bool moves_scene = take_info_type_ == t::STAGE || take_info_type_ == t::GUILD_BATTLE ||
                           take_info_type_ == t::DUNGEON || take_info_type_ == t::PVP_BASIC;
  // Only moves that change the scene are refused in battle; disassembly and OBJ_MAKE rows still
  // work there. The click sound has already played by then.
  if (moves_scene && is_in_battle()) return error_notice("MOVE_ENABLE_ERROR");
  switch (take_info_type_) {
    case t::STAGE: return move_stage();
    case t::GUILD_BATTLE: return move_guild_battle();
    case t::DUNGEON: return move_select(popup::DUNGEON_SELECT);
    case t::PVP_BASIC: return move_select(popup::PVP_BASIC_SELECT);
    case t::EQUIPMENT_DISASSEMBLE:
    case t::CARD_DISASSEMBLE: {
      const auto& open = take_info_type_ == t::EQUIPMENT_DISASSEMBLE ? links().show_equipment_disassemble
                                                                     : links().show_card_disassemble;
      // set_info makes these rows without an index, so the callback receives -1 from them.
      if (ask(open, sub_index_))
        close_all();
      else
        error_notice("");
      return;
    }
    case t::OBJ_MAKE:
      close_all(popup::WAREHOUSE_MANAGE);
      ask(links().show_warehouse_obj_make, sub_index_);
      return;
    default: return;
  }
}

// --- take_info -----------------------------------------------------------------------

bool take_info::reset() {
  // Old rows are destroyed before the list and the template are checked, so false still leaves the
  // panel without rows.
  for (const auto& item : items_)
    if (take_info_item* row = item.get()) engine::destroy(row->owner());
  items_.clear();
  return owner()->find_child("list") && engine::has_template(ITEM_TEMPLATE);
}

// The row takes over use_btn_ as it stands now, so callers must set that flag before making rows.
bool take_info::make(take_info_item::type in_type, int32_t in_sub_index, int32_t in_sub_index2) {
  engine::game_object* list = owner()->find_child("list");
  if (!list || in_type == t::NONE) return false;
  engine::game_object* made = engine::instantiate(ITEM_TEMPLATE, list);
  take_info_item* row = made ? made->get_component<take_info_item>() : nullptr;
  if (!row) return false;
  row->set_info(in_type, in_sub_index, in_sub_index2, use_btn_);
  items_.emplace_back(row);
  return true;
}

// Index 0 gives one PVP_BASIC row; 1 and 2 give PVP_BASIC followed by GUILD_BATTLE; other indices
// give none.
bool take_info::set_soul_stone(int32_t in_index) {
  if (in_index == 0) return make(t::PVP_BASIC);
  if (in_index != 1 && in_index != 2) return false;
  return make(t::PVP_BASIC) && make(t::GUILD_BATTLE);
}

// A null reward or a type without a case returns before reset, so earlier rows stay and false does
// not mean an empty list.
bool take_info::set_info(const reward_data* in_data, bool in_use_btn) {
  use_btn_ = in_use_btn;
  if (!in_data) return false;
  const int32_t index = in_data->index();
  switch (in_data->type()) {
    case r::UPGRADE_INGREDIENT:
      if (!reset()) return false;
      // Index 0 leads to the dungeon with scene index 16, 1 and 2 to OBJ_MAKE; index 3 has had its
      // old rows cleared by now and returns false.
      if (index == 0) return make(t::DUNGEON, DUNGEON_SLIME);
      return (index == 1 || index == 2) && make(t::OBJ_MAKE);
    // reset stands first in the chain, so an index of -1 still clears the old rows before the
    // answer is false.
    case r::EQUIPMENT_INGREDIENT: return reset() && index != -1 && make(t::EQUIPMENT_DISASSEMBLE);
    case r::BOSS_INGREDIENT: return reset() && index != -1 && make(t::DUNGEON, DUNGEON_BOSS);
    case r::CARD_INGREDIENT: return reset() && index != -1 && make(t::CARD_DISASSEMBLE);
    case r::SOUL_STONE: return reset() && set_soul_stone(index);
    default: return false;
  }
}

bool take_info::set_info_obj_make(int32_t in_stage_index, int32_t in_stage_level) {
  // Stage indices start at 0 but levels at 1: (0, 1) is accepted, (0, 0) is refused before the old
  // rows are touched.
  if (in_stage_index < 0 || in_stage_level <= 0 || !reset()) return false;
  use_btn_ = !game_info_mgr::instance().is_guild_mode();
  return make(t::STAGE, in_stage_index, in_stage_level);
}

}  // namespace ns_reward::overview
