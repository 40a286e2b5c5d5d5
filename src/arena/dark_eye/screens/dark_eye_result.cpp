/*
 * Fills the result popup after a dark eye battle and routes its buttons. init finds the widgets
 * once; set_info then checks its input, stores the stage and fills the texts, the reward and the
 * start button from the state known at that moment, and last asks the server for the state again.
 * The stored stage is what the start and reward standard buttons pass on later. The menu event
 * sent on showing is paired with the one in hide.
 */
#include "arena/dark_eye/screens/dark_eye_result.h"

#include "arena/dark_eye/dark_eye_connect_mgr.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_dark_eye::result {
namespace {

using ns_pvp::pvp_enum;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// The colour is set only when set_text_if reports success, so in_txt is not touched otherwise.
void set_coloured(engine::text* in_txt, const std::string& in_str, const pvp_enum::rgba& in_color) {
  if (ns_popup::set_text_if(in_txt, in_str)) in_txt->set_color({in_color.r, in_color.g, in_color.b, in_color.a});
}

std::string filled(std::string_view in_key, const std::string& in_value) {
  // A copy, because fill_text writes into its argument and text_of hands out a const reference.
  std::string out = text_of(in_key);
  ns_goods::fill_text(out, "{0}", in_value);
  return out;
}

}  // namespace

void dark_eye_result::init() {
  // A click on the dark layer around the popup doesn't close it.
  set_hide_when_click_dark_layer(false);
  engine::game_object* root = owner();
  txt_result_ = ns_popup::find_widget<engine::text>(root, "txt_result", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(root, "txt_desc", TAG);
  dark_eye_start_ = ns_popup::find_widget<dark_eye_start>(root, "dark_eye_start", TAG);
  // The same object is looked up twice: here for the widget that carries the stage name, and in
  // the table below for the button that takes the click.
  btn_start_ = ns_popup::find_widget<map::stage_select::stage::mid::btn_start>(root, "btn_start", TAG);
  const std::pair<const char*, void (dark_eye_result::*)()> buttons[] = {
      {"btn_start", &dark_eye_result::onStartClick},
      {"btn_world_map", &dark_eye_result::onWorldMapClick},
      {"btn_battle_stat", &dark_eye_result::onBattleStatClick},
      {"btn_reward_standard", &dark_eye_result::onRewardStandardClick}};
  // The handler is copied into the lambda, because the table and the loop's bindings are gone once
  // init returns. A button that isn't found is left out and the others still work.
  for (const auto& [path, handler] : buttons)
    if (auto* btn = ns_popup::find_widget<engine::button>(root, path, TAG))
      btn->add_on_click([this, click = handler] { (this->*click)(); });
}

// The refusals come before any member or widget changes, so a false leaves the popup as it was.
// The reward is the one for the period's best time, not for the battle just fought.
bool dark_eye_result::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || static_cast<int>(in_obj_list->size()) < PARAM_COUNT) return false;
  const util_mgr& util = util_mgr::instance();
  const auto scene = util.convert_to_type<int32_t>(in_obj_list, 0, ns_scene::scene_enum::LOGIN);
  const auto clear_sec = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  const ns_reward::reward_data_ptr reward = dark_eye_mgr::instance().calc_reward(scene);
  if (!reward) return false;
  // Stored before set_btn_start, which reads it for the name and level.
  scene_index_ = scene;
  // Zero counts as a failure, as does -1; a clear has at least 1 second.
  set_result(clear_sec > 0 ? dark_eye_enum::CLEAR : dark_eye_enum::FAIL);
  set_desc(clear_sec, dark_eye_info_mgr::instance().clear_sec());
  set_pic_reward(reward);
  set_btn_start();
  if (dark_eye_start_) dark_eye_start_->refresh(scene);
  game_event_mgr::instance().dispatch_menu_visible(true);
  dark_eye_connect_mgr::instance().info_get();
  return true;
}

void dark_eye_result::set_result(dark_eye_enum::battle_result in_result) {
  if (in_result == dark_eye_enum::CLEAR) set_coloured(txt_result_.get(), text_of("CLEAR"), pvp_enum::COLOR_WIN);
  else if (in_result == dark_eye_enum::FAIL) set_coloured(txt_result_.get(), text_of("FAIL"), pvp_enum::COLOR_LOSE);
}

void dark_eye_result::set_desc(int32_t in_clear_sec, int32_t in_best_sec) {
  // With 38 and 41 the first line is CLEAR_TIME filled with 38 seconds and the second BEST_TIME
  // filled with 41; a value below 1 puts "NONE" in its own line only.
  ns_popup::set_text_if(txt_desc_.get(),
                        filled("CLEAR_TIME", str_sec(in_clear_sec)) + "\n" + filled("BEST_TIME", str_sec(in_best_sec)));
}

std::string dark_eye_result::str_sec(int32_t in_sec) {
  if (in_sec < 1) return text_of("NONE");
  return std::to_string(in_sec) + text_of("TIME_SEC_BRIEF");
}

void dark_eye_result::set_pic_reward(const ns_reward::reward_data_ptr& in_reward) {
  pic_reward_.show(this, "pic_reward_obj_transform", in_reward, true, false);
}

void dark_eye_result::set_btn_start() {
  if (!btn_start_) return;
  btn_start_->set_text(
      dark_eye_mgr::instance().str_name_with_lv(scene_index_, dark_eye_info_mgr::instance().get_lv(scene_index_)));
}

void dark_eye_result::onStartClick() {
  if (ignores_click()) return;
  ns_popup::links::play_click_sound();
  // The select popup opens on the stage of this result, and this popup is not hidden here.
  dark_eye_mgr::instance().show_select_popup(scene_index_);
}

void dark_eye_result::onWorldMapClick() {
  if (ignores_click()) return;
  ns_popup::links::play_click_sound();
  // Hidden without a tween and before the scene change, so the menu event of hide goes out first.
  hide(false);
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true);
}

void dark_eye_result::onBattleStatClick() {
  if (ignores_click()) return;
  ns_popup::links::play_click_sound();
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::BATTLE_STAT, {});
}

void dark_eye_result::onRewardStandardClick() {
  if (ignores_click()) return;
  ns_popup::links::play_click_sound();
  dark_eye_mgr::instance().show_reward_standard(scene_index_);
}

bool dark_eye_result::hide(bool in_use_tween) {
  // When the base class refuses to hide, the popup stays and the menu event must not be sent.
  if (!popup::hide(in_use_tween)) return false;
  game_event_mgr::instance().dispatch_menu_visible(false);
  return true;
}

}  // namespace ns_dark_eye::result
