#pragma once
// Every party set of one side, by battle scene (every battle scene but the
// guild monster battle, which uses the guild battle sets), with each scene's
// current set. Placements here add what follows a change: the team-wide
// buffs, the refresh events, the party requests and the notices. The
// opponent's store only changes slots.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/data_struct.h"
#include "frame/save_data_interface.h"
#include "frame/scene_info.h"
#include "frame/shared_enums.h"
#include "parties/party_dungeon_info.h"

namespace ns_party {

class party_info_mgr : public ns_save_data::save_data_interface {
 public:
  using team_type = ns_team::team_enum::team_type;
  using reset_result = party_enum::reset_result;

  static constexpr std::string_view TAG = "ns_party.party_info_mgr";

  virtual ~party_info_mgr() = default;
  static party_info_mgr& get_info_mgr(team_type in_team);
  static int32_t set_count_of(int32_t in_scene);
  // Only the arena's sets must keep one party hero.
  static bool is_party_member_need(int32_t in_scene) { return in_scene == ns_scene::scene_enum::PVP_BASIC; }

  // Every set of every scene and each scene's current set: one row per
  // filled slot (kind 0 party, 1 joker) and one per scene (kind 2, the
  // current set in `set`).
  struct saved_data {
    struct row {
      int32_t scene, set, kind, slot, hero;
    };
    std::vector<row> items;
    std::vector<uint8_t> to_bytes() const;
    static int from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out, std::string& out_why);
  };

  void init();
  // init, then save. True.
  bool reset() override;
  // The sets as bytes; the settings service never asks (it writes only its GAME type).
  std::vector<uint8_t> save_to_data() override;
  // Replaces every set with the record's (no rules, events, buffs or
  // requests); false, nothing changed, for missing or unreadable bytes.
  bool load_from_data(const std::vector<uint8_t>& in_bytes) override;
  // Hands the save type to the settings service, which writes no party sets.
  bool save() override;
  bool reset_item(int32_t in_scene);
  bool reset_item(int32_t in_scene, int32_t in_set);
  bool check_exception();

  bool party_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_hero_index, bool in_is_send_server,
                 bool in_is_do_after_process, bool in_need_notice, bool in_need_fail_notice);
  bool party_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_hero_index, bool in_is_send_server,
                 bool in_is_do_after_process, bool in_need_notice, bool in_need_fail_notice,
                 party_list* out_party_list, party_list* out_joker_list);
  bool joker_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_hero_index, bool in_is_send_server,
                 bool in_is_do_after_process, bool in_need_fail_notice);
  bool joker_set(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_hero_index, bool in_is_send_server,
                 bool in_is_do_after_process, bool in_need_fail_notice, party_list* out_party_list,
                 party_list* out_joker_list);
  bool check_party_set_enable(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_hero_index,
                              bool in_need_notice) const;
  bool check_joker_set_enable(int32_t in_scene, int32_t in_set, int32_t in_slot, int32_t in_hero_index,
                              bool in_need_notice) const;
  reset_result reset_slot(int32_t in_scene, int32_t in_hero_index, bool in_is_send_server);
  reset_result reset_slot(int32_t in_scene, int32_t in_set, int32_t in_hero_index, bool in_is_send_server);
  // Refused (false, nothing raised or sent) for a set the scene does not have.
  bool set_current_set_index(int32_t in_scene, int32_t in_set, bool in_is_send_server, bool in_is_save,
                             bool in_is_check_empty);
  virtual bool refresh_global_buff(bool in_is_force, int32_t in_scene, int32_t in_set) = 0;
  void show_equip_notice(int32_t in_hero_index, bool in_is_equip) const;

  party_dungeon_info* get_item(int32_t in_scene) const;
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  party_info* get_party_info(int32_t in_scene, int32_t in_set) const;
  // The hero of every party slot of the set (-1: the scene's current set) in slot
  // order, -1 for an empty slot; none without that set.
  std::optional<std::vector<int32_t>> get_party_hero_list(int32_t in_scene, int32_t in_set) const;
  int32_t get_current_set_index(int32_t in_scene) const;
  bool is_member(int32_t in_scene, int32_t in_set, int32_t in_hero_index) const;
  bool is_party(int32_t in_scene, int32_t in_set, int32_t in_hero_index) const;
  bool is_joker(int32_t in_scene, int32_t in_set, int32_t in_hero_index) const;
  // In the current set of the current battle scene for parties.
  bool is_party(int32_t in_hero_index) const;
  bool is_joker(int32_t in_hero_index) const;
  bool is_party_include_all(int32_t in_scene, int32_t in_hero_index) const;
  bool is_joker_include_all(int32_t in_scene, int32_t in_hero_index) const;
  bool is_party_empty(int32_t in_scene, int32_t in_set) const;
  int32_t get_party_slot(int32_t in_scene, int32_t in_set, int32_t in_hero_index) const;
  int32_t get_party_hero_index(int32_t in_scene, int32_t in_set, int32_t in_slot) const;
  int32_t get_joker_hero_index(int32_t in_scene, int32_t in_set, int32_t in_slot) const;
  int32_t find_hero_highest_lv(int32_t in_scene, int32_t in_set) const;
  team_type team() const { return team_; }

 protected:
  explicit party_info_mgr(team_type in_team) : team_(in_team) { init(); }

 private:
  party_info* set_for(int32_t in_scene, int32_t in_set, int32_t in_slot) const;
  bool holds_in_any_set(int32_t in_scene, int32_t in_hero_index,
                        bool (party_info_abstract::*in_holds)(int32_t) const) const;
  bool after_change(int32_t in_scene, int32_t in_set, bool in_is_do_after_process);

  data_struct<int32_t, std::shared_ptr<party_dungeon_info>> items_;
  team_type team_ = ns_team::team_enum::NONE;
};

class party_info_mgr_my final : public party_info_mgr {
 public:
  static party_info_mgr_my& instance();
  bool refresh_global_buff(bool in_is_force, int32_t in_scene, int32_t in_set) override;

 private:
  party_info_mgr_my() : party_info_mgr(ns_team::team_enum::MY_TEAM) {}
};

class party_info_mgr_enemy final : public party_info_mgr {
 public:
  static party_info_mgr_enemy& instance();
  bool refresh_global_buff(bool, int32_t, int32_t) override { return false; }

 private:
  party_info_mgr_enemy() : party_info_mgr(ns_team::team_enum::ENEMY_TEAM) {}
};

}  // namespace ns_party
