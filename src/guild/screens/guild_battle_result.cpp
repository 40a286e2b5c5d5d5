/*
 * Fills the result popup from a positional parameter list. init finds the text widgets and wires
 * the confirm button; set_info then reads the values, decides win or loss by comparing the two
 * scores, and lets str_desc and str_score build the longer texts. Those two are static and depend
 * only on their arguments and the shared text, number and map helpers, so they can be used without
 * a popup.
 */
#include "guild/screens/guild_battle_result.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/outside_text.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"
#include "world_map/map_mgr.h"

namespace ns_guild::battle_result {
namespace {

using ns_pvp::pvp_enum;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// The widget is touched for its colour only once set_text_if has returned true.
void set_coloured(engine::text* in_txt, const std::string& in_str, const pvp_enum::rgba& in_color) {
  if (ns_popup::set_text_if(in_txt, in_str)) in_txt->set_color({in_color.r, in_color.g, in_color.b, in_color.a});
}

}  // namespace

void guild_battle_result::init() {
  const engine::game_object* root = owner();
  txt_result_ = ns_popup::find_widget<engine::text>(root, "txt_result", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(root, "txt_desc", TAG);
  txt_rank_ = ns_popup::find_widget<engine::text>(root, "txt_rank", TAG);
  txt_score_ = ns_popup::find_widget<engine::text>(root, "txt_score", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(root, "txt_name", TAG);
  if (engine::game_object* confirm = owner()->find_child("btn_confirm")) {
    // The handler captures this, so the button must not fire it after the popup is gone.
    if (auto* btn = confirm->get_component<engine::button>()) btn->add_on_click([this] { onConfirmClick(); });
    ns_popup::set_text_if(ns_popup::find_widget<engine::text>(confirm, "txt", TAG), text_of("CONFIRM"));
  }
  set_hide_when_click_dark_layer(false);
}

std::string guild_battle_result::str_desc(bool in_is_win, int32_t in_stage_index, const std::string& in_enemy_name) {
  if (in_stage_index < 0) return {};
  // The opponent's name is another player's text: escaped before it joins ours.
  const std::string enemy = ns_ui::escape_outside_text(in_enemy_name);
  const std::string stage = map::map_mgr::instance().str_stage_name(in_stage_index);
  std::string desc;
  // An empty opponent name selects the monster wording, for a win and a loss alike. Only the win
  // sentences name the stage; the loss sentences take the LOSE2 word instead.
  if (in_is_win && !enemy.empty()) {
    // Copied into a local string because fill_text replaces the placeholder in place, and the
    // language table's own text must stay as it is.
    desc = text_of("GUILD_BATTLE_WIN");
    ns_goods::fill_text(desc, "{0}", enemy);
    ns_goods::fill_text(desc, "{1}", stage);
  } else if (in_is_win) {
    desc = ns_goods::filled_text(text_of("GUILD_BATTLE_MONSTER_WIN"), stage);
  } else if (!enemy.empty()) {
    desc = text_of("PVP_RESULT2");
    ns_goods::fill_text(desc, "{0}", enemy);
    ns_goods::fill_text(desc, "{1}", text_of("LOSE2"));
  } else {
    desc = ns_goods::filled_text(text_of("PVP_RESULT"), text_of("LOSE2"));
  }
  return desc;
}

std::string guild_battle_result::str_score(int32_t in_score, int32_t in_score_prev) {
  const util_mgr& util = util_mgr::instance();
  // 64 bits: both scores come from the server, and their difference must not wrap.
  const int64_t change = int64_t{in_score} - in_score_prev;
  const bool is_gain = change >= 1;
  // Going from 100 to 120 gives "(+20)". An unchanged score gives "(0)" without a plus and in the
  // losing colour, matching set_info, which counts a draw as a loss.
  const std::string bracket = "(" + std::string(is_gain ? "+" : "") + util.str_num(change) + ")";
  return ns_goods::filled_text(text_of("SCORE"), util.str_num(in_score)) +
         util.str_color(bracket, is_gain ? pvp_enum::STR_COLOR_WIN : pvp_enum::STR_COLOR_LOSE);
}

bool guild_battle_result::set_info(const obj_list& in_obj_list) {
  // The rank at position 4 is optional, so four entries are enough; the fallback for it is 0.
  // Nothing on the popup is changed when the list is refused.
  if (!in_obj_list || in_obj_list->size() < PARAM_COUNT) return false;
  const util_mgr& util = util_mgr::instance();
  const auto stage = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  const auto score = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  const auto score_prev = util.convert_to_type<int32_t>(in_obj_list, 2, 0);
  const auto enemy = util.convert_to_type<std::string>(in_obj_list, 3, std::string());
  const auto rank = util.convert_to_type<int32_t>(in_obj_list, 4, 0);
  // No win flag is passed in: the result follows from the scores alone, and it picks the headline,
  // the sentence and the colour of both.
  const bool is_win = score_prev < score;
  const pvp_enum::rgba& color = is_win ? pvp_enum::COLOR_WIN : pvp_enum::COLOR_LOSE;
  set_coloured(txt_result_.get(), text_of(is_win ? "WIN" : "LOSE"), color);
  set_coloured(txt_desc_.get(), str_desc(is_win, stage, enemy), color);
  ns_popup::set_text_if(txt_rank_.get(), util.str_num(rank));
  ns_popup::set_text_if(txt_score_.get(), str_score(score, score_prev));
  ns_ui::set_outside_text(txt_name_.get(), game_info_mgr::instance().nickname());
  return true;
}

void guild_battle_result::onConfirmClick() {
  // When did_click() returns true the click is dropped, with neither a sound nor a second hide.
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  hide(true);
}

}  // namespace ns_guild::battle_result
