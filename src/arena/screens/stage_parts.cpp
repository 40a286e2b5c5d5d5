/*
 * Builds the texts of the arena stage panel out of language keys, the player's arena info and the
 * score and reward standards, and hands them to the widgets found in init. The free str_ functions
 * only compose strings, so the panels' refresh and the detail popup can share them. init has to
 * run before refresh, because refresh writes into the widgets it looked up. Refresh is guarded so
 * that one opening draws once, while the standing can also be redrawn by an event and the score
 * detail is built anew at each click.
 */
#include "arena/screens/stage_parts.h"

#include <memory>

#include "arena/pvp/pvp_basic_enum.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/pvp/pvp_mgr.h"
#include "arena/pvp/standard_data_mgr.h"
#include "arena/screens/arena_screen_text.h"
#include "engine/game_object.h"
#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "frame/sound_helper.h"
#include "goods/reward_util_str.h"
#include "items/soul_stone_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_pvp_basic::pvp_basic_select_stage {
namespace {

using ns_pvp::pvp_enum;
// The my-info event carries a scene index, and this is the one whose news the standing panel
// reacts to.
constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::PVP_BASIC;
constexpr const char* COLOR_GAIN = "#00CCCC";
constexpr const char* COLOR_LOSS = "#FF0000";

std::string num(int64_t in_value) { return util_mgr::instance().str_num(in_value); }

// A null list, an empty list and a first entry that doesn't convert all end as -1, which
// part_info::refresh takes as "no scene".
int32_t scene_of(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return -1;
  return util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
}

// Reaching the needed count exactly is enough, so only a smaller number gets the warning.
std::string str_attack(int32_t in_attack) {
  constexpr int32_t needed = pvp_basic_enum::REWARD_ENABLE_ATTACK_COUNT;
  std::string text = text_of("ATTACK_COUNT");
  std::string count = num(in_attack);
  // Too few attacks for the season reward: the count in red and the rule under it.
  if (in_attack < needed) {
    // The colour goes around the number before it is put into the text, so the words around it
    // keep their own colour.
    count = util_mgr::instance().str_color(count, COLOR_LOSS);
    // The rule's number is already filled in here. The format_text below then runs over the joined
    // text and serves the attack line, with the count first and the needed count second.
    text += "\n" + text_with_num("PVP_BASIC_INFO_HELP_4", needed);
  }
  return format_text(text, {count, num(needed)});
}

// The standard stays in the store and is only pointed to. The result can be null, so
// part_reward::refresh tests both before use.
const standard_data_reward_battle* battle_reward(pvp_enum::battle_result in_result) {
  return standard_data_mgr::instance().get_reward_battle_item(in_result);
}

}  // namespace

// Gives two lines, or three with too few attacks: "- score(rank)(wins and losses)", then "-
// attacks made", then the rule that str_attack adds, which has no dash of its own.
std::string str_standing(const pvp_basic_user_info& in_info) {
  // The label and the score text are joined first and the number is filled into the result.
  const std::string score =
      ns_goods::filled_text(format_text("{0} : {1}", {text_of("PVP_BASIC_SCORE"), text_of("SCORE")}), num(in_info.score()));
  const std::string record =
      format_text("{0}{1} {2}{3}", {num(in_info.win()), text_of("WIN3"), num(in_info.lose()), text_of("LOSE3")});
  return format_text("- {0}({1})({2})\n- {3}",
                     {score, text_with_num("RANK", in_info.rank()), record, str_attack(in_info.attack())});
}

// Zero counts as a gain and reads "+0". A plus is added by hand for gains, while a loss is passed
// on with no sign added.
std::string str_score_standard(int32_t in_score) {
  const util_mgr& util = util_mgr::instance();
  return in_score < 0 ? util.str_color(num(in_score), COLOR_LOSS) : util.str_color("+" + num(in_score), COLOR_GAIN);
}

// With standards of 12 for a win and -8 for a loss, the key's text receives "+12" in the gain
// colour and then "-8" in the loss colour.
std::string str_score_line(std::string_view in_key, int32_t in_attack_type, int32_t in_sub_type) {
  const standard_data_mgr& standards = standard_data_mgr::instance();
  const standard_data_score* win = standards.get_score_item(in_attack_type, pvp_enum::WIN, in_sub_type);
  const standard_data_score* lose = standards.get_score_item(in_attack_type, pvp_enum::LOSE, in_sub_type);
  if (!win || !lose) return {};
  return format_text(text_of(in_key), {str_score_standard(win->score), str_score_standard(lose->score)});
}

void part_info::init() {
  stage_lv_ = ns_popup::find_widget<map::stage_select::stage::stage_lv>(owner(), "stage_lv", TAG);
  stage_info_ = ns_popup::find_widget<map::stage_select::stage::stage_info_ui>(owner(), "stage_info", TAG);
}

bool part_info::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(ns_pvp::pvp_mgr::instance().event_my_info_refresh, this, &part_info::onMyInfoRefresh);
  return true;
}

bool part_info::remove_event() { return part_abstract::remove_event(); }

// begin_refresh comes last, so a call that arrives without a scene doesn't use up the one drawing
// of this opening, and a later call with a scene still draws. The scene only feeds the level
// widget; the standing is read from pvp_basic_mgr.
bool part_info::refresh(const logic::enums::obj_list& in_obj_list) {
  const int32_t scene = scene_of(in_obj_list);
  if (did_refresh() || scene == -1) return false;
  if (stage_lv_) stage_lv_->refresh_pvp(scene);
  set_standing();
  begin_refresh();
  return true;
}

// Reads the current info at each call and keeps no copy, so it can be called again at any time
// after init.
bool part_info::set_standing() {
  if (!stage_info_) return false;
  return stage_info_->set_text(str_standing(pvp_basic_mgr::instance().my_info()));
}

// Goes past the once-per-opening guard on purpose of keeping the standing current: refresh would
// refuse a second drawing, set_standing doesn't.
void part_info::onMyInfoRefresh(int32_t in_scene) {
  if (in_scene == SCENE_INDEX) set_standing();
}

void part_text::init() { txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", "part_text"); }

// Unlike in part_info, the opening is marked as drawn before the text is set. Nothing here has to
// be waited for: the list is ignored and the text comes from str_desc of the derived panel.
bool part_text::refresh(const logic::enums::obj_list&) {
  if (begin_refresh() == refresh_kind::SKIP) return false;
  ns_popup::set_text_if(txt_desc_.get(), str_desc());
  return true;
}

// The third line has two numbers of its own and is filled before the four lines are joined, so its
// placeholders don't mix with those of the outer pattern. The fourth uses the same key and number
// as the warning in str_attack, which keeps the two in agreement.
std::string part_rule::str_desc() const {
  return format_text("{0}\n{1}\n{2}\n{3}",
                     {text_of("PVP_BASIC_INFO_HELP_1"), text_of("PVP_BASIC_INFO_HELP_2"),
                      format_text(text_of("PVP_BASIC_INFO_HELP_3"),
                                  {num(pvp_basic_enum::COOLTIME_MIN), num(pvp_basic_enum::MAX_ENABLE_COUNT)}),
                      text_with_num("PVP_BASIC_INFO_HELP_4", pvp_basic_enum::REWARD_ENABLE_ATTACK_COUNT)});
}

// The base looks up the description widget that refresh writes to, so an override must keep
// calling it.
void part_score::init() {
  part_text::init();
  map::stage_select::party_set::bind_click<part_score>(this, "btn_help", &part_score::onHelpClick);
}

std::string part_score::str_desc() const {
  return format_text("{0}\n{1}\n{2}", {text_with_num("PVP_BASIC_SCORE_HELP_1", pvp_basic_enum::DEFAULT_SCORE),
                                       text_of("PVP_BASIC_SCORE_HELP_2"), text_of("PVP_BASIC_SCORE_HELP_3")});
}

void part_score::onHelpClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_detail_popup();
}

// Uses no panel state, so it works whether or not the panel has been drawn. A missing standard
// leaves an empty line in its place and the others don't move.
std::string part_score::str_detail() {
  const util_mgr& util = util_mgr::instance();
  // The order small, draw, big is fixed here once for both halves, and the indexes 0 to 2 below
  // depend on it.
  const auto lines = [](int32_t in_attack_type) {
    return std::array<std::string, 3>{
        str_score_line("PVP_BASIC_SCORE_DETAIL_HELP_1", in_attack_type, pvp_enum::MY_SCORE_SMALL),
        str_score_line("PVP_BASIC_SCORE_DETAIL_HELP_2", in_attack_type, pvp_enum::MY_SCORE_DRAW),
        str_score_line("PVP_BASIC_SCORE_DETAIL_HELP_3", in_attack_type, pvp_enum::MY_SCORE_BIG)};
  };
  const auto attack = lines(pvp_enum::ATTACK);
  const auto defence = lines(pvp_enum::DEFENSE);
  return format_text("{0}\n{1}\n{2}\n{3}\n\n{4}\n{5}\n{6}\n{7}",
                     {util.str_bracket_hard(text_of("GUILD_ATTACK")), attack[0], attack[1], attack[2],
                      util.str_bracket_hard(text_of("GUILD_DEFENSE")), defence[0], defence[1], defence[2]});
}

bool part_score::show_detail_popup() {
  return ns_popup::popup_mgr::instance().show_common_popup(text_of("PVP_BASIC_SCORE"), str_detail());
}

void part_reward::init() {
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  // Only checks that the picture's place exists and logs if it doesn't; refresh names the same
  // child again when it shows the picture.
  if (!owner()->find_child("pic_obj_transform")) log_mgr::instance().log_error(TAG, "pic_obj_transform");
  map::stage_select::party_set::bind_click<part_reward>(this, "btn_help", &part_reward::onHelpClick);
}

// The early return leaves the opening unmarked, so refresh can be called again once the standards
// have arrived. The two pointers are fetched first but not read until they have passed the null
// test.
bool part_reward::refresh(const logic::enums::obj_list&) {
  const standard_data_reward_battle* win = battle_reward(pvp_enum::WIN);
  const standard_data_reward_battle* lose = battle_reward(pvp_enum::LOSE);
  if (did_refresh() || !standard_data_mgr::instance().is_exist() || !win || !lose) return false;
  const ns_reward::util_str names;
  const ns_soul_stone::soul_stone_mgr& stones = ns_soul_stone::soul_stone_mgr::instance();
  // The reward's name is taken from the win side and the lose side gives only its amount: a win of
  // 30 and a loss of 10 yield one name followed by 30 and 10.
  const std::string pay =
      format_text(text_of("PVP_BASIC_REWARD_BATTLE_HELP_1"),
                  {names.str_reward(&win->reward_data, false), num(win->reward_data.value()), num(lose->reward_data.value())});
  const std::string stones_line =
      format_text(text_of("PVP_BASIC_REWARD_BATTLE_HELP_3"), {stones.str_name(ns_soul_stone::soul_stone_enum::MINT),
                                                              stones.str_name(ns_soul_stone::soul_stone_enum::ORANGE)});
  ns_popup::set_text_if(txt_desc_.get(), format_text("{0}\n{1}", {pay, stones_line}));
  // The old picture is cleared before the new one is shown. The new one gets its own copy of the
  // win reward, so it shares no data with the standards store.
  pic_reward_.clear();
  pic_reward_.show(this, "pic_obj_transform", std::make_shared<ns_reward::reward_data>(win->reward_data), false, true);
  begin_refresh();
  return true;
}

void part_reward::onHelpClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::PVP_BASIC_REWARD_STANDARD, nullptr);
}

}  // namespace ns_pvp_basic::pvp_basic_select_stage
