#pragma once
// The heroes one side owns, by hero index in the order they were added: the
// player's store (with the injury countdown) and the opponent's in PvP and
// guild battles. Filled from server rows, grown by picks, rewards and gifts.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/data_struct.h"
#include "frame/logic_enums.h"
#include "frame/shared_enums.h"
#include "heroes/hero_info.h"

namespace ns_unit::hero {

class hero_info_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_info_mgr";
  using team_type = ns_team::team_enum::team_type;
  using map_type = data_struct<hero_enum::index, std::shared_ptr<hero_info>>;

  virtual ~hero_info_mgr() = default;
  hero_info_mgr(const hero_info_mgr&) = delete;
  hero_info_mgr& operator=(const hero_info_mgr&) = delete;

  // The enemy store for ENEMY_TEAM, the player's for any other value.
  static hero_info_mgr& get_info_mgr(team_type in_team);

  virtual void reset();
  // Asks for the HERO save (the save service keeps only settings, so heroes
  // come back from the server at each login).
  void save() const;

  // Refused for a hero without a table row or already held.
  bool load_from_server(hero_enum::index in_index, int32_t in_exp, int32_t in_star, int32_t in_awakening,
                        int32_t in_gold_awakening, int32_t in_transcedence, int32_t in_card, int32_t in_injury,
                        bool in_is_new);
  // An owned hero gains a card, a new one a fresh record; then save, the
  // gift request and the facade's refresh as asked. Null without table row.
  std::shared_ptr<hero_info> add_item(hero_enum::index in_index, bool in_need_save, bool in_is_send_server);
  // The gain (cut at the cap), or -1.
  int32_t add_exp(hero_enum::index in_index, int32_t in_exp, bool in_need_save, int32_t in_goods_type,
                  int32_t in_goods_index, int32_t in_goods_value, bool in_is_send_server);

  std::shared_ptr<hero_info> get_item(hero_enum::index in_index) const { return items_.get_item(in_index); }
  std::shared_ptr<hero_info> get_item_using_index(int32_t in_position) const {
    return items_.get_item_using_list_index(in_position);
  }
  int32_t get_data_index(hero_enum::index in_index) const;
  int32_t get_level(hero_enum::index in_index) const;
  int32_t get_star(hero_enum::index in_index) const;
  int32_t get_exp(hero_enum::index in_index) const;
  const std::vector<hero_enum::index>& index_list() const { return items_.index_list(); }
  int32_t count() const { return items_.count(); }
  hero_enum::index default_hero_index() const;

  void reset_prev_exp();
  void reset_did_refresh_stat();
  bool refresh_stat(hero_enum::index in_index, bool in_is_force);
  bool check_exception();
  team_type team() const { return team_; }

 protected:
  explicit hero_info_mgr(team_type in_team) : team_(in_team) {}

 private:
  map_type items_;
  team_type team_;
};

class hero_info_mgr_my final : public hero_info_mgr {
 public:
  static hero_info_mgr_my& instance();

  // Every injured hero loses that many seconds; false for seconds <= 0.
  bool reduce_injury_cooltime(int32_t in_sec);
  // Smallest injury above 0; 0 when none is injured; -1 for an empty store.
  int32_t injury_cooltime_min() const;
  // Starts (or replaces) the unscaled one-second countdown to the smallest
  // injury; stops it and answers false when nobody is injured.
  bool check_start_injury_timer();
  void stop_injury_timer();
  void onInjuryTimerUpdate(const logic::enums::obj_list& in_list);
  void onInjuryTimerComplete(const logic::enums::obj_list& in_list);
  int32_t total_new_count() const;

 private:
  hero_info_mgr_my() : hero_info_mgr(ns_team::team_enum::MY_TEAM) {}
};

class hero_info_mgr_enemy final : public hero_info_mgr {
 public:
  static hero_info_mgr_enemy& instance();

 private:
  hero_info_mgr_enemy() : hero_info_mgr(ns_team::team_enum::ENEMY_TEAM) {}
};

}  // namespace ns_unit::hero
