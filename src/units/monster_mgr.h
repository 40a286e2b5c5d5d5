#pragma once
// monster_mgr: the single instance that answers questions about monster
// kinds from the monster table (bosses, knock-back, the kind families, which
// may be summoned, random picks), names and pictures them, and makes the
// make data of summoned and card monsters. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "frame/logic_enums.h"
#include "units/monster_data.h"
#include "units/monster_make_data.h"
#include "units/stat_summoner_data.h"
#include "units/util_make_data.h"

namespace ns_unit {
class unit;
}

namespace ns_unit::monster {

class monster_list_abstract;

class monster_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.monster.monster_mgr";
  static constexpr const char* UI_PATH = "unit/monster/ui/{0}";
  using e = monster_enum;

  static monster_mgr& instance();
  monster_mgr(const monster_mgr&) = delete;
  monster_mgr& operator=(const monster_mgr&) = delete;

  std::shared_ptr<monster_data> get_data(int32_t in_index) const;
  static bool is_boss(monster_enum::type in_type) { return monster_enum::is_boss_type(in_type); }
  bool is_boss(int32_t in_index) const;
  // No for the three big boss types and a missing row.
  bool is_knock_back_enable(int32_t in_index) const;
  bool is_defense_mode_boss(int32_t in_index) const;
  static bool is_defense_mode_boss(monster_enum::type in_type) { return in_type == monster_enum::type::BIG_BOSS; }
  static bool is_dwarf(int32_t in_index);
  static bool is_dwarf(const unit* in_unit);
  static bool is_tanker(int32_t in_index) { return is_dwarf(in_index); }
  static bool is_defense_type(int32_t in_index) { return is_dwarf(in_index); }
  // The seven slimes; the variants ending in S are not slimes here.
  static bool is_slime(int32_t in_index);
  static bool is_slime(const unit* in_unit);
  static bool is_martin(int32_t in_index);
  static bool is_drooby(int32_t in_index) { return in_index == e::DROOBY || in_index == e::DROOBY_HORN; }
  static bool is_miguel(int32_t in_index) { return in_index >= e::MIGUEL1 && in_index <= e::MIGUEL3; }
  static bool is_bomb_type(int32_t in_index);
  // No for a missing row, the big boss types and eleven kinds that only a stage places.
  static bool is_summon_enable(const monster_data* in_row);
  // The unit's sub type when it is a monster, else -1.
  static int32_t get_monster_sub_type(const unit* in_unit);

  engine::sprite_ptr get_pic(int32_t in_index) const;
  std::string get_ui_path(int32_t in_index) const;
  static std::string get_ui_path(const std::string& in_filename);
  std::string str_name(int32_t in_index) const;
  static std::string str_type(monster_enum::type in_type);
  // The overview popup; 0 for -1.
  int show_overview(int32_t in_index, int32_t in_lv) const;
  // A uniform draw from the logic random source; -1 when there is none.
  int32_t get_random_normal_monster_index() const;
  int32_t get_random_boss_index(bool in_is_include_passive) const;

  // --- make data -------------------------------------------------------------------
  std::unique_ptr<monster_make_data> make_data_using_summon(const util_make_data::summon_request& in_request) const {
    return util_make_data_.make_data_using_summon(in_request);
  }
  // A summon by that unit: its stats, abilities, squad, level and id; the row's own base ratios.
  std::unique_ptr<monster_make_data> make_data_using_summon(int32_t in_index, const unit* in_summoner,
                                                            monster_list_abstract* in_list,
                                                            const util_make_data::ratios& in_add_ratios,
                                                            float in_live_duration, bool in_use_summoner_stat,
                                                            logic::enums::obj_list in_additional_info_list,
                                                            unit_enum::make_type in_make_type) const;
  std::unique_ptr<monster_make_data> make_data_using_monster_card(int32_t in_index, const unit_stat* in_summoner_stat,
                                                                  monster_list_abstract* in_list,
                                                                  const stat_summoner_data& in_card_ratios) const;
  const util_make_data& stat_maker() const { return util_make_data_; }

 private:
  monster_mgr() = default;
  util_make_data util_make_data_;
};

}  // namespace ns_unit::monster
