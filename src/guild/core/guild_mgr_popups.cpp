// The guild war manager's popups, texts and pictures.
#include <any>
#include <array>

#include "frame/lang_mgr.h"
#include "frame/sprite_name_common.h"
#include "frame/util_mgr.h"
#include "frame/game_event_mgr.h"
#include "goods/text_fill.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_guild {

namespace {

using index = ns_popup::popup_enum::index;

// The popup receives its values by position, and std::any keeps the exact type put in. A change of
// order or type in a caller below therefore has to be matched where the popup reads it.
bool show(index in_type, std::vector<std::any> in_params) {
  return ns_popup::popup_mgr::instance().show_using_params(in_type, in_params);
}

// Returns a reference to the manager's text. Callers that fill placeholders copy it into a string
// first, so the text in the language manager keeps its placeholders for the next use.
const std::string& text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// The entry of a 0..2 team (or grade) in a three-entry table; empty otherwise.
template <class T>
std::string pick(const std::array<T, 3>& in_table, int32_t in_at) {
  // Checked on both sides before the cast to size_t: 2 gives the third entry, while -1 and 3 give
  // an empty string. The entry is copied out, so the table may be a temporary.
  return in_at >= 0 && in_at < 3 ? std::string(in_table[static_cast<size_t>(in_at)]) : std::string();
}

}  // namespace

bool guild_mgr::show_select_popup(int32_t in_stage_index, int32_t in_layer, int32_t in_select_type,
                                  int32_t in_hero_index) {
  if (in_stage_index < 0) return false;
  const std::vector<std::any> params{in_stage_index, in_select_type, in_hero_index};
  // The caller chooses the layer, so this goes to show_using_params2 instead of the show helper.
  return ns_popup::popup_mgr::instance().show_using_params2(index::GUILD_SELECT,
                                                            static_cast<ns_popup::popup_enum::layer>(in_layer), params);
}

bool guild_mgr::show_overview() { return show(index::GUILD_OVERVIEW, {}); }
bool guild_mgr::show_my_region() { return show(index::GUILD_MY_REGION, {}); }
bool guild_mgr::show_ranking() { return show(index::GUILD_RANKING, {}); }
bool guild_mgr::show_board() { return show(index::GUILD_BOARD, {}); }

bool guild_mgr::show_buff_stage_overview(int32_t in_team) {
  // Only -1, the value for no team, is refused; other numbers go on to the popup unchecked.
  return in_team != -1 && show(index::GUILD_BUFF_STAGE_OVERVIEW, {in_team});
}

bool guild_mgr::show_reward_standard(bool in_is_reward_score) {
  return show(index::GUILD_REWARD_STANDARD, {in_is_reward_score});
}

bool guild_mgr::show_battle_result(int32_t in_stage_index, int32_t in_score, int32_t in_score_prev,
                                   const std::string& in_enemy_name, int32_t in_rank) {
  if (in_stage_index < 0) return false;
  return show(index::GUILD_BATTLE_RESULT, {in_stage_index, in_score, in_score_prev, in_enemy_name, in_rank});
}

bool guild_mgr::show_season_start_popup() { return show(index::GUILD_SEASON_START, {}); }

bool guild_mgr::show_season_result(const guild_score_reward_ptr& in_score, const guild_team_reward_ptr& in_team,
                                   const guild_team_reward_sub_ptr& in_team_sub,
                                   const guild_new_team_ptr& in_new_team) {
  return show(index::GUILD_SEASON_RESULT, {in_score, in_team, in_team_sub, in_new_team});
}

bool guild_mgr::show_reward_daily_result(const ns_reward::reward_data* in_reward) {
  // A missing or invalid reward opens no popup, so there is no empty result window.
  if (!in_reward || !in_reward->is_valid()) return false;
  // The parameter list gets a shared object of its own, so it does not hold the caller's raw
  // pointer.
  return show(index::GUILD_REWARD_DAILY_RESULT, {std::make_shared<ns_reward::reward_data>(in_reward)});
}

bool guild_mgr::show_error_popup(guild_enum::ERROR in_error) {
  // Nothing is shown for VERSION; set_fail_outgame ignores the false and still leaves guild mode.
  if (in_error == guild_enum::ERROR::VERSION) return false;
  std::string desc;
  if (in_error == guild_enum::ERROR::MAINTENANCE) {
    desc = text("PVP_MAINTENANCE");
  } else {
    desc = text("PVP_FAIL");
    // Every error other than maintenance shares one text and is told apart by its number: an error
    // with the value 7 has {0} replaced by 7.
    ns_goods::fill_text(desc, "{0}", std::to_string(guild_enum::to_int(in_error)));
  }
  return ns_popup::popup_mgr::instance().show_common_popup(text("GUILD_BATTLE"), desc);
}

bool guild_mgr::show_give_up_confirm(int32_t in_stage_index) {
  const guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(in_stage_index, false);
  // The question is asked only for a region the player holds; an unknown region is refused in the
  // same way.
  if (!item || !item->is_my_region()) return false;
  const util_mgr& util = util_mgr::instance();
  std::string desc = text("GUILD_GIVE_UP_CONFIRM");
  ns_goods::fill_text(desc, "{0}", util.str_color(map::map_mgr::instance().str_stage_name(in_stage_index), "#FF0000"));
  // The penalty goes into the SCORE text first, and the finished phrase then replaces {1}. Penalty
  // and delay come from the guild_enum constants, so the question follows them when they change.
  ns_goods::fill_text(desc, "{1}", ns_goods::filled_text(text("SCORE"), util.str_num(guild_enum::GIVE_UP_SCORE_PENALTY)));
  ns_goods::fill_text(desc, "{2}", std::to_string(guild_enum::GIVE_UP_DELAY_MIN));
  logic::enums::callback_with_obj on_ok, on_cancel;
  on_ok.subscribe(this, &guild_mgr::onGiveUpObj);
  on_cancel.subscribe(this, &guild_mgr::onGiveUpCancelObj);
  // The index travels as entry 0 of the list. The list is shared because the player answers after
  // this method has returned.
  const auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_stage_index});
  const std::string& title = text("GUILD_GIVE_UP");
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(title, desc, on_ok, params, on_cancel, nullptr,
                                                                   title, true);
}

void guild_mgr::onGiveUpObj(const logic::enums::obj_list& in_list) {
  // Position 0 matches the list built in show_give_up_confirm, and -1 is passed as the default,
  // the value for no region.
  onGiveUp(util_mgr::instance().convert_to_type<int32_t>(in_list, 0, -1));
}

void guild_mgr::onGiveUp(int32_t in_stage_index) {
  // The grade is read when the player confirms, not when the question was opened.
  guild_connect_mgr::instance().stage_give_up(guild_info_mgr::instance().my_grade(), in_stage_index);
}

// Nothing goes to the server on cancel; only the click state is reset, as set_fail_outgame does
// too.
void guild_mgr::onGiveUpCancel() { game_event_mgr::instance().dispatch_click_reset(); }

bool guild_mgr::show_battle_help_popup() {
  std::string desc;
  // These four texts take no values, and each is closed with a line break.
  for (const char* key : {"GUILD_BATTLE_HELP_1", "GUILD_BATTLE_HELP_2", "GUILD_BATTLE_HELP_3", "GUILD_BATTLE_HELP_4"})
    desc += text(key) + "\n";
  // The limit is filled in from the rule constant, so the help text cannot drift from it.
  desc += ns_goods::filled_text(text("GUILD_BATTLE_HELP_5"), std::to_string(guild_enum::MAX_STAGE_CONNECT_COUNT)) + "\n";
  // Filled from the inside out: the region limit goes into the ERROR_MAX_REGION text, and that
  // sentence then follows the dash. As the last line it gets no line break.
  desc += ns_goods::filled_text("- {0}",
                                ns_goods::filled_text(text("ERROR_MAX_REGION"), std::to_string(guild_enum::MAX_REGION_COUNT)));
  return ns_popup::popup_mgr::instance().show_common_big_popup(text("GUILD_BATTLE"), desc, {}, nullptr, {}, nullptr,
                                                               true, false);
}

// --- texts and pictures ---------------------------------------------------------------------

std::string guild_mgr::str_name(int32_t in_team) {
  // Teams count from 0 but their keys from 1, so team 0 reads GUILD_TEAM_1 and team 2 reads
  // GUILD_TEAM_3.
  const std::string key = pick(std::array<const char*, 3>{"GUILD_TEAM_1", "GUILD_TEAM_2", "GUILD_TEAM_3"}, in_team);
  // An unknown team returns here with an empty string, without asking the language manager for an
  // empty key.
  return key.empty() ? key : text(key);
}

std::string guild_mgr::str_grade(int32_t in_grade) {
  // Unlike the team keys, the grade keys start at 0, so grade and key number agree.
  const std::string key = pick(std::array<const char*, 3>{"GUILD_GRADE_0", "GUILD_GRADE_1", "GUILD_GRADE_2"}, in_grade);
  return key.empty() ? key : text(key);
}

std::string guild_mgr::str_state(guild_enum::state in_state, bool in_use_brief) {
  switch (in_state) {
    case guild_enum::state::MAINTENANCE: return text("MAINTENANCE2");
    case guild_enum::state::SEASON: return text("SEASON");
    // The free season is the only state with a shorter text; in_use_brief changes nothing for the
    // others.
    case guild_enum::state::FREE_SEASON: return text(in_use_brief ? "FREE_SEASON2" : "FREE_SEASON");
    case guild_enum::state::CALC_RESULT: return text("CALC_RESULT");
  }
  // Reached only by a value outside the four states, which yields an empty string.
  return {};
}

std::string guild_mgr::get_flag_path(int32_t in_team) {
  // The same shift by one as in str_name: team 1 gets flag_team2. A caller must expect an empty
  // path for an unknown team.
  return pick(std::array<const char*, 3>{"prefab/map/object/flag_team1", "prefab/map/object/flag_team2",
                                         "prefab/map/object/flag_team3"},
              in_team);
}

std::string guild_mgr::get_symbol(int32_t in_team) {
  using S = ns_atlas::sprite_name_common;
  // The array's element type is deduced from the entries, so all three sprite constants must have
  // the same type.
  return pick(std::array{S::GUILD_SYMBOL_TEAM_1, S::GUILD_SYMBOL_TEAM_2, S::GUILD_SYMBOL_TEAM_3}, in_team);
}

std::string guild_mgr::get_symbol_buff(int32_t in_team) {
  using S = ns_atlas::sprite_name_common;
  return pick(std::array{S::GUILD_SYMBOL_BUFF_TEAM_1, S::GUILD_SYMBOL_BUFF_TEAM_2, S::GUILD_SYMBOL_BUFF_TEAM_3},
              in_team);
}

}  // namespace ns_guild
