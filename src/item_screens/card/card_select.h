#pragma once
// The widgets of a screen that works on many held cards at once: the
// card-type filter (five ticked boxes), the selectable inventory with its
// "{0} : {1}/{2}" count, and the panel of the last card touched. They meet
// through card_mgr::event_select_changed and event_select.
// Filter: "contents" (where the entries go). Inventory: "list", "txt_count".
// Touched panel: "card", "txt_name", "btn_help".
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "engine/vec.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "item_screens/card/card_contents.h"
#include "ui/check_box.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"

namespace ns_card {
class card_info;
}

namespace ns_card_ui::select {

// The size of a filter box (its template's), the cell its row lays it in.
inline constexpr engine::vec2 ITEM_SIZE{120.0f, 36.0f};

using card_list = std::vector<std::shared_ptr<ns_card::card_info>>;

class card_select_item : public engine::component {
 public:
  bool set_info(int32_t in_value, std::string_view in_label);
  bool select() const;
  void set_select(bool in_is_select);
  int32_t type() const;
  check_box* box() const { return check_box_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<check_box> check_box_;
  subscription box_subscription_;
  bool did_init_ = false;
  bool is_select_reserved_ = false;
};

class card_select_abstract : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.select.card_select_abstract";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/card_select/select_item";
  enum class group_type : int32_t { NONE = -1, TYPE = 0 };

  bool init_item(int32_t in_value, std::string_view in_label);
  bool select_all();
  // The ticked values in entry order; none without entries.
  std::optional<std::vector<int32_t>> select_index_list() const;
  group_type type() const { return type_; }
  void set_type(group_type in_type) { type_ = in_type; }
  const std::vector<engine::ref<card_select_item>>& items() const { return items_; }

 protected:
  void awake() override { init(); }
  virtual void init();
  virtual void init_items() = 0;

 private:
  engine::ref<engine::game_object> parent_;
  std::vector<engine::ref<card_select_item>> items_;
  group_type type_ = group_type::NONE;
};

class card_select_type final : public card_select_abstract {
 protected:
  void init() override;
  void init_items() override;
};

class card_select_group : public engine::component {
 public:
  bool select_all(card_select_abstract* in_box = nullptr);
  std::optional<std::vector<int32_t>> get_select_index_list(const card_select_abstract* in_box) const;
  // The ticked card types; none when none is ticked.
  std::optional<std::vector<int32_t>> type_list() const;
  // Held cards of the ticked types, unlocked and in no deck or guild stage
  // deck, in store order; none when no type is ticked or nothing is held.
  std::optional<card_list> target_list() const;
  card_select_abstract* select_type() const { return select_type_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<card_select_abstract> select_type_;
};

namespace inven {

class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(std::shared_ptr<ns_card::card_info> in_card) : card_info_(std::move(in_card)) {}
  const std::shared_ptr<ns_card::card_info>& card_info() const { return card_info_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  std::shared_ptr<ns_card::card_info> card_info_;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void dispose() override;
  void onClick();
  engine::game_object* img_select() const { return img_select_.get(); }

 private:
  void show_select(bool in_is_select);

  engine::ref<overview::contents_abstract> card_;
  engine::ref<engine::game_object> img_dark_, img_select_;
  subscription click_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/card_select/inven_item";

  void make_items(const card_list* in_cards);
  void set_select_all(bool in_is_select, int32_t in_count);
  card_list select_info_list() const;
  int32_t select_count() const;

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;
};

class card_select_inven : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.select.inven.card_select_inven";

  bool add_event() override;
  bool set_info(const card_list* in_cards);
  bool select_all(int32_t in_count);
  bool select_none();
  void refresh_count();
  // The ticked cards in list order; none without a list view.
  std::optional<card_list> select_info_list() const;
  list* card_list_view() const { return list_.get(); }
  engine::text* txt_count() const { return txt_count_.get(); }

 protected:
  void awake() override;

 private:
  void onSelect(int32_t) { refresh_count(); }

  engine::ref<list> list_;
  engine::ref<engine::text> txt_count_;
};

}  // namespace inven

class card_select_overview : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.select.card_select_overview";

  bool add_event() override;
  bool set_info(int32_t in_inventory_index);
  bool reset();
  void onPicClick();
  const ns_card::card_info* shown_card() const { return card_info_.get(); }

 protected:
  void awake() override;

 private:
  void onSelect(int32_t in_inventory_index) { set_info(in_inventory_index); }

  engine::ref<overview::contents_abstract> card_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::game_object> btn_help_;
  std::shared_ptr<ns_card::card_info> card_info_;
  subscription click_;
};

// The entry template (a check box with its mark and label).
int register_card_select_templates();

}  // namespace ns_card_ui::select
