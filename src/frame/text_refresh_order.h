#pragma once
// The fixed order in which a language change refreshes the texts that tables
// and stores cached from the localisation table. Each owner lives in its own
// subsystem and joins its step with the call to make (its `reset_str`, or
// `reset` for the last two); a step nobody joined is skipped.
#include <array>
#include <functional>
#include <string_view>

class text_refresh_order {
 public:
  enum step : int {
    STAGE_DATA,            // map::stage_data_mgr::reset_str
    DUNGEON,               // ns_dungeon::dungeon_mgr::reset_str
    DARK_EYE,              // ns_dark_eye::dark_eye_mgr::reset_str
    HERO,                  // ns_unit::hero::local_data::reset_str
    SOLDIER,               // ns_unit::soldier::local_data::reset_str
    GAME_OBJ,              // ns_unit::game_obj::local_data::reset_str
    MONSTER,               // ns_unit::monster::local_data::reset_str
    CARD,                  // ns_card::local_data::reset_str
    SKILL,                 // ns_skill::local_data::reset_str
    ABILITY,               // ns_ability::local_data::reset_str
    EQUIPMENT_BASE,        // ns_equipment::local_base_data::reset_str
    EQUIPMENT_SET,         // ns_equipment::local_set_data::reset_str
    HOLLY,                 // ns_holly::holly_mgr::reset_str
    REWARD_BOX,            // ns_reward_box::local_data::reset_str
    REWARD_BOX_KEY,        // ns_reward_box_key::local_data::reset_str
    TROPHY,                // ns_trophy::local_data::reset_str
    BOSS_INGREDIENT,       // ns_boss_ingredient::local_data::reset_str
    MISSION_DAILY,         // ns_mission::daily::local_data::reset_str
    MISSION,               // ns_mission::mission::local_data::reset_str
    TACTICS_TYPE1,         // ns_tactics::local_type1_data::reset_str
    TACTICS_TYPE2,         // ns_tactics::local_type2_data::reset_str
    TACTICS_TYPE3,         // ns_tactics::local_type3_data::reset_str
    TACTICS_ALL_ATTACK,    // ns_tactics::local_all_attack_data::reset_str
    TACTICS_ALL_MOVE,      // ns_tactics::local_all_move_data::reset_str
    IAP_DATA,              // ns_shop::iap::iap_data_mgr::reset (builds its catalogue again)
    MESSAGE_BOX_TEXT,      // ns_message_box::message_box_text_info_mgr::reset (empties its cache)
    END
  };

  using refresh_fn = std::function<int()>;

  static text_refresh_order& instance();

  // Sets the call of a step, replacing an earlier one (an empty call clears
  // it). 1 when set; -1 for a step outside STAGE_DATA..MESSAGE_BOX_TEXT.
  int join(step in_step, refresh_fn in_refresh);

  // Makes every joined call in step order, ignoring their results. Returns 1.
  int refresh_all();

  bool has_step(step in_step) const;
  // Forgets every joined call (tests).
  void reset();

 private:
  text_refresh_order() = default;
  std::array<refresh_fn, END> calls_{};
};
