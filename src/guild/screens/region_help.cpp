/*
 * Composes the rule texts of four region sub-tabs and opens the popups behind their help buttons.
 * part_help_abstract does the shared work: init finds the text and binds the button, and refresh
 * writes once what the subclass returns from make_desc. Each make_desc forwards to a static
 * str_desc, so the text can also be had without a tab. The score tab's popup is put together
 * separately by str_detail from the score standards.
 */
#include "guild/screens/region_help.h"

#include <initializer_list>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "guild/core/guild_enum.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/standard_data_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_guild::select::stage {
namespace {

// The arena's enumerations the score standards are keyed by.
constexpr int32_t DEFENSE = 0, ATTACK = 1;
constexpr int32_t LOSE = 0, WIN = 1;
constexpr int32_t MY_SCORE_SMALL = 0, MY_SCORE_DRAW = 1, MY_SCORE_BIG = 2;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// The break is put before a line only once there is some text, so an empty first line leaves no
// gap, while an empty later one stays as a blank line: "a", "", "b" gives "a\n\nb".
std::string lines(std::initializer_list<std::string> in_lines) {
  std::string out;
  for (const std::string& line : in_lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

std::string filled(std::string_view in_key, int32_t in_value) {
  return ns_goods::filled_text(text_of(in_key), std::to_string(in_value));
}

}  // namespace

void part_help_abstract::init() {
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", "ns_guild.select.stage.part_help");
  if (engine::game_object* help = owner()->find_child("btn_help"))
    if (auto* btn = help->get_component<engine::button>()) btn->add_on_click([this] { onHelpClick(); });
}

// False means that this call wrote nothing, which is also the normal result once the text stands.
// The standards are checked before begin_refresh, so a tab that needs them is not marked as done
// too early and a later refresh can still fill it.
bool part_help_abstract::refresh(const logic::enums::obj_list&) {
  if (did_refresh() || !txt_desc_) return false;
  if (needs_standards() && !standard_data_mgr::instance().is_exist()) return false;
  begin_refresh();
  txt_desc_->set_text(make_desc());
  return true;
}

std::string part_rule::make_desc() const { return str_desc(); }

// The limits come from the guild_enum constants, so the text follows when they change.
// GUILD_BATTLE_HELP_3 and GUILD_BATTLE_HELP_4 are shown by the score tab instead.
std::string part_rule::str_desc() {
  return lines({text_of("GUILD_BATTLE_HELP_1"), text_of("GUILD_BATTLE_HELP_2"),
                filled("GUILD_BATTLE_HELP_5", guild_enum::MAX_STAGE_CONNECT_COUNT),
                util_mgr::instance().str_line(filled("ERROR_MAX_REGION", guild_enum::MAX_REGION_COUNT)),
                text_of("GUILD_BATTLE_HELP_7"), text_of("GUILD_BATTLE_HELP_8")});
}

std::string part_score::make_desc() const { return str_desc(); }

std::string part_score::str_desc() {
  return lines({ns_goods::filled_text(text_of("GUILD_SCORE_HELP_1"), util_mgr::instance().str_num(guild_enum::DEFAULT_SCORE)),
                text_of("PVP_BASIC_SCORE_HELP_3"), text_of("GUILD_BATTLE_HELP_3"), text_of("GUILD_BATTLE_HELP_4")});
}

void part_score::onHelpClick() {
  ns_popup::links::play_click_sound();
  show_detail_popup();
}

std::string part_score::str_score(int32_t in_score) {
  const util_mgr& util = util_mgr::instance();
  if (in_score < 0) return util.str_color(util.str_num(in_score), "#FF0000");
  return util.str_color("+" + util.str_num(in_score), "#00CCCC");
}

// Fills {0} with the score for a win and {1} with that for a loss. The language text is copied
// first because fill_text changes its argument. If either standard is missing the result is empty,
// so unfilled placeholders are not shown.
std::string part_score::str_detail_type1(std::string_view in_key, int32_t in_attack_type, int32_t in_sub_type) {
  std::string text = text_of(in_key);
  if (text.empty()) return {};
  const standard_data_mgr& standards = standard_data_mgr::instance();
  const auto* win = standards.get_score_item(in_attack_type, WIN, in_sub_type);
  const auto* lose = standards.get_score_item(in_attack_type, LOSE, in_sub_type);
  if (!win || !lose) return {};
  ns_goods::fill_text(text, "{0}", str_score(win->score()));
  ns_goods::fill_text(text, "{1}", str_score(lose->score()));
  return text;
}

std::string part_score::str_detail_monster() {
  std::string text = text_of("GUILD_SCORE_DETAIL_MONSTER");
  const standard_data_mgr& standards = standard_data_mgr::instance();
  const auto* win = standards.get_score_item_monster(WIN);
  const auto* lose = standards.get_score_item_monster(LOSE);
  if (text.empty() || !win || !lose) return {};
  ns_goods::fill_text(text, "{0}", str_score(win->score()));
  ns_goods::fill_text(text, "{1}", str_score(lose->score()));
  return text;
}

std::string part_score::str_detail() {
  const util_mgr& util = util_mgr::instance();
  // keys and subs are read with the same index, so their order must match. Both sections use the
  // same three keys and differ only in the scores filled in; the monster line belongs to the
  // attack section alone.
  const char* keys[] = {"PVP_BASIC_SCORE_DETAIL_HELP_1", "PVP_BASIC_SCORE_DETAIL_HELP_2", "PVP_BASIC_SCORE_DETAIL_HELP_3"};
  const int32_t subs[] = {MY_SCORE_SMALL, MY_SCORE_DRAW, MY_SCORE_BIG};
  std::string out = util.str_bracket_hard(text_of("GUILD_ATTACK"));
  for (int i = 0; i < 3; ++i) out += "\n" + str_detail_type1(keys[i], ATTACK, subs[i]);
  out += "\n" + str_detail_monster() + "\n\n" + util.str_bracket_hard(text_of("GUILD_DEFENSE"));
  for (int i = 0; i < 3; ++i) out += "\n" + str_detail_type1(keys[i], DEFENSE, subs[i]);
  return out;
}

// The text is composed at each opening, so it shows the standards held at that moment, unlike the
// tab's own text, which is written once.
bool part_score::show_detail_popup() const {
  return ns_popup::popup_mgr::instance().show_common_popup(text_of("GUILD_SCORE"), str_detail(), {}, nullptr, {},
                                                           nullptr, true, false);
}

std::string part_reward_score::make_desc() const { return str_desc(); }

std::string part_reward_score::str_desc() {
  return lines({text_of("GUILD_REWARD_SCORE_HELP_1"), text_of("GUILD_REWARD_SCORE_HELP_2"),
                text_of("GUILD_REWARD_SCORE_HELP_3"), text_of("GUILD_REWARD_SCORE_HELP_4"),
                filled("PVP_BASIC_INFO_HELP_4", guild_enum::REWARD_ENABLE_ATTACK_COUNT)});
}

void part_reward_score::onHelpClick() {
  ns_popup::links::play_click_sound();
  // The flag picks the standards shown: true for the score rewards here, false for the team
  // rewards in part_reward_team.
  guild_mgr::instance().show_reward_standard(true);
}

std::string part_reward_team::make_desc() const { return str_desc(); }

// The last line is shared with the score reward tab, so a change to that language text shows in
// both.
std::string part_reward_team::str_desc() {
  return lines({text_of("GUILD_REWARD_TEAM_HELP_1"), text_of("GUILD_REWARD_TEAM_HELP_2"),
                text_of("GUILD_REWARD_TEAM_HELP_3"), text_of("GUILD_REWARD_TEAM_HELP_4"),
                text_of("GUILD_REWARD_SCORE_HELP_4")});
}

void part_reward_team::onHelpClick() {
  ns_popup::links::play_click_sound();
  guild_mgr::instance().show_reward_standard(false);
}

}  // namespace ns_guild::select::stage
