#pragma once
// The party load popup's source view: the source set's grid, joker row and
// preview, its count, the set tabs of the source scene (following this popup
// only) and the card control. The pieces redraw from the party manager's item
// refresh for whatever scene and set it names, also while the popup hides
// the editors behind it.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "parties/party_load_control.h"
#include "parties/party_set_grid.h"
#include "parties/party_set_hero_brief.h"
#include "parties/party_set_overview.h"
#include "parties/party_set_tab_team.h"
#include "ui/part_abstract.h"

namespace ns_party::load {

class party_list final : public map::stage_select::party_set::slot_list_abstract<
                             map::stage_select::party_set::party_item> {
 public:
  bool add_event() override;
  bool remove_event() override;
  bool is_full() const { return is_full_; }
  void onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
  void onItemClick(map::stage_select::party_set::party_item* in_item);

 protected:
  void awake() override { add_event(); }
  std::string item_name(int32_t in_position) const override { return "item" + std::to_string(in_position); }
  void hook(map::stage_select::party_set::party_item* in_item) override;

 private:
  bool is_full_ = false;
};

class joker_list final : public map::stage_select::party_set::slot_list_abstract<
                             map::stage_select::party_set::joker_item> {
 public:
  bool add_event() override;
  bool remove_event() override;
  void onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
  void onItemClick(map::stage_select::party_set::joker_item* in_item);

 protected:
  void awake() override;
  std::string item_name(int32_t in_position) const override { return "items_" + std::to_string(in_position); }
  void hook(map::stage_select::party_set::joker_item* in_item) override;
};

// The preview follows every item refresh (the editor's preview skips them
// while this popup is shown).
class overview final : public map::stage_select::party_set::overview::overview_abstract {
 public:
  bool add_event() override;
  void onLoadRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
};

// The arena's two set tabs ("item_set1" attack, "item_set2" defence).
class tab_team_pvp_basic final : public map::stage_select::party_set::tab_team_abstract {
 public:
  void init_tab() override;
  void reset() override { set_type(0); }
};

class party_set_load final : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_party.load.party_set_load";

  bool add_event() override;
  bool remove_event() override;
  void init() override;
  // [scene, set]; false with fewer than 2 entries or a scene it cannot draw.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool refresh(int32_t in_scene, int32_t in_set);
  void set_visible_card(bool in_is_visible);

  int32_t scene_index() const { return scene_index_; }
  int32_t set_index() const { return set_index_; }
  // -1 without a card control.
  int32_t card_set_index() const;
  card_control* cards() const { return card_control_.get(); }

  void onCurrentSetIndexSet(int32_t in_set);
  void onPartyRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
  void onPartyItemRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
  void onJokerHelpClick();
  void onLayerClick();

 private:
  void refresh_tabs();
  bool refresh_place();
  void refresh_count();

  engine::ref<engine::game_object> bg_;
  engine::ref<engine::game_object> field_;
  engine::ref<engine::text> txt_count_;
  engine::ref<map::stage_select::party_set::hero_brief> hero_brief_;
  engine::ref<map::stage_select::party_set::tab_team> tab_team_normal_;
  engine::ref<tab_team_pvp_basic> tab_team_pvp_basic_;
  engine::ref<engine::game_object> img_line_tab_normal_;
  engine::ref<engine::game_object> img_line_tab_pvp_basic_;
  engine::ref<card_control> card_control_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
};

}  // namespace ns_party::load
