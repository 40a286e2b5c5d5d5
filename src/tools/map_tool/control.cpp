#include "tools/map_tool/control.h"

#include <array>
#include <utility>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_input_field.h"
#include "engine/world.h"
#include "frame/conf.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace ns_map_tool::control {

namespace {

map_tool_mgr& tool() { return map_tool_mgr::instance(); }

bool any_field_focused() {
  engine::app* a = engine::app::current();
  if (!a) return false;
  for (const auto& o : a->world().objects())
    for (const engine::input_field* f : o->get_components<engine::input_field>())
      if (f->is_focused() && f->is_active_and_enabled()) return true;
  return false;
}

void show_debug(ns_popup::popup_enum::index in_index) {
  if (conf::is_debug) ns_popup::popup_mgr::instance().show(in_index, nullptr);
}

bool control_key(bool (*in_edge)(engine::key_code)) {
  return in_edge(engine::key_code::left_control) || in_edge(engine::key_code::right_control);
}

}  // namespace

namespace {

struct tab_row {
  control::type type;
  std::string_view tab;
  std::string_view caption;
  std::string_view part;
};
constexpr std::array<tab_row, control::END> TABS{{
    {control::NORMAL, "item_normal", "일반", "normal"},
    {control::ENEMY, "item_enemy", "적", "enemy"},
    {control::REWARD, "item_reward", "보상", "reward"},
    {control::GUILD, "item_guild", "쟁탈전", "guild"},
    {control::STORY, "item_story", "스토리", "story"},
}};

}  // namespace

void control::awake() {
  engine::game_object* tabs = owner()->find_child("tab");
  for (const tab_row& row : TABS) {
    const type t = row.type;
    if (tabs) part_base_.add_tab(t, tabs, row.tab, [this, t] { onClickTab(t); }, row.caption);
    part_base_.add_part(t, owner(), row.part);
  }
  reset();
  add_event();
}

void control::on_destroy() {
  part_base_.dispose();
  ComponentCustomCallback::on_destroy();
}

void control::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_type(in_type);
}

bool control::set_type(type in_type) {
  const bool shown = part_base_.set_type(in_type, false);
  part_base_.refresh_current_part_using_params(tool().select_stage_data());
  return shown;
}

void control::set_info(const ::map::stage_data_ptr& in_stage) {
  if (!in_stage) {
    reset();
    return;
  }
  if (img_block_) img_block_->set_active(false);
  part_base_.refresh_current_part_using_params(in_stage);
}

bool control::add_event() {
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

void control::onLoadData(const logic::enums::obj_list&) {
  tool().load();
  tool().set_select_index(-1);
}

void control::onReset(const logic::enums::obj_list&) { tool().dispatch_stage_reset(); }

void control::confirm(const std::string& in_title, const std::string& in_text,
                      void (control::*in_on_ok)(const logic::enums::obj_list&)) {
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, in_on_ok);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(in_title, in_text, on_ok, nullptr, {}, nullptr, "", true);
}

void control::onFilterSelect(int in_value) { tool().set_filter_type(static_cast<map_tool_enum::filter_type>(in_value)); }

void control::onFindStageInput(const std::string& in_text) {
  const int32_t index = util_mgr::instance().convert_to_int(in_text, -1);
  if (index >= 0 && ::map::stage_data_mgr::instance().get_item(index)) tool().set_select_index(index);
}

void control::reset() {
  set_type(NORMAL);
  if (img_block_) img_block_->set_active(true);
}

void control::onStageSelect() { set_info(tool().select_stage_data()); }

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

int control::check_shortcuts() {
  using handler = void (control::*)();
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
