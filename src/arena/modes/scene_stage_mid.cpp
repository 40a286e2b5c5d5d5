/*
 * Looks up the panel's widgets on awake, then turns each countdown step into the label's text or
 * hides the label.
 */
#include "arena/modes/scene_stage_mid.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/time_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_widgets.h"

namespace ns_modes {

void scene_stage_mid::awake() {
  overview_ = ns_popup::find_widget<map::stage_select::stage::mid::overview_abstract>(owner(), "overview", tag_);
  card_ = ns_popup::find_widget<map::stage_select::stage::mid::card_list_abstract>(owner(), "card", tag_);
  engine::game_object* reset = owner()->find_child("txt_reset");
  txt_reset_ = reset ? reset->get_component<engine::text>() : nullptr;
  if (reset) reset->set_active(false);
}

void scene_stage_mid::onRefreshReset(int32_t in_remain_sec) {
  // Steps that come while the panel is inactive are dropped, so the label keeps its last state
  // until the next step.
  if (!txt_reset_ || !owner()->active_in_hierarchy()) return;
  txt_reset_->owner()->set_active(in_remain_sec >= 0);
  // 0 still counts as time to show; only negative values hide the label.
  if (in_remain_sec >= 0) txt_reset_->set_text(str_reset(reset_key_, in_remain_sec));
}

std::string scene_stage_mid::str_reset(std::string_view in_reset_key, int32_t in_remain_sec) {
  std::string out = lang_mgr::instance().get_text(in_reset_key);
  ns_goods::fill_text(out, "{0}", ns_time::time_mgr::instance().time_to_str_num2(in_remain_sec));
  return out;
}

}  // namespace ns_modes
