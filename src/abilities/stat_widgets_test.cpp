/*
 * Tests the stat widgets and the stat detail texts against simple formatting services, so that
 * expected strings depend on the code under test and not on real names or number formats. Each
 * fixture fills the shared format links before a test and restores the defaults after it. The
 * widget fixture also builds a small object tree whose text components the widgets write to, and
 * the tests read the result back from those components. The detail text tests need no objects and
 * compare the returned strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "abilities/stat_detail_text.h"
#include "abilities/stat_format_links.h"
#include "abilities/stat_item.h"
#include "abilities/stat_item_minmax.h"
#include "abilities/util_str.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_outline.h"
#include "frame/lang_mgr.h"

namespace {

using namespace ns_stat;
// These two must match the positions of the same stats in stat_enum, since the widgets take plain
// indices.
constexpr int ATTACK = 0;
constexpr int ATTACK_SPEED = 5;

// Plain formatting services: a value and "s" for attack speed in seconds;
// the better/worse colour by sign, swapped for attack speed in seconds; two
// decimals for viewing.
void fill_format_links() {
  // The links are one shared instance, so whatever is set here stays until reset_to_defaults.
  stat_format_links& l = stat_format_links::instance();
  l.str_name = [](int stat) { return "stat" + std::to_string(stat); };
  l.str_stat = [](int stat, float v, bool, bool sec, bool) {
    return ns_ability::util_str::str_float(v) + (stat == ATTACK_SPEED && sec ? "s" : "");
  };
  l.str_stat_range = [](int, float lo, float hi, bool, bool) {
    // Equal ends collapse to one number: 5 and 5 give "5", 1 and 3 give "1~3".
    return lo == hi ? ns_ability::util_str::str_float(lo)
            : ns_ability::util_str::str_float(lo) + "~" + ns_ability::util_str::str_float(hi);
  };
  l.str_diff_color = [](int stat, float v, bool sec) {
    // The inequality works as an exclusive or. A rise is normally better, but for attack speed in
    // seconds it means slower: +0.1 gives true != true, which is false, so the worse colour is
    // chosen.
    return ((v > 0) != (stat == ATTACK_SPEED && sec)) ? "#00CCCC" : "#FF0000";
  };
  // Rounding to two decimals turns 0.001 into 0, which the buff line test uses to make a source
  // vanish.
  l.convert_value_for_viewing = [](int, float v, bool, bool) { return std::round(v * 100.0f) / 100.0f; };
  l.str_buff_name = [](int source) { return "src" + std::to_string(source); };
  l.str_percent = [](float r) { return ns_ability::util_str::str_float(r * 100.0f) + "%"; };
}

// Widgets over text objects.
class stat_widgets_test : public ::testing::Test {
 protected:
  void SetUp() override {
    fill_format_links();
    // The text objects are children of the item, so each can be hidden without touching the
    // others.
    root_ = engine::create_object("item");
    name_ = engine::create_object("txt_name", root_)->add_component<engine::text>();
    value_ = engine::create_object("txt_value", root_)->add_component<engine::text>();
    diff_ = engine::create_object("txt_diff", root_)->add_component<engine::text>();
  }
  void TearDown() override { stat_format_links::instance().reset_to_defaults(); }

  // Sets just the two texts both widget kinds share; a difference text must be added by the test
  // itself.
  template <class W>
  W* make() {
    W* w = root_->add_component<W>();
    w->set_txt_name(name_);
    w->set_txt_value(value_);
    return w;
  }

  // As a member the app exists before SetUp creates the objects and lasts until after TearDown.
  engine::app app_;
  engine::game_object* root_ = nullptr;
  engine::text* name_ = nullptr;
  engine::text* value_ = nullptr;
  engine::text* diff_ = nullptr;
};

TEST_F(stat_widgets_test, differences_hide_below_a_thousandth_and_colour_by_better_or_worse) {
  stat_item_diff* w = make<stat_item_diff>();
  w->set_txt_diff(diff_);
  struct row {
    int stat;
    float current, next;
    bool sec;
    bool shown;
    const char* diff;
  };
  // A change of 0.0005 is hidden, while 10 to 7 shows -3 in the worse colour. The last row rises
  // from 1.0 to 1.1 seconds, so its plus sign goes with the worse colour.
  const row rows[] = {
      {ATTACK, 10.0f, 10.0005f, false, false, ""},
      {ATTACK, 10.0f, 7.0f, false, true, "<color=#FF0000>(-3)</color>"},
      {ATTACK, 10.0f, 15.0f, false, true, "<color=#00CCCC>(+5)</color>"},
      {ATTACK_SPEED, 1.0f, 1.1f, true, true, "<color=#FF0000>(+0.1s)</color>"},
  };
  for (const row& r : rows) {
    // Cleared so that a text left by the previous row cannot satisfy the comparison.
    diff_->set_text("");
    ASSERT_TRUE(w->set_info(r.stat, r.current, r.next, r.sec, false));
    EXPECT_EQ(diff_->owner()->active_self(), r.shown) << r.diff;
    if (r.shown) {
      EXPECT_EQ(diff_->get_text(), r.diff);
    }
  }
  // The name still belongs to the last row of the loop, attack speed.
  EXPECT_EQ(name_->get_text(), "stat5");
  EXPECT_FALSE(w->set_info(-1, 1.0f, 2.0f, false, false));
  ASSERT_TRUE(w->set_info_hidden(ATTACK));
  EXPECT_EQ(value_->get_text(), "???");
  // The last row left the difference visible, so this shows that set_info_hidden switches it off.
  EXPECT_FALSE(diff_->owner()->active_self());
}

TEST_F(stat_widgets_test, ranges_mark_rolled_stats_and_outlines_toggle) {
  stat_item_minmax* w = make<stat_item_minmax>();
  ASSERT_TRUE(w->set_info(ATTACK, 5.0f, 5.0f, false, false, false));
  EXPECT_EQ(name_->get_text(), "stat0");
  EXPECT_EQ(value_->get_text(), "5");
  const ns_unit::stat_minmax_data row{ns_unit::stat_enum::DEFENSE, 1.0f, 3.0f};
  // The first flag marks the stat as rolled, which puts the star before its name.
  ASSERT_TRUE(w->set_info(&row, true, false, false));
  EXPECT_EQ(name_->get_text(), "* stat1");
  EXPECT_EQ(value_->get_text(), "1~3");
  EXPECT_FALSE(w->set_info(nullptr, true, false, false));

  EXPECT_FALSE(w->set_name_outline(false));  // none to remove
  EXPECT_TRUE(w->set_name_outline(true));
  ASSERT_NE(name_->owner()->get_component<engine::outline>(), nullptr);
  EXPECT_TRUE(w->set_name_outline(false));
  // Turning the outline off disables the component but keeps it on the object.
  EXPECT_FALSE(name_->owner()->get_component<engine::outline>()->enabled());
  EXPECT_TRUE(w->set_name_outline(true));
  // Turning it on again reuses the disabled component; adding another would make the count 2.
  EXPECT_EQ(name_->owner()->get_components<engine::outline>().size(), 1u);
}

TEST_F(stat_widgets_test, missing_references_refuse_only_their_own_setter) {
  // Added directly because make would also set the name text, which has to be missing here.
  stat_item* w = root_->add_component<stat_item>();
  w->set_txt_value(value_);
  EXPECT_FALSE(w->set_name(ATTACK));
  // The value can still be written without a name text, so set_info succeeds where set_name
  // refuses.
  EXPECT_TRUE(w->set_info(ATTACK, 12.0f, false, false));
  EXPECT_EQ(value_->get_text(), "12");
  EXPECT_FALSE(w->set_symbol(ATTACK));
  EXPECT_TRUE(w->reset());
  ns_stat_detail::unit_stat_view view;
  view.value_for_viewing[ATTACK_SPEED] = 1.5f;
  // This overload takes the value from the view by stat index, and the seconds flag adds the "s".
  EXPECT_TRUE(w->set_info(ATTACK_SPEED, &view, true, false));
  EXPECT_EQ(value_->get_text(), "1.5s");
  EXPECT_FALSE(w->set_info(ATTACK_SPEED, nullptr, true, false));
}

using ns_stat_detail::stat_buff_entry;
using ns_stat_detail::stat_detail_text;
using ns_stat_detail::stat_item_view;
using ns_stat_detail::unit_stat_view;
using ns_unit::stat_enum;

class stat_detail_text_test : public ::testing::Test {
 protected:
  void SetUp() override { fill_format_links(); }
  void TearDown() override { stat_format_links::instance().reset_to_defaults(); }
};

TEST_F(stat_detail_text_test, buff_lines_sum_per_source_in_first_added_order) {
  // A ratio applies to the base of a flat stat: 0.2 of 100 gives +20, with the share in brackets.
  // The equipment's plain 5 has no bracket. ETC, DEFAULT and BUFF_NONE are given values but must
  // produce no line.
  stat_item_view hp{stat_enum::HP, 100.0f, {{stat_enum::HERO, 0.2f}, {stat_enum::ETC, 0.5f}},
                    {{stat_enum::EQUIPMENT, 5.0f}, {stat_enum::DEFAULT, 9.0f}, {stat_enum::BUFF_NONE, 3.0f}}};
  EXPECT_EQ(stat_detail_text::str_buff(hp),
            "src1 : <color=#00CCCC>+20</color>(20%)\n"
            "src3 : <color=#00CCCC>+5</color>");
  // Opposite sources both show; one that rounds to nothing for viewing does not;
  // a percentage stat shows no ratio bracket.
  stat_item_view crit{stat_enum::CRITICAL_PROB, 0.1f,
                      {{stat_enum::CARD, 0.1f}, {stat_enum::TROPHY, -0.1f}, {stat_enum::HERO, 0.001f}}, {}};
  // The ratio of a percentage stat counts as an amount: the card shows +0.1, not 0.1 of the base
  // 0.1, which would be 0.01.
  EXPECT_EQ(stat_detail_text::str_buff(crit),
            "src4 : <color=#00CCCC>+0.1</color>\n"
            "src5 : <color=#FF0000>-0.1</color>");
  EXPECT_EQ(stat_detail_text::str_buff(stat_item_view{stat_enum::HP, 100.0f, {}, {}}), "");
}

TEST_F(stat_detail_text_test, overview_lists_every_stat_and_brackets_only_changed_ones) {
  lang_mgr::instance().init(true);
  unit_stat_view view;
  view.value_for_viewing[stat_enum::ATTACK] = 120.0f;
  view.origin_value_for_viewing[stat_enum::ATTACK] = 100.0f;
  view.value_for_viewing[stat_enum::DEFENSE] = 50.0f;
  view.origin_value_for_viewing[stat_enum::DEFENSE] = 50.0f;
  const std::string page = stat_detail_text::str_overview(view);
  // Twenty stats, 0 to 19, are separated by 19 line breaks, with none after the last.
  EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 19);
  // Attack differs from its origin, so the bracket holds the base 100 and the gain 20; defence
  // equals its origin and shows the bare value.
  EXPECT_EQ(page.substr(0, page.find('\n')),
            "stat0 : 120(<color=#FFFFFF>100</color> <color=#00CCCC>+20</color>)");
  EXPECT_NE(page.find("\nstat1 : 50\n"), std::string::npos);
  EXPECT_EQ(page.substr(page.rfind('\n') + 1, 7), "stat19 ");
  EXPECT_NE(page.rfind("100%)"), std::string::npos);  // resistances are capped at 100%
}

TEST_F(stat_detail_text_test, stat_page_shows_total_base_buffs_and_cap_or_nothing_without_the_item) {
  unit_stat_view view;
  // The view holds no item yet, so a valid stat gives the same empty page as the invalid -1.
  EXPECT_EQ(stat_detail_text::str_stat_page(view, stat_enum::CRITICAL_RATIO), "");
  EXPECT_EQ(stat_detail_text::str_stat_page(view, -1), "");
  view.items[stat_enum::CRITICAL_RATIO] = stat_item_view{stat_enum::CRITICAL_RATIO, 1.5f, {}, {}};
  view.value_for_viewing[stat_enum::CRITICAL_RATIO] = 1.5f;
  view.origin_value_for_viewing[stat_enum::CRITICAL_RATIO] = 1.5f;
  const std::string page = stat_detail_text::str_stat_page(view, stat_enum::CRITICAL_RATIO);
  // Three breaks mean four lines when the stat has no buffs.
  EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 3);
  // The cap stands at the end of its line, and the next line opens with a bracket.
  EXPECT_NE(page.find(" : 400%\n("), std::string::npos);
  EXPECT_NE(page.back(), '\n');
  // A stat without a cap gives an empty text, not a zero.
  EXPECT_EQ(stat_detail_text::str_buff_max_value(stat_enum::HP), "");
  EXPECT_EQ(stat_detail_text::str_buff_max_value(stat_enum::DODGE_PROB), "70%");
}

}  // namespace
