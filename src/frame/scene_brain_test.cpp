/*
 * Checks how a scene_brain stores and switches its states, with a scene that records entries and a
 * factory that skips one type. Constructing the brain fills its table through make_state; the
 * tests then read the outcome from the scene's entered list and the brain's getters.
 */
#include "frame/scene_brain.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct scene {
  std::vector<int> entered;
};

class typed_state : public state<scene> {
 public:
  explicit typed_state(int in_type) : type_(in_type) {}
  int type() const { return type_; }
  // Entry is the one callback that leaves a trace, so entered lists the successful changes in
  // order.
  void enter(scene* s) override { s->entered.push_back(type_); }
  void execute(scene*, float) override {}
  void exit(scene*) override {}
  void dispose() override {}

 private:
  int type_;
};

// Four types; the factory has no class for type 1 (a gap in the enumeration).
class gap_brain final : public scene_brain<scene, 4> {
 public:
  // init is called here because make_state is virtual: from a base constructor the call would not
  // reach this override.
  explicit gap_brain(scene* in_scene) { init(in_scene); }
  mutable std::vector<int> asked;

 protected:
  std::unique_ptr<state_type> make_state(int in_type) const override {
    asked.push_back(in_type);
    if (in_type == 1) return nullptr;
    return std::make_unique<typed_state>(in_type);
  }
};

// A null state fails the cast as well, so -1 covers both no state and a foreign class.
int type_of(state<scene>* in_state) {
  auto* typed = dynamic_cast<typed_state*>(in_state);
  return typed ? typed->type() : -1;
}

TEST(scene_brain_test, states_keep_their_own_type_when_the_factory_leaves_a_gap) {
  scene s;
  gap_brain brain(&s);
  EXPECT_EQ(brain.asked, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(brain.get_state(1), nullptr);
  EXPECT_EQ(brain.get_state(4), nullptr);
  for (int type : {0, 2, 3}) EXPECT_EQ(type_of(brain.get_state(type)), type);

  EXPECT_EQ(brain.current_state_type(), -1);
  EXPECT_EQ(brain.change_state(1, -1), 0);  // nothing registered there
  EXPECT_EQ(brain.change_state(3, -1), 1);
  // The second argument names the state the brain must be in: 3 is current here, so the change to
  // 2 passes.
  EXPECT_EQ(brain.change_state(2, 3), 1);
  EXPECT_EQ(s.entered, (std::vector<int>{3, 2}));
  EXPECT_EQ(brain.current_state_type(), 2);
  EXPECT_EQ(brain.prev_state_type(), 3);
  EXPECT_EQ(type_of(brain.current_state()), 2);
  EXPECT_EQ(brain.update_state(0.1f), 1);
}

TEST(scene_brain_test, a_brain_without_a_scene_answers_nothing) {
  gap_brain brain(nullptr);
  EXPECT_TRUE(brain.asked.empty());
  EXPECT_EQ(brain.change_state(0, -1), 0);
  EXPECT_EQ(brain.update_state(0.1f), 0);
  EXPECT_EQ(brain.get_state(0), nullptr);
  EXPECT_EQ(brain.current_state_type(), -1);
  EXPECT_EQ(brain.prev_state_type(), -1);
  EXPECT_EQ(brain.current_state(), nullptr);
}

}  // namespace
