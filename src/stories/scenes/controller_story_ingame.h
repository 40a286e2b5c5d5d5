#pragma once
// The controller every scripted story scene derives from. Besides the
// battle frame's subscriptions it listens to the back key's skip question,
// the deferred scene change and the tutorial engine's end. A talk that ends
// leads to next_scene; every skip (the question's confirm, the talk
// overlay's skip button, the intro's exit question) leaves through leave().
// The battle rules (clear, fail, boss gauge) do nothing here.
#include <string_view>

#include "battle/frame/controller_abstract.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_story_ingame {

class scene_story_ingame;

class controller_story_ingame : public ns_scene_ingame::controller_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_story_ingame.controller_story_ingame";

  // The base's subscriptions, then skip_confirm, scene_change and the
  // tutorial end; false when the base refuses.
  bool add_event() override;
  bool remove_event() override;

  void onBossGaugeInit(ns_unit::unit*) override {}
  void onGameStart() override {}
  void onGameFail() override {}
  bool set_clear() override { return true; }
  bool set_fail() override { return true; }
  // The HUD's back button: as the back key.
  void onTouchBackBtn() override { onSkipConfirm(); }

  // A finished talk moves on; a skipped one is left to leave(), which the
  // end event has already run by then.
  virtual void onTutoEnd(ns_tutorial::tutorial_enum::index in_index, bool in_is_skip);
  // The next reserved story event or comic; else the world map through the
  // loading scene. 1 when a scene change started.
  virtual int next_scene();

  // Closes the skip question when shown, else asks it.
  void onSkipConfirm();
  void onSceneChange() {
    is_leaving_ = true;
    next_scene();
  }

  // The one way out of a skipped scene: ends the running talk as skipped and
  // asks for the deferred scene change (a second ask within its delay
  // replaces the first, so one next_scene follows). From here on the scene's
  // states stand still, so no later talk starts while the next scene loads.
  void leave();
  // True once the scene is on its way out; its per-frame update stops.
  bool is_leaving() const { return is_leaving_; }

  // The scene as this frame's class; null for another class or when gone.
  ns_scene_story_ingame::scene_story_ingame* scene_story_ingame() const;

 private:
  // The tutorial end as the engine raises it: a skip leaves, then the
  // scene's own onTutoEnd sees it.
  void on_tuto_end(ns_tutorial::tutorial_enum::index in_index, bool in_is_skip);

  bool is_leaving_ = false;
};

}  // namespace ns_scene_story_ingame
