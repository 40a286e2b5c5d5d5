/*
 * Runs a return from the popup's texts and prices to the request. A click leads to a confirm
 * popup, whose answer comes back to onReturnConfirm; that takes the star stones, and
 * return_internal then starts a delay that ends in onDoReturn, where the request is sent.
 * is_return_ing_ is set from the start of the delay and blocks further clicks and confirms until
 * onClickReset clears it. Countdown events switch between the plain and the paid button.
 */
#include "arena/tower/screens/infinity_tower_return.h"

#include <memory>

#include "arena/tower/infinity_tower_connect_mgr.h"
#include "arena/tower/infinity_tower_cooltime_mgr.h"
#include "arena/tower/infinity_tower_enum.h"
#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "battle/frame/blink.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/game_enum.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/time_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "goods/user_info_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/layout_refresh.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_infinity_tower {
namespace {

using E = infinity_tower_enum;
using map::stage_select::party_set::bind_click;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
// Handles {0} and {1} only; str_desc fills the {2} of RETURN_DESC_1 in a step of its own.
std::string filled(std::string_view in_key, std::string_view in_0, std::string_view in_1 = {}) {
  std::string text = text_of(in_key);
  ns_goods::fill_text(text, "{0}", in_0);
  ns_goods::fill_text(text, "{1}", in_1);
  return text;
}
int32_t current_floor() { return infinity_tower_info_mgr::instance().current_lv(); }
int32_t cooltime_sec() { return infinity_tower_cooltime_mgr::instance().cooltime_remain_sec(); }
std::string str_reward(int32_t in_value) {
  return ns_reward::util_str().str_reward(ns_reward::reward_enum::SOUL_STONE, E::REWARD_INDEX, in_value, false, true);
}
std::string str_percent(float in_ratio) { return util_mgr::instance().str_num(util_mgr::instance().convert_percent(in_ratio)); }

}  // namespace

int32_t infinity_tower_return::get_cost(bool in_is_direct, bool in_is_buff) {
  // Each flag counts as 0 or 1: a direct return costs 400, the boost 200, both 600 and neither 0.
  return E::RETURN_DIRECT_GOODS_VALUE * int32_t{in_is_direct} + E::RETURN_BUFF_GOODS_VALUE * int32_t{in_is_buff};
}

int32_t infinity_tower_return::get_reward_value(bool in_is_buff) {
  return infinity_tower_mgr::instance().get_reward_value(current_floor(), in_is_buff);
}

std::string infinity_tower_return::str_desc(int32_t in_cooltime_sec) {
  const util_mgr& util = util_mgr::instance();
  const infinity_tower_mgr& tower = infinity_tower_mgr::instance();
  const int32_t floor = current_floor();
  const int32_t new_floor = tower.get_new_stage_lv(floor);
  const std::string line1 = floor < 1 || new_floor < 1
                                ? std::string()
                                : filled("RETURN_DESC_1", util.str_num(new_floor), util.str_num(floor));
  std::string first = line1;
  // On floor 100 without trophies the line gets 10 as the new floor, 100 as the current one and
  // the ratio 0.1 as a percentage.
  ns_goods::fill_text(first, "{2}", str_percent(tower.return_stage_buff_ratio()));
  // Without a countdown the fourth line is empty, so the text ends in a line break.
  const std::string line4 = in_cooltime_sec < 1
                                ? std::string()
                                : filled("RETURN_DESC_4", ns_time::time_mgr::instance().time_to_str_num(in_cooltime_sec));
  return first + "\n" + filled("RETURN_DESC_2", std::to_string(E::REWARD_VALUE_ADD)) + "\n" +
         filled("RETURN_DESC_3", std::to_string(E::RETURN_ENABLE_STAGE)) + "\n" + line4;
}

void infinity_tower_return::init() {
  const engine::game_object* root = owner();
  txt_return_count_ = ns_popup::find_widget<engine::text>(root, "txt_return_count", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(root, "txt_desc", TAG);
  txt_reward_title_ = ns_popup::find_widget<engine::text>(root, "txt_reward_title", TAG);
  txt_reward_ = ns_popup::find_widget<engine::text>(root, "txt_reward", TAG);
  txt_return_buff_ = ns_popup::find_widget<engine::text>(root, "txt_return_buff", TAG);
  pic_reward_obj_transform_ = root->find_child("pic_reward");
  btn_return_ = root->find_child("btn_return");
  btn_return_direct_ = ns_popup::find_widget<btn_type2>(root, "btn_return_direct", TAG);
  btn_return_buff_ = ns_popup::find_widget<btn_type1>(root, "btn_return_buff", TAG);
  bright_ = ns_popup::find_widget<ns_scene_ingame::blink>(root, "bright", TAG);
  bind_click(this, "btn_return", &infinity_tower_return::onReturnClick);
  bind_click(this, "btn_return_direct", &infinity_tower_return::onReturnClick);
  bind_click(this, "btn_return_buff", &infinity_tower_return::onReturnBuffClick);
  // Both return buttons start hidden; set_info shows the paid one, and the countdown events then
  // decide between them.
  if (btn_return_) btn_return_->set_active(false);
  if (btn_return_direct_) btn_return_direct_->owner()->set_active(false);
}

bool infinity_tower_return::add_event() {
  if (!popup::add_event()) return false;
  listen(infinity_tower_mgr::instance().event_return_cooltime_refresh, this,
         &infinity_tower_return::onReturnCooltimeRefresh);
  listen(game_event_mgr::instance().event_click_reset, this, &infinity_tower_return::onClickReset);
  return true;
}

bool infinity_tower_return::remove_event() { return popup::remove_event(); }

bool infinity_tower_return::set_info(const obj_list&) {
  const int32_t reward = get_reward_value(false);
  // Checked before a widget is written, so a refusal leaves nothing half drawn and no pause set.
  if (current_floor() < 1 || reward < 1) return false;
  const util_mgr& util = util_mgr::instance();
  ns_popup::set_text_if(txt_return_count_.get(),
                        filled("RETURN_COUNT", util.str_num(infinity_tower_info_mgr::instance().return_count())));
  // Zero leaves out the countdown line; a countdown event with time left puts it in.
  ns_popup::set_text_if(txt_desc_.get(), str_desc(0));
  pic_reward_.clear();
  if (pic_reward_obj_transform_)
    pic_reward_.show(this, std::string(pic_reward_obj_transform_->name()),
                     std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::SOUL_STONE, E::REWARD_INDEX,
                                                              reward),
                     true, false);
  ns_popup::set_text_if(txt_reward_.get(), str_reward(reward));
  std::string title = text_of("RETURN_REWARD");
  const float buff = infinity_tower_mgr::instance().return_reward_buff_ratio();
  if (buff > 0.0f) title += " " + filled("RETURN_REWARD_BUFF", str_percent(buff));
  ns_popup::set_text_if(txt_reward_title_.get(), title);
  if (btn_return_direct_) btn_return_direct_->set_info(E::RETURN_DIRECT_GOODS_TYPE, E::RETURN_DIRECT_GOODS_VALUE);
  set_btn_alpha();
  ns_popup::set_text_if(txt_return_buff_.get(),
                        filled("RETURN_REWARD_BUFF2", str_percent(E::RETURN_REWARD_BUFF_RATIO_STAR_STONE)));
  // The paid button stands in until the first countdown event. Clicks go by the remaining time,
  // not by the button shown, so a return with no time left is not charged.
  set_return_btn_direct();
  game_info_mgr::instance().set_is_pause_but_time_passed(true);
  layout_refresh::dispatch_refresh();
  // The popup is first drawn from the stored state; this asks the server for the newest one.
  infinity_tower_connect_mgr::instance().info_get();
  return true;
}

bool infinity_tower_return::hide(bool in_use_tween) {
  if (!popup::hide(in_use_tween)) return false;
  // Undoes the pause that set_info turned on; not reached when the base refuses to hide.
  game_info_mgr::instance().set_is_pause_but_time_passed(false);
  // The countdown is shared, so it keeps running while the select popup is still shown.
  if (!ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::INFINITY_TOWER_SELECT))
    infinity_tower_cooltime_mgr::instance().stop_timer();
  return true;
}

void infinity_tower_return::set_btn_alpha() {
  // Floors 1 to 10 dim both buttons but leave them clickable; a click then shows the floor 11
  // requirement.
  const float alpha = current_floor() < E::RETURN_ENABLE_STAGE ? RETURN_DISABLE_ALPHA : 1.0f;
  // The hidden one of the two as well: it keeps the alpha when it is shown.
  for (engine::game_object* btn : {btn_return_.get(), btn_return_direct_ ? btn_return_direct_->owner() : nullptr})
    if (btn)
      for (engine::graphic* g : btn->get_components_in_children<engine::graphic>(true)) g->set_alpha(alpha);
}

// Arrives with each countdown update; below 1 second the plain button replaces the paid one and
// the countdown line disappears.
void infinity_tower_return::onReturnCooltimeRefresh(int32_t in_sec) {
  ns_popup::set_text_if(txt_desc_.get(), str_desc(in_sec));
  if (in_sec < 1)
    set_return_btn_normal();
  else
    set_return_btn_direct();
  // The return button shown, the plain or the paid one, takes its place in the row.
  place_shown_rows();
}

void infinity_tower_return::set_return_btn_normal() {
  if (btn_return_) btn_return_->set_active(true);
  if (btn_return_direct_) btn_return_direct_->owner()->set_active(false);
  if (btn_return_buff_) btn_return_buff_->set_info(E::RETURN_DIRECT_GOODS_TYPE, get_cost(false, true));
}

void infinity_tower_return::set_return_btn_direct() {
  if (btn_return_) btn_return_->set_active(false);
  if (btn_return_direct_) btn_return_direct_->owner()->set_active(true);
  // The boost button's price covers both parts here, 400 + 200 = 600; in the normal state it is
  // 200.
  if (btn_return_buff_) btn_return_buff_->set_info(E::RETURN_DIRECT_GOODS_TYPE, get_cost(true, true));
}

// Gate for the popup's click handlers: a click during a running return is dropped without a sound.
bool infinity_tower_return::take_click() {
  if (did_click() || is_return_ing_) return false;
  ns_popup::links::play_click_sound();
  return true;
}

void infinity_tower_return::show_fail_enable_stage() const {
  ns_notice::notice_mgr::instance().show_error_notice_using_str(
      filled("RETURN_DESC_3", std::to_string(E::RETURN_ENABLE_STAGE)));
}

// Serves the plain and the paid button alike. The floor is checked first, then the remaining time
// picks the popup: with 30 seconds left it asks for 400 star stones, with 0 for none.
void infinity_tower_return::onReturnClick() {
  if (!take_click()) return;
  if (current_floor() < E::RETURN_ENABLE_STAGE) {
    show_fail_enable_stage();
    return;
  }
  if (cooltime_sec() < 1)
    show_return_free_confirm_popup();
  else
    show_return_confirm_popup(true, false);
}

void infinity_tower_return::onReturnBuffClick() {
  if (!take_click()) return;
  if (current_floor() < E::RETURN_ENABLE_STAGE) {
    show_fail_enable_stage();
    return;
  }
  // The boost is always paid: 200 once the cooldown is over, 600 while it runs.
  show_return_confirm_popup(cooltime_sec() > 0, true);
}

bool infinity_tower_return::show_return_confirm_popup(bool in_is_direct, bool in_is_buff) {
  const int32_t cost = get_cost(in_is_direct, in_is_buff);
  const int32_t reward = get_reward_value(in_is_buff);
  // A free return is refused here; it has its own confirm popup.
  if (cost <= 0 || reward < 1) return false;
  const std::string str_cost = ns_goods::goods_mgr::instance().str_cost(
      ns_reward::reward_enum::GOODS, E::RETURN_DIRECT_GOODS_TYPE, cost, false);
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &infinity_tower_return::onReturnConfirm);
  // onReturnConfirm reads these by position, direct first and boost second.
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_is_direct, in_is_buff});
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text_of("INFINITY_TOWER"), filled("RETURN_DIRECT_CONFIRM", str_cost, str_reward(reward)), on_ok, params, {},
      nullptr, text_of("RETURN2"), true);
}

bool infinity_tower_return::show_return_free_confirm_popup() {
  const int32_t reward = get_reward_value(false);
  if (reward < 1) return false;
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &infinity_tower_return::onReturnConfirm);
  // Two false flags give a cost of 0, so onReturnConfirm takes no star stones.
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{false, false});
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text_of("INFINITY_TOWER"), filled("RETURN_CONFIRM", str_reward(reward)), on_ok, params, {}, nullptr,
      text_of("RETURN2"), true);
}

void infinity_tower_return::onReturnConfirm(const obj_list& in_params) {
  // The confirm popup answers later, so the click guards are repeated, and the list must hold both
  // flags before they are read.
  if (did_click() || is_return_ing_ || !in_params || in_params->size() < 2) return;
  const util_mgr& util = util_mgr::instance();
  const bool is_direct = util.convert_to_type<bool>(in_params, 0, false);
  const bool is_buff = util.convert_to_type<bool>(in_params, 1, false);
  // The price is worked out again from the flags, since the popup passes back no amount.
  const int32_t cost = get_cost(is_direct, is_buff);
  // Star stones are taken before the request goes out. A failed payment ends here with
  // is_return_ing_ still unset, so the popup is not locked.
  if (cost > 0 && !ns_user::user_info_mgr::instance().sub_goods(E::RETURN_DIRECT_GOODS_TYPE, cost, "infinity_return",
                                                                 true, false, true))
    return;
  return_internal(is_direct, is_buff);
}

void infinity_tower_return::return_internal(bool in_is_direct, bool in_is_buff) {
  // Set before the delay starts, so a second confirm during it can't take star stones again.
  is_return_ing_ = true;
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->start_using_sec(
        ns_timer::timer_enum::PICK_DELAY, game_enum::PICK_DELAY, true,
        [alive = listener_life().state(), this, in_is_direct, in_is_buff](const ns_timer::timer_obj_list&) {
          // The popup may be gone when the timer fires; the copied life state is read first, and
          // this is used only while it is true.
          if (*alive) onDoReturn(in_is_direct, in_is_buff);
        },
        nullptr, true);
  if (ns_scene_ingame::blink* light = bright_.get()) light->set_info(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, false);
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_enum::effect_type::PICK, 1.0f, false);
}

void infinity_tower_return::onDoReturn(bool in_is_direct, bool in_is_buff) {
  // Floor and reward are read after the delay, so the request follows the state at that moment.
  // Floor 100 without trophies sends new floor 10 and 500 soul stones, or 600 with the boost.
  const int32_t floor = current_floor();
  const int32_t reward = get_reward_value(in_is_buff);
  const int32_t new_floor = infinity_tower_mgr::instance().get_new_stage_lv(floor);
  // The chain stops at the first value out of range, so a -1 is never sent. On success
  // is_return_ing_ stays set, and the click reset event clears it.
  const bool sent = floor >= 1 && reward >= 1 && new_floor > 0 &&
                    infinity_tower_connect_mgr::instance().do_return(new_floor, reward, in_is_direct, in_is_buff, true);
  if (!sent) onClickReset();
}

void infinity_tower_return::onClickReset() {
  // No return went out: the star stones taken on the device are fetched
  // again from the server and the buttons work again.
  if (is_return_ing_) ns_goods::goods_connect_mgr::instance().goods_get();
  // Cleared after the test above, so a reset event with no return running fetches no goods.
  is_return_ing_ = false;
  if (ns_scene_ingame::blink* light = bright_.get()) light->hide();
}

}  // namespace ns_infinity_tower
