#include <gtest/gtest.h>

#include <string>

#include "abilities/stat_format_links.h"
#include "abilities/stat_item.h"
#include "abilities/stat_item_minmax.h"
#include "abilities/util_str.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_outline.h"

namespace {

using namespace ns_stat;
constexpr int ATTACK = 0;
constexpr int ATTACK_SPEED = 5;

// Widgets over text objects, with plain formatting services: a value and
// "s" for attack speed in seconds; the better/worse colour by sign, swapped
// for attack speed in seconds.
class stat_widgets_test : public ::testing::Test {
 protected:
  void SetUp() override {
    stat_format_links& l = stat_format_links::instance();
    l.str_name = [](int stat) { return "stat" + std::to_string(stat); };
    l.str_stat = [](int stat, float v, bool, bool sec, bool) {
      return ns_ability::util_str::str_float(v) + (stat == ATTACK_SPEED && sec ? "s" : "");
    };
    l.str_stat_range = [](int, float lo, float hi, bool, bool) {
      return lo == hi ? ns_ability::util_str::str_float(lo)
                      : ns_ability::util_str::str_float(lo) + "~" + ns_ability::util_str::str_float(hi);
    };
    l.str_diff_color = [](int stat, float v, bool sec) {
      return ((v > 0) != (stat == ATTACK_SPEED && sec)) ? "#00CCCC" : "#FF0000";
    };
    root_ = engine::create_object("item");
    name_ = engine::create_object("txt_name", root_)->add_component<engine::text>();
    value_ = engine::create_object("txt_value", root_)->add_component<engine::text>();
    diff_ = engine::create_object("txt_diff", root_)->add_component<engine::text>();
  }
  void TearDown() override { stat_format_links::instance().reset_to_defaults(); }

  template <class W>
  W* make() {
    W* w = root_->add_component<W>();
    w->set_txt_name(name_);
    w->set_txt_value(value_);
    return w;
  }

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
  const row rows[] = {
      {ATTACK, 10.0f, 10.0005f, false, false, ""},
      {ATTACK, 10.0f, 7.0f, false, true, "<color=#FF0000>(-3)</color>"},
      {ATTACK, 10.0f, 15.0f, false, true, "<color=#00CCCC>(+5)</color>"},
      {ATTACK_SPEED, 1.0f, 1.1f, true, true, "<color=#FF0000>(+0.1s)</color>"},
  };
  for (const row& r : rows) {
    diff_->set_text("");
    ASSERT_TRUE(w->set_info(r.stat, r.current, r.next, r.sec, false));
    EXPECT_EQ(diff_->owner()->active_self(), r.shown) << r.diff;
    if (r.shown) {
      EXPECT_EQ(diff_->get_text(), r.diff);
    }
  }
  EXPECT_EQ(name_->get_text(), "stat5");
  EXPECT_FALSE(w->set_info(-1, 1.0f, 2.0f, false, false));
  ASSERT_TRUE(w->set_info_hidden(ATTACK));
  EXPECT_EQ(value_->get_text(), "???");
  EXPECT_FALSE(diff_->owner()->active_self());
}

TEST_F(stat_widgets_test, ranges_mark_rolled_stats_and_outlines_toggle) {
  stat_item_minmax* w = make<stat_item_minmax>();
  ASSERT_TRUE(w->set_info(ATTACK, 5.0f, 5.0f, false, false, false));
  EXPECT_EQ(name_->get_text(), "stat0");
  EXPECT_EQ(value_->get_text(), "5");
  const ns_unit::stat_minmax_data row{ns_unit::stat_enum::DEFENSE, 1.0f, 3.0f};
  ASSERT_TRUE(w->set_info(&row, true, false, false));
  EXPECT_EQ(name_->get_text(), "* stat1");
  EXPECT_EQ(value_->get_text(), "1~3");
  EXPECT_FALSE(w->set_info(nullptr, true, false, false));

  EXPECT_FALSE(w->set_name_outline(false));  // none to remove
  EXPECT_TRUE(w->set_name_outline(true));
  ASSERT_NE(name_->owner()->get_component<engine::outline>(), nullptr);
  EXPECT_TRUE(w->set_name_outline(false));
  EXPECT_FALSE(name_->owner()->get_component<engine::outline>()->enabled());
  EXPECT_TRUE(w->set_name_outline(true));
  EXPECT_EQ(name_->owner()->get_components<engine::outline>().size(), 1u);
}

TEST_F(stat_widgets_test, missing_references_refuse_only_their_own_setter) {
  stat_item* w = root_->add_component<stat_item>();
  w->set_txt_value(value_);
  EXPECT_FALSE(w->set_name(ATTACK));
  EXPECT_TRUE(w->set_info(ATTACK, 12.0f, false, false));
  EXPECT_EQ(value_->get_text(), "12");
  EXPECT_FALSE(w->set_symbol(ATTACK));
  EXPECT_TRUE(w->reset());
}

}  // namespace
