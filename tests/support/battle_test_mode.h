/*
 * Runs a whole battle through the frame with as little mode code as possible, so tests can count
 * what the frame asks for. The scene builds the brain, the controller and the UI; the brain's
 * battle state then checks the clock and the end checker on each update before it lets the scene's
 * game move on. A clear or fail goes through the controller, which accepts it only during the
 * battle and switches the brain to its end state. A reset sends the brain through the end state
 * back into the battle, while the recorded counts keep adding up.
 */
#pragma once
// A small battle mode over the battle frame, for the frame's tests: a scene
// whose brain has two states (the battle, then its end), a controller that
// ends the battle on clear or fail, and a reward maker whose clear drops one
// gold reward. What each entry point was asked is recorded.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/frame/brain_abstract.h"
#include "battle/frame/controller_abstract.h"
#include "battle/frame/scene_ingame_abstract.h"
#include "battle/frame/ui_scene.h"
#include "battle/frame/util_battle_time.h"
#include "battle/frame/util_game_end_checker.h"
#include "battle/frame/util_reward_abstract.h"
#include "frame/game_info_mgr.h"
#include "frame/state_machine.h"
#include "ui/pic_enums.h"

namespace test_support {

// Declared early because the scene returns a pointer to the brain, while the brain's battle state
// needs the complete scene class for BATTLE_TIME.
class test_mode_brain;

class test_reward_maker : public ns_scene_ingame::util_reward_abstract {
 public:
  struct drop {
    float x;
    float y;
  };
  // Pays once until the flag is cleared: after a call at (1, 2), another at (3, 4) returns false
  // and clear_drops still holds only (1, 2). The flag is set after reset() so that the reset
  // cannot undo it.
  bool take_clear_reward(float in_pos_x, float in_pos_y, ns_scene_ingame::game_data_abstract*) override {
    if (did_take_clear_reward_) return false;
    reset();
    did_take_clear_reward_ = true;
    clear_drops.push_back({in_pos_x, in_pos_y});
    const std::vector<reward_ptr> rewards{
        std::make_shared<ns_reward::reward_full_data>(ns_reward::reward_enum::GOODS, 0, 100, std::any())};
    make_reward(&rewards, in_pos_x, in_pos_y);
    return true;
  }
  // Records every call, with no once-only flag, and makes no reward.
  bool take_fail_reward(float in_pos_x, float in_pos_y) override {
    fail_drops.push_back({in_pos_x, in_pos_y});
    return true;
  }
  std::vector<drop> clear_drops;
  std::vector<drop> fail_drops;
};

class test_mode_controller : public ns_scene_ingame::controller_abstract {
 public:
  void init() override {
    controller_abstract::init();
    // Set after the base init, so this maker is the one held whatever the base put there;
    // rewards() relies on its type.
    util_reward_ = std::make_unique<test_reward_maker>();
  }
  void onBossGaugeInit(ns_unit::unit*) override { ++boss_gauge_inits; }
  void onGameStart() override { ++game_starts; }
  void onGameFail() override {}
  bool set_clear() override { return end(true); }
  bool set_fail() override { return end(false); }
  // Valid only after init(), since the cast is unchecked and the pointer is dereferenced.
  test_reward_maker& rewards() const { return static_cast<test_reward_maker&>(*util_reward_); }

  // Counts accepted clears only, as fails does for fails; a refused call changes neither.
  int clears = 0;
  int fails = 0;
  int boss_gauge_inits = 0;
  int game_starts = 0;
  // The next clear is refused, as a mode may do.
  bool refuse_clear = false;

 private:
  // Defined below the brain, whose complete type it needs.
  bool end(bool in_is_clear);
};

class test_mode_scene : public ns_scene_ingame::scene_ingame_abstract {
 public:
  static constexpr float BATTLE_TIME = 300.0f;
  bool dispose_boss_gauge() override { return ui_scene_ && ui_scene_->dispose_boss_gauge(); }
  void set_state_after_reset(bool in_use_reset_time) override;
  test_mode_brain* mode_brain() const;
  test_mode_controller* mode_controller() const { return static_cast<test_mode_controller*>(controller()); }
  ns_scene_ingame::ui_scene* ui() const { return ui_scene_.get(); }
  // The UI scene is absent until init_internal() has run, hence the test. It is disposed but not
  // released, so ui() still returns it afterwards.
  void dispose() override {
    scene_ingame_abstract::dispose();
    if (ui_scene_) ui_scene_->dispose();
  }

  int init_internal_calls = 0;
  // One entry per reset, in order, holding the flag the frame passed.
  std::vector<bool> states_after_reset;

 protected:
  bool init_internal() override;

 private:
  std::unique_ptr<ns_scene_ingame::ui_scene> ui_scene_;
};

class test_mode_brain : public ns_scene_ingame::brain_abstract {
 public:
  enum state_type { BATTLE = 0, END = 1 };

  // Registers both states but enters neither; set_state_after_reset() starts the battle.
  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override {
    scene_ = in_scene;
    game_data_ = std::make_unique<ns_scene_ingame::game_data_abstract>();
    states_ = std::make_unique<state_helper<test_mode_brain>>(this);
    states_->add_state(BATTLE, std::make_unique<battle_state>());
    states_->add_state(END, std::make_unique<end_state>());
  }
  // Counts updates in the end state as well.
  void update_state(float in_time_elapsed) override {
    ++updates;
    states_->update(in_time_elapsed);
  }
  bool is_battle_mode() const override { return states_->current_type() == BATTLE; }
  int change_state(state_type in_type) { return states_->change_state(in_type); }
  int current_state() const { return states_->current_type(); }
  ns_scene_ingame::scene_ingame_abstract* scene() const { return scene_; }

  int updates = 0;
  ns_scene_ingame::util_battle_time clock;
  ns_scene_ingame::util_game_end_checker end_checker;

 private:
  class battle_state : public state<test_mode_brain> {
   public:
    // Renews the clock and the checker, which live in the brain and outlast a state change, so a
    // second battle again gets the full 300.
    void enter(test_mode_brain* s) override {
      s->clock.reset(test_mode_scene::BATTLE_TIME);
      s->end_checker.reset();
      game_info_mgr::instance().battle_start();
    }
    void execute(test_mode_brain* s, float in_time_elapsed) override {
      ns_scene_ingame::controller_abstract* controller = s->scene()->controller();
      // Time is checked first, and the return keeps an update that ran out of time from also
      // running the end checker or moving the game.
      if (s->clock.update(in_time_elapsed)) {
        controller->set_fail();
        return;
      }
      // The game moves only when the checker returns false.
      if (!s->end_checker.update(in_time_elapsed, controller)) s->scene()->update_game(in_time_elapsed, true);
    }
    void exit(test_mode_brain*) override {}
    void dispose() override {}
  };
  class end_state : public state<test_mode_brain> {
   public:
    void enter(test_mode_brain*) override { game_info_mgr::instance().battle_end(); }
    void execute(test_mode_brain*, float) override {}
    void exit(test_mode_brain*) override {}
    void dispose() override {}
  };

  ns_scene_ingame::scene_ingame_abstract* scene_ = nullptr;
  std::unique_ptr<state_helper<test_mode_brain>> states_;
};

// The one way out of a battle. After a clear is accepted the state is END, so a following
// set_fail() returns false and fails stays as it was. refuse_clear blocks clears only and leaves
// the battle running.
inline bool test_mode_controller::end(bool in_is_clear) {
  auto* mode = static_cast<test_mode_brain*>(brain());
  if (mode == nullptr || mode->current_state() != test_mode_brain::BATTLE) return false;
  if (in_is_clear && refuse_clear) return false;
  // Both branches name an int member, so the increment lands on the chosen counter itself.
  ++(in_is_clear ? clears : fails);
  mode->change_state(test_mode_brain::END);
  return true;
}

inline test_mode_brain* test_mode_scene::mode_brain() const { return static_cast<test_mode_brain*>(brain()); }

inline bool test_mode_scene::init_internal() {
  ++init_internal_calls;
  brain_ = ns_scene_ingame::brain_abstract::make<test_mode_brain>(this);
  controller_ = ns_scene_ingame::controller_abstract::make<test_mode_controller>(this);
  ui_scene_ = ns_custom::callback::make_custom_callback<ns_scene_ingame::ui_scene>(true);
  return true;
}

// The flag is recorded even when there is no brain yet; the state changes need one.
inline void test_mode_scene::set_state_after_reset(bool in_use_reset_time) {
  states_after_reset.push_back(in_use_reset_time);
  if (test_mode_brain* mode = mode_brain()) {
    // A new battle begins from its first state, even after the end state.
    mode->change_state(test_mode_brain::END);
    mode->change_state(test_mode_brain::BATTLE);
  }
}

}  // namespace test_support
