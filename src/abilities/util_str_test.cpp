/*
 * Compares the ability texts, character for character, with what the fixture's language table and
 * numbers should produce. The tests reach the text builder through the ability manager singleton,
 * either by the brief helper or by str(). Where a text needs a stat name or a chance phrase, the
 * test first installs a function in the ability_links singleton, so that has to happen before the
 * text is built.
 */
#include "abilities/ability_mgr.h"
#include "abilities/ability_test_fixture.h"

namespace {

using ns_ability::ability_enum;
using ns_skill::skill_enum;

// Shortest form of the call: no skill index, no colour and the brief flag set, so the result is
// the filled template without appended lines. An attack of -1 stands for none given.
std::string brief(const ns_ability::ability_stat_data& in_data, int32_t in_skill_attack = -1) {
  return ns_ability::ability_mgr::instance().str_ability_using_data(&in_data, in_skill_attack, -1, "", true,
                                                                          true);
}

TEST_F(ability_test, ratio_and_value_placeholders) {
  EXPECT_EQ(brief(numbers(ability_enum::SLOW, 0.125f)), "Slows by 12.5%");
  EXPECT_EQ(brief(numbers(ability_enum::SLOW, 0.15f)), "Slows by 15%");
  EXPECT_EQ(brief(numbers(ability_enum::GHOST_COUNT_ADD, 2.0f)), "Ghosts +2");
  EXPECT_EQ(brief(numbers(ability_enum::SKILL_HEAL_PRING, 1.5f), 0), "Heals ? HP");
  // The value is attack times ratio, 1234 x 1.5 = 1851, printed with a thousands separator. With
  // the attack of 0 above there is nothing to multiply, and a question mark takes the number's
  // place.
  EXPECT_EQ(brief(numbers(ability_enum::SKILL_HEAL_PRING, 1.5f), 1234), "Heals 1,851 HP");
  EXPECT_EQ(brief(numbers(ability_enum::STAT_ATK_ADD_GLOBAL, 0.1f)), "ATK +10%");  // the base's text
  EXPECT_EQ(brief(numbers(static_cast<ability_enum::index>(7), 0.1f)), "");
}

TEST_F(ability_test, full_text_adds_source_and_infinity_lines_and_diff_marks_changes) {
  // The lambda ignores the stat index, so the ATK in the expected source line comes from here and
  // not from a stat table.
  ns_ability::ability_links::instance().stat_name = [](int32_t) { return std::string("ATK"); };
  const ns_ability::util_str& str = ns_ability::ability_mgr::instance().str();
  ns_ability::ability_stat_data revival = numbers(ability_enum::REVIVAL_DIRECT, 1.0f);
  revival.set_src_stat_index(ns_unit::stat_enum::ATTACK);
  EXPECT_EQ(str.str_ability_using_data(&revival, -1, -1, "", false, true),
            "Revives once where it fell\nUses the top ATK hero's stats.\n"
            "Stays after the unit that granted it is gone.");
  // Same numbers with the remove flag off: the source line stays and only the last line drops out.
  EXPECT_EQ(str.str_ability_using_data(&revival, -1, -1, "", false, false),
            "Revives once where it fell\nUses the top ATK hero's stats.");

  const auto now = numbers(ability_enum::STAT_ATK_ADD, 0.1f);
  const auto next = numbers(ability_enum::STAT_ATK_ADD, 0.15f);
  // The change is new minus current in percent points, 15 - 10 = 5, wrapped in the diff colour.
  // Equal numbers, as in the next check, leave the whole bracket out.
  EXPECT_EQ(str.str_ability_diff(&next, &now, -1, -1, ability_enum::STR_COLOR_ABILITY, "#CC00CC", true),
            "Raises attack by 15%<color=#CC00CC>(+5)</color>");
  EXPECT_EQ(str.str_ability_diff(&now, &now, -1, -1, ability_enum::STR_COLOR_ABILITY, "#CC00CC", true),
            "Raises attack by 10%");
  EXPECT_EQ(str.str_ability_diff(&now, &revival, -1, -1, "", "#CC00CC", true), "");  // other index
}

// The full text as a person reads it: the chance phrase keeps its blank
// after the duration's unit, and drops out whole when the chance is sure.
TEST_F(ability_test, full_text_keeps_a_blank_before_the_chance_phrase) {
  // The chance phrase as the skill texts make it: "ABILITY_PROB" with its percent.
  ns_ability::ability_links::instance().str_prob = [](float in_prob) {
    // An empty phrase for a sure chance is what makes the second row end right after the duration.
    if (in_prob <= 0.0f || in_prob >= 1.0f) return std::string();
    std::string phrase = lang_mgr::instance().get_text("ABILITY_PROB");
    // The template must contain {0}: otherwise find returns npos and replace throws
    // std::out_of_range. The cast truncates, which is exact for 0.25 (25).
    return phrase.replace(phrase.find("{0}"), 3, std::to_string(static_cast<int>(in_prob * 100.0f)) + "%");
  };
  const ns_ability::util_str& str = ns_ability::ability_mgr::instance().str();
  const struct {
    float prob;
    const char* text;
  } rows[] = {{0.25f, "Slows by 20% for 2.5s with a 25% chance"}, {1.0f, "Slows by 20% for 2.5s"}};
  for (const auto& r : rows) {
    // 2.5 shows up as the duration, while the 10 appears in neither expected text.
    const auto slow = numbers(ability_enum::SLOW, 0.2f, r.prob, 10.0f, 2.5f, -1);
    EXPECT_EQ(str.str_ability_using_data(&slow, -1, -1, "", false, true), r.text) << r.prob;
  }
}

TEST_F(ability_test, range_text_shows_bounds_or_one_value) {
  const ns_ability::util_str& str = ns_ability::ability_mgr::instance().str();
  // Bounds of 0.1 and 0.2 share one percent sign, 10~20%; equal bounds collapse to a single value.
  const ns_ability::ability_stat_minmax_data spread(ability_enum::SLOW, 0.1f, 0.2f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f,
                                                    0.0f, -1.0f, -1.0f, skill_enum::ONE, -1);
  EXPECT_EQ(str.str_ability_minmax(spread, -1, true, true), "Slows by 10~20%");
  const ns_ability::ability_stat_minmax_data single(ability_enum::SLOW, 0.1f, 0.1f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f,
                                                    0.0f, -1.0f, -1.0f, skill_enum::ONE, -1);
  EXPECT_EQ(str.str_ability_minmax(single, -1, true, true), "Slows by 10%");
}

TEST_F(ability_test, help_text_fills_the_three_limits) {
  const std::string help = ns_ability::ability_mgr::instance().str_ability_help();
  // Each limit is searched with its sentence and colour tag, the percent sign outside the tag, so
  // text elsewhere in the help may change freely.
  EXPECT_NE(help.find("Cooldowns shrink by at most <color=#FF0000>50</color>%."), std::string::npos);
  EXPECT_NE(help.find("Damage shrinks by at most <color=#FF0000>80</color>%."), std::string::npos);
  EXPECT_NE(help.find("Gold bonuses reach at most <color=#FF0000>200</color>%."), std::string::npos);
}

}  // namespace
