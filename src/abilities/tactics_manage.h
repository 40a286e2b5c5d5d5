#pragma once
// The tactics manage popup (TACTICS_MANAGE): the heroes of a scene's party,
// then the player's other heroes, on the left; the picked hero's rules by
// action tab on the right, with save and load into the slots, a help panel
// and the label of the scene being set up. Parameters: scene, stage (-1
// when the caller has none; a guild region's stage for GUILD_BATTLE).
#include <memory>
#include <string_view>
#include <vector>

#include "abilities/setting_scene.h"
#include "abilities/tactics_enum.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/pic_units.h"
#include "ui/popup.h"

namespace ns_tactics::manage {

inline constexpr std::string_view MANAGE_TAG = "ns_tactics.tactics_manage";

class party_item_data : public ListView::ListViewItemInspectorData {
 public:
  party_item_data(int in_scene, int in_hero) : scene_index_(in_scene), hero_index_(in_hero) {}
  int dungeon_index() const { return scene_index_; }
  int hero_index() const { return hero_index_; }  // -1: an empty party slot
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  int scene_index_ = -1;
  int hero_index_ = -1;
  bool is_select_ = false;
};

// One hero entry: portrait ("pic"), selection mark ("img_select"), its own button.
class party_item : public ListView::ListViewItem<party_item_data> {
 public:
  bool init() override;
  bool refresh() override;
  // A click (not while the player scrolls): event_click, then the refresh
  // event that makes the detail show the entry's hero.
  void onClick();
  int select(bool in_is_change_data);
  int unselect(bool in_is_change_data);
  void reset();
  void set_visible_select(bool in_visible);
  bool is_mark_shown() const;

  multicast_event<void(party_item*)> event_click;

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::image> img_select_;
};

class party_list : public ListView::ListViewControllerUI_HV<party_item_data, party_item> {
 public:
  static constexpr const char* ITEM_TEMPLATE = "prefab/tactics/party_item";

  // Party entries then the other owned heroes, the remembered selection
  // kept, then `in_hero` picked as if clicked. 0 for scene -1 or no records.
  int remake_items(int in_scene, int in_stage, int in_hero);
  party_item* get_item_using_hero_index(int in_hero) const;
  int select_item(int in_hero);
  int select_item(party_item* in_item);
  int unselect_current_item();
  void onItemClick(party_item* in_item);
  const party_item_data* select_item_data() const { return select_item_data_.get(); }

 protected:
  party_item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  int make_party_items(int in_scene, int in_stage, int in_remembered);
  int make_sub_items(int in_scene, int in_stage, int in_remembered);
  void add_entry(int in_scene, int in_hero, int in_remembered);

  std::shared_ptr<party_item_data> select_item_data_;
};

class hero : public engine::component {
 public:
  int remake_items(int in_scene, int in_stage, int in_hero);
  party_list* party() const { return party_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<party_list> party_;
};

class detail : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  void onClickTab(int in_action);
  int refresh_part();
  void onRefresh(int in_scene, int in_hero) { set_info(in_scene, in_hero); }
  int set_info(int in_scene, int in_hero);
  int refresh();
  void onSaveClick();
  void onLoadClick();
  void onResetClick() {}
  int current_action() const { return part_base_ ? part_base_->current_type() : -1; }
  int hero_index() const { return hero_index_; }

 protected:
  void awake() override;

 private:
  void init();
  void reset();
  void open_save(tactics_enum::save_type in_mode) const;

  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<ns_pic::pic_hero> pic_;
  std::unique_ptr<part_base<int>> part_base_;
  int scene_index_ = -1;
  int hero_index_ = -1;
};

class help : public engine::component {
 public:
  void set_info();

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
};

class part_manage : public part_abstract {
 public:
  void init() override;
  // Parameters scene, stage, hero (at least three); false for scene -1.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  hero* hero_part() const { return hero_.get(); }
  detail* detail_part() const { return detail_.get(); }

 private:
  engine::ref<hero> hero_;
  engine::ref<detail> detail_;
};

}  // namespace ns_tactics::manage

namespace ns_tactics {

class tactics_manage : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = manage::MANAGE_TAG;

  // Parameters scene, stage (at least two); false for scene -1.
  bool set_info(const obj_list& in_obj_list) override;
  manage::part_manage* part() const { return part_manage_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<manage::part_manage> part_manage_;
  engine::ref<ns_card_ui::setting_scene> setting_scene_;
};

}  // namespace ns_tactics
