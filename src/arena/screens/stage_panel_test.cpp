/*
 * Covers the arena's stage panel in two layers: first the functions that build its texts, then the
 * panel inside an opened select popup. The arena_stage fixture sets the link that gives the battle
 * type of a scene, and its helpers go from the popup to the panel and on to one of its parts.
 * Where timing matters, the server's answer is delayed and drain() lets it arrive, so a test can
 * look at the state before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/screens/arena_screen_text.h"
#include "arena/screens/arena_select_test_fixture.h"
#include "arena/screens/part_stage.h"
#include "arena/screens/stage_parts.h"
#include "items/soul_stone_mgr.h"
#include "world_map/stage_select_links.h"

namespace pvp_test {
namespace {

namespace stage = ns_pvp_basic::pvp_basic_select_stage;
using ns_pvp_basic::text_of;

// The colour expected both for too few attacks and for negative scores.
std::string red(const std::string& in) { return util_mgr::instance().str_color(in, "#FF0000"); }

TEST(arena_stage_texts, attack_counts_below_fifteen_are_red_with_the_reward_rule_under_them) {
  struct row {
    int32_t attack;
    std::string count;
    bool with_rule;
  };
  // 14 and 15 sit on both sides of the limit: 15 is already enough, so it is neither red nor
  // followed by the rule.
  const row rows[] = {{14, red("14"), true}, {15, "15", false}, {0, red("0"), true}};
  for (const row& r : rows) {
    ns_pvp_basic::pvp_basic_user_info info;
    info.set_score(1200);
    info.set_rank(2);
    info.set_win(10);
    info.set_lose(5);
    info.set_attack(r.attack);
    const std::string text = stage::str_standing(info);
    std::string attacks = text_of("ATTACK_COUNT");
    if (r.with_rule) attacks += "\n" + ns_pvp_basic::text_with_num("PVP_BASIC_INFO_HELP_4", 15);
    // Filled only after the rule has been appended, so the count and the limit are put into the
    // joined pattern in a single pass.
    attacks = ns_pvp_basic::format_text(attacks, {r.count, "15"});
    // The text itself starts with "- ", so the first "\n- " found opens the second entry; adding 3
    // skips those characters. The comparison runs to the end of the text, so nothing may follow
    // the attack entry.
    EXPECT_EQ(text.substr(text.find("\n- ") + 3), attacks) << r.attack;
    // Compares only what stands before the first bracket, where the score of 1200 appears with a
    // thousands separator.
    EXPECT_EQ(text.substr(0, text.find('(')),
              "- " + ns_goods::filled_text(text_of("PVP_BASIC_SCORE") + " : " + text_of("SCORE"), "1,200"));
  }
}

TEST(arena_stage_texts, score_standards_show_a_sign_from_zero_and_losses_in_red) {
  // Zero counts as a gain and gets the plus sign and the gain colour; a negative number brings its
  // own minus sign.
  EXPECT_EQ(stage::str_score_standard(0), util_mgr::instance().str_color("+0", "#00CCCC"));
  EXPECT_EQ(stage::str_score_standard(25), util_mgr::instance().str_color("+25", "#00CCCC"));
  EXPECT_EQ(stage::str_score_standard(-5), red("-5"));
}

TEST(arena_stage_texts, a_pattern_fills_each_placeholder_once_and_leaves_the_arguments_alone) {
  // The inserted "a{1}" is not scanned again, otherwise the middle would become "ab". The
  // pattern's own {1} is filled at both places.
  EXPECT_EQ(ns_pvp_basic::format_text("{1}-{0}-{1}", {"a{1}", "b"}), "b-a{1}-b");
  // {2} has no argument and {x} is no number, so both stay as they are.
  EXPECT_EQ(ns_pvp_basic::format_text("{2} {x}", {"a"}), "{2} {x}");
}

class arena_stage : public arena_select {
 protected:
  // The composition's link: the arena fights its own battle type.
  void SetUp() override {
    arena_select::SetUp();
    // instance() is shared beyond this test, so TearDown() has to clear the link again, before the
    // base fixture is taken down.
    map::stage_select::stage_select_links::instance().pvp_battle_type = [](int32_t in_scene) {
      return static_cast<int32_t>(ns_pvp::pvp_mgr::get_battle_type(in_scene));
    };
  }
  void TearDown() override {
    map::stage_select::stage_select_links::instance().pvp_battle_type = nullptr;
    arena_select::TearDown();
  }
  // Gives null for a null popup as well as for a missing object, so the tests need only one check
  // on the result.
  stage::part_stage* stage_of(pvp_basic_select* in_popup) {
    engine::game_object* obj = in_popup ? in_popup->owner()->find_child("contents/stage") : nullptr;
    return obj ? obj->get_component<stage::part_stage>() : nullptr;
  }
  template <class Part>
  Part* sub(stage::part_stage& in_stage, stage::part_stage::type in_type) {
    // Null if the part is absent or is not of the requested class.
    return dynamic_cast<Part*>(in_stage.get_part(in_type));
  }
};

TEST_F(arena_stage, opening_shows_the_standing_and_the_arena_field) {
  pvp_basic_select* popup = open_ready();
  stage::part_stage* panel = stage_of(popup);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->current_type(), stage::part_stage::INFO);
  const auto* info = sub<stage::part_info>(*panel, stage::part_stage::INFO);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->stage_info()->text(), stage::str_standing(ns_pvp_basic::pvp_basic_mgr::instance().my_info()))
      << "redrawn when my record arrived";
  // The comparison above would also hold if both sides came from an empty record; finding the
  // score shows that the real one has arrived.
  EXPECT_NE(info->stage_info()->text().find("1,200"), std::string::npos);
  EXPECT_EQ(panel->get_stage_mid()->overview()->scene_index(), ARENA);
}

TEST_F(arena_stage, the_reward_tab_opened_before_the_standards_fills_itself_when_they_arrive) {
  devserver::scripted_answer late;  // the standards arrive well after the popup is up
  late.delay_ms = 600;
  link.server->script("pvp_basic_standard_get2_req", late);
  // Uses open() rather than open_ready(), because the test needs the popup up while the standards
  // are still on their way.
  pvp_basic_select* popup = open({0, -1});
  stage::part_stage* panel = stage_of(popup);
  ASSERT_NE(panel, nullptr);
  panel->set_part(stage::part_stage::REWARD);
  auto* reward = sub<stage::part_reward>(*panel, stage::part_stage::REWARD);
  ASSERT_NE(reward, nullptr);
  // Without standards the tab can be selected but stays empty and does not count as refreshed.
  EXPECT_EQ(reward->txt_desc()->get_text(), "");
  EXPECT_FALSE(reward->did_refresh());
  // Nothing selects the tab again after this, so the text checked below must come from the part's
  // reaction to the arrival.
  drain();
  ASSERT_TRUE(reward->did_refresh());
  EXPECT_NE(reward->txt_desc()->get_text().find(ns_soul_stone::soul_stone_mgr::instance().str_name(
                ns_soul_stone::soul_stone_enum::MINT)),
            std::string::npos);
  ASSERT_TRUE(reward->owner()->find_child("btn_help"));
  reward->onHelpClick();
  step(3);
  EXPECT_TRUE(mgr().is_show(index::PVP_BASIC_REWARD_STANDARD));
}

TEST_F(arena_stage, the_score_detail_lists_attack_then_defence_lines_from_the_standards) {
  pvp_basic_select* popup = open_ready();
  stage::part_stage* panel = stage_of(popup);
  ASSERT_NE(panel, nullptr);
  // The fixture: attack wins +30/+25/+20 and a small loss -20; defence only a draw's loss -25.
  const std::string attack_small = stage::str_score_line("PVP_BASIC_SCORE_DETAIL_HELP_1", ns_pvp::pvp_enum::ATTACK,
                                                         ns_pvp::pvp_enum::MY_SCORE_SMALL);
  // One line joins several results of the same size: both the win's +30 and the loss's -20 must be
  // in it.
  EXPECT_NE(attack_small.find(stage::str_score_standard(30)), std::string::npos);
  EXPECT_NE(attack_small.find(red("-20")), std::string::npos);
  EXPECT_EQ(stage::str_score_line("PVP_BASIC_SCORE_DETAIL_HELP_3", ns_pvp::pvp_enum::DEFENSE,
                                  ns_pvp::pvp_enum::MY_SCORE_BIG),
            "")
      << "a missing standard gives an empty line";
  const std::string detail = stage::part_score::str_detail();
  // The attack heading must be the whole first line, and the defence heading must follow a blank
  // line.
  EXPECT_EQ(detail.substr(0, detail.find('\n')), util_mgr::instance().str_bracket_hard(text_of("GUILD_ATTACK")));
  EXPECT_NE(detail.find("\n\n" + util_mgr::instance().str_bracket_hard(text_of("GUILD_DEFENSE"))), std::string::npos);
  panel->set_part(stage::part_stage::SCORE);
  sub<stage::part_score>(*panel, stage::part_stage::SCORE)->onHelpClick();
  ASSERT_TRUE(common_popup_shown());
  // The help popup must show exactly the text that str_detail() builds, so the checks above hold
  // for the popup too.
  EXPECT_EQ(text_in(index::COMMON_POPUP, "txt_desc"), detail);
}

TEST_F(arena_stage, the_season_label_turns_red_under_an_hour_and_hides_at_zero) {
  pvp_basic_select* popup = open_ready();
  ASSERT_NE(popup, nullptr);
  engine::game_object* label = popup->owner()->find_child("contents/stage/season_end_time");
  ASSERT_NE(label, nullptr);
  auto& arena_state = ns_pvp_basic::pvp_basic_mgr::instance();
  // 3599 seconds are 59 * 60 + 59, the largest whole number below an hour, so the label reads
  // 59:59 and already has the warning colour.
  arena_state.dispatch_season_end_cooltime_refresh(3599);
  EXPECT_TRUE(label->active_self());
  EXPECT_EQ(label->get_component<engine::text>()->get_text(), "59:59");
  EXPECT_EQ(label->get_component<engine::text>()->get_color(), ns_guild::season_end_time_abstract::COLOR_WARN);
  // At zero the label's object is switched off, not merely given an empty text.
  arena_state.dispatch_season_end_cooltime_refresh(0);
  EXPECT_FALSE(label->active_self());
}

}  // namespace
}  // namespace pvp_test
