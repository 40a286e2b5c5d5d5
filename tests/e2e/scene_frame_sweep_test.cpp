// The whole frame of the scenes a person meets with no popup over them, in
// the reference window and in the small one: the world map of a player
// who owns enough to fill it (sweep_rich_player.h), dragged to
// the first node of each kind that is no stage (a dungeon, a dark eye, a
// holy place, the tower) and to the nodes with the current stage's marker
// and a cleared stage's flag, and at each step of its introduction, for the
// whole frame's look (frame_look_check.h), as are the stage editor and the
// operator tool; and each scripted story scene once its talk plays, looked at as a HUD is
// (sweep_fixture.h), the world behind it included. The faults found are
// compared with the table of those known today. The map is also looked at
// under --art stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/art_set.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/world.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"
#include "scene_registration.h"
#include "sweep_fixture.h"
#include "sweep_rich_player.h"
#include "tutorial_player.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_node.h"

namespace {

using e2e_support::sweep::sweep_fixture;
using scenes = ns_scene::scene_enum;
using kind = map::map_enum::stage_type;
using e2e_support::sweep::frame_look_check;

constexpr int MAX_FRAMES = 60 * 60;

class scene_frame_sweep : public sweep_fixture, public ::testing::WithParamInterface<engine::vec2> {
 protected:
  void SetUp() override {
    sweep_fixture::SetUp();
    use_window(GetParam());
  }
  // The map's first node of the kind, null when it shows none.
  const engine::game_object* first_node(kind in_kind) {
    for (const auto& obj : app_.world().objects())
      if (const auto* node = obj->get_component<ns_scene_map::stage::item>();
          node != nullptr && obj->active_in_hierarchy() && node->data() && node->data()->stage_type() == in_kind)
        return obj.get();
    return nullptr;
  }
  // The map's first node that shows the picture of that name (the current
  // stage's marker, a cleared stage's flag, not the empty place it goes in),
  // null when none does.
  const engine::game_object* node_with(const std::string& in_mark) {
    for (const auto& obj : app_.world().objects())
      if (obj->name() == in_mark && obj->active_in_hierarchy() && obj->get_component<engine::image>() != nullptr)
        if (const auto* node = obj->get_component_in_parent<ns_scene_map::stage::item>(); node != nullptr && node->owner() != obj.get())
          return node->owner();
    return nullptr;
  }
  // The whole frame's look of the scene as it stands, the world behind its HUD included.
  void look_at_frame(const std::string& in_name) {
    const engine::window::frame_record& drawn = painter().paint(app_);
    save_shot(in_name);
    record("hud " + in_name, frame_look_check(drawn, scene_roots(), popup_layers(), true, engine::screen_size().x,
                                              static_cast<float>(painter().height()))
                                 .run());
  }
  // The rich player's map dragged to each kind of node, its whole frame looked at there.
  void look_at_each_kind_of_node() {
    ASSERT_TRUE(script_basic_info("|0|12|11|40|1|1|1|-1|end|", "|0|12|11|40|1|1|1|-1|4|3|2|-1|end|"));
    ASSERT_TRUE(reached_scene("lobby"));
    ASSERT_TRUE(to_the_map());
    e2e_support::sweep::rich::fill_the_player();
    settle(30);
    const std::pair<kind, const char*> KINDS[] = {{kind::DUNGEON, "map_dungeon"},
                                                   {kind::DARK_EYE, "map_dark_eye"},
                                                   {kind::HOLLY, "map_holly"},
                                                   {kind::INFINITY_TOWER, "map_tower"}};
    std::vector<std::pair<const engine::game_object*, const char*>> nodes;
    for (const auto& [each, name] : KINDS) nodes.emplace_back(first_node(each), name);
    nodes.emplace_back(node_with("current"), "map_current");
    nodes.emplace_back(node_with("flag"), "map_flag");
    for (const auto& [node, name] : nodes) {
      engine::vec2 centre;
      if (node == nullptr || !drag_map_into_reach(*node, centre)) {
        ADD_FAILURE() << "no node of " << name << " is brought into reach";
        continue;
      }
      // Its whole frame's look, as the drag leaves it (the map slides on
      // after a drag); the map at rest gets every check in the screen sweep.
      settle(2);
      look_at_frame(name);
    }
  }
  // The scene entered from the map as its story event enters it, looked at once its talk plays.
  void look_at_story(int32_t in_scene, const std::string& in_name) {
    ASSERT_EQ(ns_scene::scene_mgr::instance()->change_scene(in_scene, true, true, true), 1) << in_name;
    ASSERT_TRUE(reached_scene(in_name));
    EXPECT_TRUE(run_until([] { return ns_tutorial::tutorial_mgr::instance().current_state() == ns_tutorial::tutorial_mgr::PLAYING; },
                          MAX_FRAMES, 1))
        << in_name << "'s talk does not start";
    look_at_hud(in_name);
  }
};

TEST_P(scene_frame_sweep, the_world_map_at_each_kind_of_node) {
  look_at_each_kind_of_node();
  compare_with_known();
}

// Under --art stand-ins every picture draws its stand-in and every frame its
// colour, and the map still reads whole: the same faults as with the art.
TEST_P(scene_frame_sweep, the_world_map_at_each_kind_of_node_with_stand_ins) {
  engine::art_set::current().load({{}, true, {}});
  look_at_each_kind_of_node();
  engine::art_set::current().load({});
  compare_with_known();
}

// The map's introduction played through as a person plays it: the whole
// frame at each of its steps, its crystals and heroes brought on over the map.
TEST_P(scene_frame_sweep, the_map_introduction) {
  using ns_tutorial::tutorial_enum;
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(to_the_map());
  settle(30);
  ASSERT_TRUE(ns_tutorial::tutorial_mgr::instance().start(tutorial_enum::STORY_MAP_INTRO, true));
  int32_t last = -1;
  e2e_support::tutorial_player player([&] {
    lib_network::http_connect::instance().client().wait(1);
    app_.step(FRAME);
    const int32_t step = ns_tutorial::tutorial_mgr::instance().current_step();
    if (step == last || !e2e_support::tutorial_player::playing(tutorial_enum::STORY_MAP_INTRO)) return;
    last = step;
    look_at_frame("map_intro");
  });
  EXPECT_TRUE(player.play(tutorial_enum::STORY_MAP_INTRO, MAX_FRAMES * 2));
  compare_with_known();
}

TEST_P(scene_frame_sweep, every_scripted_story_scene) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(to_the_map());
  const std::pair<int32_t, const char*> STORIES[] = {
      {scenes::STORY_MORVELANE_1, "story_morvelane_1"},
      {scenes::STORY_MORVELANE_2, "story_morvelane_2"},
      {scenes::STORY_NOTE_1, "story_note_1"},
      {scenes::STORY_AS_REVIVAL_BEFORE, "story_as_revival_before"},
      {scenes::STORY_AS_REVIVAL_AFTER, "story_as_revival_after"},
      {scenes::STORY_MOON, "story_moon"},
      {scenes::STORY_PETER_AS_1, "story_peter_as_1"},
      {scenes::STORY_PETER_AS_2, "story_peter_as_2"},
  };
  for (const auto& [scene, name] : STORIES) ASSERT_NO_FATAL_FAILURE(look_at_story(scene, name));
  compare_with_known();
}

#if CLIENT_TOOLS
// The stage editor and the operator tool as `client --tool NAME` opens them.
TEST_P(scene_frame_sweep, both_tools) {
  for (const char* tool : {"map", "op"}) {
    ASSERT_EQ(app_.load_scene(client::tool_scene(tool)), 1) << tool;
    settle(60);  // past the loading screen's fade
    look_at_frame(app_.scene_name());
  }
  compare_with_known();
}
#endif

INSTANTIATE_TEST_SUITE_P(windows, scene_frame_sweep, e2e_support::sweep::WINDOWS, e2e_support::sweep::window_name);

}  // namespace
