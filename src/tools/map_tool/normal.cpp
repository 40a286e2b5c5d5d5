/*
 * Fills the control panel's first tab from the selected stage and writes typed text back into it.
 * Data arrives through refresh, which falls to reset when there is no stage; edits arrive through
 * the input callbacks, which act on the manager's current selection. A flag keeps the two
 * directions apart, since filling an input can fire the same callback as typing.
 */
#include "tools/map_tool/normal.h"

#include <any>

#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/util_mgr.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/normal_selectors.h"

namespace ns_map_tool::control {

namespace {

map_tool_mgr& tool() { return map_tool_mgr::instance(); }

void show(engine::text* in_text, const std::string& in_value) {
  if (in_text) in_text->set_text(in_value);
}

}  // namespace

void normal::set_widgets(const widgets& in_widgets) {
  w_ = in_widgets;
  if (w_.input_stage) w_.input_stage->add_on_value_changed([this](const std::string& t) { onStageInput(t); });
  if (w_.input_max_lv) w_.input_max_lv->add_on_value_changed([this](const std::string& t) { onMaxLvInput(t); });
}

bool normal::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(tool().event_name_refresh, this, &normal::onNameRefresh);
  return true;
}

bool normal::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  // any_cast on a pointer gives null for another type instead of throwing, so a wrong element and
  // a null stage both take the reset path.
  const auto* stage = std::any_cast<::map::stage_data_ptr>(&in_obj_list->front());
  if (!stage || !*stage) return reset();
  const ::map::stage_data& s = **stage;
  // Must be raised before the first set_text and lowered after the last, or filling the inputs
  // would write into the selected stage.
  is_setting_using_data_ = true;
  show(w_.txt_index, std::to_string(s.index()));
  if (w_.input_stage) w_.input_stage->set_text(s.str_stage());
  set_full_name(s.name());
  if (w_.input_max_lv) w_.input_max_lv->set_text(std::to_string(s.max_lv()));
  refresh_name_list();
  show(w_.txt_exp_start, std::to_string(map_tool_mgr::get_exp_start(&s)));
  show(w_.txt_exp_add, std::to_string(map_tool_mgr::get_exp_add(&s)));
  show(w_.txt_gold_start, std::to_string(map_tool_mgr::get_gold_start(&s)));
  show(w_.txt_gold_add, std::to_string(map_tool_mgr::get_gold_add(&s)));
  is_setting_using_data_ = false;
  return true;
}

bool normal::reset() {
  // Without the flag, the empty name and the level "1" set below would be written into a stage
  // that is still selected.
  is_setting_using_data_ = true;
  if (w_.input_stage) w_.input_stage->set_text("");
  set_full_name("");
  if (w_.input_max_lv) w_.input_max_lv->set_text("1");
  for (engine::text* t : {w_.txt_index, w_.txt_exp_start, w_.txt_exp_add, w_.txt_gold_start, w_.txt_gold_add})
    show(t, "");
  is_setting_using_data_ = false;
  return true;
}

void normal::set_full_name(const std::string& in_text) {
  show(w_.txt_full_name, in_text);
  // A negative index means no stage is selected, so there is no caption to refresh.
  if (tool().select_index() >= 0) tool().dispatch_filter_refresh(tool().select_index());
}

void normal::refresh_name_list() {
  if (names_) names_->refresh_list();
}

void normal::onStageInput(const std::string& in_text) {
  const ::map::stage_data_ptr stage = tool().select_stage_data();
  if (is_setting_using_data_ || !stage) return;
  stage->set_str_stage(in_text);
  // Read back after the write, so that the composed name contains the new text.
  set_full_name(stage->name());
}

void normal::onMaxLvInput(const std::string& in_text) {
  const ::map::stage_data_ptr stage = tool().select_stage_data();
  if (is_setting_using_data_ || !stage) return;
  stage->set_max_lv(util_mgr::instance().convert_to_int(in_text, 1));
}

void normal::onNameRefresh() {
  if (const ::map::stage_data_ptr stage = tool().select_stage_data()) set_full_name(stage->name());
}

}  // namespace ns_map_tool::control
