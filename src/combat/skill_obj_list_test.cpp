/*
 * Plays whole skill uses through a small engine scene and checks what comes out: units hit,
 * effects shown, objects built and completions raised. A use enters through
 * skill_obj_mgr::make_skill, whose make event the list placed in SetUp answers; the objects then
 * run as the test steps frames. Listeners write what happens into the fixture's vectors and
 * counters, which the tests compare with times worked out in frames. Tests of template objects
 * must register the template before the use that loads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "combat/effect_mgr.h"
#include "combat/hit_test_fixture.h"
#include "combat/skill_flare_three.h"
#include "combat/skill_obj_actor_spine.h"
#include "combat/skill_obj_kinds.h"
#include "combat/skill_mgr.h"
#include "combat/skill_obj_list.h"
#include "combat/skill_obj_mgr.h"
#include "combat/skill_table_fixture.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/skeleton_animation.h"
#include "engine/templates.h"
#include "engine/ui_camera.h"
#include "engine/ui_screen.h"
#include "frame/game_event_mgr.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/resource_loader.h"
#include "frame/timer.h"
#include "support/unit_view_recorder.h"
#include "ui/camera_mgr.h"

namespace ns_skill_obj {
namespace {

using ns_unit::unit_enum;
using team = ns_team::team_enum;
using idx = ns_skill::skill_enum::index;
using T = ns_skill::skill_enum;
constexpr float FRAME = 1.0f / 60.0f;

// A skeleton "{name}" whose one animation "normal" lasts 1 s and raises "skill" at the given times and values.
std::string skeleton_with_events(const std::vector<std::pair<float, int>>& in_events) {
  // Joins the entries with commas between them, so an empty list still leaves a valid, empty
  // events array.
  std::string events;
  for (const auto& [time, value] : in_events) {
    if (!events.empty()) events += ",";
    // std::to_string writes six decimals: the pair {0.5f, 0} becomes
    // {"time":0.500000,"name":"skill","int":0}.
    events += R"({"time":)" + std::to_string(time) + R"(,"name":"skill","int":)" + std::to_string(value) + "}";
  }
  return R"({"bones":[{"name":"root"}],"events":[{"name":"skill","int":0}],)"
         R"("animations":[{"name":"normal","duration":1.0,"events":[)" +
         events + "]}]}";
}

// Builds the parts a template object is handed through its setters: a model child with skeleton
// and renderer, and a box collider. The skeleton name must match the file register_kind wrote
// under "skeleton/".
template <class Kind>
void build_template(engine::game_object& in_root, const char* in_skeleton) {
  auto* obj = in_root.add_component<Kind>();
  engine::game_object* model = engine::create_object("model", &in_root);
  model->add_component<engine::skeleton_animation>()->set_skeleton_data(in_skeleton);
  model->add_component<engine::mesh_renderer>();
  obj->set_model_obj(model);
  auto* box = engine::create_object("rect", &in_root)->add_component<engine::box_collider>();
  // Centre 1 and height 2 put the box between y 0 and y 2, so it stands on the root's origin; in x
  // it reaches from -1 to 1.
  box->set_center({0.0f, 1.0f, 0.0f});
  box->set_size({2.0f, 2.0f, 1.0f});
  obj->set_rect_collider(box);
}

// Records effects, hits and completions for all the tests. These records are not cleared between
// uses within one test, so a test that loops over cases clears them or makes a new target for
// each.
class skill_obj_list_test : public ns_unit::hit_test {
 protected:
  void SetUp() override {
    hit_test::SetUp();
    engine::create_object("loader")->add_component<ns_loader::resource_loader>();
    // The later targets of a use wait on this timer; without it skill_obj_mgr would apply the
    // effect to the first target alone.
    engine::create_object("timer")->add_component<ns_timer::timer>();
    battle_mgr::instance().set_is_sleep_mode(false);
    game_info_mgr::instance().use_effect_set(true, false);
    table_.add(idx::FIREBALL_TYPE1, ns_skill::active_row(T::ATTACK, 1));  // no object type
    // NORMAL rows carry no file name. MONO rows name the template that a test must register
    // through register_kind under the same name.
    add_row(idx::THUNDER, T::object_type::NORMAL, T::show_type::ONE, "");
    add_row(idx::PINK_FLARE_THREE, T::object_type::NORMAL, T::show_type::EACH, "");
    add_row(idx::DRAGONS_CLAW, T::object_type::MONO, T::show_type::EACH, "dragons_claw");
    add_row(idx::SWORD_JUDGE, T::object_type::MONO, T::show_type::EACH, "sword_judge");
    add_row(idx::BLIZZARD, T::object_type::MONO, T::show_type::ONE, "blizzard");
    for (idx kind : {idx::DRAGON_FIRE, idx::FIREBALL_TYPE3, idx::FIRE_LINE, idx::UNIQUE_HERO_KENJI})
      add_row(kind, T::object_type::NORMAL, T::show_type::ONE, "");
    table_.load();
    // Placed as the battle scene places it: it listens from then on, no one else subscribes it.
    list_ = engine::create_object("skill objects")->add_component<skill_obj_list>();
    ASSERT_TRUE(list_->did_add_event());
    subscriptions_.push_back(effect_mgr_.event_make.connect(this, &skill_obj_list_test::on_effect));
    subscriptions_.push_back(
        skill_obj_mgr::instance().event_skill_obj_complete.connect(this, &skill_obj_list_test::on_complete));
    from_ = make_unit(team::MY_TEAM);
    // Each hurt adds its target once more, so a unit hit three times is listed three times and
    // hits_on can count it.
    ns_unit::hurt_links::instance().after_hurt = [this](ns_unit::unit& in_target, ns_unit::unit*, int32_t,
                                                        unit_enum::attack_type, bool) { hit_.push_back(&in_target); };
  }
  void TearDown() override {
    // The listeners go before the base fixture takes the scene down, so nothing raised during that
    // reaches this object.
    subscriptions_.clear();
    hit_test::TearDown();
  }
  void add_row(idx in_skill, T::object_type in_object, T::show_type in_show, const char* in_file) {
    ns_skill::skill_test_row row = ns_skill::active_row(T::ATTACK, 1);
    row.object_type = static_cast<int32_t>(in_object);
    row.show_type = static_cast<int32_t>(in_show);
    row.filename = in_file;
    table_.add(in_skill, row);
  }
  template <class Kind>
  void register_kind(const std::string& in_file, const std::vector<std::pair<float, int>>& in_events) {
    content_.write("skeleton/" + in_file, skeleton_with_events(in_events));
    // The builder runs later, when the template is loaded, so it holds its own copy of the file
    // name. The counter rises when an object is built, not when it is asked for.
    engine::register_template("prefab/skill/" + in_file, [this, in_file](engine::game_object& in_root) {
      ++built_;
      build_template<Kind>(in_root, in_file.c_str());
    });
  }
  // The record has no fixed damage and forbids dodging, which leads an attack to the
  // SKILL_UNABLE_DODGE branch of skill_obj_mgr. Passing the address of the target list is enough,
  // as make_skill copies its entries into the use's own data.
  bool use(idx in_skill, const std::vector<ns_unit::unit*>& in_targets) {
    auto r = std::make_shared<ns_skill::skill_effect_data>(static_cast<int32_t>(in_skill), ns_buff::buff_enum::NONE,
                                                           nullptr, 0, false, 0, 100, 0.0f, 1.0f, 1.0f, 0.0f, -1.0f,
                                                           -1.0f, false);
    return skill_obj_mgr::instance().make_skill(from_, &in_targets, true, r, T::ALL);
  }
  // Time moves only in whole frames of 1/60 s, so the tests turn seconds into frames: 0.3 s is 18
  // steps.
  void run(int in_frames) {
    for (int i = 0; i < in_frames; ++i) app_.step(FRAME);
  }
  int hits_on(const ns_unit::unit* in_target) const {
    return static_cast<int>(std::count(hit_.begin(), hit_.end(), in_target));
  }
  void on_effect(int32_t in_type, float in_x, float in_y, float, float, float, float, engine::game_object*, bool) {
    shown_.push_back({in_type, in_x, in_y});
  }
  void on_complete(skill_obj_base*) { ++completions_; }

  struct shown {
    int32_t type;
    float x, y;
  };
  ns_skill::skill_table_fixture table_{content_};
  ns_effect::effect_mgr& effect_mgr_ = ns_effect::effect_mgr::instance();
  skill_obj_list* list_ = nullptr;
  ns_unit::test_unit* from_ = nullptr;
  std::vector<shown> shown_;
  std::vector<const ns_unit::unit*> hit_;
  int completions_ = 0;
  int built_ = 0;
  // Declared last and therefore destroyed first, before the vectors and counters the listeners
  // write to.
  std::vector<subscription> subscriptions_;
};

TEST_F(skill_obj_list_test, a_skill_without_an_object_type_takes_effect_at_once) {
  ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM);
  // No frame is run after the use: the first target has delay 0, so its hit points must have
  // dropped from 1000 by the time make_skill returns.
  ASSERT_TRUE(use(idx::FIREBALL_TYPE1, {target}));
  EXPECT_LT(target->hp(), 1000);
  EXPECT_TRUE(shown_.empty());
}

TEST_F(skill_obj_list_test, the_settings_table_holds_the_shown_skills_only) {
  const util_skill_obj_info table;
  EXPECT_EQ(table.count(), 23);
  // A skill without settings gives an empty optional rather than a default entry, so callers must
  // test the result before reading it.
  EXPECT_FALSE(table.get_item(-1));
  EXPECT_FALSE(table.get_item(static_cast<int32_t>(idx::SHIELD)));
  const auto each = table.get_item(static_cast<int32_t>(idx::HEAL_MIU));
  ASSERT_TRUE(each);
  EXPECT_FLOAT_EQ(each->delay_sec, 0.01f);
  EXPECT_EQ(each->max_count, -1);
  EXPECT_TRUE(each->is_effect_need_parent);
  const auto blizzard = table.get_item(static_cast<int32_t>(idx::BLIZZARD));
  ASSERT_TRUE(blizzard);
  EXPECT_EQ(blizzard->obj_type, -1);
  EXPECT_FLOAT_EQ(blizzard->pos_x_enemy_offset, -1.0f);
  EXPECT_EQ(blizzard->anchor, 5);
}

TEST_F(skill_obj_list_test, thunder_scatters_twenty_effects_lands_at_its_effect_time_and_is_pooled) {
  ns_unit::test_unit* a = make_unit(team::ENEMY_TEAM, unit_enum::HERO, 2.0f);
  ns_unit::test_unit* b = make_unit(team::ENEMY_TEAM, unit_enum::HERO, 5.0f);
  // Both readings of the generator are copies, so drawing from them below leaves the shared one
  // alone. Equal next values mean the use drew nothing from it.
  const engine::random_source logic_before = engine::logic_random();
  ASSERT_TRUE(use(idx::THUNDER, {a, b}));
  EXPECT_EQ(shown_.size(), 1u);  // the first effect has no delay
  engine::random_source logic_after = engine::logic_random();
  engine::random_source expected = logic_before;
  EXPECT_EQ(logic_after.next_u32(), expected.next_u32());  // the scatter is a picture: no logic draw
  // 17 frames are 0.283 s, just short of the effect time; the next step reaches 0.3 s. This pins
  // the moment to a single frame.
  run(17);
  EXPECT_EQ(a->hp(), 1000);
  run(1);  // 0.3 s
  EXPECT_LT(a->hp(), 1000);
  run(3);
  EXPECT_LT(b->hp(), 1000);  // the second target one frame later
  // The runs add up to 17 + 1 + 3 + 45 = 66 frames, or 1.1 s. The twentieth effect is due at 19 x
  // 0.05 = 0.95 s, so a twenty-first would have had time to show up.
  run(45);                   // past 1.0 s: 20 effects 0.05 s apart
  ASSERT_EQ(shown_.size(), 20u);
  for (const shown& s : shown_) {
    EXPECT_EQ(s.type, ns_effect::effect_enum::THUNDER);
    EXPECT_TRUE(s.x >= 0.5f && s.x <= 6.5f) << s.x;  // the targets' box widened by 1
    EXPECT_TRUE(s.y >= -2.0f && s.y <= 0.6f) << s.y;
  }
  engine::game_object* made = engine::find("skill_THUNDER");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(completions_, 0);
  run(5 * 60);
  EXPECT_EQ(completions_, 1);
  ASSERT_TRUE(use(idx::THUNDER, {a}));  // played again from the pool
  // The one pooled object is in play again, so the pool has nothing to give. Together with the
  // unchanged pointer below, this shows that the second use took the old object instead of making
  // another.
  skill_obj_base* pooled = list_->pop_item(static_cast<int32_t>(idx::THUNDER));
  EXPECT_EQ(pooled, nullptr);
  EXPECT_EQ(engine::find("skill_THUNDER"), made);
}

TEST_F(skill_obj_list_test, an_all_targets_object_shows_at_least_ten_effects) {
  ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM);
  // The count is max_count with a floor of ten: 20 stays 20, while 3 and -1 both give 10.
  for (const auto& [max_count, expected] : {std::pair{20, 20u}, std::pair{-1, 10u}, std::pair{3, 10u}}) {
    shown_.clear();
    skill_obj_info info = *list_->get_skill_obj_info(static_cast<int32_t>(idx::THUNDER));
    info.max_count = max_count;
    // Without a delay between effects they are all shown inside play(), so the count can be read
    // without running a frame.
    info.delay_sec = 0.0f;
    auto data = std::make_shared<skill_obj_data>();
    data->target_list.emplace_back(target);
    // The object is made directly, past the list and its factory, so that the altered settings
    // reach it. That leaves the test to call init, reset and play itself, in that order.
    auto* obj = engine::create_object("all")->add_component<skill_obj_normal_all>();
    ASSERT_TRUE(obj->init(ns_skill::skill_mgr::get_data(idx::THUNDER), data, info, -1));
    obj->reset();
    obj->play();
    EXPECT_EQ(shown_.size(), expected) << max_count;
  }
}

TEST_F(skill_obj_list_test, per_target_template_objects_come_one_at_once_then_five_a_frame) {
  register_kind<skill_obj_dragons_claw>("dragons_claw", {{0.5f, 0}});
  std::vector<ns_unit::unit*> targets;
  for (int i = 0; i < 7; ++i) targets.push_back(make_unit(team::ENEMY_TEAM, unit_enum::HERO, static_cast<float>(i)));
  ASSERT_TRUE(use(idx::DRAGONS_CLAW, targets));
  std::vector<int> built_by_frame;
  for (int f = 0; f < 4; ++f) {
    // Sampled before the step, so entry f is the count after f frames. Seven targets are requested
    // as 1, 5 and 1 in frames 0, 1 and 2; with each answer one frame later the totals read 0, 1,
    // 6, 7.
    built_by_frame.push_back(built_);
    run(1);
  }
  EXPECT_EQ(built_by_frame, (std::vector<int>{0, 1, 6, 7}));  // each load answers a frame after its request
  engine::game_object* first = engine::find("skill_DRAGONS_CLAW");
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->local_position().x, 0.0f);  // on its target's centre
  EXPECT_FLOAT_EQ(first->local_position().y, 0.5f);
}

TEST_F(skill_obj_list_test, skill_events_apply_the_effect_and_a_value_keeps_the_object_ready) {
  struct row {
    idx skill;
    std::vector<std::pair<float, int>> events;
    int hits;
  };
  // Of three events the sword judge applies two: the one with value 2 leaves it ready for the
  // next, and the one with value 0 uses it up. The claw applies three of its four.
  register_kind<skill_obj_actor_spine_each>("sword_judge", {{0.2f, 2}, {0.4f, 0}, {0.6f, 0}});
  register_kind<skill_obj_dragons_claw>("dragons_claw", {{0.2f, 0}, {0.4f, 0}, {0.6f, 0}, {0.8f, 0}});
  for (const row& r : {row{idx::SWORD_JUDGE, {}, 2}, row{idx::DRAGONS_CLAW, {}, 3}}) {
    // A new target for each skill keeps the hit counts apart, since hit_ still holds the hits of
    // the skill before.
    ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM);
    completions_ = 0;
    ASSERT_TRUE(use(r.skill, {target}));
    run(70);  // past the 1 s animation
    EXPECT_EQ(hits_on(target), r.hits) << static_cast<int>(r.skill);
    EXPECT_EQ(completions_, 1);
    // Hidden in the pool.
    EXPECT_EQ(engine::find(skill_obj_factory::object_name(static_cast<int32_t>(r.skill))), nullptr);
  }
}

TEST_F(skill_obj_list_test, the_blizzard_stands_right_of_a_friend_and_mirrored_left_of_an_enemy) {
  register_kind<skill_obj_actor_spine_all>("blizzard", {{0.5f, 0}});
  ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM, unit_enum::HERO, 6.0f);
  for (const auto& [side, x, mirrored] :
       {std::tuple{team::MY_TEAM, 7.5f, false}, std::tuple{team::ENEMY_TEAM, -1.0f, true}}) {
    from_->data()->team_ = side;
    ASSERT_TRUE(use(idx::BLIZZARD, {target}));
    // The template's load answers a frame after the request, so the object cannot be looked up
    // straight after the use.
    run(2);
    engine::game_object* made = engine::find("skill_BLIZZARD");
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->position().x, x);
    EXPECT_FLOAT_EQ(made->position().y, -2.0f + 2.6f * 0.2f);
    const auto* picture = made->get_component_in_children<engine::skeleton_animation>(false);
    ASSERT_NE(picture, nullptr);
    // Mirroring shows as a negative x scale on the skeleton. The unmirrored friend comes first and
    // its object is pooled, so the enemy's turn also checks that a replay sets the side anew.
    EXPECT_EQ(picture->get_skeleton()->scale_x() < 0.0f, mirrored);
    run(4 * 60);  // completed and pooled before the next use
  }
  from_->data()->team_ = team::MY_TEAM;
}

TEST_F(skill_obj_list_test, the_three_flares_apply_three_times_and_complete_once) {
  ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM);
  ASSERT_TRUE(use(idx::PINK_FLARE_THREE, {target}));
  // The effects fall at 0.5, 1.2 and 1.9 s and the last round ends at 2.1 s; 140 frames are 2.33
  // s, enough for the completion too.
  run(140);  // effect at 0.5 s of each 0.7 s round
  EXPECT_EQ(hits_on(target), 3);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(shown_.size(), 3u);
}

TEST_F(skill_obj_list_test, the_sweeps_cover_the_camera_view_from_the_user_side) {
  struct row {
    idx skill;
    team::team_type side;
    engine::vec2 skill_hit;  // the user's skill-hit point; (0, 0): none
    size_t effects;
    engine::vec2 first;
  };
  // Aspect 1.5: the view is x -7.5..7.5, y -5..5, so the steps of 1.25 land on its edges.
  engine::set_screen_size({1500.0f, 1000.0f});
  engine::game_object* camera = engine::create_object("camera");
  camera->set_tag(engine::camera::MAIN_TAG);
  // Half the view's height: 5 gives y -5 to 5, and the aspect of 1.5 widens that to x -7.5 to 7.5.
  camera->add_component<engine::camera>()->set_orthographic_size(5.0f);
  from_->data()->target_dir_ = unit_enum::dir::RIGHT;
  auto* view = dynamic_cast<test_support::unit_view_recorder*>(from_->view());
  ASSERT_NE(view, nullptr);
  ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM, unit_enum::HERO, 4.0f);
  const row rows[] = {
      {idx::DRAGON_FIRE, team::MY_TEAM, {}, 12 * 7, {-7.5f, 5.0f}},   // columns at -7.5, -6.25, ..., 6.25
      {idx::DRAGON_FIRE, team::ENEMY_TEAM, {}, 12 * 7, {7.5f, 5.0f}},  // from the right edge
      {idx::FIREBALL_TYPE3, team::MY_TEAM, {}, 7 * 13, {-7.5f, 5.0f}},  // each row ends with the effect at the edge
      {idx::FIRE_LINE, team::MY_TEAM, {}, 8, {1.0f, 0.5f}},             // from the user's right edge plus 0.5, 10 long
      {idx::FIRE_LINE, team::MY_TEAM, {2.0f, 1.5f}, 8, {2.0f, 1.5f}},   // from the skill-hit point
  };
  for (const row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.skill));
    shown_.clear();
    // The side is read from the user at the time of the use, so it must be set before use() is
    // called; the same holds for the skill-hit point.
    from_->data()->team_ = r.side;
    view->skill_hit = r.skill_hit;
    ASSERT_TRUE(use(r.skill, {target}));
    run(90);
    // 15 units of width in steps of 1.25 make 12 columns when the far edge is left out and 13
    // effects when it is included. The fire line's 10 units make 8.
    ASSERT_EQ(shown_.size(), r.effects);
    EXPECT_FLOAT_EQ(shown_.front().x, r.first.x);
    EXPECT_FLOAT_EQ(shown_.front().y, r.first.y);
  }
  view->skill_hit = {};
  from_->data()->team_ = team::MY_TEAM;
  engine::destroy(camera);
}

TEST_F(skill_obj_list_test, kenji_blinks_only_with_visual_effects_on) {
  int blinks = 0;
  subscriptions_.push_back(game_event_mgr::instance().event_blink.connect(
      [&blinks](ns_frame::color, float, float, float) { ++blinks; }));
  ns_unit::test_unit* target = make_unit(team::ENEMY_TEAM, unit_enum::HERO, 2.0f);
  for (const bool effects : {true, false}) {
    game_info_mgr::instance().use_effect_set(effects, false);
    blinks = 0;
    ASSERT_TRUE(use(idx::UNIQUE_HERO_KENJI, {target}));
    // Read before any frame runs, so the blink has to come from the use itself. The three seconds
    // afterwards give the object time to finish before the setting changes.
    EXPECT_EQ(blinks, effects ? 1 : 0);
    run(3 * 60);
  }
  game_info_mgr::instance().use_effect_set(true, false);
}

}  // namespace
}  // namespace ns_skill_obj
