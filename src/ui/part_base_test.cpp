/*
 * Exercises the tab and panel switcher together with the refresh and alarm rules its panels and
 * tabs follow. The fixture builds three tabs and three panels under one screen and registers each
 * pair under a key made from the loop index. The tests then drive the switcher and read the result
 * from the objects' active state, the tabs' interactable state and the panels' build counters. The
 * panels subscribe to one event shared by the whole process, so a subscription left behind by one
 * test would be counted in another.
 */
#include "ui/part_base.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_outline.h"
#include "frame/multicast_event.h"
#include "ui/alarm_count.h"
#include "ui/part_abstract.h"

namespace {

enum class growth_tab { LEVEL = 0, SKILL = 1, JOB = 2 };

// A function-local static, built on first use and shared by each panel of each test. The dispose
// test expects its listener count to be exactly 0.
multicast_event<void()>& data_changed() {
  static multicast_event<void()> event;
  return event;
}

// A panel that follows the refresh discipline and counts its builds.
class counting_part : public part_abstract {
 public:
  void init() override {}
  bool add_event() override {
    // Subscribes only when the base accepts the call; a false from it leaves the event without
    // this listener.
    if (!part_abstract::add_event()) return false;
    listen(data_changed(), this, &counting_part::on_changed);
    return true;
  }
  bool refresh(const logic::enums::obj_list& in_obj_list) override {
    // Read before the refresh kind is decided, so the argument is recorded even when the build is
    // skipped: 42 and then a null list leave -1 here with one build done.
    last_param = util_mgr::instance().convert_to_type<int>(in_obj_list, 0, -1);
    const refresh_kind kind = begin_refresh();
    // A skipped build still answers true, because the content kept from before is valid.
    if (kind == refresh_kind::SKIP) return true;
    build(kind == refresh_kind::FIRST);
    return true;
  }
  void on_changed() {
    // The base decides whether to rebuild now. For a hidden panel it answers false, and the work
    // waits for the next refresh.
    if (on_data_changed()) build(false);
  }
  void build(bool in_animated) {
    ++builds;
    animated_builds += in_animated ? 1 : 0;
  }

  // Counts builds from both routes, refresh and data change; animated_builds counts only those of
  // kind FIRST.
  int builds = 0;
  int animated_builds = 0;
  int last_param = -1;
};

class part_base_test : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_ = engine::create_object("screen");
    engine::game_object* tabs = engine::create_object("tabs", screen_);
    engine::game_object* body = engine::create_object("body", screen_);
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i);
      engine::game_object* tab = engine::create_object("tab" + n, tabs);
      // The button, the label and the check image are put in place before tab_abstract is added to
      // the same object.
      tab->add_component<engine::button>();
      tab_txt_[i] = engine::create_object("txt", tab)->add_component<engine::text>();
      engine::create_object("img_check", tab)->add_component<engine::image>();
      tab->add_component<tab_abstract>();
      parts_[i] = engine::create_object("part" + n, body)->add_component<counting_part>();
      const auto key = static_cast<growth_tab>(i);
      // The path is resolved from screen_, so the object names above must match it. The action
      // captures its own copy of key: a click on tab 0 stores LEVEL.
      EXPECT_TRUE(switcher_.add_tab(key, screen_, "tabs/tab" + n, [this, key] { clicked_ = key; }, "T" + n));
      EXPECT_TRUE(switcher_.add_part(key, body, "part" + n));
    }
  }

  bool shown(int i) const { return parts_[i]->owner()->active_self(); }
  // Selection is read inversely: the selected tab is the one that cannot be tapped. The tab is
  // dereferenced unchecked, so only keys 0 to 2 may be asked for.
  bool selected(int i) const { return !switcher_.get_tab(static_cast<growth_tab>(i))->interactable(); }

  // Declared first, so it is constructed before the switcher and destroyed after it.
  engine::app app_;
  engine::game_object* screen_ = nullptr;
  engine::text* tab_txt_[3] = {};
  counting_part* parts_[3] = {};
  part_base<growth_tab> switcher_;
  // Starts as JOB so that LEVEL in the click test can only come from the tab's action; a start
  // value of LEVEL would pass without a click.
  growth_tab clicked_ = growth_tab::JOB;
};

TEST_F(part_base_test, one_panel_shows_and_its_tab_is_the_selected_one) {
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(shown(i) || selected(i)) << "nothing shows before set_type";

  EXPECT_TRUE(switcher_.set_type(growth_tab::SKILL, true));
  EXPECT_TRUE(shown(1) && selected(1));
  EXPECT_FALSE(shown(0) || selected(0) || shown(2) || selected(2));
  EXPECT_TRUE(switcher_.get_tab(growth_tab::SKILL)->img_check()->owner()->active_self());

  EXPECT_TRUE(switcher_.set_type(growth_tab::JOB, false));
  // The second switch must undo both halves of the first, the shown panel and the selected tab.
  EXPECT_FALSE(shown(1) || selected(1));
  EXPECT_TRUE(shown(2) && selected(2));
  EXPECT_EQ(switcher_.current_part(), parts_[2]);

  EXPECT_TRUE(switcher_.set_type(growth_tab::JOB, false)) << "the current key again stays selected";
  EXPECT_TRUE(shown(2) && selected(2));
}

// A template that gives its tab no selected mark still shows which tab is
// selected: a frame over the tab, no tap target, shown exactly while selected.
TEST(tab_abstract, a_tab_without_a_mark_is_framed_while_selected) {
  engine::app app;
  engine::game_object* tab = engine::create_object("tab");
  tab->add_component<engine::button>();
  auto* control = tab->add_component<tab_abstract>();
  engine::image* mark = control->img_check();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->owner()->parent(), tab);
  EXPECT_TRUE(mark->get_component<engine::outline>() != nullptr && !mark->get_sprite() && !mark->raycast_target());
  // The third pass checks that the frame comes back after it was hidden once.
  for (const bool selected : {true, false, true}) {
    control->set_interactable(!selected);
    EXPECT_EQ(mark->owner()->active_self(), selected);
  }
}

TEST_F(part_base_test, a_key_without_a_panel_still_hides_the_old_one) {
  switcher_.set_type(growth_tab::LEVEL, true);
  // SetUp registers keys 0 to 2 only. The call answers false and still changes state, so false
  // does not mean that the old panel stayed.
  EXPECT_FALSE(switcher_.set_type(static_cast<growth_tab>(7), true));
  EXPECT_FALSE(shown(0) || selected(0));
  EXPECT_EQ(switcher_.current_part(), nullptr);
  EXPECT_FALSE(switcher_.refresh_current_part(nullptr));
}

TEST_F(part_base_test, a_panel_refreshes_once_until_its_flag_is_reset) {
  switcher_.set_type(growth_tab::LEVEL, true);
  EXPECT_TRUE(switcher_.refresh_current_part_using_params(42));
  EXPECT_TRUE(switcher_.refresh_current_part(nullptr));
  EXPECT_EQ(parts_[0]->builds, 1);
  EXPECT_EQ(parts_[0]->animated_builds, 1) << "the first build has the entry animation";
  EXPECT_EQ(parts_[0]->last_param, -1) << "no arguments give a null list";

  switcher_.set_type(growth_tab::SKILL, true);
  // Passing false keeps the flag from the first build, so the refresh below is skipped and the
  // count stays at 1.
  switcher_.set_type(growth_tab::LEVEL, false);
  switcher_.refresh_current_part(nullptr);
  EXPECT_EQ(parts_[0]->builds, 1) << "kept content is shown again";

  // Passing true clears the flag even though LEVEL is already the current key, so the next refresh
  // builds again.
  switcher_.set_type(growth_tab::LEVEL, true);
  switcher_.refresh_part_using_params(growth_tab::LEVEL, 7);
  EXPECT_EQ(parts_[0]->builds, 2);
  EXPECT_EQ(parts_[0]->animated_builds, 1) << "later builds have no animation";
  EXPECT_EQ(parts_[0]->last_param, 7);
}

TEST_F(part_base_test, a_data_change_rebuilds_a_shown_panel_and_only_clears_a_hidden_one) {
  switcher_.set_type(growth_tab::LEVEL, true);
  switcher_.refresh_current_part(nullptr);
  switcher_.set_type(growth_tab::SKILL, true);
  switcher_.refresh_current_part(nullptr);

  // Both panels have built once here. The shown one goes from 1 to 2; the hidden one stays at 1
  // and loses its flag.
  data_changed().dispatch();
  EXPECT_EQ(parts_[1]->builds, 2) << "shown: rebuilt at once";
  EXPECT_EQ(parts_[0]->builds, 1) << "hidden: no work yet";
  EXPECT_FALSE(parts_[0]->did_refresh());

  // With false the switch resets nothing, so the build that follows is owed to the flag the event
  // cleared.
  switcher_.set_type(growth_tab::LEVEL, false);
  switcher_.refresh_current_part(nullptr);
  EXPECT_EQ(parts_[0]->builds, 2) << "the next refresh does the work";
}

TEST_F(part_base_test, tabs_carry_their_label_and_action) {
  EXPECT_EQ(switcher_.str_tab(growth_tab::SKILL), "T1");
  EXPECT_EQ(tab_txt_[1]->get_text(), "T1");
  EXPECT_EQ(switcher_.str_tab(static_cast<growth_tab>(9)), "");
  switcher_.get_tab(growth_tab::LEVEL)->btn()->click();
  EXPECT_EQ(clicked_, growth_tab::LEVEL);
}

TEST_F(part_base_test, bad_registrations_register_nothing) {
  const auto key = static_cast<growth_tab>(5);
  // Each call spoils one argument: the path, the action, the root, then the named child.
  EXPECT_FALSE(switcher_.add_tab(key, screen_, "", [] {}, "x"));
  EXPECT_FALSE(switcher_.add_tab(key, screen_, "tabs/tab0", nullptr, "x"));
  EXPECT_FALSE(switcher_.add_tab(key, nullptr, "tabs/tab0", [] {}, "x"));
  EXPECT_FALSE(switcher_.add_tab(key, screen_, "tabs/missing", [] {}, "x"));
  EXPECT_FALSE(switcher_.add_part(key, screen_, "body/missing"));
  EXPECT_FALSE(switcher_.add_part(key, screen_, "tabs/tab0")) << "no panel on that object";
  EXPECT_EQ(switcher_.get_tab(key), nullptr);
  EXPECT_EQ(switcher_.get_part(key), nullptr);
  EXPECT_FALSE(switcher_.set_tab_visible(key, false));
}

TEST_F(part_base_test, dispose_unsubscribes_the_panels_and_forgets_everything) {
  switcher_.dispose();
  EXPECT_EQ(data_changed().count(), 0);
  EXPECT_TRUE(parts_[0]->owner() != nullptr) << "objects stay";
  EXPECT_EQ(switcher_.get_part(growth_tab::LEVEL), nullptr);
  EXPECT_FALSE(switcher_.dispose_part_items());
  // SetUp registered this same path successfully, so the refusal comes from the disposed state: a
  // disposed switcher takes no new tabs.
  EXPECT_FALSE(switcher_.add_tab(growth_tab::LEVEL, screen_, "tabs/tab0", [] {}, "x"));
}

TEST_F(part_base_test, destroyed_panels_are_skipped) {
  engine::destroy(parts_[1]->owner());
  // One frame runs after the destroy call before the switcher is asked. The key is still
  // registered, yet both calls answer false.
  app_.step(0.016f);
  EXPECT_FALSE(switcher_.set_type(growth_tab::SKILL, true));
  EXPECT_FALSE(switcher_.refresh_part(growth_tab::SKILL, nullptr));
}

// A tab whose dot counts what the test says.
class counted_tab : public tab_alarm {
 public:
  int get_count() override { return value; }
  int value = 0;
};

TEST(tab_alarm, the_dot_shows_positive_counts_only) {
  engine::app app;
  engine::game_object* tab = engine::create_object("tab");
  // Kept inactive while it is put together, so that the alarm is set before the tab first wakes;
  // activating it then applies the count of 0.
  tab->set_active(false);
  tab->add_component<engine::button>();
  engine::game_object* dot = engine::create_object("alarm", tab);
  auto* alarm = dot->add_component<alarm_count>();
  engine::text* dot_txt = dot->add_component<engine::text>();
  alarm->set_txt_count(dot_txt);
  auto* t = tab->add_component<counted_tab>();
  t->set_alarm(alarm);
  tab->set_active(true);
  EXPECT_FALSE(dot->active_self()) << "count 0 at creation";

  // A negative count is treated as zero: -2 hides the dot and writes "0".
  const struct {
    int count;
    bool visible;
    const char* text;
  } rows[] = {{3, true, "3"}, {0, false, "0"}, {-2, false, "0"}};
  for (const auto& r : rows) {
    t->value = r.count;
    EXPECT_TRUE(t->refresh());
    EXPECT_EQ(dot->active_self(), r.visible) << r.count;
    EXPECT_EQ(dot_txt->get_text(), r.text);
  }
  EXPECT_FALSE(t->init()) << "init runs once";
}

}  // namespace
