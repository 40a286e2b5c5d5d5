/*
 * Fills the arena's result popup from a parameter list read by position. init looks the widgets up
 * by child name and binds both buttons; set_info then writes the texts, the reward's picture and
 * its line into those widgets. The sign of the score change alone decides between win and loss,
 * and so the words and colours. Confirming hides the popup and asks for the map scene, while the
 * statistics button opens another popup and leaves this one as it is.
 */
#include "arena/screens/pvp_basic_result.h"

#include <any>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "parties/party_set_widgets.h"
#include "ui/outside_text.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_pvp_basic {
namespace {

using ns_pvp::pvp_enum;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

engine::color color_of(const pvp_enum::rgba& in) { return {in.r, in.g, in.b, in.a}; }

// The colour is applied only after set_text_if reports success; on false the widget pointer is
// never dereferenced here.
void set_coloured(engine::text* in_txt, const std::string& in_str, const pvp_enum::rgba& in_color) {
  if (!ns_popup::set_text_if(in_txt, in_str)) return;
  in_txt->set_color(color_of(in_color));
}

// "SCORE" with the new score, then the change in brackets: a gain with "+"
// in the win colour, zero or a loss as it stands in the loss colour.
std::string str_score(int32_t in_score, int32_t in_change) {
  const util_mgr& util = util_mgr::instance();
  // A copy, because text_of returns a reference to a string it does not own and fill_text writes
  // into its argument.
  std::string score = text_of("SCORE");
  ns_goods::fill_text(score, "{0}", util.str_num(in_score));
  // With a score of 1015 and a change of 15 the result is the SCORE text with "1,015", then
  // "(+15)". For -10 the minus comes from str_num, so only a gain needs a sign added.
  const bool is_gain = in_change >= 1;
  const std::string change = "(" + std::string(is_gain ? "+" : "") + util.str_num(in_change) + ")";
  return score + util.str_color(change, is_gain ? pvp_enum::STR_COLOR_WIN : pvp_enum::STR_COLOR_LOSE);
}

}  // namespace

void pvp_basic_result::init() {
  const engine::game_object* root = owner();
  txt_result_ = ns_popup::find_widget<engine::text>(root, "txt_result", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(root, "txt_desc", TAG);
  txt_rank_ = ns_popup::find_widget<engine::text>(root, "txt_rank", TAG);
  txt_score_ = ns_popup::find_widget<engine::text>(root, "txt_score", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(root, "txt_name", TAG);
  pic_reward_obj_transform_ = root->find_child("pic_reward");
  // A missing place is logged but does not stop the popup: set_info skips the picture and still
  // writes the reward's text.
  if (!pic_reward_obj_transform_) log_mgr::instance().log_error(TAG, "pic_reward");
  txt_reward_ = ns_popup::find_widget<engine::text>(root, "txt_reward", TAG);
  map::stage_select::party_set::bind_click<pvp_basic_result>(this, "btn_confirm", &pvp_basic_result::onConfirmClick);
  map::stage_select::party_set::bind_click<pvp_basic_result>(this, "btn_battle_stat",
                                                             &pvp_basic_result::onBattleStatClick);
  // Only the confirm button leaves: not the dark layer, not the back key (the popup table keeps it off that list).
  set_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  ns_popup::set_text_if(ns_popup::find_widget<engine::text>(root, "btn_confirm/txt", TAG), text_of("CONFIRM"));
  ns_popup::set_text_if(ns_popup::find_widget<engine::text>(root, "btn_battle_stat/txt", TAG), text_of("BATTLE_STAT"));
}

bool pvp_basic_result::set_info(const obj_list& in_obj_list) {
  // Must come before the reads, which index the list up to 4. Extra parameters are ignored.
  if (!in_obj_list || static_cast<int>(in_obj_list->size()) < PARAM_COUNT) return false;
  const util_mgr& util = util_mgr::instance();
  const auto score = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  const auto change = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  const auto rank = util.convert_to_type<int32_t>(in_obj_list, 2, 0);
  const auto name = util.convert_to_type<std::string>(in_obj_list, 3, std::string());
  // The pointer form of any_cast gives null instead of throwing when the fifth value is of another
  // type, so the popup still opens, without a reward.
  const auto* reward = std::any_cast<ns_reward::reward_data>(&(*in_obj_list)[4]);
  // A change of 0 counts as a loss, in step with the test for a gain in str_score.
  const bool is_win = change > 0;
  const pvp_enum::rgba& color = is_win ? pvp_enum::COLOR_WIN : pvp_enum::COLOR_LOSE;

  set_coloured(txt_result_.get(), text_of(is_win ? "WIN" : "LOSE"), color);
  std::string desc = text_of("PVP_RESULT2");
  // The opponent's name is another player's text: escaped before it joins ours.
  ns_goods::fill_text(desc, "{0}", ns_ui::escape_outside_text(name));
  ns_goods::fill_text(desc, "{1}", text_of(is_win ? "WIN2" : "LOSE2"));
  set_coloured(txt_desc_.get(), desc, color);
  ns_popup::set_text_if(txt_rank_.get(), util.str_num(rank));
  ns_popup::set_text_if(txt_score_.get(), str_score(score, change));
  ns_ui::set_outside_text(txt_name_.get(), game_info_mgr::instance().nickname());

  // reward points into the parameter list, so the picture gets a shared copy whose life does not
  // depend on that list.
  const auto held = reward ? std::make_shared<ns_reward::reward_data>(*reward) : nullptr;
  // Done on every fill, outside the check below, so the host is cleared whether or not a new
  // picture follows.
  pic_reward_.clear();
  if (pic_reward_obj_transform_)
    pic_reward_.show(this, std::string(pic_reward_obj_transform_->name()), held, true, false);
  if (engine::text* txt = txt_reward_.get()) {
    // Set both ways, since an earlier fill without a reward may have switched the object off.
    txt->owner()->set_active(held != nullptr);
    if (held) {
      std::string line = text_of("PVP_BASIC_RESULT_REWARD");
      ns_goods::fill_text(line, "{0}", ns_reward::util_str().str_reward(held.get(), false));
      ns_goods::fill_text(line, "{1}", util.str_num(held->value()));
      txt->set_text(line);
    }
  }
  return true;
}

void pvp_basic_result::onConfirmClick() {
  // The guard stands before the sound and the hide, so a click it turns away has no effect at all.
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  // The hide comes first and does not depend on the scene manager: with a null instance the popup
  // still closes and no scene change is asked for.
  hide(false);
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true);
}

void pvp_basic_result::onBattleStatClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::BATTLE_STAT, nullptr);
}

}  // namespace ns_pvp_basic
