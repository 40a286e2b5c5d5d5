/*
 * Builds the text of four summary popups from the stage table. The make_ methods collect sums or
 * rows as data, and str_reward or print_info turns those into the lines shown in txt_info_. The
 * reward and mining collectors walk the NORMAL stages through one helper, while the buff sums take
 * in the other stage kinds too. Two popups refresh when a dropdown choice changes, which needs the
 * widgets and the value list that init prepares, and two refresh from on_show. The templates
 * registered at the end create child objects under the same names that init looks up.
 */
#include "tools/map_tool/reward_debug_popups.h"

#include <algorithm>
#include <type_traits>

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "frame/util_mgr.h"
#include "goods/reward_util_str.h"
#include "tools/map_tool/guild_units.h"
#include "tools/map_tool/panel_widgets.h"
#include "ui/pic_enums.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "units/stat_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace map {

namespace {

using r = ns_reward::reward_enum;

const stage_data_mgr& table() { return stage_data_mgr::instance(); }

// Every NORMAL stage of the table, in table order.
template <class Visit>
void for_each_normal_stage(Visit in_visit) {
  // A key whose lookup gives a null stage is skipped, so visitors can take the stage by reference
  // without a check.
  for (const int32_t key : table().index_list())
    if (const stage_data_ptr stage = table().get_item(key); stage && stage->stage_type() == map_enum::stage_type::NORMAL)
      in_visit(*stage);
}

std::string str_num(int64_t in_value) { return util_mgr::instance().str_num(in_value); }

// Sums rewards of the same kind and index in the order first met, as
// reward_data_list::add_item does, holding plain numbers until the end.
class reward_sums {
 public:
  // A linear search merges on type and index alone: adding (GOODS, 0, 100) and then (GOODS, 0, 50)
  // leaves one row of 150. Unset rewards are dropped here, which lets callers pass stage data
  // without checking it first.
  void add(int32_t in_type, int32_t in_index, int64_t in_value) {
    if (in_type == r::NONE || in_index < 0 || in_value < 1) return;
    for (row& each : rows_)
      if (each.type == in_type && each.index == in_index) {
        each.value += in_value;
        return;
      }
    rows_.push_back({in_type, in_index, in_value});
  }
  // Each type and index pair is unique in rows_ by now, so add_item is called once per merged
  // reward and the list keeps the order of first meeting.
  std::unique_ptr<ns_reward::reward_data_list> make_list() const {
    auto out = std::make_unique<ns_reward::reward_data_list>();
    for (const row& each : rows_) out->add_item(each.type, each.index, each.value);
    return out;
  }

 private:
  struct row {
    int32_t type;
    int32_t index;
    int64_t value;
  };
  std::vector<row> rows_;
};

// Removes one newline at most; the row loops end each line with one, and the popup text should not
// finish with an empty line.
std::string without_last_newline(std::string in_text) {
  if (!in_text.empty() && in_text.back() == '\n') in_text.pop_back();
  return in_text;
}

// The position's value, or -1 out of range.
int32_t value_at(const std::vector<int32_t>& in_list, int in_position) {
  return in_position >= 0 && in_position < static_cast<int>(in_list.size()) ? in_list[static_cast<size_t>(in_position)]
                                                                            : -1;
}

// The inverse of value_at: gives the first position holding the value, or -1, which the setters
// below test before they touch the dropdown.
int position_of(const std::vector<int32_t>& in_list, int32_t in_value) {
  const auto it = std::find(in_list.begin(), in_list.end(), in_value);
  return it == in_list.end() ? -1 : static_cast<int>(it - in_list.begin());
}

// Fills a dropdown with captioned values; empty captions are left out.
template <class Caption>
void fill_dropdown(engine::dropdown* io_list, std::vector<int32_t>& out_values, int32_t in_first, int32_t in_last,
                   Caption in_caption) {
  // Cleared before the null check, so without a dropdown the list is empty and each position maps
  // to -1.
  out_values.clear();
  if (!io_list) return;
  io_list->clear_options();
  for (int32_t v = in_first; v <= in_last; ++v)
    if (std::string caption = in_caption(v); !caption.empty()) {
      // The option and its value are added together, which keeps position p of the dropdown equal
      // to out_values[p] even when an empty caption has been skipped. Adding one without the other
      // would shift the later choices.
      io_list->add_option(caption);
      out_values.push_back(v);
    }
  io_list->refresh_shown_value();
}

}  // namespace

// --- shared ---

void reward_debug_popup::init() { txt_info_ = ns_popup::find_widget<engine::text>(owner(), "txt_info", "map.reward_debug_popup"); }

bool reward_debug_popup::set_info(const obj_list&) {
  on_show();
  return true;
}

bool reward_debug_popup::reset() { return set_text(""); }

bool reward_debug_popup::set_text(const std::string& in_text) { return ns_popup::set_text_if(txt_info_, in_text); }

std::string reward_debug_popup::info_text() const { return txt_info_ ? txt_info_->get_text() : std::string(); }

// Applied when the text is printed and not when rewards are summed, so the lists from
// make_reward_list still hold kinds that are absent here, such as HERO.
bool reward_debug_popup::is_show_enable_reward(int32_t in_type) {
  switch (in_type) {
    case r::GOODS:
    case r::HERO_FREE:
    case r::EQUIPMENT_FREE:
    case r::EQUIPMENT_ANALYZE:
    case r::CARD_FREE:
    case r::REWARD_BOX:
    case r::REWARD_BOX_KEY:
    case r::BOSS_INGREDIENT:
    case r::EQUIPMENT_INGREDIENT:
    case r::CARD_INGREDIENT:
    case r::UPGRADE_INGREDIENT:
    case r::EQUIPMENT_HIDDEN_RANDOM:
    case r::SOUL_STONE: return true;
    default: return false;
  }
}

std::vector<ns_reward::reward_data_ptr> reward_debug_popup::sort_reward(const ns_reward::reward_data_list& in_list) {
  // Copies the pointers, so the caller's list keeps its own order while the rewards themselves are
  // shared.
  std::vector<ns_reward::reward_data_ptr> out = in_list.items();
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    // Two missing rewards compare false both ways, as a strict ordering requires; only a present
    // reward goes before a missing one.
    if (!a || !b) return a && !b;
    return a->type() != b->type() ? a->type() < b->type() : a->index() < b->index();
  });
  return out;
}

// --- stage rewards ---

void stage_reward_debug::init() {
  // The base finds txt_info_, which refresh writes to, so it runs before the dropdown can report a
  // choice.
  reward_debug_popup::init();
  list_ = ns_popup::find_widget<engine::dropdown>(owner(), "list", TAG);
  // Filled before the listener is added, so filling the options cannot trigger a refresh.
  fill_dropdown(list_, stage_lv_list_, 0, STAGE_LV_MAX, &stage_reward_debug::str_lv);
  if (list_) list_->add_on_value_changed([this](int in_position) { onSelect(in_position); });
}

std::string stage_reward_debug::str_lv(int32_t in_stage_lv) {
  return in_stage_lv == 0 ? "전체" : "Lv" + std::to_string(in_stage_lv);
}

int32_t stage_reward_debug::get_stage_lv(int in_position) const { return value_at(stage_lv_list_, in_position); }
int stage_reward_debug::get_list_index(int32_t in_stage_lv) const { return position_of(stage_lv_list_, in_stage_lv); }
// Without a dropdown this gives -1, which make_reward_list treats like 0: levels below 1 mean no
// level filter.
int32_t stage_reward_debug::select_index() const { return list_ ? get_stage_lv(list_->value()) : -1; }

void stage_reward_debug::set_select_index(int32_t in_stage_lv) {
  const int position = get_list_index(in_stage_lv);
  // Only the dropdown is changed here; the text follows through its value listener, which calls
  // refresh. A level that is not in the list leaves the choice as it was.
  if (list_ && position >= 0) list_->set_value(position);
}

void stage_reward_debug::refresh() {
  // The old text goes first, so when no list can be made the popup stays empty and does not show
  // the previous choice.
  if (!set_text("")) return;
  const auto list = make_reward_list(select_index());
  if (list) set_text(str_reward(*list));
}

std::unique_ptr<ns_reward::reward_data_list> stage_reward_debug::make_reward_list(int32_t in_stage_lv) {
  if (table().count() == 0) return nullptr;
  reward_sums sums;
  // The level belongs to the single reward entry and not to the stage, so one stage can add some
  // of its rewards and skip others. With level 3 chosen, entries of 100 and 50 of the same reward
  // at that level become 150.
  for_each_normal_stage([&](const stage_data& in_stage) {
    for (const int32_t key : in_stage.reward_index_list())
      if (const stage_reward_data_ptr* entry = in_stage.reward_items().find_item(key); entry && *entry)
        if (in_stage_lv < 1 || (*entry)->stage_lv() == in_stage_lv) sums.add((*entry)->type(), (*entry)->index(), (*entry)->value());
  });
  return sums.make_list();
}

std::string stage_reward_debug::str_reward(const ns_reward::reward_data_list& in_list) {
  const ns_reward::util_str names;
  std::string text;
  for (const auto& reward : sort_reward(in_list))
    if (reward && is_show_enable_reward(reward->type())) text += names.str_reward(reward.get(), true) + "\n";
  return without_last_newline(std::move(text));
}

// --- region rewards ---

void guild_stage_reward_debug::refresh() {
  if (!set_text("")) return;
  const auto list = make_reward_list();
  if (list) set_text(str_reward(*list));
}

std::unique_ptr<ns_reward::reward_data_list> guild_stage_reward_debug::make_reward_list() {
  if (table().count() == 0) return nullptr;
  reward_sums sums;
  for_each_normal_stage([&](const stage_data& in_stage) {
    // A stage without region data adds nothing, and one whose reward is unset is dropped inside
    // add.
    if (const stage_guild_data_ptr& data = in_stage.guild_data())
      sums.add(data->reward_type(), data->reward_index(), data->reward_value());
  });
  return sums.make_list();
}

std::string guild_stage_reward_debug::str_reward(const ns_reward::reward_data_list& in_list) {
  const ns_reward::util_str names;
  std::string text;
  // The sum is divided, not each stage's share, so an integer fraction is lost once per line at
  // most. Two stages of 3000 give 6000, printed with 250 per period.
  for (const auto& reward : sort_reward(in_list))
    if (reward && is_show_enable_reward(reward->type()))
      text += names.str_reward(reward.get(), true) + "(" + std::to_string(ns_map_tool::guild_units::REGION_PERIOD_MIN) +
              "분 당 " + str_num(reward->value() / ns_map_tool::guild_units::REGION_PERIODS) + ")\n";
  return without_last_newline(std::move(text));
}

// --- region buffs ---

std::unique_ptr<ns_guild::stage_buff_items> guild_buff_debug::make_buff_items() {
  if (table().count() == 0) return nullptr;
  // The predicate accepts each stage index it is asked about, so this sum is not narrowed to
  // NORMAL stages as the reward summaries are.
  return std::make_unique<ns_guild::stage_buff_items>(ns_guild::util_buff_stage::sum_buff_items([](int32_t) { return true; }));
}

bool guild_buff_debug::print_info(const ns_guild::stage_buff_items* in_items) {
  if (!in_items || !txt_info_ || in_items->empty()) return false;
  std::string text;
  // Stats whose sum is zero or negative get no line. The newline after the last stat stays in the
  // text, unlike in the reward summaries, and the tests compare against it.
  for (const auto& [stat, sum] : *in_items)
    if (sum > 0.0f)
      text += ns_unit::stat_mgr::instance().str_name(stat) + " : " + util_mgr::instance().str_num(sum) + "\n";
  return set_text(text);
}

// --- mining rewards ---

void mining_reward_debug::init() {
  reward_debug_popup::init();
  dropdown_ = ns_popup::find_widget<engine::dropdown>(owner(), "dropdown", TAG);
  // The values run from 0 to MINING_COUNT - 1, while str_type shows them from 1, so type 0 reads
  // "타입 1".
  fill_dropdown(dropdown_, type_list_, 0, stage_guild_data::MINING_COUNT - 1, &mining_reward_debug::str_type);
  if (dropdown_) dropdown_->add_on_value_changed([this](int in_position) { onDropdownSelect(in_position); });
}

std::string mining_reward_debug::str_type(int32_t in_mining_type) { return "타입 " + std::to_string(in_mining_type + 1); }
int32_t mining_reward_debug::get_mining_type(int in_position) const { return value_at(type_list_, in_position); }
int mining_reward_debug::get_dropdown_index(int32_t in_mining_type) const { return position_of(type_list_, in_mining_type); }
int32_t mining_reward_debug::dropdown_select_type() const { return dropdown_ ? get_mining_type(dropdown_->value()) : -1; }

void mining_reward_debug::set_dropdown_select_type(int32_t in_type) {
  const int position = get_dropdown_index(in_type);
  if (dropdown_ && position >= 0) dropdown_->set_value(position);
}

void mining_reward_debug::refresh() {
  if (!set_text("")) return;
  auto list = make_reward_list(dropdown_select_type());
  if (!list) return;
  // Sorts the rows in place before printing, since str_reward keeps whatever order it is given.
  sort_reward(*list);
  set_text(str_reward(*list));
}

std::unique_ptr<reward_data_count_list> mining_reward_debug::make_reward_list(int32_t in_mining_type) {
  // A type of -1, from a missing dropdown or a position out of range, ends here and leaves the
  // popup's text empty.
  if (in_mining_type < 0 || table().count() == 0) return nullptr;
  auto out = std::make_unique<reward_data_count_list>();
  for_each_normal_stage([&](const stage_data& in_stage) {
    // The temporary returned by get_mining_reward lives until the whole call ends, and add_item
    // copies out its numbers, so the raw pointer is not kept. A null reward counts nothing.
    if (const stage_guild_data_ptr& data = in_stage.guild_data()) out->add_item(data->get_mining_reward(in_mining_type).get());
  });
  return out;
}

void mining_reward_debug::sort_reward(reward_data_count_list& io_list) {
  std::stable_sort(io_list.items().begin(), io_list.items().end(), [](const auto& a, const auto& b) {
    if (!a || !b) return a && !b;
    if (a->type() != b->type()) return a->type() < b->type();
    if (a->index() != b->index()) return a->index() < b->index();
    // Rows of one reward that differ in value are ordered by stage count, so the commonest amount
    // comes first.
    return a->count() > b->count();
  });
}

std::string mining_reward_debug::str_reward(const reward_data_count_list& in_list) {
  const ns_reward::util_str names;
  std::string text;
  int32_t stages = 0;
  for (const reward_data_count_ptr& row : in_list.items()) {
    if (!row) continue;
    // One hour's amount with the fraction dropped, as the review reads it.
    const int64_t per_hour = row->value() / ns_map_tool::guild_units::MINING_HOURS;
    text += names.str_reward(row->reward_data().get(), true) + "(" +
            std::to_string(ns_map_tool::guild_units::MINING_PERIOD_HOUR) + "시간 당 " + str_num(per_hour) + ")x" +
            str_num(row->count()) + "\n";
    // Adds up stages while in_list.count() gives rows: amounts paid by three stages and by one end
    // as "Count : 2(4)".
    stages += row->count();
  }
  // Without rows the Count line is left out too.
  if (text.empty()) return text;
  return without_last_newline(std::move(text)) + "\nCount : " + str_num(in_list.count()) + "(" + str_num(stages) + ")";
}

// --- templates ---

namespace {

void build_text_only(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_info");
}

// A box whose click opens its options, then the text.
void build_with_choice(engine::game_object& in_root, const char* in_name) {
  // The name must be the one the popup's init passes to find_widget, "list" or "dropdown"; with
  // another name the popup would have no choice to read.
  ns_popup::build_popup_root(in_root);
  engine::game_object* box = ns_popup::build_label_button(in_root, in_name);
  box->add_component<engine::dropdown>();
  box->add_component<ns_map_tool::control::dropdown_box>();
  ns_popup::build_text(in_root, "txt_info");
}

template <class Popup>
void build_popup(engine::game_object& in_root) {
  if constexpr (std::is_same_v<Popup, stage_reward_debug>)
    build_with_choice(in_root, "list");
  else if constexpr (std::is_same_v<Popup, mining_reward_debug>)
    build_with_choice(in_root, "dropdown");
  else
    build_text_only(in_root);
  // Added after the child objects, so the widgets that init searches for already exist when it
  // runs.
  in_root.add_component<Popup>();
}

using index = ns_popup::popup_enum::index;
// Each row ties a popup index to its own instance of build_popup, so a new popup needs a row here
// as well as its class.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::STAGE_REWARD_DEBUG, build_popup<stage_reward_debug>},
    {index::GUILD_STAGE_REWARD_DEBUG, build_popup<guild_stage_reward_debug>},
    {index::GUILD_BUFF_DEBUG, build_popup<guild_buff_debug>},
    {index::MINING_REWARD_DEBUG, build_popup<mining_reward_debug>},
};

}  // namespace

int register_reward_debug_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace map
