#pragma once
// The tactics store of one side: per battle scene, per hero, per action, five
// ordered types. The player's store adds the team-wide attack and move kinds
// per map battle type; the enemy's is filled with an arena or guild opponent.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_info.h"
#include "frame/data_struct.h"
#include "frame/save_data_interface.h"
#include "frame/shared_enums.h"

namespace ns_tactics {

class tactics_info_mgr : public ns_save_data::save_data_interface {
 public:
  // The form the store serialises itself in: one row per stored rule.
  struct saved_data {
    struct row {
      int32_t scene, hero, action, order, type;
    };
    std::vector<row> items;
    std::vector<uint8_t> to_bytes() const;
    static int from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out, std::string& out_why);
    // The record in the settings service's byte form; empty when it cannot be made.
    std::vector<uint8_t> serialize() const;
    // A record from that form; nothing for missing or unreadable bytes.
    static std::optional<saved_data> deserialize(const std::vector<uint8_t>& in_bytes);
  };

  // The enemy store for ENEMY_TEAM, the player's for any other value.
  static tactics_info_mgr& get_info_mgr(int in_team);

  // init, then save. True.
  bool reset() override;
  std::vector<uint8_t> save_to_data() override;
  bool load_from_data(const std::vector<uint8_t>& in_bytes) override;
  // Asks the settings-file service to write TACTICS (it writes only GAME).
  bool save() override;
  // A new scene map: one empty entry per battle scene.
  virtual void init();

  // Null for a scene that is not a battle scene.
  tactics_dungeon_info* get_item(int in_scene) const;
  // The hero's rules, created with the defaults on first use.
  tactics_all_info* get_tactics_all_info(int in_scene, int in_hero) const;
  tactics_info* get_tactics_info(int in_scene, int in_hero, int in_action) const;
  // NONE when anything is missing.
  int get_type(int in_scene, int in_hero, int in_action, int in_order) const;
  // Stores the type (0, nothing else, when the list or order is missing),
  // then saves and sends as asked. 1; the value stays when the send is refused.
  int set_type(int in_scene, int in_hero, int in_action, int in_order, int in_type, bool in_is_send_server,
               bool in_is_save);
  // Forgets every hero of one scene; 0 for a scene that is not a battle scene.
  int reset_item(int in_scene);

  ns_team::team_enum::team_type team() const { return team_; }

  // What the battle code reads for a hero of a side in the scene being
  // played: the player's rules of the party's scene (GUILD_BATTLE for both
  // guild scenes); the enemy's only in PVP_BASIC and GUILD_BATTLE. Null
  // where a side has no rules. Creates default rules on first use.
  static tactics_info* get_battle_tactics_info(int in_team, int in_scene, int in_hero, int in_action);

 protected:
  explicit tactics_info_mgr(ns_team::team_enum::team_type in_team);

 private:
  // The heroes with rules in a scene, in store order.
  std::vector<int> hero_keys(int in_scene) const;

  data_struct<int, std::shared_ptr<tactics_dungeon_info>> items_;
  ns_team::team_enum::team_type team_ = ns_team::team_enum::NONE;
};

class tactics_info_mgr_my final : public tactics_info_mgr {
 public:
  static tactics_info_mgr_my& instance();

  void init() override;

  // UNIT when nothing is stored.
  int get_all_attack_type(int in_battle_type) const;
  int get_all_move_type(int in_battle_type) const;
  // 1 when stored, 0 when it already was that kind.
  int set_all_attack_type(int in_battle_type, int in_kind);
  int set_all_move_type(int in_battle_type, int in_kind);

  void set_current_battle_type(int in_battle_type) { current_battle_type_ = in_battle_type; }
  int tactics_all_attack_type() const { return get_all_attack_type(current_battle_type_); }
  // Stores the kind for the current battle type; when it changed raises the
  // select event and, during the tutorial that teaches it, arms the reset.
  void set_tactics_all_attack_type(int in_kind);
  int tactics_all_move_type() const { return get_all_move_type(current_battle_type_); }
  void set_tactics_all_move_type(int in_kind);

  // At each battle reset: a kind chosen during its tutorial goes back to
  // UNIT (attack of OFFENSE, move of DEFENSE). No event. 1.
  int reset_if_need();
  // Both team-wide maps emptied (logout). 1.
  int reset_tactics_all();

  // Whether one of the two team-wide tutorials plays; the tutorial manager
  // unless a test puts its own check in. An empty check restores it.
  using tutorial_check = std::function<bool(int in_tutorial)>;
  void set_tutorial_check(tutorial_check in_check);

 private:
  tactics_info_mgr_my();
  bool is_tutorial_playing(int in_tutorial) const;

  tutorial_check tutorial_check_;

  data_struct<int, int> all_attack_type_items_;
  data_struct<int, int> all_move_type_items_;
  int current_battle_type_ = map::map_enum::VS;
  bool need_reset_all_attack_type_ = false;
  bool need_reset_all_move_type_ = false;
};

class tactics_info_mgr_enemy final : public tactics_info_mgr {
 public:
  static tactics_info_mgr_enemy& instance();

 private:
  tactics_info_mgr_enemy();
};

}  // namespace ns_tactics
