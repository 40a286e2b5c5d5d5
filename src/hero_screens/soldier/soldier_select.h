#pragma once
// Widgets for choosing several owned soldiers at once (the multi-sale
// popup): the soldier grid with select-all, select-none and the count
// "{0} : {1}/{2}", where a tap on a row toggles it; a soldier type filter of
// check boxes (the TYPE group offers no boxes, so its lists are none); and
// the overview box for one chosen soldier, which shows nothing.
// They keep only the selection; they send nothing and change no store.
// Inventory children: list, txt_count. Row: pic, img_dark, img_select.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "heroes/soldier_enum.h"
#include "ui/check_box.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/pic_units.h"

namespace ns_unit::soldier {
class soldier_info;
}

namespace ns_soldier_ui::select {

using info_list = std::vector<std::shared_ptr<ns_unit::soldier::soldier_info>>;

namespace inven {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(std::shared_ptr<ns_unit::soldier::soldier_info> in_info) : soldier_info_(std::move(in_info)) {}
  const std::shared_ptr<ns_unit::soldier::soldier_info>& soldier_info() const { return soldier_info_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  std::shared_ptr<ns_unit::soldier::soldier_info> soldier_info_;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.select.inven.item";
  multicast_event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void dispose() override;
  void select();
  void unselect();
  void onClick();
  bool is_select_shown() const { return img_select_ && img_select_->owner()->active_self(); }

 private:
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::image> img_dark_;
  engine::ref<engine::image> img_select_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/soldier_select/inven_item";
  // A row toggled by a tap.
  multicast_event<void()> event_select_changed;

  // Drops every row; false (grid empty) for an empty list.
  bool make_items(const info_list& in_items);
  // Sets the flag on the rows in order, on the first in_count only when that
  // is above 0 (the rest keep theirs), then redraws.
  void set_select_all(bool in_is_select, int32_t in_count);
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  int32_t select_count() const;
  // The selected soldiers in row order; none without rows.
  std::optional<info_list> select_info_list() const;
  void onItemClick(item* in_item);

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;
};

class soldier_select_inven : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.select.inven.soldier_select_inven";
  // After a row toggled by a tap and the count redrawn.
  multicast_event<void()> event_select_changed;

  bool add_event() override;
  bool set_info(const info_list& in_items);
  void select_all(int32_t in_count);
  void select_none();
  void refresh_count();
  std::optional<info_list> select_info_list() const;
  list* get_list() const { return list_.get(); }
  engine::text* txt_count() const { return txt_count_.get(); }

 protected:
  void awake() override;

 private:
  void onSelectChanged();

  engine::ref<list> list_;
  engine::ref<engine::text> txt_count_;
};

}  // namespace inven

// One check box of a filter group; a selection set before its set-up is kept and applied.
class soldier_select_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.select.soldier_select_item";
  void init();
  bool set_info(int32_t in_type, std::string_view in_text);
  bool select() const;
  void set_select(bool in_is_select);
  int32_t type() const;
  void onCheckBoxSelect(bool in_is_select);

 protected:
  void awake() override { init(); }

 private:
  engine::ref<check_box> check_box_;
  bool did_init_ = false;
  bool is_select_reserved_ = false;
};

class soldier_select_abstract : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.select.soldier_select_abstract";
  enum class group_type : int32_t { NONE = -1, TYPE = 0 };
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/soldier_select/select_item";

  virtual void init();
  void select_all();
  // The type of every ticked item in item order; none without items.
  std::optional<std::vector<int32_t>> select_index_list() const;
  group_type type() const { return type_; }

 protected:
  void awake() override { init(); }
  virtual void init_items() = 0;
  // Refused without the template or place, for a negative type or an empty text.
  bool init_item(int32_t in_type, std::string_view in_text);
  void set_type(group_type in_type) { type_ = in_type; }

 private:
  engine::ref<engine::game_object> contents_transform_;
  std::vector<engine::ref<soldier_select_item>> items_;
  group_type type_ = group_type::NONE;
  bool did_init_ = false;
};

// The soldier type filter; it offers no boxes.
class soldier_select_type final : public soldier_select_abstract {
 public:
  void init() override;

 protected:
  void init_items() override {}
};

// Child: select_type.
class soldier_select_group : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.select.soldier_select_group";
  void select_all();
  std::optional<std::vector<int32_t>> get_select_index_list(const soldier_select_abstract* in_group) const;
  // The ticked soldier types; none when nothing is ticked.
  std::optional<std::vector<ns_unit::soldier::soldier_enum::type>> type_list() const;
  // No list is offered through the filter.
  std::optional<info_list> target_list() const { return std::nullopt; }

 protected:
  void awake() override;

 private:
  engine::ref<soldier_select_abstract> select_type_;
};

// The box for one chosen soldier: empty (card view hidden, no name, no help).
// Children: card, txt_name, btn_help.
class soldier_select_overview : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.select.soldier_select_overview";
  void reset();
  int32_t set_info(int32_t) { return 1; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::game_object> card_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::game_object> btn_help_;
};

// The row and check box templates; the grid (filled into its placed part
// "inven"), the filter group and the overview box under a parent.
int register_soldier_select_templates();
engine::game_object* build_select_inven(engine::game_object& io_inven);
engine::game_object* build_select_group(engine::game_object& in_parent);
engine::game_object* build_select_overview(engine::game_object& in_parent);

}  // namespace ns_soldier_ui::select
