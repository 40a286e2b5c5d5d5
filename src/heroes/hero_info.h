#pragma once
// One hero a side owns: the growth state the server keeps (exp, star,
// awakening, gold awakening, transcendence, cards, injury, new flag), the
// level and cap derived from it, and the stats and abilities last computed
// for one battle scene. Numbers sit in protected holders; every write is the
// checked write, so a tampered holder reads 0 and refuses writes.
#include <cstdint>
#include <memory>
#include <string>

#include "abilities/ability_container.h"
#include "frame/battle_enums.h"
#include "frame/encrypt_obj.h"
#include "frame/shared_enums.h"
#include "units/unit_stat.h"

namespace ns_unit::hero {

class hero_info {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_info";
  using team_type = ns_team::team_enum::team_type;

  hero_info(hero_enum::index in_index, team_type in_team);

  bool load_from_server(int32_t in_exp, int32_t in_star, int32_t in_awakening, int32_t in_gold_awakening,
                        int32_t in_transcedence, int32_t in_card, int32_t in_injury, bool in_is_new);
  // Rebuilds stats, star, cap and level from the table row; false (nothing
  // rebuilt) without a row or base stats.
  bool set_after_load();
  void init_nonserialized_items();

  hero_enum::index index() const { return static_cast<hero_enum::index>(index_e_.get_value()); }
  team_type team() const { return team_; }
  int32_t lv() const { return lv_e_.get_value(); }
  int32_t prev_lv() const;
  int32_t exp() const { return exp_e_.get_value(); }
  int32_t prev_exp() const { return prev_exp_e_.get_value(); }
  int32_t star() const { return star_e_.get_value(); }
  int32_t awakening() const { return awakening_e_.get_value(); }
  int32_t gold_awakening() const { return gold_awakening_e_.get_value(); }
  int32_t transcedence() const { return transcedence_e_.get_value(); }
  int32_t card() const { return card_e_.get_value(); }
  int32_t lv_max() const { return lv_max_e_.get_value(); }
  int32_t injury_cooltime() const { return injury_cooltime_e_.get_value(); }
  bool is_new() const { return is_new_; }
  ns_unit::unit_stat* stat() const { return stat_.get(); }
  ns_ability::ability_container* ability_data() const { return ability_data_.get(); }
  int32_t refresh_stat_dungeon_index() const { return refresh_stat_dungeon_index_; }

  bool is_lv_max() const { return lv() >= lv_max(); }
  bool is_star_max() const { return star() >= hero_enum::STAR_MAX; }
  bool is_awakening_max() const { return awakening() >= hero_enum::AWAKENING_MAX; }
  bool is_transcedence_max() const { return transcedence() >= hero_enum::TRANSCEDENCE_MAX; }
  bool is_injury() const { return injury_cooltime() > 0; }

  void set_exp(int32_t in_value);
  void set_lv(int32_t in_value);
  void set_star(int32_t in_value);
  void set_awakening(int32_t in_value) {
    set_growth(awakening_e_, in_value, "awakening level", hero_enum::AWAKENING_MAX);
  }
  void set_gold_awakening(int32_t in_value) {
    set_growth(gold_awakening_e_, in_value, "gold awakening level", hero_enum::GOLD_AWAKENING_MAX);
  }
  void set_transcedence(int32_t in_value) {
    set_growth(transcedence_e_, in_value, "transcendence level", hero_enum::TRANSCEDENCE_MAX);
  }
  void set_card(int32_t in_value);
  void set_injury_cooltime(int32_t in_value) { injury_cooltime_e_.set_value(in_value, true); }
  void set_is_new(bool in_value) { is_new_ = in_value; }

  void refresh_lv_max();
  void refresh_lv();
  void reset_prev_exp() { prev_exp_e_.set_value(exp(), true); }
  void reset_did_refresh_stat() { refresh_stat_dungeon_index_ = -1; }

  bool check_exception_star();
  bool check_exception_exp();
  bool check_exception_lv();
  bool check_exception();

  // Full form: refused without stats, for scene -1, or (not forced) for the
  // scene last computed; then the stat pipeline's answer (false while it is
  // not linked, or when the side has no wear store).
  bool refresh_stat(bool in_is_force, int32_t in_scene, int32_t in_lv, int32_t in_unit_id,
                    const std::string& in_unit_name, bool in_use_global_buff, ns_unit::unit* in_battle_unit);
  // For a scene: global buffs when the hero is in the scene's party.
  bool refresh_stat(bool in_is_force, int32_t in_scene);
  // For the scene whose party applies now.
  bool refresh_stat(bool in_is_force);

 private:
  // Awakening, gold awakening, transcendence: ignored below 0, then the cap.
  // Ignored below 0; a level past the kind's top (a server's answer) is held at it.
  void set_growth(encrypt_obj_int& io_holder, int32_t in_value, const char* in_what, int32_t in_max);

  encrypt_obj_int index_e_;
  team_type team_;
  encrypt_obj_int exp_e_{0};
  encrypt_obj_int prev_exp_e_{0};
  encrypt_obj_int lv_e_{1};
  encrypt_obj_int lv_max_e_{0};
  encrypt_obj_int star_e_{1};
  encrypt_obj_int awakening_e_{0};
  encrypt_obj_int gold_awakening_e_{0};
  encrypt_obj_int transcedence_e_{0};
  encrypt_obj_int card_e_{0};
  encrypt_obj_int injury_cooltime_e_{-1};
  std::unique_ptr<ns_unit::unit_stat> stat_;
  std::unique_ptr<ns_ability::ability_container> ability_data_;
  int32_t refresh_stat_dungeon_index_ = -1;
  bool is_new_ = true;
};

}  // namespace ns_unit::hero
