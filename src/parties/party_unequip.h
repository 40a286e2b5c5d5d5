#pragma once
// PARTY_UNEQUIP (178), [scene, set]: takes things off many heroes at once for
// one battle scene: their place in the set, their equipment and their
// soldiers in the scene. One "party_unequip_req" goes out, and the same
// changes are made to the local stores at once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "parties/party_unequip_parts.h"
#include "ui/popup.h"

namespace ns_party::unequip {

class party_unequip final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_party.unequip.party_unequip";

  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_obj_list) override;

  void onSelectAllClick();
  void onSelectNoneClick();
  void onUnequipClick();
  // The confirm answer: [hero list].
  void onUnequip(const obj_list& in_obj_list);
  void onHeroSelect(ns_unit::hero::hero_enum::index in_hero);

  int32_t scene_index() const { return scene_index_; }
  int32_t set_index() const { return set_index_; }

 protected:
  void init() override;

 private:
  // False (with the notice) when the arena set would lose its last hero.
  bool check_arena_minimum(const std::vector<int32_t>& in_heroes) const;
  void apply_locally(const std::vector<int32_t>& in_heroes, bool in_is_party, bool in_is_equipment,
                     bool in_is_soldier) const;

  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_help_;
  engine::ref<select_group> select_group_;
  engine::ref<inven> inven_;
  engine::ref<overview> overview_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
};

}  // namespace ns_party::unequip
