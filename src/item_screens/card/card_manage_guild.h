#pragma once
// The guild deck popup (CARD_MANAGE_GUILD): one deck of the guild battle
// scene, either its battle deck (stage -1) or the defence deck of a region
// the player holds, with the card manage and pick panels beside it. The
// panel turns a placement into the deck's placement entry point; the row and
// the inventory follow the deck and guild deck events for the edited stage.
#include <cstdint>
#include <string_view>

#include "abilities/setting_scene.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/scene_enum.h"
#include "item_screens/card/deck_slots.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_card_ui::manage_guild {

class card_manage_guild : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage_guild.card_manage_guild";
  static constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::GUILD_BATTLE;
  enum type : int32_t { PARTY = 0, MANAGE = 1, PICK = 2 };

  bool add_event() override;
  bool remove_event() override;
  // (region stage, tab, inventory index); false for fewer than 3 objects.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  void onClickTab(type in_type);
  int set_part(type in_type);
  int refresh_current_part();
  void onEquipRefresh(int32_t, int32_t) {}

  int32_t stage_index() const { return stage_index_; }
  type current_tab() const { return part_base_.current_type(); }

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
  int32_t stage_index_ = -1;
};

namespace party {

class party : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage_guild.party.party";

  void init() override;
  bool add_event() override;
  // (scene, stage); false for fewer than 2 objects.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void refresh_party() const;
  void refresh_inventory() const;
  void refresh_internal() const;
  void onEquipSet(int32_t in_slot, int32_t in_inventory_index);
  void onRefresh();
  void onGuildRefresh(int32_t in_stage);

  int32_t scene_index() const { return scene_index_; }
  int32_t stage_index() const { return stage_index_; }

 private:
  engine::ref<setting_scene> setting_scene_;
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
};

namespace equip {

// The guild deck's slot row: the deck editor's slot list over the edited guild deck.
class equip : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage_guild.party.equip.equip";

  bool add_event() override;
  int remake_list(int32_t in_stage);
  void onEquipItemRefresh(int32_t in_scene, int32_t in_set);
  void onGuildEquipItemRefresh(int32_t in_stage);
  manage::party::equip::list* slot_list() const { return list_.get(); }
  int32_t stage_index() const { return stage_index_; }

 protected:
  void awake() override;

 private:
  engine::ref<manage::party::equip::list> list_;
  int32_t stage_index_ = -1;
};

}  // namespace equip
}  // namespace party
}  // namespace ns_card_ui::manage_guild
