#pragma once
// The deck editor (the card manage popup's PARTY tab): the scene label, the
// set tab bar (five sets, or attack and defence in the arena), the slot row
// and the held-card list. Its pieces talk through the deck events only; the
// editor turns a placement into the deck's placement entry point.
#include <cstdint>
#include <string_view>

#include "abilities/setting_scene.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"

namespace ns_card_ui::manage::party {

class tab_team_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override;
  void dispose() override;
  void init();
  void reset() { set_type(0); }
  void onClickTab(int32_t in_type);
  void onRefresh(int32_t in_set);
  void set_type(int32_t in_type) { part_base_.set_type(in_type, false); }
  std::string str_tab(int32_t in_type) const { return part_base_.str_tab(in_type); }
  int32_t current_type() const { return part_base_.current_type(); }

 protected:
  void awake() override;
  virtual void init_tab() = 0;
  void init_tab_internal(int32_t in_type, const char* in_child, const std::string& in_label);

 private:
  part_base<int32_t> part_base_;
  bool did_init_ = false;
};

class tab_team final : public tab_team_abstract {
 protected:
  void init_tab() override;
};

class tab_team_pvp_basic final : public tab_team_abstract {
 protected:
  void init_tab() override;
};

class party : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.manage.party.party";

  void init() override;
  bool add_event() override;
  // (scene, set); 0 for fewer than 2 objects.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void refresh_internal();
  void onCurrentSetIndexSet(int32_t in_set);
  void onEquipSet(int32_t in_slot, int32_t in_inventory_index);
  void onRefresh();

  int32_t scene_index() const { return scene_index_; }
  int32_t set_index() const { return set_index_; }
  tab_team_abstract* tab_team_normal() const { return tab_team_normal_.get(); }
  tab_team_abstract* tab_team_pvp_basic() const { return tab_team_pvp_basic_.get(); }

 private:
  engine::ref<setting_scene> setting_scene_;
  engine::ref<tab_team_abstract> tab_team_normal_, tab_team_pvp_basic_;
  engine::ref<engine::game_object> img_line_tab_normal_, img_line_tab_pvp_basic_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
};

}  // namespace ns_card_ui::manage::party
