#pragma once
// The guild war's constants and enumerations, shared by every guild file.
#include <cstdint>

namespace ns_guild {

class guild_enum {
 public:
  static constexpr int32_t BATTLE_TYPE = 1;  // map_enum::battle_type OFFENSE
  static constexpr int32_t DEFAULT_SCORE = 1000;
  static constexpr int32_t REWARD_ENABLE_ATTACK_COUNT = 10;
  static constexpr int32_t STAGE_CONNECT_BUFF_INDEX_1 = 0;       // stat ATTACK
  static constexpr int32_t STAGE_CONNECT_BUFF_INDEX_2 = 2;       // stat SKILL_ATTACK
  static constexpr int32_t STAGE_CONNECT_ABILITY_INDEX_1 = 38;   // STAT_ATK_ADD_GLOBAL
  static constexpr int32_t STAGE_CONNECT_ABILITY_INDEX_2 = 104;  // STAT_SKILL_ATK_ADD_GLOBAL
  static constexpr float STAGE_CONNECT_BUFF = 0.05f;
  static constexpr int32_t MAX_STAGE_CONNECT_COUNT = 20;
  static constexpr float MAX_STAGE_CONNECT_BUFF = 1.0f;
  static constexpr float MAX_STAGE_BUFF = 0.1f;
  static constexpr int32_t GIVE_UP_DELAY_MIN = 30;
  static constexpr int32_t GIVE_UP_DELAY_SEC = 1800;
  static constexpr int32_t GIVE_UP_SCORE_PENALTY = 50;
  static constexpr int32_t STAGE_REWARD_MAX_HOUR = 12;
  static constexpr int32_t STAGE_REWARD_MAX_SEC = 43200;
  static constexpr int32_t STAGE_REWARD_PERIOD_MIN = 30;
  static constexpr int32_t STAGE_REWARD_PERIOD_SEC = 1800;
  static constexpr int32_t STAGE_REWARD_MAX_PERIOD = 24;
  static constexpr int32_t MINING_REWARD_MAX_HOUR = 50;
  static constexpr int32_t MINING_REWARD_PERIOD_MIN = 60;
  static constexpr int32_t MINING_REWARD_PERIOD_SEC = 3600;
  static constexpr int32_t MINING_REWARD_MAX_PERIOD = 10;
  static constexpr int32_t DEFAULT_STAGE_REWARD_TYPE = 0;  // reward GOODS
  static constexpr int32_t DEFAULT_STAGE_REWARD_INDEX = 0;  // gold
  static constexpr int32_t DEFAULT_STAGE_REWARD_VALUE = 3000;
  static constexpr int32_t REGISTER_REWARD_TYPE = 2;  // reward HERO_FREE
  static constexpr int32_t REGISTER_REWARD_INDEX = 2;
  static constexpr int32_t REGISTER_REWARD_VALUE = 1;
  static constexpr int32_t MINING_SCAN_GOODS_TYPE = 0;  // reward GOODS
  static constexpr int32_t MINING_SCAN_GOODS_INDEX = 0;  // gold
  static constexpr int32_t MINING_SCAN_GOODS_VALUE = 2000000;
  static constexpr int32_t DEFAULT_MINING_REWARD_VALUE = 2500000;
  static constexpr int32_t MAX_REGION_COUNT = 10;

  // Scoped, since several lists share names (MAINTENANCE, SEASON, NONE, END).
  // Season state.
  enum class state : int32_t { MAINTENANCE = 0, SEASON = 1, FREE_SEASON = 2, CALC_RESULT = 3 };
  // Guild team.
  enum class type : int32_t { NONE = -1, TEAM_1 = 0, TEAM_2 = 1, TEAM_3 = 2, END = 3 };
  // Why the enable request is sent.
  enum class ENABLE_SEND_TYPE : int32_t { MODE_ON = 0, MODE_ON_AFTER_LOGIN = 1, SHOW_REGISTER = 2, BATTLE_START = 3, REFRESH = 4 };
  // Why guild mode is refused.
  enum class ERROR : int32_t { MAINTENANCE = 0, VERSION = 1, FIND_ENEMY = 2, ENEMY_INFO = 3, UNKNOWN = 4 };
  // Rows of the map's guild statistics.
  enum class stat_type : int32_t {
    NONE = -1, SEASON = 0, GRADE = 1, GUILD = 2, SCORE = 3, MY_REGION = 4, GUILD_REGION = 5, ATTACK_COUNT = 6, END = 7
  };
  enum class mining_state : int32_t { IDLE = 0, MINING_READY = 1, MINING = 2 };

  template <class E>
  static constexpr int32_t to_int(E in_value) noexcept { return static_cast<int32_t>(in_value); }
};

}  // namespace ns_guild
