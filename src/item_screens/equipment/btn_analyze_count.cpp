/*
 * Writes the number of held tickets of one kind on a button and redraws it when the analysis
 * manager reports a change to that kind. awake draws the first count, so the kind must be known by
 * then.
 */
#include "item_screens/equipment/btn_analyze_count.h"

#include <string>

#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_equipment {

void btn_analyze_count::awake() {
  engine::game_object* txt = owner()->find_child("txt_count");
  txt_count_ = txt ? txt->get_component<engine::text>() : nullptr;
  util_mgr::instance().check_null(TAG, txt_count_.get(), "txt_count");
  subscription_ = ns_equipment_analyze::equipment_analyze_mgr::instance().event_refresh.connect(
      this, &btn_analyze_count::onRefresh);
  refresh();
}

void btn_analyze_count::on_destroy() { subscription_ = {}; }

void btn_analyze_count::onRefresh(int32_t in_type) {
  if (in_type == type) refresh();
}

bool btn_analyze_count::refresh() {
  if (!txt_count_ || type == ticket::NONE) return false;
  const int32_t held = ns_equipment_analyze::equipment_analyze_info_mgr::instance().get_count(type);
  // The second number is fixed: three tickets held read "(3/1)", none "(0/1)".
  txt_count_->set_text("(" + std::to_string(held) + "/1)");
  return true;
}

void build_btn_analyze(engine::game_object& io_obj) {
  // The ticket count at the button's right end, under its label.
  engine::game_object* count = ns_popup::build_text(io_obj, "txt_count");
  ns_ui::pin_in_parent(*count, ns_ui::at::RIGHT, {-4.0f, 0.0f}, {50.0f, 30.0f});
  ns_ui::make_decoration(*count);
  // The kind is set before the component wakes.
  const bool was_active = io_obj.active_self();
  // On an active object the new component could wake at once, with its kind still NONE, and
  // refresh would draw nothing.
  io_obj.set_active(false);
  io_obj.add_component<btn_analyze_count>()->type = btn_analyze_count::ticket::D;
  // Puts back the earlier state, so a button that was hidden stays hidden.
  io_obj.set_active(was_active);
}

}  // namespace ns_equipment
