/*
 * Connects the selected stage's record to the widgets of the enemy tab, in both directions. init
 * caches the child widgets and hooks each input to on_input, refresh fills the inputs and the list
 * from the record, and on_input writes a typed number to whichever stage is selected at that
 * moment. Both directions reach the number through field, so an input's position decides what it
 * shows and stores. is_setting_using_data_ is handed along with each text the tab sets itself, and
 * on_input ignores changes while it is true.
 */
#include "tools/map_tool/enemy_tab.h"

#include <any>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_input_field.h"
#include "frame/util_mgr.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "units/unit_mgr.h"

namespace ns_map_tool::control::enemy {

namespace {

map_tool_mgr& tool() { return map_tool_mgr::instance(); }

}  // namespace

namespace type {

void list::dispatch_removed(int32_t in_stage_index) const { tool().dispatch_enemy_refresh(in_stage_index); }

// The first difference decides. Among non-bosses, a level 5 tower still sorts before a level 2
// monster, since towers go last only within one level. Rows equal in all four respects give 0;
// their unit index is not compared.
int list::compare_rows(const item* a, const item* b) {
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  const bool boss_a = units.is_boss(a->select_unit_type(), a->select_unit_index());
  const bool boss_b = units.is_boss(b->select_unit_type(), b->select_unit_index());
  if (boss_a != boss_b) return boss_a ? -1 : 1;
  if (a->stage_lv() != b->stage_lv()) return a->stage_lv() > b->stage_lv() ? -1 : 1;
  const bool tower_a = a->select_unit_type() == ns_unit::unit_enum::TOWER;
  const bool tower_b = b->select_unit_type() == ns_unit::unit_enum::TOWER;
  if (tower_a != tower_b) return tower_a ? 1 : -1;
  if (a->select_unit_type() != b->select_unit_type()) return a->select_unit_type() > b->select_unit_type() ? -1 : 1;
  return 0;
}

}  // namespace type

void enemy::init() {
  for (size_t i = 0; i < INPUTS.size(); ++i) {
    engine::game_object* obj = owner()->find_child(INPUTS[i]);
    // A missing child leaves null here, and init goes on with the other inputs.
    inputs_[i] = obj ? obj->get_component<engine::input_field>() : nullptr;
    if (inputs_[i])
      inputs_[i]->add_on_value_changed([this, i](const std::string& in_text) { on_input(static_cast<int>(i), in_text); });
  }
  engine::game_object* obj = owner()->find_child("list");
  list_ = obj ? obj->get_component<type::list>() : nullptr;
  bind_copy_buttons(this, {&enemy::onCopyClick, &enemy::onPasteClick, &enemy::onListCopyClick, &enemy::onListPasteClick});
}

int32_t& enemy::field(map::stage_data& io_stage, int in_input) {
  // The order must match INPUTS, since input n edits entry n of this array; in_input must be 0 to
  // 6.
  map::stage_data::enemy_scaling& s = io_stage.scaling();
  int32_t* fields[] = {&s.count_start_, &s.count_add_, &s.count_max_, &s.lv_start_,
                       &s.lv_add_,      &s.lv_start_11_, &s.lv_add_11_};
  return *fields[in_input];
}

bool enemy::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto* stage = stage_in(in_obj_list);
  // An empty list leaves the tab as it was, while a list whose stage is null blanks it.
  if (!stage || !*stage) {
    reset();
    return false;
  }
  for (size_t i = 0; i < inputs_.size(); ++i)
    set_text_guarded(inputs_[i], std::to_string(field(**stage, static_cast<int>(i))), is_setting_using_data_);
  refresh_list();
  return true;
}

bool enemy::reset() {
  for (engine::input_field* input : inputs_) set_text_guarded(input, "", is_setting_using_data_);
  reset_list();
  return true;
}

int enemy::reset_list() { return list_ ? list_->reset() : 0; }
int enemy::refresh_list() { return list_ ? list_->refresh() : 0; }

void enemy::on_input(int in_input, const std::string& in_text) {
  const map::stage_data_ptr stage = tool().select_stage_data();
  if (is_setting_using_data_ || !stage) return;
  // Text that is not a number is stored as -1.
  field(*stage, in_input) = util_mgr::instance().convert_to_int(in_text, -1);
  // Input 2 is count_max_.
  if (in_input != 2) tool().dispatch_stage_item_refresh(stage->index());
}

void enemy::onCopyClick() { tool().copy_enemy(tool().select_index()); }
void enemy::onPasteClick() { tool().paste_enemy(tool().select_index()); }
void enemy::onListCopyClick() { tool().copy_enemy_list(tool().select_index()); }
void enemy::onListPasteClick() { tool().paste_enemy_list(tool().select_index()); }

void enemy::update() {
  run_letter_key(this, COPY_KEYS, {&enemy::onCopyClick, &enemy::onPasteClick, &enemy::onListCopyClick, &enemy::onListPasteClick});
}

}  // namespace ns_map_tool::control::enemy
