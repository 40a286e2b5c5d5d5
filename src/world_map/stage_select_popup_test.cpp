#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "ui/popup_test_support.h"
#include "parties/party_set_templates.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "ui/popup_widgets.h"
#include "world_map/enemy_list_view.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_select.h"
#include "world_map/stage_panel.h"
#include "world_map/stage_reward_view.h"
#include "world_map/stage_select_templates.h"

namespace map::stage_select {
namespace {

using popup_test::index;

// The popup made from its template, its checks replaced: every start is
// ready unless the case says otherwise, and the starts are counted.
class stage_select_popup : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    register_stage_select_templates();
    lang_mgr::instance().init(true);
    stage_data_mgr::instance().reset();
    // Indexes 0 to 2 exist, each with a top level of 5; the cases use 1 and 2.
    for (int i = 0; i < 3; ++i) stage_data_mgr::instance().add_item()->set_max_lv(5);
    stage_info_mgr::instance().reset();
  }
  void TearDown() override {
    game_info_mgr::instance().set_is_guild_mode(false);
    battle_mgr::instance().set_auto_type(game_enum::NEXT_NONE);
    // Drops keys still held when a case stops between press and release, so they do not reach the
    // next test.
    engine::input::feed_clear();
    stage_data_mgr::instance().reset();
    popup_fixture::TearDown();
  }
  // The parameters are the stage index, the tab to open (0 stage, 1 party), a third value the
  // cases leave at -1, and whether to start by itself. Null means that the popup refused to open.
  stage_select* open(std::vector<std::any> in_params) {
    show(index::STAGE_SELECT, std::move(in_params));
    step(3);
    auto* popup = dynamic_cast<stage_select*>(mgr().get_item(index::STAGE_SELECT));
    if (!popup) return nullptr;
    start_env env;
    env.has_stage = [](int32_t) { return true; };
    env.check_play_enable = [](int32_t) { return map_enum::start_result::OK; };
    // Reads the fixture's flag at each call, so a case can fill or empty the party while the popup
    // is open.
    env.is_party_empty = [this] { return party_empty_; };
    env.is_battle_scene = [] { return true; };
    // Passes on whether anybody heard the reset; start_game closes the popup only if this is true.
    env.game_reset = [] { return game_event_mgr::instance().dispatch_game_reset(); };
    // The checks are swapped before the longer run of steps, so a start that happens during the
    // fade-in already meets them.
    popup->set_start_env(std::move(env));
    step(12);  // the fade-in
    return popup;
  }
  // Press and release each get a frame of their own; without the release a second call would not
  // be a new press.
  void press_enter() {
    engine::input::feed_key(engine::key_code::enter, true);
    step();
    engine::input::feed_key(engine::key_code::enter, false);
    step();
  }

 public:
  // Public because the cases are derived classes that name it as &stage_select_popup::on_reset,
  // and C++ does not allow that form for a protected base member.
  void on_reset() { ++resets_; }

 protected:
  bool party_empty_ = false;
  int resets_ = 0;
};

TEST_F(stage_select_popup, refuses_guild_mode_and_short_parameters) {
  EXPECT_EQ(open({1, 0, -1}), nullptr);
  game_info_mgr::instance().set_is_guild_mode(true);
  // The same four parameters open the popup once guild mode is off, so the mode alone causes this
  // refusal, while the one above comes from the missing fourth parameter.
  EXPECT_EQ(open({1, 0, -1, false}), nullptr);
  game_info_mgr::instance().set_is_guild_mode(false);
  stage_select* popup = open({1, 0, -1, false});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->stage_index(), 1);
  EXPECT_EQ(popup->current_type(), stage_select::STAGE);
}

TEST_F(stage_select_popup, a_restart_in_battle_closes_only_when_heard) {
  stage_select* popup = open({1, 0, -1, false});
  ASSERT_NE(popup, nullptr);
  // The dispatch reports no listener, so the start counts as failed and the popup stays open for
  // another try.
  EXPECT_FALSE(popup->start_game(false));  // nobody listens to the reset
  EXPECT_TRUE(mgr().is_show(index::STAGE_SELECT));
  auto hook = game_event_mgr::instance().event_game_reset.connect(this, &stage_select_popup::on_reset);
  EXPECT_TRUE(popup->start_game(false));
  EXPECT_EQ(resets_, 1);
  step(12);
  EXPECT_FALSE(mgr().is_show(index::STAGE_SELECT));
}

TEST_F(stage_select_popup, enter_starts_unless_another_popup_shows) {
  auto hook = game_event_mgr::instance().event_game_reset.connect(this, &stage_select_popup::on_reset);
  party_empty_ = true;
  ASSERT_NE(open({1, 0, -1, false}), nullptr);
  press_enter();  // refused: the empty-party popup opens
  step(12);
  ASSERT_TRUE(mgr().is_show(index::COMMON_POPUP));
  // The party is no longer empty, so the next Enter would start if the common popup did not block
  // it. Otherwise a count of 0 would prove nothing.
  party_empty_ = false;
  press_enter();
  EXPECT_EQ(resets_, 0);
  mgr().hide(index::COMMON_POPUP, false);
  step(3);
  press_enter();
  EXPECT_EQ(resets_, 1);
}

TEST_F(stage_select_popup, auto_play_starts_by_itself_only_with_an_auto_type) {
  auto hook = game_event_mgr::instance().event_game_reset.connect(this, &stage_select_popup::on_reset);
  ASSERT_NE(open({1, 0, -1, true}), nullptr);
  step(12);
  EXPECT_EQ(resets_, 0);  // no auto type chosen
  // The popup is closed in between, so the second open is a fresh showing with its own chance to
  // start.
  mgr().hide(index::STAGE_SELECT, false);
  step(3);
  battle_mgr::instance().set_auto_type(game_enum::NEXT_LV_LAST_LV_REPEAT);
  ASSERT_NE(open({1, 0, -1, true}), nullptr);
  step(12);
  EXPECT_EQ(resets_, 1);
}

TEST_F(stage_select_popup, the_party_tab_holds_the_formation_editor) {
  namespace ps = party_set;
  ps::register_party_set_templates();
  // The builder has to be in place before the popup opens, and it is taken out again before the
  // first assertion, so a failure cannot leave it behind.
  set_party_part_builder([](engine::game_object& io_party) {
    ps::build_party_set_template(io_party, ps::editor_kind::GENERAL);
  });
  stage_select* popup = open({1, 1, -1, false});
  set_party_part_builder(nullptr);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_type(), stage_select::PARTY);
  EXPECT_TRUE(popup->set_part(stage_select::STAGE));
}

// The REWARD and ENEMY tabs list their entries as items of the popup's tree.
TEST_F(stage_select_popup, the_reward_and_enemy_tabs_list_their_entries) {
  stage_data* stage = stage_data_mgr::instance().get_item(1).get();
  // Added out of order on purpose: the tab must show 1, 3, 5.
  for (int32_t lv : {5, 1, 3}) {
    const int32_t key = stage->add_reward();
    stage->set_reward_info(key, 0, 0);
    stage->set_reward_value(key, 100);
    stage->set_reward_stage_lv(key, lv);
  }
  for (int32_t monster : {7, 20}) {
    const int32_t key = stage->add_enemy();
    stage->set_enemy_info(key, ns_unit::unit_enum::MONSTER, monster);
    stage->set_enemy_stage_lv(key, -1);
  }
  stage->scaling().lv_start_ = 3;
  // Progress at level 3 makes the level 1 reward read as taken, while 3 and 5 still show their
  // levels.
  stage_info_mgr::instance().load_from_server(1, 3, 2, 30);
  stage_select* popup = open({1, 0, -1, false});
  ASSERT_NE(popup, nullptr);
  auto* panel = ns_popup::find_widget<stage::stage>(popup->owner(), "contents/stage", "test");
  ASSERT_NE(panel, nullptr);

  ASSERT_TRUE(panel->set_part(stage::stage::REWARD));
  step(2);
  const auto rewards = panel->owner()->get_components_in_children<stage::part_reward::item>();
  std::vector<std::string> texts;
  for (const auto* item : rewards) {
    const auto* txt = item->owner()->find_child("txt_show")->get_component<engine::text>();
    // Item objects without data may also hang in the tree, so they are skipped and do not count as
    // entries.
    if (item->data()) texts.push_back(txt->get_text());
  }
  const std::string taken = lang_mgr::instance().get_text("TAKEN");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], taken);  // level 1, passed
  EXPECT_NE(texts[1].find('3'), std::string::npos);
  EXPECT_NE(texts[2].find('5'), std::string::npos);

  ASSERT_TRUE(panel->set_part(stage::stage::ENEMY));
  step(2);
  std::vector<int32_t> monsters;
  for (const auto* item : panel->owner()->get_components_in_children<stage::enemy::item>())
    if (item->data()) monsters.push_back(item->data()->entry->data_.index_);
  EXPECT_EQ(monsters, (std::vector<int32_t>{7, 20}));
}

TEST_F(stage_select_popup, shown_again_in_place_for_another_stage_it_lists_that_stage_s_enemies) {
  // Each stage gets a different single monster, so the list shows at once which stage it was built
  // from.
  for (const auto& [stage_index, monster] : {std::pair{1, 7}, std::pair{2, 20}}) {
    stage_data* stage = stage_data_mgr::instance().get_item(stage_index).get();
    const int32_t key = stage->add_enemy();
    stage->set_enemy_info(key, ns_unit::unit_enum::MONSTER, monster);
    stage->set_enemy_stage_lv(key, -1);
    stage_info_mgr::instance().load_from_server(stage_index, 1, 1, 30);
  }
  stage_select* popup = open({1, 0, -1, false});
  ASSERT_NE(popup, nullptr);
  auto* panel = ns_popup::find_widget<stage::stage>(popup->owner(), "contents/stage", "test");
  ASSERT_NE(panel, nullptr);
  // Searches the tree again on each call, since the items may be replaced when the tab is rebuilt.
  const auto listed = [&] {
    std::vector<int32_t> monsters;
    for (const auto* item : panel->owner()->get_components_in_children<stage::enemy::item>())
      if (item->data()) monsters.push_back(item->data()->entry->data_.index_);
    return monsters;
  };
  ASSERT_TRUE(panel->set_part(stage::stage::ENEMY));
  step(2);
  EXPECT_EQ(listed(), std::vector<int32_t>{7});

  // Getting the same pointer back shows that the popup was reused, which is also why the panel
  // found earlier can still be used below.
  ASSERT_EQ(open({2, 0, -1, false}), popup) << "the open popup takes the new stage in place";
  EXPECT_EQ(popup->stage_index(), 2);
  ASSERT_TRUE(panel->set_part(stage::stage::ENEMY));
  step(2);
  // An exact match, so a leftover monster 7 from the first stage would fail as surely as a missing
  // 20.
  EXPECT_EQ(listed(), std::vector<int32_t>{20});
}

}  // namespace
}  // namespace map::stage_select
