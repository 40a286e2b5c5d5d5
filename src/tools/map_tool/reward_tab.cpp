/*
 * Connects the reward rows of the map tool to the selected stage. A row's widgets raise events,
 * and its handlers write the changed part to the stage entry at index_ and then ask the manager
 * for a refresh, which makes the list rebuild the captions of its rows. When a row is filled by
 * code, is_set_to_data_enable_ is off, so the same events write nothing back. The tab itself
 * passes copy and paste on to the manager and refreshes or empties the list when the stage
 * changes.
 */
#include "tools/map_tool/reward_tab.h"

#include <any>

#include "engine/game_object.h"
#include "engine/ui_input_field.h"
#include "frame/util_mgr.h"
#include "tools/map_tool/map_tool_mgr.h"

namespace ns_map_tool::control::reward {

namespace {

map_tool_mgr& tool() { return map_tool_mgr::instance(); }

}  // namespace

namespace type {

// --- row ---

void item::init() {
  // reset, set_info and clone each call init, so a second run must do nothing; otherwise the
  // listeners would be added twice and each edit handled twice.
  if (did_init_) return;
  did_init_ = true;
  appear_type_ = child_component<appear_type>(owner(), "appear_type");
  reward_type_ = child_component<reward_type>(owner(), "reward_type");
  reward_index_ = child_component<reward_index>(owner(), "reward_index");
  input_reward_value_ = child_component<engine::input_field>(owner(), "input_reward_value");
  input_stage_lv_ = child_component<engine::input_field>(owner(), "input_stage_lv");
  if (appear_type_) listen(appear_type_->event_select, this, &item::onAppearTypeSelect);
  if (reward_type_) listen(reward_type_->event_select, this, &item::onRewardTypeSelect);
  if (reward_index_) {
    // Called here so the field is set up before its event is listened to and before reset gives it
    // a type and index.
    reward_index_->init();
    listen(reward_index_->event_select, this, &item::onRewardIndexSelect);
  }
  if (input_reward_value_) input_reward_value_->add_on_value_changed([this](const std::string&) { onRewardValueInput(); });
  if (input_stage_lv_) input_stage_lv_->add_on_value_changed([this](const std::string&) { onStageLvInput(); });
  bind_remove();
}

// Changes the widgets only. The callers turn is_set_to_data_enable_ off around it, since the
// selectors' events would otherwise write half-shown values to the stage.
void item::show(map::map_enum::reward_appear_type in_appear, int32_t in_type, int32_t in_index, int64_t in_value,
                int32_t in_stage_lv) {
  if (appear_type_) appear_type_->set_select_appear_type(in_appear);
  if (reward_type_) reward_type_->set_select_reward_type(in_type);
  if (reward_index_) reward_index_->reset(in_type, in_index);
  set_text_guarded(input_reward_value_, std::to_string(in_value), is_setting_text_);
  set_text_guarded(input_stage_lv_, std::to_string(in_stage_lv), is_setting_text_);
}

int item::reset() {
  init();
  if (!reward_type_) return 0;
  // The former state is put back, not simply switched on: a row that was writing to the stage goes
  // on doing so, and one that was not stays silent.
  const bool before = is_set_to_data_enable_;
  is_set_to_data_enable_ = false;
  if (appear_type_) appear_type_->reset();
  reward_type_->reset();
  // Reads the type back after its reset, so the index field starts at 0 of the type now selected.
  if (reward_index_) reward_index_->reset(select_reward_type(), 0);
  set_text_guarded(input_stage_lv_, "-1", is_setting_text_);
  set_text_guarded(input_reward_value_, "-1", is_setting_text_);
  is_set_to_data_enable_ = before;
  return 1;
}

int item::set_info(const map::stage_reward_data* in_entry) {
  init();
  if (!in_entry || !reward_type_) return 0;
  // Showing a stage's own entry must not write it back: with the flag off the select and input
  // handlers return at once. It is switched on afterwards, and from then on edits reach the stage.
  is_set_to_data_enable_ = false;
  show(in_entry->get_appear_type(), in_entry->type(), in_entry->index(), in_entry->value(), in_entry->stage_lv());
  is_set_to_data_enable_ = true;
  return 1;
}

int item::clone(const item* in_row) {
  init();
  if (!in_row) return 0;
  is_set_to_data_enable_ = false;
  // Copies what the other row's widgets show, including text not accepted by its stage. Nothing is
  // stored by this; set_stage_data_all writes the values.
  show(in_row->select_appear_type(), in_row->select_reward_type(), in_row->select_reward_index(), in_row->reward_value(),
       in_row->stage_lv());
  is_set_to_data_enable_ = true;
  return 1;
}

void item::refresh_reward_index() {
  if (reward_index_) reward_index_->refresh_text();
}

map::map_enum::reward_appear_type item::select_appear_type() const {
  return appear_type_ ? appear_type_->select_appear_type() : map::map_enum::reward_appear_type::NORMAL;
}

int64_t item::reward_value() const {
  // The fallback is -1 both for a missing field and for the conversion, the same number reset puts
  // in the field.
  return input_reward_value_ ? util_mgr::instance().convert_to_long(input_reward_value_->text(), -1) : -1;
}

int32_t item::stage_lv() const { return read_int(input_stage_lv_, -1); }

map::stage_data* item::stage_or_selected(map::stage_data* in_stage) const {
  // A null argument means the stage selected in the tool, which is what the event handlers rely
  // on; the result can still be null, so each setter checks it.
  return in_stage ? in_stage : tool().select_stage_data().get();
}

int item::set_stage_data_appear_type(map::stage_data* in_stage) const {
  map::stage_data* stage = stage_or_selected(in_stage);
  return stage && stage->set_reward_appear_type(index_, select_appear_type()) ? 1 : 0;
}

int item::set_stage_data_info(map::stage_data* in_stage) const {
  map::stage_data* stage = stage_or_selected(in_stage);
  const int32_t t = select_reward_type();
  const int32_t i = select_reward_index();
  // A type of -1 or a negative index is refused before the stage is touched, so the entry keeps
  // its former kind and index.
  return stage && t != -1 && i >= 0 && stage->set_reward_info(index_, t, i) ? 1 : 0;
}

int item::set_stage_data_stage_lv(map::stage_data* in_stage) const {
  map::stage_data* stage = stage_or_selected(in_stage);
  return stage && stage->set_reward_stage_lv(index_, stage_lv()) ? 1 : 0;
}

int item::set_stage_data_reward_value(map::stage_data* in_stage) const {
  map::stage_data* stage = stage_or_selected(in_stage);
  return stage && stage->set_reward_value(index_, reward_value()) ? 1 : 0;
}

int item::set_stage_data_all() const {
  // The stage is looked up once and passed on, so the four writes go to the same one. Their single
  // results are not reported: 1 means only that there was a stage.
  map::stage_data* stage = stage_or_selected(nullptr);
  if (!stage) return 0;
  set_stage_data_appear_type(stage);
  set_stage_data_info(stage);
  set_stage_data_stage_lv(stage);
  set_stage_data_reward_value(stage);
  // One refresh after the four writes, so the captions are rebuilt from the finished entry.
  dispatch_refresh();
  return 1;
}

void item::dispatch_refresh() const { tool().dispatch_reward_refresh(tool().select_index()); }

void item::onAppearTypeSelect(map::map_enum::reward_appear_type) {
  if (!is_set_to_data_enable_) return;
  set_stage_data_appear_type();
  dispatch_refresh();
}

void item::onRewardTypeSelect(int32_t in_type) {
  if (!is_set_to_data_enable_ || !reward_index_) return;
  // The old index belonged to the former type, so it goes back to 0 before set_stage_data_info
  // reads both selectors. In the other order the new type would be stored with the old index.
  reward_index_->reset(in_type, 0);
  set_stage_data_info();
  dispatch_refresh();
}

void item::onRewardIndexSelect(int32_t) {
  if (!is_set_to_data_enable_) return;
  set_stage_data_info();
  dispatch_refresh();
}

void item::onStageLvInput() {
  // is_setting_text_ tells text set by code from text typed by the user; only typed text is
  // written to the stage.
  if (!is_set_to_data_enable_ || is_setting_text_) return;
  set_stage_data_stage_lv();
  dispatch_refresh();
}

// A value edit raises nothing: no caption counts values.
void item::onRewardValueInput() {
  if (!is_set_to_data_enable_ || is_setting_text_) return;
  set_stage_data_reward_value();
}

// --- list ---

bool list::add_event() {
  // The refresh listener is added only after the base has reported success, so a refused call
  // leaves no listener of its own.
  if (!row_list::add_event()) return false;
  listen(tool().event_reward_refresh, this, &list::onRewardRefresh);
  return true;
}

int list::refresh_items() {
  if (items().empty()) return 0;
  // Must be declared before the loop and stay in scope until it ends, so that one batch covers the
  // captions of all rows.
  const map_tool_mgr::reward_count_batch batch;
  for (item* row : items()) row->refresh_reward_index();
  return 1;
}

void list::dispatch_removed(int32_t in_stage_index) const { tool().dispatch_reward_refresh(in_stage_index); }

// Larger values win: level 5 against level 3 gives -1. The type is compared only at equal levels
// and the index only at equal types, and 0 means that all three match.
int list::compare_rows(const item* a, const item* b) {
  if (a->stage_lv() != b->stage_lv()) return a->stage_lv() > b->stage_lv() ? -1 : 1;
  if (a->select_reward_type() != b->select_reward_type()) return a->select_reward_type() > b->select_reward_type() ? -1 : 1;
  if (a->select_reward_index() != b->select_reward_index())
    return a->select_reward_index() > b->select_reward_index() ? -1 : 1;
  return 0;
}

}  // namespace type

// --- tab ---

void reward::init() {
  list_ = child_component<type::list>(owner(), "list");
  // The handlers go in the order copy, paste, list copy, list paste, the same as in update, so the
  // buttons and keys agree.
  bind_copy_buttons(this, {&reward::onCopyClick, &reward::onPasteClick, &reward::onListCopyClick, &reward::onListPasteClick});
}

bool reward::refresh(const logic::enums::obj_list& in_obj_list) {
  // Without parameters the rows are left as they are; only parameters that lack a stage empty the
  // list below. Both cases return false.
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto* stage = stage_in(in_obj_list);
  if (!stage || !*stage) {
    reset();
    return false;
  }
  if (list_) list_->refresh();
  return true;
}

bool reward::reset() {
  reset_list();
  return true;
}

// Gives 0 when the list widget is missing, so reset can be called without it.
int reward::reset_list() { return list_ ? list_->reset() : 0; }

void reward::onCopyClick() { tool().copy_reward(tool().select_index()); }
void reward::onPasteClick() { tool().paste_reward(tool().select_index()); }
void reward::onListCopyClick() { tool().copy_reward_list(tool().select_index()); }
void reward::onListPasteClick() { tool().paste_reward_list(tool().select_index()); }

void reward::update() {
  // The handlers are matched to COPY_KEYS by their order, so changing one list means changing the
  // other.
  run_letter_key(this, COPY_KEYS,
                 {&reward::onCopyClick, &reward::onPasteClick, &reward::onListCopyClick, &reward::onListPasteClick});
}

}  // namespace ns_map_tool::control::reward
