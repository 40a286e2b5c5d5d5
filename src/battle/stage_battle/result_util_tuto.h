#pragma once
// The tutorials a stage clear unlocks: the first stage, the stages linked to
// the dungeon and the arena, the first fork, the guild stages, and the first
// reward that has a tutorial. A tutorial starts only when never finished.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/stage_battle/util_next_stage.h"
#include "goods/reward_data.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_game::result {

class util_tuto {
 public:
  static constexpr std::string_view TAG = "ns_scene_game.result.util_tuto";
  static constexpr int32_t STAGE_INDEX_FIRST = 0;
  static constexpr int32_t STAGE_INDEX_GUILD_REGISTER_1 = 58;
  static constexpr int32_t STAGE_INDEX_GUILD_REGISTER_2 = 37;
  static constexpr int32_t STAGE_INDEX_GUILD_REGISTER_3 = 48;

  using tuto_index = ns_tutorial::tutorial_enum::index;
  using reward_list = std::vector<std::shared_ptr<ns_reward::reward_full_data>>;
  // Whether a tutorial ran already, and the start of one (true when it started).
  struct tuto_env {
    std::function<bool()> is_any_playing;
    std::function<bool(tuto_index in_index)> start;
  };

  // The tutorial engine's own.
  util_tuto();
  explicit util_tuto(tuto_env in_env) : env_(std::move(in_env)) {}

  // True when a tutorial was started.
  bool check_tuto(int32_t in_stage_index, int32_t in_clear_lv, const reward_list& in_rewards,
                  util_next_stage::next_stage_state in_state) const;

 private:
  bool check_stage(int32_t in_stage_index, int32_t in_clear_lv, util_next_stage::next_stage_state in_state) const;
  // The tutorial of the first reward that has one; NONE when none has.
  static tuto_index reward_tuto(const reward_list& in_rewards, int32_t in_clear_lv);
  bool start(tuto_index in_index) const { return env_.start && env_.start(in_index); }

  tuto_env env_;
};

}  // namespace ns_scene_game::result
