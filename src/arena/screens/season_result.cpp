/*
 * Shows a season's record with two rewards and sends a request for the one that is chosen.
 * set_info() checks the parameters, fills the widgets and only then stores copies of the rewards,
 * which the select clicks rely on. A click passes the chosen copy to the confirm popup as its
 * parameter; on confirmation onTakeConfirm() reads it back from there, sends the request and hides
 * the popup.
 */
#include "arena/screens/season_result.h"

#include <any>
#include <memory>

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/screens/arena_screen_text.h"
#include "engine/game_object.h"
#include "goods/reward_util_str.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_pvp_basic::season_result {
namespace {

// Accepts a reward stored by value or through a shared pointer, and gives null for a short list or
// another type. The result points to data held by the list, so it must not be kept after the list
// is gone.
const ns_reward::reward_data* reward_at(const logic::enums::obj_list& in_obj_list, size_t in_at) {
  if (!in_obj_list || in_obj_list->size() <= in_at) return nullptr;
  const std::any& each = (*in_obj_list)[in_at];
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, which lets the
  // two forms be tried in turn.
  if (const auto* held = std::any_cast<ns_reward::reward_data>(&each)) return held;
  if (const auto* shared = std::any_cast<ns_reward::reward_data_ptr>(&each)) return shared->get();
  return nullptr;
}

}  // namespace

bool reward_item::set_info(const ns_reward::reward_data* in_reward) {
  if (!in_reward || !in_reward->is_valid()) {
    // Only the text is hidden on a refusal; the picture is left as it was.
    if (txt_reward_) txt_reward_->owner()->set_active(false);
    return false;
  }
  pic_.show(this, "pic_obj_transform", std::make_shared<ns_reward::reward_data>(*in_reward), true, false);
  if (engine::text* txt = txt_reward_.get()) {
    txt->set_text(ns_reward::util_str().str_reward(in_reward, true));
    // Needed because an earlier refusal may have switched the text's object off.
    txt->owner()->set_active(true);
  }
  return true;
}

void pvp_basic_season_result::init() {
  const engine::game_object* root = owner();
  txt_record_ = ns_popup::find_widget<engine::text>(root, "txt_record", TAG);
  reward_item1_ = ns_popup::find_widget<reward_item>(root, "reward1", TAG);
  reward_item2_ = ns_popup::find_widget<reward_item>(root, "reward2", TAG);
  using map::stage_select::party_set::bind_click;
  bind_click<pvp_basic_season_result>(this, "reward1/btn_select", &pvp_basic_season_result::onReward1SelectClick);
  bind_click<pvp_basic_season_result>(this, "reward2/btn_select", &pvp_basic_season_result::onReward2SelectClick);
  for (const char* path : {"reward1/btn_select/txt", "reward2/btn_select/txt"})
    ns_popup::set_text_if(ns_popup::find_widget<engine::text>(root, path, TAG), text_of("REWARD_TAKE"));
  // Only taking a reward closes it.
  set_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
}

std::string pvp_basic_season_result::str_record(int32_t in_score, int32_t in_win, int32_t in_lose, int32_t in_rank) {
  const std::string score = format_text("{0} : {1}", {text_of("PVP_BASIC_SCORE"), text_with_num("SCORE", in_score)});
  const std::string rank = format_text("{0} : {1}", {text_of("RANKING"), text_with_num("RANK", in_rank)});
  // Widened before adding, so that two large int32_t counts cannot overflow; 30 wins and 12 losses
  // give 42.
  const std::string play = format_text("{0} {1} {2}", {text_with_num("PLAY_COUNT", int64_t{in_win} + in_lose),
                                                       text_with_num("WIN4", in_win), text_with_num("LOSE4", in_lose)});
  return format_text("- {0} -\n{1}\n{2}\n{3}", {text_of("SEASON_RECORD"), score, rank, play});
}

bool pvp_basic_season_result::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || static_cast<int>(in_obj_list->size()) < PARAM_COUNT) return false;
  const util_mgr& util = util_mgr::instance();
  const auto score = util.convert_to_type<int32_t>(in_obj_list, 0, 0);
  const auto win = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  const auto lose = util.convert_to_type<int32_t>(in_obj_list, 2, 0);
  const auto rank = util.convert_to_type<int32_t>(in_obj_list, 3, 0);
  // Comes before the rewards are handed to their widgets, so a bad rank leaves them untouched.
  if (rank <= 0) return false;
  const ns_reward::reward_data* reward1 = reward_at(in_obj_list, 4);
  const ns_reward::reward_data* reward2 = reward_at(in_obj_list, 5);
  // reward_item::set_info() also refuses null, so once both calls have passed, the pointers can be
  // dereferenced below. If the second reward fails, the first widget has already been redrawn.
  if (!reward_item1_ || !reward_item1_->set_info(reward1)) return false;
  if (!reward_item2_ || !reward_item2_->set_info(reward2)) return false;
  ns_popup::set_text_if(txt_record_.get(), str_record(score, win, lose, rank));
  // Copied, because the pointers lead into the parameter list. After a refusal on a fresh popup
  // both stay empty, and show_take_confirm() then does nothing.
  reward1_data_ = *reward1;
  reward2_data_ = *reward2;
  return true;
}

void pvp_basic_season_result::show_take_confirm(const std::optional<ns_reward::reward_data>& in_reward) {
  if (did_click() || !in_reward) return;
  ns_popup::links::play_click_sound();
  const std::string text = format_text(
      "{0}\n\n{1}", {text_of("OBJ_MAKE_TAKE_CONFIRM"), ns_reward::util_str().str_reward(&*in_reward, true)});
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &pvp_basic_season_result::onTakeConfirm);
  // The choice travels as the only element of the confirm popup's list, so onTakeConfirm() finds
  // it at index 0 and no member has to remember which button was pressed.
  const std::any payload = *in_reward;
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text_of("REWARD_TAKE"), text, on_ok, util_mgr::instance().make_obj_list(std::span<const std::any>(&payload, 1)),
      {}, nullptr, text_of("CONFIRM"), true);
}

void pvp_basic_season_result::onTakeConfirm(const obj_list& in_obj_list) {
  const ns_reward::reward_data* chosen = reward_at(in_obj_list, 0);
  // did_click() is asked again because the state may have changed while the confirm popup was
  // open.
  if (!chosen || did_click()) return;
  pvp_basic_connect_mgr::instance().reward_take(chosen);
  hide(true);
}

}  // namespace ns_pvp_basic::season_result
