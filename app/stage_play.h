#pragma once
// client::stage_play: plays one stage the way a player would, frame by
// frame, for `client --headless --play-stage S` and the end-to-end test:
// from the lobby (its story mode button), a battle's result popup or the map
// to the world map, a click on the stage's node,
// the stage select's start button, then the battle; after a win it turns
// the first card of the flip and waits for the result popup. The battle
// trace records the battle from its first state to the result popup; the
// logic random source is seeded at the start click, so the frames spent
// waiting for the server before it change nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/trace/battle_trace.h"
#include "battle/trace/battle_trace_feed.h"

#include "ui/popup_enum.h"

namespace engine {
class app;
class game_object;
}

namespace client {

class stage_play {
 public:
  // LOCKED: the stage cannot be played yet; the play stops there.
  enum class step { TO_MAP, CLICK_NODE, CLICK_START, BATTLE, CARD, RESULT_CLEAR, RESULT_FAIL, LOCKED };

  stage_play(engine::app& io_app, int32_t in_stage_index, uint64_t in_seed, bool in_keep_lines = false);
  ~stage_play();
  stage_play(const stage_play&) = delete;
  stage_play& operator=(const stage_play&) = delete;

  // The headless loop: frames of one target frame each, as fast as they go,
  // until the play is done or `in_frame_limit` frames ran; between frames it
  // waits for every request in flight, so no frame passes while the game
  // waits for the server and the play's frames do not depend on the
  // server's latency. Returns the frames run.
  int64_t run_unpaced(int64_t in_frame_limit);
  // One look a frame, in the frame's input phase as a player's input comes
  // (a scene change asked for outside a frame would free the caller at once):
  // does what the current step waits for. The constructor hooks it in.
  void look();
  bool is_done() const { return step_ == step::RESULT_CLEAR || step_ == step::RESULT_FAIL; }
  // Done, or stopped at a locked stage.
  bool is_stopped() const { return is_done() || step_ == step::LOCKED; }
  step current_step() const { return step_; }
  static const char* step_name(step in_step);
  // The first descendant of the object named so, depth first; null when none.
  static engine::game_object* find_descendant(engine::game_object* in_root, std::string_view in_name);
  // Clicks the button of that name somewhere in a shown popup; false when it is missing or did not take the click.
  static bool click_popup_button(ns_popup::popup_enum::index in_index, std::string_view in_name);
  // Clicks the first active button of that name in the scene; false when it is missing or did not take the click.
  static bool click_scene_button(std::string_view in_name);
  // Taps away the reward results shown (handed out on the way to the map).
  static void close_reward_results();
  // Clicks the world map's node of that stage; false when it is not shown.
  static bool click_node(int32_t in_stage_index);

  ns_battle_trace::battle_trace& trace() { return trace_; }
  ns_battle_trace::battle_trace_feed& feed() { return *feed_; }

 private:
  bool click_stage_node() const;
  void start_battle();
  void set_step(step in_step);

  engine::app& app_;
  int32_t stage_index_ = -1;
  uint64_t seed_ = 0;
  step step_ = step::TO_MAP;
  ns_battle_trace::battle_trace trace_;
  std::unique_ptr<ns_battle_trace::battle_trace_feed> feed_;
  int hook_ = 0;
};

}  // namespace client
