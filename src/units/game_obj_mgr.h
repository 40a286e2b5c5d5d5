#pragma once
// game_obj_mgr: the single instance that answers questions about
// battlefield object kinds (the index tests of game_obj_kinds), reads their
// rows and makes the make data of objects that units summon. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "units/game_obj_data.h"
#include "units/game_obj_kinds.h"
#include "units/game_obj_list.h"
#include "units/unit_stat.h"

namespace ns_ability {
class ability_container;
}

namespace ns_unit::game_obj {

class game_obj_mgr : public game_obj_kinds {
 public:
  static constexpr const char* UI_PATH = "unit/game_obj/ui/{0}";

  // What a summon gives the object: who made it, with which stats and buffs.
  struct summon_request {
    int32_t index = -1;
    game_obj_list* list = nullptr;
    const unit_stat* summoner_stat = nullptr;
    const ns_ability::ability_container* summoner_abilities = nullptr;
    game_obj_list::levels levels;
    bool use_stat_ratio = false;
    game_obj_buff_ratios buff_ratios;
    float live_duration = -1.0f;
    logic::enums::obj_list additional_info_list;
    unit_enum::make_type make_type = unit_enum::make_type::NONE;
  };

  static game_obj_mgr& instance();
  game_obj_mgr(const game_obj_mgr&) = delete;
  game_obj_mgr& operator=(const game_obj_mgr&) = delete;

  std::shared_ptr<game_obj_data> get_data(int32_t in_index) const;
  std::string get_ui_path(int32_t in_index) const;
  static std::string get_ui_path(const std::string& in_filename);
  // The overview popup; 0 for -1.
  int show_overview(int32_t in_index, int32_t in_lv) const;
  // Null without stats or list and for make types other than the three summons and DROOBY.
  std::unique_ptr<game_obj_make_data> make_data_using_summon(const summon_request& in_request) const;
  // A summon by that unit: its stats, abilities, squad, id and levels.
  std::unique_ptr<game_obj_make_data> make_data_using_summon(int32_t in_index, const unit* in_summoner,
                                                             summon_request in_request) const;

 private:
  game_obj_mgr() = default;
};

}  // namespace ns_unit::game_obj
