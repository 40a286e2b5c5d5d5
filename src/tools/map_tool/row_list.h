#pragma once
// What the enemy and reward tabs' entry lists share:
// - entry_row<Row>: one row editing the entry under its key in the selected
//   stage; its creation step (init, then reset) writes nothing, and its X
//   raises event_item_remove.
// - row_list<Row>: the rows, made from a template under the list's object,
//   one per entry key, kept in items_ in display order; rebuilt from the
//   selected stage on every selection (also while the tab is hidden), its
//   count caption, Add (a new entry with the row's defaults) and Add+Clone
//   (a copy of the last row shown), and removal. New rows stay last until
//   the next rebuild. The rows stand in a column below the list's header
//   (its count caption and add buttons); when there are more than fit, the
//   wheel over the list scrolls them by one row.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/component_custom_callback.h"
#include "frame/disposable_game_obj_interface.h"
#include "frame/multicast_event.h"
#include "frame/util_mgr.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "tools/map_tool/tab_widgets.h"
#include "ui/layout_refresh.h"
#include "ui/ui_place.h"
#include "world_map/stage_data.h"

namespace ns_map_tool::control {

template <class Row>
class entry_row : public ns_custom::callback::ComponentCustomCallback, public disposable_game_obj_interface {
 public:
  multicast_event<void(Row*)> event_item_remove;

  engine::game_object* get_game_obj() override { return owner(); }
  int32_t index() const { return index_; }
  void set_index(int32_t in_index) { index_ = in_index; }
  // The creation step; runs once, when the list makes the row or the row
  // first wakes (a row made under a hidden tab wakes only when shown).
  void create() {
    if (did_create_) return;
    did_create_ = true;
    is_set_to_data_enable_ = false;
    self().init();
    self().reset();
    is_set_to_data_enable_ = true;
  }
  void onItemRemove() { dispatch_item_remove(); }
  // 0 without listeners.
  int dispatch_item_remove() { return event_item_remove.dispatch(&self()) ? 1 : 0; }

 protected:
  void awake() override { create(); }
  void on_destroy() override {
    event_item_remove.clear();
    ComponentCustomCallback::on_destroy();
  }
  void bind_remove() {
    bind_button(owner(), "btn_remove", [this] { onItemRemove(); });
  }

  int32_t index_ = -1;
  // Edits are written into the entry only while true: never while the row
  // is being made, filled from its entry or copied from another row.
  bool is_set_to_data_enable_ = false;

 private:
  Row& self() { return static_cast<Row&>(*this); }
  bool did_create_ = false;
};

template <class Row>
class row_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr float HEADER = 40.0f;
  static constexpr float ROW_WIDTH = 464.0f;

  bool add_event() override {
    if (!ComponentCustomCallback::add_event()) return false;
    listen(map_tool_mgr::instance().event_stage_select, this, &row_list::onStageSelect);
    bind_button(owner(), "btn_add", [this] { onItemAdd(); });
    bind_button(owner(), "btn_add_clone", [this] { onItemAddAndClone(); });
    return true;
  }

  const std::vector<Row*>& items() const { return items_; }
  Row* get_last_item() const { return items_.empty() ? nullptr : items_.back(); }
  Row* get_item(int in_position) const {
    return in_position >= 0 && in_position < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(in_position)]
                                                                              : nullptr;
  }
  std::string count_caption() const { return txt_count_ ? txt_count_->get_text() : std::string(); }
  // How many rows the list shows at once.
  void set_capacity(int in_rows) { capacity_ = std::max(1, in_rows); }

  void onStageSelect() { refresh(); }
  // From the selected stage; 0 (emptied) without one.
  int refresh() {
    const map::stage_data_ptr stage = map_tool_mgr::instance().select_stage_data();
    if (!stage) {
      reset();
      return 0;
    }
    return refresh(stage.get());
  }
  // One row per key that has an entry, then sorted; 1 when rows were built.
  int refresh(const map::stage_data* in_stage) {
    reset();
    if (!in_stage || keys(*in_stage).empty()) return 0;
    for (const int32_t key : keys(*in_stage))
      if (has_entry(*in_stage, key))
        if (Row* row = add_item(key)) show_entry(*row, *in_stage, key);
    sort_items();
    refresh_count();
    return 1;
  }
  int reset() {
    dispose_items();
    refresh_count();
    return 1;
  }
  void onItemAdd() { add_row(nullptr); }
  void onItemAddAndClone() { add_row(get_last_item()); }
  // The row's entry must go first; a refusal keeps the row.
  void onItemRemove(Row* in_row) {
    map_tool_mgr& tool = map_tool_mgr::instance();
    const map::stage_data_ptr stage = tool.select_stage_data();
    if (!in_row || !stage || !remove_entry(*stage, in_row->index())) return;
    remove_item(in_row);
    refresh_count();
    dispatch_removed(tool.select_index());
  }

  // A row for the key, appended; null without the template, for a negative
  // key or when the template has no row component.
  Row* add_item(int32_t in_key) {
    if (in_key < 0 || !engine::has_template(prefab_)) return nullptr;
    engine::game_object* obj = engine::instantiate(prefab_, owner());
    Row* row = obj ? obj->get_component<Row>() : nullptr;
    if (!row) return nullptr;
    row->set_index(in_key);
    row->create();
    listen(row->event_item_remove, this, &row_list::onItemRemove);
    items_.push_back(row);
    place_rows();
    return row;
  }
  int remove_item(Row* in_row) {
    const auto it = std::find(items_.begin(), items_.end(), in_row);
    if (!in_row || it == items_.end()) return 0;
    items_.erase(it);
    engine::destroy(in_row->get_game_obj());
    place_rows();
    return 1;
  }
  void dispose_items() {
    util_mgr::instance().dispose_game_obj_list(&items_, false);
    first_shown_ = 0;
  }
  void refresh_count() {
    if (txt_count_) txt_count_->set_text("Count " + std::to_string(items_.size()));
  }
  void sort_items() {
    std::stable_sort(items_.begin(), items_.end(), [this](const Row* a, const Row* b) {
      if (!a || !b) return a && !b;
      return compare(a, b) < 0;
    });
    place_rows();
  }

 protected:
  row_list(std::string_view in_prefab, float in_row_height) : prefab_(in_prefab), row_height_(in_row_height) {}

  // The entry kind's own steps.
  virtual const std::vector<int32_t>& keys(const map::stage_data& in_stage) const = 0;
  virtual bool has_entry(const map::stage_data& in_stage, int32_t in_key) const = 0;
  virtual void show_entry(Row& io_row, const map::stage_data& in_stage, int32_t in_key) const = 0;
  // A new entry's key; -1 when refused.
  virtual int32_t add_entry(map::stage_data& io_stage) const = 0;
  virtual bool remove_entry(map::stage_data& io_stage, int32_t in_key) const = 0;
  // A new row's defaults, shown before it is written into its entry.
  virtual void reset_row(Row& io_row) const = 0;
  virtual void dispatch_removed(int32_t in_stage_index) const = 0;
  // Negative: a goes first.
  virtual int compare(const Row* a, const Row* b) const = 0;

  // Finds the count caption and empties the list.
  void awake() override {
    engine::game_object* txt = owner()->find_child("txt_count");
    txt_count_ = txt ? txt->get_component<engine::text>() : nullptr;
    dispose_items();
    refresh_count();
    add_event();
  }
  void update() override {
    const float wheel = engine::input::wheel();
    if (wheel == 0.0f || !is_pointer_over()) return;
    const int last = std::max(0, static_cast<int>(items_.size()) - capacity_);
    const int first = std::clamp(first_shown_ + (wheel > 0.0f ? -1 : 1), 0, last);
    if (first == first_shown_) return;
    first_shown_ = first;
    place_rows();
  }

 private:
  // A new entry and its row, a copy of the source when there is one, written.
  void add_row(const Row* in_source) {
    const map::stage_data_ptr stage = map_tool_mgr::instance().select_stage_data();
    const int32_t key = stage ? add_entry(*stage) : -1;
    if (key < 0) return;
    Row* row = add_item(key);
    if (!row) return;
    if (in_source)
      row->clone(in_source);
    else
      reset_row(*row);
    row->set_stage_data_all();
    refresh_count();
  }
  // The display follows items_: row n stands in slot n - first_shown_.
  void place_rows() {
    first_shown_ = std::clamp(first_shown_, 0, std::max(0, static_cast<int>(items_.size()) - capacity_));
    for (size_t i = 0; i < items_.size(); ++i) {
      engine::game_object* obj = items_[i]->get_game_obj();
      obj->set_as_last_sibling();
      const int slot = static_cast<int>(i) - first_shown_;
      obj->set_active(slot >= 0 && slot < capacity_);
      ns_ui::pin_in_parent(*obj, ns_ui::at::TOP_LEFT, {0.0f, -HEADER - row_height_ * static_cast<float>(slot)},
                           {ROW_WIDTH, row_height_ - 4.0f});
    }
    layout_refresh::dispatch_refresh();
  }
  bool is_pointer_over() const {
    const auto* rt = owner()->template get_component<engine::rect_transform>();
    if (!rt) return false;
    const auto corners = rt->world_corners();
    const engine::vec2 p = engine::input::pointer_position();
    return p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y && p.y <= corners[2].y;
  }

  std::string prefab_;
  float row_height_;
  engine::text* txt_count_ = nullptr;
  std::vector<Row*> items_;
  int capacity_ = 1000;
  int first_shown_ = 0;
};

}  // namespace ns_map_tool::control
