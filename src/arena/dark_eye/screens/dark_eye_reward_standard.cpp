/*
 * Builds the table of time bounds and rewards for one stage. set_info looks up the stage's
 * definition and hands it to the list, which makes one data row per tier; each visible item then
 * draws its row in refresh. The rows depend on the definition alone, not on the player's best
 * time.
 */
#include "arena/dark_eye/screens/dark_eye_reward_standard.h"

#include "arena/dark_eye/dark_eye_enum.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "parties/party_set_widgets.h"
#include "ui/popup_widgets.h"

namespace ns_dark_eye::reward_standard {
namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

}  // namespace

bool item::init() {
  txt_time_ = ns_popup::find_widget<engine::text>(owner(), "txt_time", TAG);
  txt_reward_value_ = ns_popup::find_widget<engine::text>(owner(), "txt_reward_value", TAG);
  return true;
}

bool item::refresh() {
  const auto row = data();
  // A row may carry a null reward, since make_items stores what calc_reward gives; such a row is
  // not drawn.
  if (!row || !row->reward_data_) return false;
  const std::string time = str_time(row->tier_);
  if (!time.empty()) ns_popup::set_text_if(txt_time_.get(), time);
  pic_reward_.show(this, "pic_obj_transform", row->reward_data_, false, true);
  ns_popup::set_text_if(txt_reward_value_.get(), util_mgr::instance().str_num(row->reward_data_->value()));
  return true;
}

std::string item::str_time(int32_t in_tier) {
  // The two checks leave only tiers 0 to 8 for calc_time_standard. Tier 0 shows its bound of 40
  // seconds, tier 9 "BASIC_REWARD".
  if (in_tier < 0) return {};
  if (in_tier >= dark_eye_enum::MAX_TIER) return text_of("BASIC_REWARD");
  const int32_t bound = dark_eye_mgr::instance().calc_time_standard(in_tier);
  std::string out = text_of("DARK_EYE_TIME_STANDARD");
  ns_goods::fill_text(out, "{0}", util_mgr::instance().str_num(bound) + text_of("TIME_SEC_BRIEF"));
  return out;
}

bool list::make_items(const dark_eye_data* in_data) {
  // The list may be filled before it has been initialised, so that is made up for here.
  if (!did_init()) Init();
  RecycleAll();
  // MAX_TIER is included: it is the basic reward's row.
  for (int32_t tier = dark_eye_enum::MIN_TIER; tier <= dark_eye_enum::MAX_TIER; ++tier)
    AddDataItem(std::make_shared<item_data>(tier, dark_eye_mgr::calc_reward(in_data, tier)));
  // Updated once, after the last row is in.
  ViewUpdate(true);
  return true;
}

void dark_eye_reward_standard::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", TAG);
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  map::stage_select::party_set::bind_click<ns_popup::popup>(this, "btn_close", &ns_popup::popup::onCloseClick);
}

bool dark_eye_reward_standard::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto scene = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, ns_scene::scene_enum::LOGIN);
  const dark_eye_data* data = dark_eye_mgr::instance().get_data(scene);
  // An unknown stage is refused before the title or the list changes.
  if (!data) return false;
  ns_popup::set_text_if(txt_title_.get(), data->name() + " " + text_of("REWARD"));
  if (list_) list_->make_items(data);
  return true;
}

}  // namespace ns_dark_eye::reward_standard
