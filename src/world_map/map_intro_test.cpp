/*
 * Checks the intro props against a running engine app, with the links to particles, talk icons and
 * the hero list replaced by counters and a fixed list. Each test builds a root with plain
 * children, adds the component under test and drives it through an event or a direct call. It then
 * reads back which children are active and how often the links fired.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_intro.h"
#include "world_map/scene_map_links.h"

namespace ns_scene_map::intro {
namespace {

class intro_props_test : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_map_links& l = scene_map_links::instance();
    // Both counters are reached through this, so the links must not outlive the fixture; TearDown
    // puts a fresh set in their place.
    l.show_particle_appear = [this](engine::vec3) { ++particles_; };
    l.make_talk_icon = [this](engine::vec3) { ++icons_; };
    // Picture positions follow this list: hero 5 stands second, hence item 1 below.
    l.cinema_intro_heroes = [] { return std::vector<int32_t>{3, 5, 7}; };
  }
  void TearDown() override { scene_map_links::instance() = scene_map_links{}; }
  template <class T>
  T* build(int in_items) {
    engine::game_object* root = engine::create_object("props");
    // The children must exist before the component is added, since it takes its items from them.
    for (int i = 0; i < in_items; ++i) engine::create_object("item", root);
    T* props = root->add_component<T>();
    app_.step(0.016f);
    return props;
  }
  static int shown(const intro_props* in_props) {
    int count = 0;
    for (int i = 0; i < in_props->item_count(); ++i) count += in_props->get_item(i)->active_self() ? 1 : 0;
    return count;
  }

  engine::app app_;
  int particles_ = 0;
  int icons_ = 0;
};

TEST_F(intro_props_test, unit_show_minus_one_shows_every_picture_with_its_particle) {
  const unit_list* pictures = build<unit_list>(3);
  EXPECT_EQ(shown(pictures), 0);
  // The position travels inside a std::any, which yields a value only for its exact type, hence
  // the explicit int32_t.
  ns_tutorial::tutorial_mgr::instance().dispatch_state_change(ns_tutorial::tutorial_enum::state::UNIT_SHOW, int32_t{-1});
  EXPECT_EQ(shown(pictures), 3);
  EXPECT_EQ(particles_, 3);
  EXPECT_EQ(pictures->get_hero(5), pictures->get_item(1));
  EXPECT_EQ(pictures->get_hero(4), nullptr);
  EXPECT_EQ(pictures->get_item(3), nullptr);
}

TEST_F(intro_props_test, no_talk_icon_for_a_soldier_or_outside_the_map_intro) {
  unit_list* pictures = build<unit_list>(3);
  scene_map_events::instance().event_talk_icon_show.dispatch(0, 5);  // no intro playing
  pictures->onTalkIconShow(1, 5);                                     // a soldier
  EXPECT_EQ(icons_, 0);
}

TEST_F(intro_props_test, a_crystal_shows_by_position) {
  crystal* crystals = build<crystal>(2);
  EXPECT_EQ(crystals->show_item(1), 1);
  // With two items the valid positions are 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(crystals->show_item(2), 0);
  EXPECT_EQ(crystals->show_item(-1), 0);
  EXPECT_EQ(shown(crystals), 1);
  EXPECT_EQ(crystals->find_item_pos(5), 0);  // no such crystal: the tutorial would end
}

}  // namespace
}  // namespace ns_scene_map::intro
