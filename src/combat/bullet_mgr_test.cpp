/*
 * Tests the path from make_bullet to the hurt hook without a bullet list. The fixture connects a
 * listener that calls attack as soon as event_make is raised, and a hook that notes the target, so
 * each hit shows as an entry in hurt_. Delays run on a manual clock that moves only in frame().
 */
#include "combat/bullet_mgr.h"

#include <gtest/gtest.h>

#include "combat/bullet_links.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/timer.h"
#include "units/unit.h"

namespace ns_bullet {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Two living units; the make event stands in for the bullet list by hitting at once.
class bullet_mgr_test : public ::testing::Test {
 protected:
  bullet_mgr_test() {
    for (ns_unit::unit** each : {&from_, &target_}) {
      *each = engine::create_object("unit")->add_component<ns_unit::unit>();
      (*each)->init_brain();
      (*each)->data()->set_max_hp(10);
      (*each)->data()->set_hp(10);
    }
    bullet_links::instance().hurt = [this](ns_unit::unit& io_target, const bullet_obj_data&) {
      hurt_.push_back(&io_target);
      return true;
    };
    make_ = bullet_mgr::instance().event_make.connect([](bullet_mgr::record_ptr in_record) {
      bullet_mgr::instance().attack(in_record.get());
    });
  }
  // The hook captures this and sits in a singleton, so it has to be taken out before the fixture
  // is gone.
  ~bullet_mgr_test() override { bullet_links::instance().reset_to_defaults(); }
  bullet_mgr::record_ptr record(int32_t in_attack = 5) {
    bullet_obj_data::values values;
    values.from = from_;
    values.target_data = ns_unit::unit_target_data(target_);
    values.attack = in_attack;
    return std::make_shared<bullet_obj_data>(values);
  }
  // Steps only the timer; app_ needs a step of its own when destroyed objects must really go.
  void frame() {
    clock_->advance(FRAME, FRAME);
    timers_.step();
  }

  engine::app app_;
  // Declared before timers_, which is built from it.
  std::shared_ptr<ns_timer::manual_timer_clock> clock_ = std::make_shared<ns_timer::manual_timer_clock>();
  ns_timer::timer timers_{clock_};
  ns_unit::unit* from_ = nullptr;
  ns_unit::unit* target_ = nullptr;
  std::vector<ns_unit::unit*> hurt_;
  subscription make_;
};

TEST_F(bullet_mgr_test, an_instant_bullet_without_delay_hurts_within_the_call) {
  const bullet_mgr::record_ptr shot = record();
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(shot, 0));
  EXPECT_EQ(hurt_, std::vector<ns_unit::unit*>({target_}));
  EXPECT_TRUE(shot->hit_rect().has_value());
  // The body is 1 wide and 2 high, centred half a unit above the unit's origin. With the unit at x
  // 3 its centre is at 3; a rectangle read at the time of the make would give 8.
  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 2.0f);
  target_->data()->set_rect(&body);
  target_->set_x(3.0f);
  const bullet_mgr::record_ptr chosen = record();  // the entry takes the rectangle here
  target_->set_x(8.0f);
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(chosen, 0));
  ASSERT_TRUE(chosen->hit_rect().has_value());
  EXPECT_FLOAT_EQ(chosen->hit_rect()->center_x(), 3.0f) << "where the target stood when it was chosen";
  EXPECT_FLOAT_EQ(chosen->hit_rect()->height(), 2.0f);
  EXPECT_FALSE(bullet_mgr::instance().make_bullet(record(0), 0));  // no attack, no bullet
  EXPECT_FALSE(bullet_mgr::instance().make_bullet(nullptr, 0));
}

TEST_F(bullet_mgr_test, a_delayed_bullet_waits_its_frames_and_a_gone_target_is_not_hit) {
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(record(), 2));
  frame();
  EXPECT_TRUE(hurt_.empty());
  frame();
  EXPECT_EQ(hurt_.size(), 1u);

  const bullet_mgr::record_ptr late = record();
  // The timer still fires in the frame below and keeps the record alive, but the record's weak
  // references then read as null, so attack returns before the hook.
  ASSERT_TRUE(bullet_mgr::instance().make_bullet(late, 1));
  engine::destroy(target_->get_game_obj());
  engine::destroy(from_->get_game_obj());
  app_.step(FRAME);  // the destroyed objects go at the end of the frame
  frame();
  EXPECT_EQ(hurt_.size(), 1u);
  EXPECT_EQ(late->target(), nullptr);
  EXPECT_EQ(late->from(), nullptr);
}

}  // namespace
}  // namespace ns_bullet
