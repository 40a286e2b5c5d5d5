// The skill, normal attack and ability description widgets and the review
// score button over the hero fixture's small table.
#include "hero_screens/overview/unit_descs.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/skill_local_data.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "hero_screens/hero_screens_test_fixture.h"
#include "hero_screens/overview/review_score.h"
#include "heroes/hero_mgr.h"
#include "support/request_session.h"

namespace {

namespace ov = ns_hero_ui::overview;
using ns_unit::hero::hero_enum;

// Adds a small text table, a widget builder and two data sets to the hero fixture. SetUp writes
// only the texts; a test that needs the speed rows or the skills loads them itself.
class unit_descs : public hero_screens_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // The summon texts are bare placeholders with bars between them, so a test sees which argument
    // lands in which place and an empty one still shows as a gap.
    content_.write("lang/lang_eng",
                   R"({"infos":[{"i":"ATTACK_SUMMON_TITLE","s":"Calls {0}"},{"i":"MONSTER_NORMAL","s":"Monster"},)"
                   R"({"i":"ATTACK_SUMMON_DESC","s":"{0}|{1}|{2}|{3}|{4}"},)"
                   R"({"i":"ATTACK_SUMMON_DESC_BRIEF","s":"{0}|{1}"},{"i":"SKILL_STUN","s":"Stun"},)"
                   R"({"i":"STUN_HELP","s":"Cannot act"},{"i":"BERSERKER_HELP","s":"{0} {1} {2} {3}"}]})");
    // The texts must be written before this init reads them. A fatal failure here makes gtest skip
    // the test body.
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
  }
  // Builds one widget template on a new object under the root and steps the engine before handing
  // out the component. The pointer does not own the widget, which belongs to the object.
  template <class W>
  W* make_widget(void (*in_build)(engine::game_object&)) {
    engine::game_object* obj = engine::create_object("widget", root_);
    in_build(*obj);
    step();
    return obj->get_component<W>();
  }
  // Hero rows 0..5: ANNA with a base attack speed of 1.125, MATILDA summoning nothing.
  void load_speed_rows() {
    // The nulls hold places, so each row stands at the list position its own "i" names. 1.125 is
    // exact in binary, which makes it a true tie at two decimals.
    ASSERT_EQ(load_rows(R"(null,null,{"i":2,"n":"HERO_NAME_2","b_h":300,"a_s":1.125},)"
                        R"({"i":3,"n":"HERO_NAME_3","b_h":300,"a_s":1.0},null,)"
                        R"({"i":5,"n":"HERO_NAME_5","b_h":300,"a_s":2.0})"),
              1);
  }
  // Skills by table position: 5 passive over STUN_AFTER_ATK, 11 active with the
  // BERSERKER buff, 52 MAKE_SLIME_RANDOM (a summon).
  void load_skills() {
    // Each used skill names a kind and a row in that kind's table: 5 gives kind 1, row 0
    // (passive), 11 gives kind 0, row 0, and 52 gives kind 0, row 1 (both active). Every other
    // position is null.
    std::string skills, actives;
    for (int i = 0; i <= 52; ++i) {
      const bool used = i == 5 || i == 11 || i == 52;
      const int kind = i == 5 ? 1 : 0;
      const int sub = i == 5 ? 0 : i == 11 ? 0 : 1;
      // The comma goes before each entry but the first, which keeps the joined list valid JSON.
      skills += std::string(i ? "," : "") +
                (used ? R"({"i":)" + std::to_string(i) + R"(,"n":"SKILL_NAME","u_t":)" + std::to_string(kind) +
                            R"(,"u_t_i":)" + std::to_string(sub) + "}"
                      : std::string("null"));
    }
    actives = R"({"i":0,"f":"berserk","a_t":2,"b_i":11},{"i":1,"f":"slimes","a_t":4,"b_i":-1})";
    content_.write("data/skill", R"({"infos":[)" + skills + "]}");
    content_.write("data/skill_active", R"({"infos":[)" + actives + "]}");
    content_.write("data/skill_passive", R"({"infos":[{"i":0,"a_i":159}]})");
    // The active and passive tables load first, then the skill table whose rows point into them.
    ns_skill::local_active_data::instance().load_data();
    ns_skill::local_passive_data::instance().load_data();
    ns_skill::local_data::instance().load_data();
  }
  // The tables are singletons that outlive a test, so rows left in them would reach the next one.
  // This also runs after tests that never called load_skills.
  void TearDown() override {
    ns_skill::local_data::instance().dispose();
    ns_skill::local_active_data::instance().dispose();
    ns_skill::local_passive_data::instance().dispose();
    fixture::TearDown();
  }
};

TEST_F(unit_descs, only_the_summoning_heroes_describe_their_normal_attack_and_speeds_read_two_decimals) {
  load_speed_rows();
  auto* full = make_widget<ov::normal_attack>(ov::build_normal_attack);
  auto* brief = make_widget<ov::normal_attack_brief>(ov::build_normal_attack_brief);
  const auto anna = heroes().get_data(hero_enum::ANNA);
  // An attack speed of 0 falls back to the row's 1.125, printed halves to even.
  ASSERT_TRUE(full->set_info(anna.get(), 0.0f));
  EXPECT_EQ(label(full->owner(), "txt_name"), "Calls Monster");
  // The fifth placeholder gets empty text for this hero, hence the bar at the end.
  EXPECT_EQ(label(full->owner(), "txt_desc"), "- 1.12|Monster|1|2|");
  EXPECT_FALSE(shown(full->owner(), "btn_help"));
  // ANNA's attack names no particular monster: the index stays -1, the plain "Monster" is printed
  // and the help button has no overview to open.
  EXPECT_EQ(full->unit_index(), -1);
  ASSERT_TRUE(brief->set_info(anna.get(), 0.0f));
  EXPECT_EQ(label(brief->owner(), "txt"), "<color=#7633A9>'Calls Monster'</color>  1.12|Monster");

  // A speed above 0 wins over the row's. 2.5 prints without a padding zero, so two decimals are
  // the most shown, not a fixed width.
  ASSERT_TRUE(full->set_info(heroes().get_data(hero_enum::LENA).get(), 2.5f));
  EXPECT_TRUE(shown(full->owner(), "btn_help"));
  EXPECT_EQ(full->unit_index(), 20);
  // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
  // rest of the text open.
  EXPECT_EQ(label(full->owner(), "txt_desc").rfind("- 2.5|", 0), 0u) << label(full->owner(), "txt_desc");

  const auto matilda = heroes().get_data(hero_enum::MATILDA);
  // The same widgets showed another hero just before, so this also proves that a refused hero
  // hides the old texts.
  EXPECT_FALSE(full->set_info(matilda.get(), 1.0f));
  EXPECT_FALSE(shown(full->owner(), "txt_name"));
  EXPECT_FALSE(shown(full->owner(), "txt_desc"));
  EXPECT_FALSE(brief->set_info(matilda.get(), 1.0f));
  EXPECT_FALSE(shown(brief->owner(), "txt"));
  EXPECT_EQ(ov::str_attack_speed(1.125f), "1.12");
}

TEST_F(unit_descs, skill_help_follows_the_skill_then_its_buff_and_random_summons_have_none) {
  load_skills();
  struct row {
    int32_t skill;
    const char* title;
    bool help_visible;
  };
  // The rows cover each way to a help title and the cases with none. Skill 49 shows that the
  // lookup by skill comes without a table row, while 30 has neither a row nor a help of its own.
  const row rows[] = {
      {5, "SKILL_STUN", true},                // own buff NONE, ability STUN_AFTER_ATK -> STUN
      {11, "BERSERKER_HELP_TITLE", true},     // the BERSERKER buff
      {52, "", false},                        // MAKE_SLIME_RANDOM: a summon, but drawn at random
      {49, "ABILITY_B_76", false},            // by the skill alone, though not in the table
      {30, "", false},                        // no row
  };
  for (const row& r : rows) {
    EXPECT_EQ(ov::find_skill_help(r.skill).title_key, r.title) << r.skill;
    EXPECT_EQ(ov::skill::is_help_visible(r.skill), r.help_visible) << r.skill;
  }
  EXPECT_EQ(ov::find_skill_help(5).text, "Cannot act");
  // None of these four numbers stands in the rows load_skills writes, so they do not follow the
  // test data.
  EXPECT_EQ(ov::find_skill_help(11).text,
            "<color=#00CCCC>10</color> <color=#FF0000>20</color> <color=#00CCCC>100</color> <color=#00CCCC>100</color>");
}

TEST_F(unit_descs, ability_descriptions_hide_and_answer_false_when_no_step_unlocks_anything) {
  auto* full = make_widget<ov::ability_desc>(ov::build_ability_desc);
  auto* brief = make_widget<ov::ability_desc_brief>(ov::build_ability_desc_brief);
  const auto matilda = heroes().get_data(hero_enum::MATILDA);
  // The fixture's heroes unlock no abilities: nothing to cut, nothing shown.
  EXPECT_FALSE(brief->set_info(matilda.get(), ns_team::team_enum::MY_TEAM));
  EXPECT_FALSE(shown(brief->owner(), "txt_desc"));
  // The two forms differ here: the full one answers true with an empty text once it has a row and
  // a growth table, while the brief one needs at least one line.
  EXPECT_TRUE(full->set_info(matilda.get(), ns_team::team_enum::MY_TEAM, false));
  EXPECT_EQ(full->str_desc(), "");
  EXPECT_FALSE(full->set_info(nullptr, ns_team::team_enum::MY_TEAM, false));
  EXPECT_FALSE(shown(full->owner(), "txt_desc"));
}

// Runs the review widget against a scripted server link, so a test can count the score requests it
// sends.
class review_score : public hero_screens_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ASSERT_TRUE(link_.open(app_));
    engine::game_object* obj = engine::create_object("btn_review", root_);
    ns_hero_ui::obj_review::build_review(*obj);
    step();
    review_ = obj->get_component<ns_hero_ui::obj_review::review>();
  }
  // The link was opened over the fixture's app, so it closes before the fixture takes that down.
  void TearDown() override {
    link_.close();
    fixture::TearDown();
  }
  // Drains the link first so that a request just made is counted. The count runs over the whole
  // test: it stays 1 when a later set_info asks nothing.
  size_t asked() {
    link_.drain(app_, 0.05f);
    return link_.sent("hero_review_score_get_req").size();
  }
  // A hidden star reads as -1, which keeps it apart from a shown star with a fill of 0.
  std::vector<float> fills() const {
    std::vector<float> out;
    for (const auto& star : review_->owner()->find_child("star")->get_component<ns_hero_ui::obj_review::star_list>()->stars())
      out.push_back(star->img_star()->owner()->active_self() ? star->img_star()->fill_amount() : -1.0f);
    return out;
  }
  test_support::request_session link_;
  ns_hero_ui::obj_review::review* review_ = nullptr;
};

TEST_F(review_score, asks_once_for_an_unfetched_score_and_draws_stars_by_the_fraction) {
  ASSERT_NE(review_, nullptr);
  EXPECT_FALSE(review_->set_info(-1, true));
  // -1 marks a score not fetched yet. With the flag false the widget accepts the hero but sends
  // nothing; with true it asks.
  heroes().set_score(3, -1.0f);
  ASSERT_TRUE(review_->set_info(3, false));
  EXPECT_EQ(asked(), 0u);
  devserver::scripted_answer none_yet;  // the hero has no score yet
  none_yet.body = "0|1|3|0";
  // The answer is scripted before the call that sends the request, so it is ready when asked()
  // drains the link.
  link_.server->script("hero_review_score_get_req", none_yet);
  ASSERT_TRUE(review_->set_info(3, true));
  EXPECT_EQ(asked(), 1u);
  EXPECT_TRUE(shown(review_->owner(), "txt_review"));
  EXPECT_FALSE(shown(review_->owner(), "txt_score"));

  // 0.5 counts as fetched, so no second request goes out, yet it still shows the review text and
  // no star.
  heroes().set_score(3, 0.5f);
  ASSERT_TRUE(review_->set_info(3, true));
  EXPECT_EQ(asked(), 1u);
  EXPECT_TRUE(shown(review_->owner(), "txt_review"));
  EXPECT_EQ(fills(), (std::vector<float>{-1, -1, -1, -1, -1}));

  heroes().set_score(3, 3.7f);
  ASSERT_TRUE(review_->set_info(3, true));
  EXPECT_EQ(label(review_->owner(), "txt_score"), "3.7");
  EXPECT_FALSE(shown(review_->owner(), "txt_review"));
  // 3.7 gives three full stars, a fourth filled to 0.7 and a hidden fifth.
  const std::vector<float> stars = fills();
  ASSERT_EQ(stars.size(), 5u);
  EXPECT_FLOAT_EQ(stars[2], 1.0f);
  // 3.7f less 3 is not exactly 0.7f, hence the tolerance.
  EXPECT_NEAR(stars[3], 0.7f, 1e-4);
  EXPECT_EQ(stars[4], -1.0f);
}

TEST_F(review_score, redraws_for_its_hero_only_while_active) {
  heroes().set_score(3, 2.0f);
  ASSERT_TRUE(review_->set_info(3, true));
  // set_score alone redraws nothing; the label moves only on a refresh for this hero. ROSE's
  // refresh therefore leaves "2" standing.
  heroes().set_score(3, 4.0f);
  heroes().dispatch_review_score_refresh(hero_enum::ROSE, 4.0f);
  EXPECT_EQ(label(review_->owner(), "txt_score"), "2");
  review_->owner()->set_active(false);
  heroes().dispatch_review_score_refresh(hero_enum::MATILDA, 4.0f);
  // Waking the widget does not catch up on the refresh it slept through. The label turns to 4 only
  // with the next dispatch.
  review_->owner()->set_active(true);
  EXPECT_EQ(label(review_->owner(), "txt_score"), "2");
  heroes().dispatch_review_score_refresh(hero_enum::MATILDA, 4.0f);
  EXPECT_EQ(label(review_->owner(), "txt_score"), "4");
  EXPECT_EQ(asked(), 0u);
}

}  // namespace
