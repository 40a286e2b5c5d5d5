#pragma once
// The controller every scripted story scene derives from. Besides the
// battle frame's subscriptions it listens to the back key's skip question,
// the deferred scene change and the tutorial engine's end. A talk that ends
// leads to next_scene; a confirmed skip leads there through one scene
// change. The battle rules (clear, fail, boss gauge) do nothing here.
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

  // A finished talk moves on. A skipped one asks for the scene change
  // instead (see the source); it never calls next_scene itself.
  virtual void onTutoEnd(ns_tutorial::tutorial_enum::index in_index, bool in_is_skip);
  // The next reserved story event or comic; else the world map through the
  // loading scene. 1 when a scene change started.
  virtual int next_scene();

  // Closes the skip question when shown, else asks it.
  void onSkipConfirm();
  void onSceneChange() { next_scene(); }

  // The scene as this frame's class; null for another class or when gone.
  ns_scene_story_ingame::scene_story_ingame* scene_story_ingame() const;
};

}  // namespace ns_scene_story_ingame
