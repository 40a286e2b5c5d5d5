/*
 * Runs the map tool's side panel: tabs showing parts of the selected stage, a column of buttons, a
 * filter list, a search field and letter shortcuts. Input from these ends in calls on the map tool
 * manager, which holds the selection. The manager's selection event comes back through
 * onStageSelect() to set_info(), which refreshes the current tab or, with no stage, resets the
 * panel. Saving, loading and resetting pass through a confirm popup first.
 */
#include "tools/map_tool/control.h"

#include <array>
#include <utility>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_input_field.h"
#include "frame/conf.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/tab_widgets.h"
#include "ui/popup_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace ns_map_tool::control {

namespace {

map_tool_mgr& tool() { return map_tool_mgr::instance(); }

void show_debug(ns_popup::popup_enum::index in_index) {
  if (conf::is_debug) ns_popup::popup_mgr::instance().show(in_index, nullptr);
}

// Takes the edge test as a function, so one helper serves both press and release, for either
// control key.
bool control_key(bool (*in_edge)(engine::key_code)) {
  return in_edge(engine::key_code::left_control) || in_edge(engine::key_code::right_control);
}

}  // namespace

// END is both the end marker of the tab kinds and the array size, so a new kind placed before it
// needs a row here too.
const std::array<control::tab_row, control::END>& control::tabs() {
  static constexpr std::array<tab_row, END> TABS{{
      {NORMAL, "item_normal", "일반", "normal"},
      {ENEMY, "item_enemy", "적", "enemy"},
      {REWARD, "item_reward", "보상", "reward"},
      {GUILD, "item_guild", "쟁탈전", "guild"},
      {STORY, "item_story", "스토리", "story"},
  }};
  return TABS;
}

// Each row pairs a child object's name with the handler it runs; the last value marks buttons
// shown only in debug mode.
const std::array<control::button_row, control::BUTTON_COUNT>& control::buttons() {
  static constexpr std::array<button_row, BUTTON_COUNT> BUTTONS{{
      {"btn_add", "Add (A)", &control::onStageAddClick, false},
      {"btn_add_paste", "Add+Paste (Q)", &control::onStageAddAndPasteClick, false},
      {"btn_remove", "Remove (D)", &control::onStageRemoveClick, false},
      {"btn_copy", "Copy (C)", &control::onCopyClick, false},
      {"btn_paste", "Paste (V)", &control::onPasteClick, false},
      {"btn_save", "Save (S)", &control::onSaveClick, false},
      {"btn_load", "Load (L)", &control::onLoadClick, false},
      {"btn_reset", "Reset (N)", &control::onResetClick, false},
      {"btn_stage_reward", "Stage reward", &control::onStageRewardView, true},
      {"btn_guild_stage_reward", "Guild reward", &control::onGuildStageRewardView, true},
      {"btn_guild_buff", "Guild buff", &control::onGuildBuffView, true},
      {"btn_mining_reward", "Mining reward", &control::onMiningRewardView, true},
  }};
  return BUTTONS;
}

// The order matters: tabs and parts must exist before reset() selects NORMAL, and the event is
// attached last so that a selection finds the panel complete.
void control::awake() {
  engine::game_object* bar = owner()->find_child("tab");
  for (const tab_row& row : tabs()) {
    const type t = row.kind;
    // The kind is captured by value, because the loop variable is gone when the tab is clicked.
    // Without a tab bar the parts are still added.
    if (bar) part_base_.add_tab(t, bar, row.tab, [this, t] { onClickTab(t); }, row.caption);
    part_base_.add_part(t, owner(), row.part);
  }
  bind_widgets();
  reset();
  add_event();
}

void control::bind_widgets() {
  // The callbacks hold this reference instead of a bare pointer and test it first, so a click
  // arriving after the component is gone does nothing.
  const engine::ref<control> self(this);
  for (const button_row& row : buttons()) {
    engine::game_object* obj = owner()->find_child(row.name);
    if (!obj) continue;
    // Hides the button but does not skip the binding below; show_debug() checks the debug flag
    // again on its own.
    if (row.is_debug && !conf::is_debug) obj->set_active(false);
    if (auto* btn = obj->get_component<engine::button>())
      btn->add_on_click([self, run = row.run] {
        if (self) (self.get()->*run)();
      });
  }
  if (engine::game_object* obj = owner()->find_child(FILTER))
    if (auto* list = obj->get_component<engine::dropdown>()) {
      // Options are added in the order of the filter values, so a list position is the filter
      // itself: position 2 is cast straight to filter value 2 in onFilterSelect().
      list->clear_options();
      for (int i = 0; i < static_cast<int>(map_tool_enum::filter_type::END); ++i)
        list->add_option(map_tool_enum::str_filter(static_cast<map_tool_enum::filter_type>(i)));
      // Shows the manager's current filter without raising a change; the listener is added only
      // afterwards, so setting up the list does not write the filter back.
      list->set_value_without_notify(static_cast<int>(tool().get_filter_type()));
      list->refresh_shown_value();
      list->add_on_value_changed([self](int in_value) {
        if (self) self->onFilterSelect(in_value);
      });
    }
  if (engine::game_object* obj = owner()->find_child(FIND))
    if (auto* field = obj->get_component<engine::input_field>())
      field->add_on_value_changed([self](const std::string& in_text) {
        if (self) self->onFindStageInput(in_text);
      });
}

void control::on_destroy() {
  part_base_.dispose();
  ComponentCustomCallback::on_destroy();
}

void control::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_type(in_type);
}

// The part is refreshed from the current selection even when the switch reports false. The result
// is only that of the switch.
bool control::set_type(type in_type) {
  const bool shown = part_base_.set_type(in_type, false);
  part_base_.refresh_current_part_using_params(tool().select_stage_data());
  return shown;
}

// No stage means the NORMAL tab with the blocking image up. A stage lowers the image and keeps the
// tab the user was on.
void control::set_info(const ::map::stage_data_ptr& in_stage) {
  if (!in_stage) {
    reset();
    return;
  }
  if (img_block_) img_block_->set_active(false);
  part_base_.refresh_current_part_using_params(in_stage);
}

bool control::add_event() {
  // When the base refuses, the listener is not added.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(tool().event_stage_select, this, &control::onStageSelect);
  return true;
}

bool control::remove_event() { return ComponentCustomCallback::remove_event(); }

void control::onStageAddClick() { tool().dispatch_stage_add(); }
void control::onStageAddAndPasteClick() { tool().dispatch_stage_add_and_paste(); }
void control::onStageRemoveClick() { tool().dispatch_stage_remove(); }
void control::onCopyClick() { tool().copy(tool().select_index()); }
void control::onPasteClick() { tool().paste(tool().select_index()); }
void control::onSaveClick() { confirm("Save", "저장할까요?", &control::onSaveData); }
void control::onLoadClick() { confirm("Load", "로드할까요?", &control::onLoadData); }
void control::onResetClick() { confirm("Reset", "리셋할까요?", &control::onReset); }
void control::onStageRewardView() { show_debug(ns_popup::popup_enum::index::STAGE_REWARD_DEBUG); }
void control::onGuildStageRewardView() { show_debug(ns_popup::popup_enum::index::GUILD_STAGE_REWARD_DEBUG); }
void control::onGuildBuffView() { show_debug(ns_popup::popup_enum::index::GUILD_BUFF_DEBUG); }
void control::onMiningRewardView() { show_debug(ns_popup::popup_enum::index::MINING_REWARD_DEBUG); }

void control::onSaveData(const logic::enums::obj_list&) { tool().save(); }

// The selection is cleared after the load, so an index chosen in the old data does not carry over
// to the new.
void control::onLoadData(const logic::enums::obj_list&) {
  tool().load();
  tool().set_select_index(-1);
}

void control::onReset(const logic::enums::obj_list&) { tool().dispatch_stage_reset(); }

// The handler is a member taking the popup's object list, which is why the three confirmed actions
// have that parameter although they ignore it.
void control::confirm(const std::string& in_title, const std::string& in_text,
                      void (control::*in_on_ok)(const logic::enums::obj_list&)) {
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, in_on_ok);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(in_title, in_text, on_ok, nullptr, {}, nullptr, "", true);
}

void control::onFilterSelect(int in_value) { tool().set_filter_type(static_cast<map_tool_enum::filter_type>(in_value)); }

// Runs on each change of the text: typing 12 tries stage 1, then stage 12. Text that is no number
// becomes -1, and an index without stage data leaves the selection alone.
void control::onFindStageInput(const std::string& in_text) {
  const int32_t index = util_mgr::instance().convert_to_int(in_text, -1);
  if (index >= 0 && ::map::stage_data_mgr::instance().get_item(index)) tool().set_select_index(index);
}

void control::reset() {
  set_type(NORMAL);
  if (img_block_) img_block_->set_active(true);
}

// The event brings no stage with it, so the selection is read from the manager.
void control::onStageSelect() { set_info(tool().select_stage_data()); }

// While control is held the method returns early, so a copy in a text field with control and C
// does not also copy a stage. The frame of the release clears the flag and goes on to the
// shortcuts.
void control::update() {
  if (control_key(engine::input::key_down)) is_key_control_down_ = true;
  if (control_key(engine::input::key_up)) {
    is_key_control_down_ = false;
  } else if (is_key_control_down_) {
    return;
  }
  // A letter typed into a field is text, not a shortcut.
  if (!any_field_focused()) check_shortcuts();
}

// At most one shortcut runs per call, the first in table order: with A and Q pressed in the same
// frame, only A acts. Returns 1 if one ran, else 0.
int control::check_shortcuts() {
  using handler = void (control::*)();
  // These letters are repeated in the button captions and must be changed in both places. The
  // handlers are those of the buttons, so S asks for confirmation before it saves.
  static constexpr std::array<std::pair<char, handler>, 8> SHORTCUTS{{
      {'a', &control::onStageAddClick},
      {'q', &control::onStageAddAndPasteClick},
      {'d', &control::onStageRemoveClick},
      {'c', &control::onCopyClick},
      {'v', &control::onPasteClick},
      {'s', &control::onSaveClick},
      {'l', &control::onLoadClick},
      {'n', &control::onResetClick},
  }};
  for (const auto& [letter, run] : SHORTCUTS)
    if (engine::input::key_down(engine::letter_key(letter))) {
      (this->*run)();
      return 1;
    }
  return 0;
}

}  // namespace ns_map_tool::control
