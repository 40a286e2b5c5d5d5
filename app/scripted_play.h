#pragma once
// client::scripted_play: what the scripted plays of a battle share. The
// battle trace is fed from the battle's states and opens with the first
// state entered once the play is in its battle; the play's look runs once a
// frame in the input phase, as a player's input comes; the unpaced headless
// loop waits for the server between frames; and the clicks a player makes on
// the way are here.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "battle/trace/battle_trace.h"
#include "battle/trace/battle_trace_feed.h"
#include "frame/multicast_event.h"
#include "ui/popup_enum.h"

namespace ns_scene_map::stage {
class item_abstract;
}  // namespace ns_scene_map::stage

namespace engine {
class app;
class game_object;
}  // namespace engine

namespace client {

class scripted_play {
 public:
  virtual ~scripted_play();
  scripted_play(const scripted_play&) = delete;
  scripted_play& operator=(const scripted_play&) = delete;

  // The headless loop: frames of one target frame each, as fast as they go,
  // until the play stops or `in_frame_limit` frames ran; between frames it
  // waits for every request in flight, so no frame passes while the game
  // waits for the server and the play's frames do not depend on the
  // server's latency; a retry's wait is slept out the same way. Returns the
  // frames run.
  int64_t run_unpaced(int64_t in_frame_limit);
  // One look a frame (a scene change asked for outside a frame would free
  // the caller at once): does what the current step waits for.
  virtual void look() = 0;
  // A result popup was reached.
  virtual bool is_done() const = 0;
  // Done, or stopped where the play cannot go on (a locked stage or level).
  virtual bool is_stopped() const = 0;
  // Why the play's end cannot be taken at its word, empty while it can: a
  // request failed (an error popup came up), an answer was malformed or
  // refused (the game asks for a relogin; one held for a battle's end stops
  // the play once it is told), the
  // start-up waits in a server step with nothing asked and nothing shown
  // (START_UP_IDLE_FRAMES frames), a table could not be read at all, or the
  // login began a new account (the stored uid was damaged or unknown), whose
  // intro never leads to the stage. The play stops there.
  const std::string& cut_short() const { return cut_short_; }
  // The play runs on: not cut short, and not stopped with every request
  // answered (a result reached while a reward's request is still trying is
  // not the end yet). Notes an error popup shown first.
  bool is_going();

  ns_battle_trace::battle_trace& trace() { return trace_; }
  ns_battle_trace::battle_trace_feed& feed() { return *feed_; }

  // The first descendant of the object named so, depth first; null when none.
  static engine::game_object* find_descendant(engine::game_object* in_root, std::string_view in_name);
  // Clicks the button of that name somewhere in a shown popup; false when it is missing or did not take the click.
  static bool click_popup_button(ns_popup::popup_enum::index in_index, std::string_view in_name);
  // Clicks the first active button of that name in the scene; false when it is missing or did not take the click.
  static bool click_scene_button(std::string_view in_name);
  // Taps away the reward results shown (handed out on the way to the map).
  static void close_reward_results();
  // The world map's node of that stage; null when it is not shown.
  static ns_scene_map::stage::item_abstract* find_node(int32_t in_stage_index);
  // Clicks the world map's node of that stage; false when it is not shown.
  static bool click_node(int32_t in_stage_index);

 protected:
  // Hooks the look into the app's frames and the trace into the battle's states.
  scripted_play(engine::app& io_app, bool in_keep_lines);
  // The play has started its battle: the next state entered opens the trace.
  virtual bool is_in_battle() const = 0;
  // The result popup is up: the trace ends there.
  void end_recording() { feed_->set_recording(false); }
  // The way to the world map: a shown result popup's world map button (named
  // `in_button`), the lobby's story mode button; true once the map is the scene.
  bool reach_map(std::initializer_list<ns_popup::popup_enum::index> in_results, std::string_view in_button) const;
  enum class node_click { WAIT, LOCKED, CLICKED };
  // The node of a mode's scene (`M`: the dungeon or the dark eye manager),
  // clicked once the map's start-up requests (the parties among them) had
  // their frames; LOCKED for a scene the mode lacks or whose previous stage
  // is not cleared.
  template <class M>
  node_click click_mode_node(const M& in_mgr, int32_t in_scene_index) {
    if (++map_frames_ < MAP_SETTLE_FRAMES) return node_click::WAIT;
    if (in_mgr.get_data(in_scene_index) == nullptr || !in_mgr.check_clear_prev_stage(in_scene_index, false))
      return node_click::LOCKED;
    return click_node(in_mgr.get_stage_index(in_scene_index)) ? node_click::CLICKED : node_click::WAIT;
  }

  engine::app& app_;

 private:
  static constexpr int MAP_SETTLE_FRAMES = 300;
  // Five seconds of frames: each server step of the start-up sends its
  // request on the frame it begins.
  static constexpr int START_UP_IDLE_FRAMES = 300;
  // Before the look and after each frame: notes an error popup shown and a
  // server error taken.
  void watch_errors();
  // Once a frame before the look: counts the frames a server step of the
  // start-up waits with nothing in flight.
  void watch_start_up();

  ns_battle_trace::battle_trace trace_;
  std::unique_ptr<ns_battle_trace::battle_trace_feed> feed_;
  int hook_ = 0;
  int map_frames_ = 0;
  std::string cut_short_;
  int server_errors_ = 0;  // the session's count when the play began
  int login_state_ = -1;
  int idle_frames_ = 0;    // frames the start-up waited with nothing in flight
  subscription on_state_;
  subscription on_damage_;
};

}  // namespace client
