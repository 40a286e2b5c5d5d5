#pragma once
// The soldier manage popup's PARTY tab: the player's heroes in a sortable
// list; picking one (from the list or with the two arrows) shows its
// picture and name and makes the screen's soldier-slot views (the slot list
// and the formation view the template carries) show that hero's soldiers
// for the popup's scene. The tab changes nothing itself: it announces the
// hero through the hero and soldier-slot managers' events.
// Refreshed with [scene]; only the first refresh, or one after a soldier
// change while hidden, does anything.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "abilities/setting_scene.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/pic_units.h"
#include "ui/select_abstract.h"
#include "ui/sort_abstract.h"

namespace ns_unit::hero {
class hero_info;
}

namespace ns_soldier_ui::manage::soldier_party {

// The arrows beside the hero's name: the previous or next hero of the list.
class hero_select : public select_abstract {
 public:
  void onLeft() override;
  void onRight() override;
  // 0 for an offset of 0; else the hero manager's select change.
  static int dispatch_select(int32_t in_offset);
};

// The chosen hero's picture ("pic", tapping it opens the hero manage
// popup), its help line ("txt_name") and the arrows ("select").
class overview : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "soldier.manage.soldier_party.overview";

  bool add_event() override;
  // 0 without a table row for the hero.
  int refresh(int32_t in_scene, int32_t in_hero);
  // The player's hero at its level; 0 (picture unchanged) when not owned.
  int set_pic(int32_t in_hero);
  void set_name(const std::string& in_name);
  void onEquip(int32_t in_scene, int32_t in_hero);
  void onHeroClick();

  int32_t hero_index() const { return hero_index_; }

 protected:
  void awake() override;

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_name_;
  engine::ref<hero_select> select_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
};

namespace inventory {

namespace have {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(std::shared_ptr<ns_unit::hero::hero_info> in_info) : hero_info_(std::move(in_info)) {}
  const std::shared_ptr<ns_unit::hero::hero_info>& hero_info() const { return hero_info_; }
  int32_t hero_index() const;
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  std::shared_ptr<ns_unit::hero::hero_info> hero_info_;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "soldier.manage.soldier_party.inventory.have.item";
  static constexpr const char* TEMPLATE = "prefab/ui/soldier_manage/party_hero_item";

  multicast_event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void onClick();
  // The mark; with in_is_change_data also the entry's flag.
  void select(bool in_is_change_data);
  void unselect(bool in_is_change_data);
  bool is_mark_shown() const;
  void dispose() override;

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::image> img_select_;
};

class list : public ListView::ListViewControllerUI_VH<item_data, item> {
 public:
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  // The player's heroes in the sort's order, the selected hero kept; 0 for
  // sort -1, no data container or no heroes.
  bool make_items(int32_t in_sort);
  void select_item(int32_t in_hero);
  const item_data* select_item_data() const { return select_item_data_.get(); }
  int32_t sort_type() const { return sort_type_; }

  void onItemClick(item* in_item);
  void onEquip(int32_t in_scene, int32_t in_hero);
  void onSelectChange(int32_t in_offset);

 protected:
  item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  void unselect_current();
  void select_entry(const std::shared_ptr<item_data>& in_entry);

  std::shared_ptr<item_data> select_item_data_;
  int32_t sort_type_ = -1;
  std::vector<subscription> subscriptions_;
};

// The owned-hero panel: its sort chooser ("sort_list") and list ("list");
// built once, sorted PARTY, rebuilt only on sort changes.
class have : public part_abstract {
 public:
  static constexpr std::string_view TAG = "soldier_ui.manage.soldier_party.inventory.have.have";

  void init() override;
  bool add_event() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onSortRefresh(ns_sort::sort_enum::type in_sort);
  list* hero_list() const { return list_.get(); }

 private:
  engine::ref<sort_abstract> sort_list_;
  engine::ref<list> list_;
  bool did_build_ = false;
};

}  // namespace have

// One tab (HAVE, "item_have" captioned "HERO") over the part "have".
class inventory : public ns_custom::callback::ComponentCustomCallback {
 public:
  enum type : int32_t { HAVE = 0 };

  void set_part(type in_type);
  void reset() { set_part(HAVE); }
  void onClickTab(type in_type);
  void dispose() override;

 protected:
  void awake() override;

 private:
  std::unique_ptr<part_base<type>> part_base_;
};

}  // namespace inventory

class party : public part_abstract {
 public:
  static constexpr std::string_view TAG = "soldier.manage.soldier_party.party";
  static constexpr int32_t FIRST_HERO = 31;  // TIRN

  void init() override;
  bool add_event() override;
  // [scene]; 0 for no entries or when already refreshed.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  // 0 for hero -1; else the overview and the slot views show the hero.
  int refresh_internal(int32_t in_hero);
  void set_setting_scene();

  void onHeroSelect(int32_t in_hero);
  void onSoldierBuy(int32_t in_soldier_index);
  void onRefresh();

  int32_t scene_index() const { return scene_index_; }
  int32_t hero_index() const { return hero_index_; }

 private:
  void on_soldier_change();

  engine::ref<overview> overview_;
  engine::ref<ns_card_ui::setting_scene> setting_scene_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  bool is_first_refresh_ = true;
  bool did_refresh_ = false;
};

// Builds the tab's children and components under the part's object:
// setting_scene, overview (pic, txt_name, select with btn_left/btn_right),
// inventory (tab/item_have, have with sort_list and list), the hero's
// soldier slots ("slots") and its formation ("formation").
void build_party_tab(engine::game_object& io_part);
int register_party_tab_templates();

}  // namespace ns_soldier_ui::manage::soldier_party
