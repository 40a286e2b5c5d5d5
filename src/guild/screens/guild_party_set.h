#pragma once
// The region popup's PARTY part: the formation editor over one region.
// On one of the player's own regions it edits that region's defence party
// (defence mode); on any other region it edits the guild battle scene's
// current set, the party that attacks (attack mode). Every placement goes
// through the party model's routing and is sent at once; closing sends
// nothing. Refreshed with scene (GUILD_BATTLE), set, stage.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "parties/party_set.h"
#include "parties/party_set_grid.h"
#include "parties/party_set_overview.h"

namespace ns_guild::select::party_set {

class party_set : public map::stage_select::party_set::party_set_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.party_set.party_set";

  bool add_event() override;
  // Scene, set, stage (at least three); 0 for a short list or a stage
  // without data, before any view changes.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  // Defence mode: the region's event; attack mode: the scene set's. Then
  // the inventory's refresh and the pick cancel.
  void refresh_internal(bool in_is_force) override;
  int32_t region_stage() const override { return is_defence_ ? stage_index_ : -1; }

  void onPartySet(int32_t in_slot, int32_t in_hero_index) override;
  void onJokerSet(int32_t in_slot, int32_t in_hero_index) override;
  void onRefresh(int32_t in_scene, int32_t in_set, bool in_is_force) override;
  void onItemRefresh(int32_t in_scene, int32_t in_set, bool in_is_force) override;
  // Attack mode only: a defence has nothing to take off.
  void onPartyUnequipClick() override;
  // The shown region's party changed: the count and the chemistry badge.
  void onGuildItemRefresh(int32_t in_stage);

  int32_t stage_index() const { return stage_index_; }
  bool is_defence() const { return is_defence_; }

 protected:
  void awake() override;

 private:
  void show_buttons() const;

  int32_t stage_index_ = -1;
  bool is_defence_ = false;
  engine::ref<engine::game_object> btn_start_;
  engine::ref<engine::game_object> btn_give_up_;
  engine::ref<engine::game_object> btn_party_load_;
  engine::ref<engine::game_object> btn_party_unequip_;
};

// The grid: a region's defence party once a region event named one, the
// scene set before. Injury countdowns are shown.
class party_list final : public map::stage_select::party_set::party_list_abstract {
 public:
  void init() override;
  bool add_event() override;
  // The region's party (made when missing); 0 for a negative stage.
  int refresh(int32_t in_stage);
  // The scene set only while no region was shown.
  int refresh(int32_t in_scene, int32_t in_set) override;
  void onGuildRefresh(int32_t in_stage);
  int32_t stage_index() const { return stage_index_; }

 private:
  int32_t stage_index_ = -1;
};

// The joker row, the same way.
class joker_list final : public map::stage_select::party_set::joker_list_abstract {
 public:
  void init() override;
  bool add_event() override;
  int refresh(int32_t in_stage);
  int refresh(int32_t in_scene, int32_t in_set) override;
  void onGuildRefresh(int32_t in_stage);

 private:
  int32_t stage_index_ = -1;
};

// The read-only preview of the grid, the same way (a missing region party is not made).
class overview final : public map::stage_select::party_set::overview::overview_abstract {
 public:
  bool add_event() override;
  int refresh_unit(int32_t in_stage);
  int refresh_unit(int32_t in_scene, int32_t in_set) override;
  void onGuildRefresh(int32_t in_stage);

 private:
  int32_t stage_index_ = -1;
};

}  // namespace ns_guild::select::party_set
