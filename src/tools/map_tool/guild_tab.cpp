/*
 * Shows the selected stage's guild record in six reward groups and a stat buff, and writes each
 * edit back to that record. init finds the widgets by name prefix and subscribes the handlers with
 * their group number, so one set of handlers serves all groups. refresh raises
 * is_setting_using_data_ while it fills the widgets, and the select and period handlers return
 * early while it is up. An accepted edit ends in dispatch_refresh, which announces the change for
 * the selected stage. type_slot and period_unit hold what differs between the region and the
 * mining groups.
 */
#include "tools/map_tool/guild_tab.h"

#include <algorithm>
#include <any>
#include <limits>

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/battle_enums.h"
#include "frame/util_mgr.h"
#include "tools/map_tool/guild_units.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/panel_widgets.h"
#include "units/stat_mgr.h"

namespace ns_map_tool::control::guild {

namespace {

map_tool_mgr& tool() { return map_tool_mgr::instance(); }

}  // namespace

// --- stat dropdown ---

bool guild_buff::can_fill() const { return tool().is_lang_loaded(); }

std::vector<std::pair<int32_t, std::string>> guild_buff::fill() const {
  // The -1 entry has to exist because reset selects -1 and refresh falls back to it.
  std::vector<std::pair<int32_t, std::string>> out{{-1, "없음"}};
  // The upper bound is inclusive, so the stat enum must stay contiguous between the two names.
  for (int32_t stat = ns_unit::stat_enum::ATTACK; stat <= ns_unit::stat_enum::RESISTANCE_SLOW; ++stat)
    out.emplace_back(stat, ns_unit::stat_mgr::instance().str_name(stat));
  return out;
}

// --- tab ---

const std::array<std::string, guild::GROUP_COUNT>& guild::group_names() {
  // The region has an empty prefix, so its child is "reward_type" where group 3 has
  // "mining_3_reward_type". Built once, which lets the function return a reference.
  static const std::array<std::string, GROUP_COUNT> names{"", "mining_1_", "mining_2_", "mining_3_", "mining_4_",
                                                          "mining_5_"};
  return names;
}

// Showing divides the stored value by this and typing multiplies by it, so both must use the same
// number.
int32_t guild::period_unit(int in_group) {
  return in_group == REGION ? guild_units::REGION_PERIODS : guild_units::MINING_HOURS;
}

map::stage_guild_data::slot guild::type_slot(int in_group) {
  // Group 3, for example, is mining type 2. Callers add 1 and 2 to the result to reach the index
  // and the value, so the three slots of a group must stay consecutive.
  return in_group == REGION ? map::stage_guild_data::REWARD_TYPE : map::stage_guild_data::mining_slot(in_group - 1, 0);
}

void guild::init() {
  for (int g = 0; g < GROUP_COUNT; ++g) {
    const std::string& prefix = group_names()[static_cast<size_t>(g)];
    // A child that is not found leaves a null pointer here, so the other methods test each widget
    // before using it.
    group& w = groups_[static_cast<size_t>(g)];
    w.type = child_component<reward::type::reward_type>(owner(), prefix + "reward_type");
    w.index = child_component<reward::type::reward_index>(owner(), prefix + "reward_index");
    w.txt_value = child_component<engine::text>(owner(), "txt_" + prefix + "reward_value");
    w.input_period = child_component<engine::input_field>(owner(), "input_" + prefix + "reward_value_period");
    // g is captured by value, as the loop variable is gone by the time the event fires.
    if (w.type) subscriptions_.push_back(w.type->event_select.connect([this, g](int32_t t) { onRewardTypeSelect(g, t); }));
    if (w.index) {
      w.index->init();
      subscriptions_.push_back(w.index->event_select.connect([this, g](int32_t i) { onRewardIndexSelect(g, i); }));
    }
    if (w.input_period)
      w.input_period->add_on_value_changed([this, g](const std::string& in_text) { onValueInputPeriod(g, in_text); });
  }
  guild_buff_ = child_component<guild_buff>(owner(), "guild_buff");
  if (guild_buff_) subscriptions_.push_back(guild_buff_->event_select.connect([this](int32_t s) { onGuildBuffSelect(s); }));
  input_buff_value_ = child_component<engine::input_field>(owner(), "input_buff_value");
  // The ratio is read when editing ends: it rewrites the text with what it kept.
  if (auto* box = child_component<field_box>(owner(), "input_buff_value"))
    subscriptions_.push_back(box->event_end_edit.connect([this](const std::string& t) { onValueInputBuff(t); }));
  bind_copy_buttons(this, {&guild::onCopyClick, &guild::onPasteClick});
}

bool guild::refresh(const logic::enums::obj_list& in_obj_list) {
  // Without the region's type widget the tab counts as not set up, and neither refresh nor reset
  // does anything.
  if (!in_obj_list || in_obj_list->empty() || !groups_[REGION].type) return false;
  const auto* stage = stage_in(in_obj_list);
  const map::stage_guild_data* data = stage && *stage ? (*stage)->guild_data().get() : nullptr;
  if (!data) {
    reset();
    return false;
  }
  // Held up over the whole fill. Otherwise a selection event could run onRewardTypeSelect, which
  // sets the index to 0 and would write that over the record being shown.
  is_setting_using_data_ = true;
  for (int g = 0; g < GROUP_COUNT; ++g) {
    const map::stage_guild_data::slot slot = type_slot(g);
    show_group(g, data->get(slot), data->get(static_cast<map::stage_guild_data::slot>(slot + 1)),
               data->get(static_cast<map::stage_guild_data::slot>(slot + 2)));
  }
  // A stat the list does not hold falls back to the -1 entry.
  if (guild_buff_ && !guild_buff_->select(data->buff_stat_index())) guild_buff_->reset();
  set_text_guarded(input_buff_value_, util_mgr::instance().str_num(data->buff_stat_value()), is_setting_using_data_);
  is_setting_using_data_ = false;
  return true;
}

void guild::show_group(int in_group, int32_t in_type, int32_t in_index, int32_t in_value) {
  group& w = groups_[static_cast<size_t>(in_group)];
  // A type the list lacks (-1) shows no type rather than another stage's.
  if (w.type && !w.type->select(in_type) && w.type->list()) {
    w.type->list()->set_value_without_notify(0);
    if (engine::text* caption = w.type->list()->caption_text()) caption->set_text("");
  }
  // Gets the record's type and not the dropdown's, so a group of type -1 keeps that kind and
  // write_reward will refuse it.
  if (w.index) w.index->reset(in_type, in_index);
  set_value_text(in_group, std::to_string(in_value));
  // Integer division drops the rest: a region value of 100 shows as 4 periods, while the value
  // text still shows 100. An unset value of -1 shows as 0 periods.
  set_text_guarded(w.input_period, std::to_string(in_value / period_unit(in_group)), is_setting_using_data_);
}

void guild::clear_group(int in_group) {
  group& w = groups_[static_cast<size_t>(in_group)];
  if (w.type) w.type->select(ns_reward::reward_enum::GOODS);
  // Reads the type back from the dropdown, so it has to come after the select above.
  if (w.index) w.index->reset(select_reward_type(in_group), 0);
  set_value_text(in_group, "");
  set_text_guarded(w.input_period, "", is_setting_using_data_);
}

bool guild::reset() {
  if (!groups_[REGION].type) return false;
  is_setting_using_data_ = true;
  for (int g = 0; g < GROUP_COUNT; ++g) clear_group(g);
  if (guild_buff_) guild_buff_->reset();
  set_text_guarded(input_buff_value_, "", is_setting_using_data_);
  is_setting_using_data_ = false;
  return true;
}

void guild::set_value_text(int in_group, const std::string& in_text) {
  if (engine::text* txt = groups_[static_cast<size_t>(in_group)].txt_value) txt->set_text(in_text);
}

int32_t guild::select_reward_type(int in_group) const {
  const group& w = groups_[static_cast<size_t>(in_group)];
  return w.type ? w.type->select_reward_type() : -1;
}

int32_t guild::select_reward_index(int in_group) const {
  const group& w = groups_[static_cast<size_t>(in_group)];
  return w.index ? w.index->select_reward_index() : -1;
}

int32_t guild::reward_value(int in_group) const {
  const engine::text* txt = groups_[static_cast<size_t>(in_group)].txt_value;
  // Parses the text on display, not the record; a text that is not a number gives -1.
  return txt ? util_mgr::instance().convert_to_int(txt->get_text(), -1) : -1;
}

float guild::buff_value() const {
  if (!input_buff_value_) return 0.0f;
  // The -1 fallback lies below the range, so the clamp turns text that is not a number into 0.
  const float value = util_mgr::instance().convert_to_float(input_buff_value_->text(), -1.0f);
  return std::clamp(value, 0.0f, map::stage_guild_data::BUFF_VALUE_MAX);
}

// Null when no stage is selected or the stage has no guild data. Looked up afresh for each edit,
// so an edit goes to the stage selected now.
map::stage_guild_data* guild::selected_guild_data() const {
  const map::stage_data_ptr stage = tool().select_stage_data();
  return stage ? stage->guild_data().get() : nullptr;
}

// The group's kind is the one its index field was last shown for (the
// record's, or the type just picked), never a type left in the dropdown.
int guild::write_reward(int in_group) const {
  map::stage_guild_data* data = selected_guild_data();
  const reward::type::reward_index* index = groups_[static_cast<size_t>(in_group)].index;
  if (!data || !index) return 0;
  const int32_t type = index->kind();
  const int32_t value = index->select_reward_index();
  // Refused before the first set, so type and index are either both written or both left alone.
  // The value slot is not touched here.
  if (type == -1 || value < 0) return 0;
  const map::stage_guild_data::slot slot = type_slot(in_group);
  data->set(slot, type);
  data->set(static_cast<map::stage_guild_data::slot>(slot + 1), value);
  return 1;
}

void guild::onRewardTypeSelect(int in_group, int32_t in_type) {
  reward::type::reward_index* index = groups_[static_cast<size_t>(in_group)].index;
  if (is_setting_using_data_ || !index) return;
  // Must come before write_reward, which reads both kind and index from this widget; the other way
  // round it would store the previous kind again.
  index->reset(in_type, 0);
  write_reward(in_group);
  dispatch_refresh();
}

// The index argument is not needed, since write_reward reads it from the widget.
void guild::onRewardIndexSelect(int in_group, int32_t) {
  if (is_setting_using_data_) return;
  write_reward(in_group);
  dispatch_refresh();
}

void guild::onValueInputPeriod(int in_group, const std::string& in_text) {
  map::stage_guild_data* data = selected_guild_data();
  if (is_setting_using_data_ || !data) return;
  // Widened to 64 bits so that the product below cannot overflow before it is checked. For mining,
  // 42949672 periods give 2147483600 and pass, one more gives 2147483650 and is refused.
  const int64_t period = util_mgr::instance().convert_to_int(in_text, -1);
  // Zero, negative and unreadable input all end here and leave the record as it was.
  if (period <= 0) return;
  const int64_t value = period * period_unit(in_group);
  if (value > std::numeric_limits<int32_t>::max()) return;
  data->set(static_cast<map::stage_guild_data::slot>(type_slot(in_group) + 2), static_cast<int32_t>(value));
  // Only the value text is updated; the input already holds what was typed.
  set_value_text(in_group, std::to_string(value));
  dispatch_refresh();
}

void guild::onGuildBuffSelect(int32_t in_stat) {
  map::stage_guild_data* data = selected_guild_data();
  if (is_setting_using_data_ || !data) return;
  data->set_buff_stat_index(in_stat);
  dispatch_refresh();
}

void guild::onValueInputBuff(const std::string&) {
  map::stage_guild_data* data = selected_guild_data();
  if (!input_buff_value_ || !data) return;
  // Works from the input's own text through buff_value, not from the argument, so the text written
  // back and the stored ratio come from the same clamped number.
  const float value = buff_value();
  set_text_guarded(input_buff_value_, util_mgr::instance().str_num(value), is_setting_using_data_);
  data->set_buff_stat_value(value);
  dispatch_refresh();
}

void guild::dispatch_refresh() const { tool().dispatch_reward_refresh(tool().select_index()); }

void guild::onCopyClick() { tool().copy_guild(tool().select_index()); }

void guild::onPasteClick() {
  tool().paste_guild(tool().select_index());
  // The paste changes the stage's rewards, so it is announced like an edit; copying changes
  // nothing and needs no event.
  dispatch_refresh();
}

// Only the first two copy keys are passed on, to pair with the two handlers.
void guild::update() { run_letter_key(this, COPY_KEYS.substr(0, 2), {&guild::onCopyClick, &guild::onPasteClick}); }

}  // namespace ns_map_tool::control::guild
