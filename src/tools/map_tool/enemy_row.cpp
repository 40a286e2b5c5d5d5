/*
 * Carries edits from a row's widgets into the selected stage's enemy entry and fills the widgets
 * from an entry or another row. A changed widget makes its panel dispatch an event; the row's
 * handler reads the values back through the shown panel, writes them by key and then asks for a
 * refresh. Two flags stop this path while code fills the widgets: one in each panel, one in the
 * row. The selector has to be set before a panel is reset, and a panel reset before it is filled,
 * since each step uses or overwrites the result of the one before.
 */
#include "tools/map_tool/enemy_row.h"

#include <array>
#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_input_field.h"
#include "tools/map_tool/map_tool_mgr.h"

namespace ns_map_tool::control::enemy::type {

namespace {

map_tool_mgr& tool() { return map_tool_mgr::instance(); }

// The order must match the input enum, because init uses one index for both: entry 0 is STAGE_LV,
// entry 4 is LV_ADD.
constexpr std::array<const char*, 5> INPUT_NAMES{"input_stage_lv", "input_count_min", "input_count_max", "input_lv_start",
                                                 "input_lv_add"};

}  // namespace

// --- panels ---

void item_sub_abstract::init() {
  // A second pass would add the change callbacks again, and one edit would then be reported twice.
  if (did_init_) return;
  did_init_ = true;
  for (int i = 0; i < INPUT_COUNT; ++i) {
    inputs_[i] = child_component<engine::input_field>(owner(), INPUT_NAMES[static_cast<size_t>(i)]);
    // A missing child leaves a null slot, and the remaining fields are still bound.
    if (!inputs_[i]) continue;
    // The stage level has its own event because the row writes it through the stage, while the
    // other four numbers go straight into the entry.
    if (i == STAGE_LV)
      inputs_[i]->add_on_value_changed([this](const std::string&) { onStageLvInput(); });
    else
      inputs_[i]->add_on_value_changed([this](const std::string&) { onEtcInput(); });
  }
}

// The values are listed in the order of the input enum. Passing the panel's flag to
// set_text_guarded keeps these changes from being reported as edits.
void item_sub_abstract::show_numbers(int32_t in_stage_lv, int32_t in_count_min, int32_t in_count_max,
                                     int32_t in_lv_start, int32_t in_lv_add) {
  const int32_t values[INPUT_COUNT] = {in_stage_lv, in_count_min, in_count_max, in_lv_start, in_lv_add};
  for (int i = 0; i < INPUT_COUNT; ++i) set_text_guarded(inputs_[i], std::to_string(values[i]), is_setting_using_data_);
}

// init is virtual, so this also binds the derived panel's selectors; the reset methods rely on
// that when they use them right afterwards.
void item_sub_abstract::reset_inputs() {
  init();
  show_numbers(-1, -1, -1, -1, -1);
}

int32_t item_sub_abstract::read(input in_input) const { return read_int(inputs_[in_input], -1); }
int32_t item_sub_abstract::stage_lv() const { return read(STAGE_LV); }
int32_t item_sub_abstract::count_min() const { return read(COUNT_MIN); }
int32_t item_sub_abstract::count_max() const { return read(COUNT_MAX); }
int32_t item_sub_abstract::lv_start() const { return read(LV_START); }
int32_t item_sub_abstract::lv_add() const { return read(LV_ADD); }

void item_sub_abstract::onStageLvInput() {
  if (!is_setting_using_data_) dispatch_set_stage_data_stage_lv();
}

void item_sub_abstract::onEtcInput() {
  if (!is_setting_using_data_) dispatch_set_stage_data_etc();
}

int item_sub_abstract::dispatch_set_stage_data_stage_info() const { return event_set_stage_data_stage_info.dispatch() ? 1 : 0; }
int item_sub_abstract::dispatch_set_stage_data_stage_lv() const { return event_set_stage_data_stage_lv.dispatch() ? 1 : 0; }
int item_sub_abstract::dispatch_set_stage_data_etc() const { return event_set_stage_data_etc.dispatch() ? 1 : 0; }
int item_sub_abstract::dispatch_set_stage_data_tower_info() const {
  return event_set_stage_data_tower_info.dispatch() ? 1 : 0;
}

// The listeners are dropped before the base class tears down, so the panel reports to no row from
// then on.
void item_sub_abstract::on_destroy() {
  event_set_stage_data_stage_info.clear();
  event_set_stage_data_stage_lv.clear();
  event_set_stage_data_etc.clear();
  event_set_stage_data_tower_info.clear();
  ComponentCustomCallback::on_destroy();
}

void item_sub_normal::init() {
  // This check must come before the base call, which sets did_init_ itself; placed after it, the
  // unit index field would never be bound.
  if (did_init_) return;
  item_sub_abstract::init();
  unit_index_ = child_component<unit_index>(owner(), "unit_index");
  if (!unit_index_) return;
  unit_index_->init();
  listen(unit_index_->event_select, this, &item_sub_normal::onUnitIndexSelect);
}

void item_sub_normal::reset(int32_t in_unit_type) {
  reset_inputs();
  if (unit_index_) unit_index_->reset(in_unit_type, 0);
}

// A null entry returns 0 and leaves the shown values alone. The flag stays on across the numbers
// and the unit index, so filling the panel is not taken for an edit.
int item_sub_normal::set_info(const map::stage_unit_data* in_entry) {
  init();
  if (!in_entry) return 0;
  is_setting_using_data_ = true;
  show_numbers(in_entry->stage_lv_, in_entry->count_min_, in_entry->count_max_, in_entry->lv_start_, in_entry->lv_add_);
  if (unit_index_) unit_index_->reset(in_entry->data_.type_, in_entry->data_.index_);
  is_setting_using_data_ = false;
  return 1;
}

// The numbers come from the panel the source row is showing. A TOWER source therefore gives its
// tower panel's numbers and unit index 0.
int item_sub_normal::clone(const item* in_row) {
  init();
  if (!in_row) return 0;
  is_setting_using_data_ = true;
  show_numbers(in_row->stage_lv(), in_row->count_min(), in_row->count_max(), in_row->lv_start(), in_row->lv_add());
  if (unit_index_) unit_index_->reset(in_row->select_unit_type(), in_row->select_unit_index());
  is_setting_using_data_ = false;
  return 1;
}

void item_sub_normal::onUnitIndexSelect(int32_t) {
  if (!is_setting_using_data_) dispatch_set_stage_data_stage_info();
}

void item_sub_tower::init() {
  if (did_init_) return;
  item_sub_abstract::init();
  unit_type_ = child_component<unit_type>(owner(), "unit_type");
  unit_index_ = child_component<unit_index>(owner(), "unit_index");
  input_tower_floor_ = child_component<engine::input_field>(owner(), "input_tower_floor");
  if (unit_type_) {
    unit_type_->init();
    listen(unit_type_->event_select, this, &item_sub_tower::onUnitTypeSelect);
  }
  if (unit_index_) {
    unit_index_->init();
    listen(unit_index_->event_select, this, &item_sub_tower::onUnitIndexSelect);
  }
  if (input_tower_floor_) input_tower_floor_->add_on_value_changed([this](const std::string&) { onFloorInput(); });
}

void item_sub_tower::reset() {
  reset_inputs();
  // Not guarded: a move of the tower unit back to MONSTER counts as a pick.
  if (unit_type_) unit_type_->reset();
  if (unit_index_) unit_index_->reset(ns_unit::unit_enum::MONSTER, 0);
  set_text_guarded(input_tower_floor_, "1", is_setting_using_data_);
}

int32_t item_sub_tower::tower_floor() const { return read_int(input_tower_floor_, -1); }

// The type is set before the index, and the flag makes onUnitTypeSelect ignore it. Otherwise an
// entry with tower unit index 7 would have that handler put the field back to 0 and report a
// change.
int item_sub_tower::set_info(const map::stage_unit_data* in_entry) {
  init();
  if (!in_entry) return 0;
  is_setting_using_data_ = true;
  show_numbers(in_entry->stage_lv_, in_entry->count_min_, in_entry->count_max_, in_entry->lv_start_, in_entry->lv_add_);
  if (unit_type_) unit_type_->set_select_unit_type(in_entry->tower_unit_type_);
  if (unit_index_) unit_index_->reset(in_entry->tower_unit_type_, in_entry->tower_unit_index_);
  set_text_guarded(input_tower_floor_, std::to_string(in_entry->tower_floor_), is_setting_using_data_);
  is_setting_using_data_ = false;
  return 1;
}

int item_sub_tower::clone(const item* in_row) {
  init();
  if (!in_row) return 0;
  is_setting_using_data_ = true;
  show_numbers(in_row->stage_lv(), in_row->count_min(), in_row->count_max(), in_row->lv_start(), in_row->lv_add());
  const kind tower_type = in_row->select_tower_unit_type();
  // A source row that is not a tower gives NONE, -1 and -1: the selector then keeps its kind,
  // while the index field and the floor take the -1 values.
  if (unit_type_ && tower_type != ns_unit::unit_enum::NONE) unit_type_->set_select_unit_type(tower_type);
  if (unit_index_) unit_index_->reset(tower_type, in_row->select_tower_unit_index());
  set_text_guarded(input_tower_floor_, std::to_string(in_row->tower_floor()), is_setting_using_data_);
  is_setting_using_data_ = false;
  return 1;
}

// An index belongs to its kind, so it goes back to 0 before the report. Going from index 7 of one
// kind to another kind makes the row write the new kind with index 0.
void item_sub_tower::onUnitTypeSelect(kind in_type) {
  if (is_setting_using_data_) return;
  if (unit_index_) unit_index_->reset(in_type, 0);
  dispatch_set_stage_data_tower_info();
}

void item_sub_tower::onUnitIndexSelect(int32_t) {
  if (!is_setting_using_data_) dispatch_set_stage_data_tower_info();
}

void item_sub_tower::onFloorInput() {
  if (!is_setting_using_data_) dispatch_set_stage_data_tower_info();
}

// --- the row ---

void item::init() {
  if (did_init_) return;
  did_init_ = true;
  unit_type_ = child_component<unit_type>(owner(), "unit_type");
  sub_normal_ = child_component<item_sub_normal>(owner(), "sub_normal");
  sub_tower_ = child_component<item_sub_tower>(owner(), "sub_tower");
  if (unit_type_) {
    unit_type_->init();
    listen(unit_type_->event_select, this, &item::onUnitTypeSelect);
  }
  // Both panels get the same four listeners, so the row need not know which one reported. A
  // missing panel is skipped.
  for (item_sub_abstract* sub : {static_cast<item_sub_abstract*>(sub_normal_), static_cast<item_sub_abstract*>(sub_tower_)}) {
    if (!sub) continue;
    sub->init();
    listen(sub->event_set_stage_data_stage_info, this, &item::onSetStageDataStageInfo);
    listen(sub->event_set_stage_data_stage_lv, this, &item::onSetStageDataStageLv);
    listen(sub->event_set_stage_data_etc, this, &item::onSetStageDataEtc);
    listen(sub->event_set_stage_data_tower_info, this, &item::onSetStageTowerInfo);
  }
  bind_remove();
}

void item::reset() {
  init();
  set_sub_normal();
}

// sub_type_ decides which panel is visible and also which one the row's getters read, so both
// change together here.
void item::show_panel(sub_type in_type) {
  sub_type_ = in_type;
  if (sub_normal_) sub_normal_->owner()->set_active(in_type == sub_type::NORMAL);
  if (sub_tower_) sub_tower_->owner()->set_active(in_type == sub_type::TOWER);
}

// The unit index field is reset to the kind the row's selector holds now, so callers must set the
// selector first.
void item::set_sub_normal() {
  show_panel(sub_type::NORMAL);
  if (sub_normal_) sub_normal_->reset(select_unit_type());
}

void item::set_sub_tower() {
  show_panel(sub_type::TOWER);
  if (sub_tower_) sub_tower_->reset();
}

// The result is null when that panel was not found; the number getters below then give -1.
item_sub_abstract* item::current_sub_item() const {
  if (sub_type_ == sub_type::TOWER) return sub_tower_;
  return sub_normal_;
}

int item::set_info(const map::stage_unit_data* in_entry) {
  init();
  if (!in_entry) return 0;
  // Setting the selector and resetting the tower panel can both raise pick events. With the row's
  // flag off they cannot write, say, MONSTER over the entry's tower unit before that unit has been
  // read.
  is_set_to_data_enable_ = false;
  if (unit_type_) unit_type_->set_select_unit_type(in_entry->data_.type_);
  if (in_entry->data_.type_ == ns_unit::unit_enum::TOWER)
    set_sub_tower();
  else
    set_sub_normal();
  item_sub_abstract* sub = current_sub_item();
  const int shown = sub ? sub->set_info(in_entry) : 0;
  is_set_to_data_enable_ = true;
  return shown;
}

// Both panels are filled, the hidden one too. Nothing reaches the stage here; set_stage_data_all
// is the method that writes a whole row.
int item::clone(const item* in_row) {
  init();
  if (!in_row) return 0;
  is_set_to_data_enable_ = false;
  const kind source_type = in_row->select_unit_type();
  if (unit_type_) unit_type_->set_select_unit_type(source_type);
  if (source_type == ns_unit::unit_enum::TOWER)
    set_sub_tower();
  else
    set_sub_normal();
  if (sub_normal_) sub_normal_->clone(in_row);
  if (sub_tower_) sub_tower_->clone(in_row);
  is_set_to_data_enable_ = true;
  return 1;
}

// A tower has no unit index of its own and gives 0, which passes the check in set_stage_data_info;
// -1 would make it refuse the write.
int32_t item::select_unit_index() const {
  if (sub_type_ == sub_type::TOWER) return 0;
  return sub_normal_ ? sub_normal_->select_unit_index() : -1;
}

int32_t item::stage_lv() const { return current_sub_item() ? current_sub_item()->stage_lv() : -1; }
int32_t item::count_min() const { return current_sub_item() ? current_sub_item()->count_min() : -1; }
int32_t item::count_max() const { return current_sub_item() ? current_sub_item()->count_max() : -1; }
int32_t item::lv_start() const { return current_sub_item() ? current_sub_item()->lv_start() : -1; }
int32_t item::lv_add() const { return current_sub_item() ? current_sub_item()->lv_add() : -1; }

kind item::select_tower_unit_type() const {
  return sub_type_ == sub_type::TOWER && sub_tower_ ? sub_tower_->select_tower_unit_type() : ns_unit::unit_enum::NONE;
}

int32_t item::select_tower_unit_index() const {
  return sub_type_ == sub_type::TOWER && sub_tower_ ? sub_tower_->select_tower_unit_index() : -1;
}

int32_t item::tower_floor() const { return sub_type_ == sub_type::TOWER && sub_tower_ ? sub_tower_->tower_floor() : -1; }

// The entry is looked up by key on each call instead of being kept, so a row whose entry is gone
// or whose stage is no longer selected gets 0 and does not write through an old pointer.
template <class Write>
int item::write(Write in_write) const {
  const map::stage_data_ptr stage = tool().select_stage_data();
  const std::shared_ptr<map::stage_unit_data> entry = stage ? stage->get_enemy_item(index_) : nullptr;
  if (!entry) return 0;
  return in_write(*stage, *entry) ? 1 : 0;
}

// NONE or a negative index returns 0 before the stage is touched, so the entry keeps its former
// unit.
int item::set_stage_data_info() const {
  return write([this](map::stage_data& io_stage, map::stage_unit_data&) {
    const kind t = select_unit_type();
    const int32_t i = select_unit_index();
    return t != ns_unit::unit_enum::NONE && i >= 0 && io_stage.set_enemy_info(index_, t, i);
  });
}

int item::set_stage_data_stage_lv() const {
  return write([this](map::stage_data& io_stage, map::stage_unit_data&) {
    return io_stage.set_enemy_stage_lv(index_, stage_lv());
  });
}

int item::set_stage_data_etc() const {
  return write([this](map::stage_data&, map::stage_unit_data& io_entry) {
    io_entry.count_min_ = count_min();
    io_entry.count_max_ = count_max();
    io_entry.lv_start_ = lv_start();
    io_entry.lv_add_ = lv_add();
    return true;
  });
}

// On a row showing the normal panel the getters give NONE, -1 and -1, so this clears the entry's
// tower data.
int item::set_stage_data_tower_info() const {
  return write([this](map::stage_data&, map::stage_unit_data& io_entry) {
    io_entry.tower_unit_type_ = select_tower_unit_type();
    io_entry.tower_unit_index_ = select_tower_unit_index();
    io_entry.tower_floor_ = tower_floor();
    return true;
  });
}

int item::set_stage_data_all() const {
  // This writer changes nothing; it only tests that the stage and entry exist. The results of the
  // four writes below are not checked, so 1 means the entry was found, not that each write was
  // accepted.
  if (!write([](map::stage_data&, map::stage_unit_data&) { return true; })) return 0;
  set_stage_data_info();
  set_stage_data_stage_lv();
  set_stage_data_etc();
  set_stage_data_tower_info();
  // One refresh follows all four writes, so listeners do not see a half-written entry.
  dispatch_refresh();
  return 1;
}

// The argument is the selected stage's index, not the row's key.
void item::dispatch_refresh() const { tool().dispatch_enemy_refresh(tool().select_index()); }

// The panel is switched before the write because the index is read from the shown panel. Changing
// from a normal unit with index 7 to TOWER thus writes TOWER with index 0.
void item::onUnitTypeSelect(kind in_type) {
  if (!is_set_to_data_enable_) return;
  if (in_type == ns_unit::unit_enum::TOWER)
    set_sub_tower();
  else
    set_sub_normal();
  set_stage_data_info();
  dispatch_refresh();
}

// The panels' reports; a row being filled or copied writes nothing.
void item::onSetStageDataStageInfo() {
  if (!is_set_to_data_enable_) return;
  set_stage_data_info();
  dispatch_refresh();
}

void item::onSetStageDataStageLv() {
  if (!is_set_to_data_enable_) return;
  set_stage_data_stage_lv();
  dispatch_refresh();
}

// A change in one of these fields writes all four numbers again, each as its field reads now.
void item::onSetStageDataEtc() {
  if (!is_set_to_data_enable_) return;
  set_stage_data_etc();
  dispatch_refresh();
}

void item::onSetStageTowerInfo() {
  if (!is_set_to_data_enable_) return;
  set_stage_data_tower_info();
  dispatch_refresh();
}

}  // namespace ns_map_tool::control::enemy::type
