/*
 * Stands in for a unit's drawn model and finishes each request at once, with no time passing.
 * Calls from the unit are written to public fields that a test reads, while other public fields
 * are set by the test to steer what the unit is told. Methods without a matching field do nothing
 * or give a fixed answer.
 */
#pragma once
// A battle unit view for tests: it knows the animations it is given, records
// what the unit asks of it and raises the model's events on request.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "units/unit_view.h"

namespace test_support {

class unit_view_recorder : public ns_unit::unit_view {
 public:
  explicit unit_view_recorder(std::set<std::string> in_anis = {"idle", "walk", "attack", "skill", "hurt", "dead", "appear"})
      : anis_(std::move(in_anis)) {}

  // A name outside the set is refused and leaves no entry, so played lists only animations that
  // were accepted, in order and with repeats.
  bool play(const std::string& in_name, bool, bool) override {
    if (anis_.count(in_name) == 0) return false;
    played.push_back(in_name);
    return true;
  }
  bool has_ani(const std::string& in_name) const override { return anis_.count(in_name) > 0; }
  void stop() override { is_stopped = true; }
  void resume() override { is_stopped = false; }
  void set_speed(float in_speed) override { speed = in_speed; }
  void set_alpha(float in_alpha) override { alpha = in_alpha; }
  void set_color(float, float, float, float) override {}
  void set_flip(bool in_is_flip) override { is_flip = in_is_flip; }
  void set_sorting_order(int32_t in_order) override { sorting_order = in_order; }
  bool is_hurt_ani_ing() const override { return hurt_ani_ing; }
  bool is_skill_ani_ing() const override { return false; }
  bool is_attack_ani_ing() const override { return attack_ani_ing; }
  std::vector<engine::vec2> bullet_pos_list() const override { return {}; }
  engine::vec2 hit_pos() const override { return hit; }
  engine::vec2 skill_hit_pos() const override { return skill_hit; }
  void set_model_rect(const ns_rect::rect_center&) override {}
  void reset_model_obj() override {}
  void set_model_visible(bool) override {}
  // The final height scale is taken over immediately; no steps in between can be seen.
  void tween_scale(float, float in_y, float, float) override { scale_y = in_y; }
  bool move_model_y(float in_diff_y, float, float) override {
    model_drops.push_back(in_diff_y);
    return true;
  }
  float model_x() const override { return 0.0f; }
  bool is_knock_back_ing() const override { return knock_back_ing; }
  bool knock_back_skill(float in_target_x, float in_duration) override {
    pushes.push_back({in_target_x, in_duration});
    // Sets the flag and returns true in one step. The push then counts as running until
    // stop_knock_back is called or the test clears the flag.
    return knock_back_ing = true;
  }
  bool knock_back_normal(float in_target_x, float in_duration) override {
    // Unlike the skill push, this one is recorded without raising knock_back_ing, so the unit is
    // not told that a push is running.
    pushes.push_back({in_target_x, in_duration});
    return true;
  }
  void stop_knock_back() override { knock_back_ing = false; }
  bool set_twinkle() override { return ++twinkles > 0; }
  bool reset_twinkle() override { return true; }
  // Hands the movement over once and resets it to the default, so a second call without new input
  // does not move the unit again.
  engine::vec2 take_moved_pos() override { return std::exchange(moved, engine::vec2{}); }
  void set_hp_gauge_type(ns_unit::unit_enum::hp_gauge_type) override {}
  bool refresh_hp_gauge(int32_t, int32_t) override { return true; }
  bool show_hp_gauge() override { return ++hp_gauge_shows > 0; }
  void hide_hp_gauge() override {}
  bool refresh_curse_gauge(int32_t) override { return true; }
  bool show_curse_gauge() override { return true; }
  void hide_curse_gauge() override {}
  void reset_gauge_pos(float) override {}
  // Returns true only when the buff was not showing yet; showing it twice keeps one entry, and a
  // single buff_hide removes it.
  bool buff_show(int32_t in_buff_index, float) override { return buffs.insert(in_buff_index).second; }
  bool buff_hide(int32_t in_buff_index) override { return buffs.erase(in_buff_index) > 0; }
  bool is_buff_showing(int32_t in_buff_index) const override { return buffs.count(in_buff_index) > 0; }
  void reset_buff() override { buffs.clear(); }

  std::vector<std::string> played;
  std::set<int32_t> buffs;
  std::vector<float> model_drops;
  std::vector<std::pair<float, float>> pushes;  // target x, duration
  bool knock_back_ing = false;
  engine::vec2 moved{};
  float speed = 1.0f, alpha = 1.0f, scale_y = 1.0f;
  // The two animation flags are not changed by play(). A test sets them itself to make the unit
  // believe that an attack or hurt animation is running.
  bool is_flip = false, is_stopped = false, attack_ani_ing = false, hurt_ani_ing = false;
  // Stays at -1 until the unit sets an order, which lets a test tell an untouched view from one
  // given order 0.
  int32_t sorting_order = -1;
  int twinkles = 0;
  int hp_gauge_shows = 0;
  engine::vec2 hit{};
  engine::vec2 skill_hit{};

 private:
  std::set<std::string> anis_;
};

}  // namespace test_support
