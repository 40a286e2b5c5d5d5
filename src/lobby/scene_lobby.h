#pragma once
// The root of the lobby scene: brings the scene up (music, the exception
// check, the party display, the camera at the right end of the scroll area,
// the loading screen away), then pans once to the left; a key or touch
// during the pan ends it. Afterwards a tap on a hero opens its management
// popup while no popup shows; the back key asks whether to quit.
// Its object holds the scroll (ns_scroll::scroll).
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/routine.h"
#include "frame/scene_abstract.h"
#include "lobby/brain.h"
#include "lobby/party_list.h"
#include "ui/scroll.h"

namespace ns_scene_lobby {

class scene_lobby : public ns_scene::scene_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_lobby.story.scene_lobby";
  static constexpr float SHOW_WAIT = 0.3f;
  static constexpr float TRANSITION_HIDE_TIME = 1.5f;
  // The child the party's units are made under.
  static constexpr std::string_view UNITS_NAME = "units";

  bool add_event() override;
  bool remove_event() override;
  // The base's reset, then the session's exception check. Returns 1.
  int check_exception() override;

  // Forwards to the brain; 0 without one.
  int change_state(int in_type, int in_check_current_type = -1);

  ns_scroll::scroll* scroll() const { return scroll_.get(); }
  brain* get_brain() const { return brain_.get(); }
  party_list* party() const { return party_.get(); }

  void onMyTeamRemake(int32_t in_scene_index);
  void onCameraMoveComplete();
  void onTouchBackBtn();
  void onExitYes();

  // A primary press this frame in IDLE with no popup open taps the party; 1 when it ran.
  int check_unit_click();
  // Any key or touch going down during the pan ends it; 1 when it did.
  int check_press_key();

  // Tests: the party display made with other factories.
  void set_party(std::unique_ptr<party_list> in_party) { party_ = std::move(in_party); }

 protected:
  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  engine::routine init();
  void init_step_2();
  void init_step_3();
  void init_step_4();

  std::unique_ptr<brain> brain_;
  engine::ref<ns_scroll::scroll> scroll_;
  std::unique_ptr<party_list> party_;
};

}  // namespace ns_scene_lobby
