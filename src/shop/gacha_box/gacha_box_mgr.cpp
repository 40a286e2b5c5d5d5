/*
 * Runs a box opening from the button press to the request. request_open checks the state and shows
 * a confirm popup, onOpenConfirm takes the price and starts the PICK_DELAY timer, and
 * onPickDelayComplete draws the prize and sends it through the connect manager. The box index
 * travels in the parameter lists of the popup and the timer, while the blink to animate waits in
 * bright_ between the steps. The prize is drawn after the price is paid and the delay is over.
 */
#include "shop/gacha_box/gacha_box_mgr.h"

#include <any>
#include <array>
#include <string>
#include <vector>

#include "frame/atlas_mgr.h"
#include "frame/game_enum.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/sound_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/text_fill.h"
#include "network/session.h"
#include "shop/gacha_box/gacha_box_connect_mgr.h"
#include "shop/shop_mgr.h"
#include "ui/pic_enums.h"
#include "ui/popup_mgr.h"

namespace ns_gacha_box {
namespace {

using popup_index = ns_popup::popup_enum::index;

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

bool is_scrolling() { return game_info_mgr::instance().is_scrolling(); }

// Reports the numeric result as text, for example "gacha_box_open. send -14".
void server_error_send(int in_result) {
  ns_network::session::instance().server_error("gacha_box_open. send " + std::to_string(in_result));
}

}  // namespace

// The prize is chosen here and goes out with the request. The two negative codes keep an unknown
// box apart from a table that yields nothing; other values come from the connect manager.
int util_open::open(int32_t in_box_index) const {
  const auto box = gacha_box_data_mgr::instance().get_item(in_box_index);
  if (!box) return -1;
  const ns_reward::reward_data_ptr reward = pick_reward(&box->reward_items_);
  if (!reward) return -2;
  return gacha_box_connect_mgr::instance().open(in_box_index, reward);
}

ns_reward::reward_data_ptr util_open::pick_reward(const prize_list* in_list) const {
  // Tested before the random call, so an empty list uses up no value of the random source.
  if (!in_list || in_list->empty()) return nullptr;
  return pick_reward_at(in_list, util_mgr::instance().random_value(0.0f, 1.0f));
}

// Adds up the shares until they reach in_r. For UNDEAD with 0.045 the sums are 0.01, 0.02, 0.03,
// 0.04 and 0.05, so the fifth row, ten of GRADE_B, is the prize. Being static and free of
// randomness, it can be tested with chosen values.
ns_reward::reward_data_ptr util_open::pick_reward_at(const prize_list* in_list, float in_r) {
  if (!in_list || in_list->empty()) return nullptr;
  float sum = 0.0f;
  const ns_reward::reward_prob_data* last = nullptr;
  for (const auto& prize : *in_list) {
    if (!prize) continue;
    // Remembered before the comparison, so that a walk which runs out still has the last non-null
    // prize.
    last = prize.get();
    sum += prize->prob();
    // The comparison includes equality, so 0 yields the first prize and a value exactly on a sum
    // belongs to the row that reached it.
    if (in_r <= sum) return prize->get_reward_data();
  }
  // Rounded float shares can add up to slightly less than 1, and an in_r above that total lands
  // here. Null comes back only when the list holds nothing but null entries.
  return last ? last->get_reward_data() : nullptr;
}

gacha_box_mgr& gacha_box_mgr::instance() {
  static gacha_box_mgr mgr;
  return mgr;
}

engine::sprite_ptr gacha_box_mgr::get_sprite(int32_t in_box_index) const {
  const auto box = gacha_box_data_mgr::instance().get_item(in_box_index);
  return box ? get_sprite(box->pic_path_) : nullptr;
}

engine::sprite_ptr gacha_box_mgr::get_sprite(std::string_view in_name) const {
  if (in_name.empty()) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, in_name);
}

int gacha_box_mgr::open(int32_t in_box_index) const { return util_open_ ? util_open_->open(in_box_index) : -99; }

bool gacha_box_mgr::show_pick_prob(int32_t in_box_index) const {
  // Just NONE is stopped here. For another number without a box the popup's own set_info returns
  // false.
  if (in_box_index == gacha_box_enum::NONE) return false;
  const std::array<std::any, 1> params = {std::any(in_box_index)};
  return ns_popup::popup_mgr::instance().show_using_params(popup_index::GACHA_BOX_PICk_PROB, params);
}

bool gacha_box_mgr::show_pick_result(int32_t in_box_index, const ns_reward::reward_data_ptr& in_reward) const {
  if (in_box_index == gacha_box_enum::NONE || !in_reward || !in_reward->is_valid()) return false;
  // The order is a contract with the result popup, which reads the box index at position 0 and the
  // reward at position 1.
  const std::array<std::any, 2> params = {std::any(in_box_index), std::any(in_reward)};
  return ns_popup::popup_mgr::instance().show_using_params(popup_index::GACHA_BOX_PICk_RESULT, params);
}

bool gacha_box_mgr::is_pick_delay() {
  // Without a timer manager no delay can be running, so the answer is false.
  const ns_timer::timer* timers = ns_timer::timer::instance();
  return timers && timers->is_exist(ns_timer::timer_enum::PICK_DELAY);
}

// Nothing is paid or drawn at this stage. The checks come before the click sound, so an ignored
// press stays silent.
bool gacha_box_mgr::request_open(int32_t in_box_index, ns_scene_ingame::blink* in_bright) {
  if (in_box_index == gacha_box_enum::NONE || is_scrolling() || is_pick_delay()) return false;
  const auto box = gacha_box_data_mgr::instance().get_item(in_box_index);
  if (!box) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Kept for onOpenConfirm, which gets just the parameter list. If the player declines, the
  // reference stays until the next request replaces it.
  bright_ = in_bright;
  std::string desc = text("PICK_FREE_CONFIRM");
  ns_goods::fill_text(desc, "{0}", box->name());
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &gacha_box_mgr::onOpenConfirm);
  const auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_box_index});
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(text("GACHA_BOX"), desc, on_ok, params, {},
                                                                   nullptr, text("PICK"), true);
}

void gacha_box_mgr::onOpenConfirm(const logic::enums::obj_list& in_obj_list) {
  const int32_t box_index = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, gacha_box_enum::NONE);
  // Scrolling is tested again because time has passed since the popup was opened.
  if (box_index == gacha_box_enum::NONE || is_scrolling()) return;
  const auto box = gacha_box_data_mgr::instance().get_item(box_index);
  const auto row = box ? ns_shop::shop_mgr::instance().get_data(box->shop_index_) : nullptr;
  if (!row) return;
  // The price comes off before the timer starts, so a shortage ends the sequence with no delay,
  // blink or sound. With 500 key stones a SLIME open leaves 400.
  if (!ns_goods::goods_mgr::instance().sub_goods(ns_reward::reward_enum::GOODS, row->goods_type(), row->cost(),
                                                 "gacha_box", true, false, true))
    return;
  if (ns_timer::timer* timers = ns_timer::timer::instance()) {
    const auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{box_index});
    // The callback goes through instance() and captures nothing; the box index reaches it in
    // params.
    timers->start_using_sec(
        ns_timer::timer_enum::PICK_DELAY, game_enum::PICK_DELAY, true,
        [](const ns_timer::timer_obj_list& in_list) { instance().onPickDelayComplete(in_list); }, params, true);
  }
  // The reference is null when no blink was passed or its view has gone, and the open goes on
  // without the light.
  if (ns_scene_ingame::blink* light = bright_.get()) light->set_info(1.0f, 1.0f, 1.0f, 1.0f, BLINK_SEC, 0.0f, 1.0f, true);
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_enum::effect_type::PICK, 1.0f, true);
}

void gacha_box_mgr::onPickDelayComplete(const ns_timer::timer_obj_list& in_obj_list) {
  // The light is put out and forgotten before the draw, so the sequence no longer refers to the
  // view whatever the open returns.
  if (ns_scene_ingame::blink* light = bright_.get()) light->hide();
  bright_ = nullptr;
  const int32_t box_index = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, gacha_box_enum::NONE);
  const int result = open(box_index);
  // Besides the connect manager's failures this covers -1, -2 and -99. The price taken earlier is
  // not given back here.
  if (result != 1) server_error_send(result);
}

}  // namespace ns_gacha_box
