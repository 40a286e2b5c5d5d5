/*
 * Runs the manager through the shared popup fixture and checks its registry, back list, loading
 * marks and events frame by frame. Time passes only through `step`: a normal show takes one frame
 * for the deferred step and one for the template, and a fade is over after 12 more. `did_click`
 * serves as the probe for a fade, being true while the popup ignores its buttons. One test
 * replaces the template loader to force failures.
 */
#include "ui/popup_mgr.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input.h"
#include "frame/conf.h"
#include "frame/template_loader.h"
#include "frame/game_event_mgr.h"
#include "frame/tag_enum.h"
#include "ui/popup_test_support.h"

namespace popup_test {
namespace {

class popup_mgr_test : public popup_fixture {};

TEST_F(popup_mgr_test, popup_appears_one_frame_after_the_show_then_its_template_loads) {
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("a")}));
  EXPECT_FALSE(mgr().is_show(index::HERO_MANAGE));
  // The mark belongs to the deferred step, not to the show, so it is still absent here.
  EXPECT_FALSE(mgr().is_loading_item(index::HERO_MANAGE));
  step();  // the deferred step asks for the template
  EXPECT_TRUE(mgr().is_loading_item(index::HERO_MANAGE));
  EXPECT_FALSE(mgr().is_show(index::HERO_MANAGE));
  step();  // the template arrives
  ASSERT_TRUE(mgr().is_show(index::HERO_MANAGE));
  EXPECT_FALSE(mgr().is_loading_item(index::HERO_MANAGE));
  test_popup* p = get(index::HERO_MANAGE);
  EXPECT_EQ(p->type(), index::HERO_MANAGE);
  EXPECT_EQ(p->owner()->parent(), mgr().get_layer(layer::POPUP));
  EXPECT_TRUE(p->did_click());  // fading in: buttons ignored
  // Twelve frames are enough for the fade-in to end, after which the buttons answer.
  step(12);
  EXPECT_FALSE(p->did_click());
}

// A client that goes drops its loads unanswered: a new client's show of
// that popup must not be refused as "already loading".
TEST_F(popup_mgr_test, a_load_left_unanswered_by_an_earlier_client_does_not_refuse_the_next_clients_show) {
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("a")}));
  // Exactly one frame: the template has been asked for but has not arrived, which leaves the mark
  // set.
  step();
  ASSERT_TRUE(mgr().is_loading_item(index::HERO_MANAGE));
  // Refused because the index is marked and has no live instance to refresh.
  EXPECT_FALSE(show(index::HERO_MANAGE, {std::string("b")}));
  mgr().start_clean();
  EXPECT_FALSE(mgr().is_loading_item(index::HERO_MANAGE));
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("b")}));
  // One frame for the deferred step, one for the template.
  step(2);
  EXPECT_TRUE(mgr().is_show(index::HERO_MANAGE));
}

TEST_F(popup_mgr_test, while_paused_the_deferred_step_runs_inside_the_show) {
  ns_popup::links::set_pause(true);
  // Asynchronous template: the load is asked for within the call.
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("a")}));
  // No frame has passed, so the mark proves that the deferred step ran inside the show.
  EXPECT_TRUE(mgr().is_loading_item(index::HERO_MANAGE));
  // Direct template: the popup exists when the show returns, at full alpha.
  ASSERT_TRUE(show(index::DISCONNECT, {std::string("b")}));
  ASSERT_TRUE(mgr().is_show(index::DISCONNECT));
  EXPECT_FALSE(get(index::DISCONNECT)->did_click());
  EXPECT_EQ(get(index::DISCONNECT)->owner()->parent(), mgr().get_layer(layer::NOTICE));
  // One frame is enough here, since only the template is still to come.
  step();
  EXPECT_TRUE(mgr().is_show(index::HERO_MANAGE));
}

TEST_F(popup_mgr_test, each_popup_opens_in_its_layer_or_the_one_asked_for) {
  ASSERT_TRUE(show(index::GAME_RESULT_CLEAR, {std::string("r")}));
  const std::any params[] = {std::string("s")};
  ASSERT_TRUE(mgr().show_using_params2(index::SHOP, layer::POPUP_BTM, params));
  // Both shows go through the same two frames; neither holds up the other.
  step(2);
  EXPECT_EQ(get(index::GAME_RESULT_CLEAR)->owner()->parent()->tag(), tag_enum::RESULT);
  EXPECT_EQ(get(index::SHOP)->owner()->parent()->tag(), tag_enum::POPUP_BTM);
}

TEST_F(popup_mgr_test, a_refused_parameter_list_leaves_nothing_behind) {
  // Taken before the show so that an object left over from the refused popup would raise the
  // count.
  const int before = app_.object_count();
  // Still true: the refusal comes from `set_info`, which runs only once the template has arrived.
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("refuse")}));
  step(3);
  EXPECT_FALSE(mgr().is_show(index::HERO_MANAGE));
  EXPECT_FALSE(mgr().is_loading_item(index::HERO_MANAGE));
  EXPECT_TRUE(mgr().index_list().empty());
  EXPECT_EQ(mgr().last_showing_index(), index::NONE);
  EXPECT_EQ(app_.object_count(), before);
  // Known at once while paused with a direct template: the show says so.
  ns_popup::links::set_pause(true);
  EXPECT_FALSE(show(index::DISCONNECT, {std::string("refuse")}));
  EXPECT_FALSE(mgr().is_show(index::DISCONNECT));
  // A later show with good parameters works.
  EXPECT_TRUE(show(index::DISCONNECT, {std::string("ok")}));
  EXPECT_TRUE(mgr().is_show(index::DISCONNECT));
}

TEST_F(popup_mgr_test, shows_that_cannot_appear_answer_false) {
  // Empty lists do for these two, as the index is refused before the parameters matter.
  EXPECT_FALSE(show(index::NONE, {}));
  EXPECT_FALSE(show(index::END, {}));
  EXPECT_FALSE(show(index::NOTICE_MISSION, {std::string("x")}));  // no row
  EXPECT_FALSE(show(index::CARD_ALBUM, {std::string("x")}));      // no class yet: no template
  // Gives a show that was scheduled in spite of its answer enough frames to appear in the
  // registry.
  step(3);
  EXPECT_TRUE(mgr().index_list().empty());
}

TEST_F(popup_mgr_test, only_the_debug_reward_popups_follow_the_build_type) {
  const index debug[] = {index::STAGE_REWARD_DEBUG, index::GUILD_STAGE_REWARD_DEBUG, index::GUILD_BUFF_DEBUG,
                         index::MINING_REWARD_DEBUG};
  // With the templates registered, the build type alone decides. Without them `can_show` would
  // refuse these popups in a debug build too.
  for (const char* name : {"stage_reward_debug", "guild_stage_reward_debug", "guild_buff_debug",
                           "mining_reward_debug"})
    engine::register_template(std::string("prefab/popup/map/") + name, [](engine::game_object& in_root) {
      ns_popup::build_popup_root(in_root);
      in_root.add_component<test_popup>();
    });
  for (index i : debug) {
    EXPECT_TRUE(ns_popup::popup_mgr::is_debug_only(i));
    // Compared with the build flag rather than a fixed value, so the test holds in both kinds of
    // build.
    EXPECT_EQ(show(i, {std::string("x")}), conf::is_debug) << static_cast<int>(i);
  }
  step(2);
  for (index i : debug) EXPECT_EQ(mgr().is_show(i), conf::is_debug) << static_cast<int>(i);
  EXPECT_FALSE(ns_popup::popup_mgr::is_debug_only(index::DEVELOPER));
  EXPECT_FALSE(ns_popup::popup_mgr::is_debug_only(index::OPTION));
}

// A loader whose next load fails on the following frame, as a broken resource would.
class failing_loader : public ns_factory::template_loader {
 public:
  int load(const std::string& in_path, complete_callback, fail_callback in_on_fail,
           const logic::enums::obj_list&) override {
    // Accepts the load and stores its failure for the test to fire by hand. Path and callback are
    // captured by value because they are used after this call has returned.
    pending = [in_path, in_on_fail] { in_on_fail(in_path); };
    return 1;
  }
  // Anything but 1 is a refusal. There is no fail callback here, so `load_template` has to clean
  // up by itself.
  int load_direct(const std::string&, complete_callback, const logic::enums::obj_list&) override { return 0; }
  // Empty until `load` has run; calling it earlier would throw.
  std::function<void()> pending;
};

TEST_F(popup_mgr_test, a_failed_template_load_clears_its_loading_mark) {
  // Kept so that it can be put back: `broken` is a local and must not stay the current loader once
  // the test ends.
  ns_factory::template_loader* real = ns_factory::template_loader::current();
  failing_loader broken;
  ns_factory::template_loader::set_current(&broken);
  ASSERT_TRUE(show(index::OPTION, {std::string("a")}));
  step();
  // Also shows that `load` was reached, so `pending` is filled when it is called next.
  ASSERT_TRUE(mgr().is_loading_item(index::OPTION));
  broken.pending();
  EXPECT_FALSE(mgr().is_loading_item(index::OPTION));
  // A direct load that fails is refused within the call.
  ns_popup::links::set_pause(true);
  EXPECT_FALSE(show(index::DISCONNECT, {std::string("b")}));
  EXPECT_FALSE(mgr().is_loading_item(index::DISCONNECT));
  // Back to normal timing, so that the last show takes its usual two frames.
  ns_popup::links::set_pause(false);
  // With a working loader again, the popup is not dropped as "already loading".
  ns_factory::template_loader::set_current(real);
  ASSERT_TRUE(show(index::OPTION, {std::string("c")}));
  step(2);
  EXPECT_TRUE(mgr().is_show(index::OPTION));
}

TEST_F(popup_mgr_test, showing_a_live_popup_replaces_its_parameters_in_place) {
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("first")}));
  ASSERT_TRUE(show(index::SHOP, {std::string("shop")}));
  // Two frames to appear and twelve to finish the fade, so a fade seen further down could only
  // come from the second show.
  step(2 + 12);
  test_popup* hero = get(index::HERO_MANAGE);
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("second")}));
  // One frame is enough: a refresh in place loads no template.
  step();
  EXPECT_EQ(get(index::HERO_MANAGE), hero);
  EXPECT_EQ(hero->last, "second");
  EXPECT_FALSE(hero->did_click());  // no fade
  EXPECT_EQ(mgr().last_showing_index(), index::SHOP);  // back list untouched
}

TEST_F(popup_mgr_test, back_key_closes_the_newest_closable_popup) {
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("a")}));
  ASSERT_TRUE(show(index::SHOP, {std::string("b")}));
  ASSERT_TRUE(show(index::OPTION, {std::string("c"), false}));  // refuses the back key
  step(2 + 12);
  // OPTION is open but missing here, because its parameters turned the back key off.
  EXPECT_EQ(mgr().showing_index_list(), (std::vector<index>{index::HERO_MANAGE, index::SHOP}));
  // The key is held down for one frame and then released; the twelve frames after that let SHOP
  // fade out and be removed.
  engine::input::feed_key(engine::key_code::escape, true);
  step();
  engine::input::feed_key(engine::key_code::escape, false);
  step(12);
  EXPECT_FALSE(mgr().is_show(index::SHOP));
  EXPECT_TRUE(mgr().is_show(index::HERO_MANAGE));
  EXPECT_TRUE(mgr().is_show(index::OPTION));
  EXPECT_EQ(mgr().last_showing_index(), index::HERO_MANAGE);
}

TEST_F(popup_mgr_test, goods_bar_follows_the_newest_closable_real_popup) {
  std::vector<bool> seen;
  subscription s = game_event_mgr::instance().event_goods_visible.connect([&](bool v) { seen.push_back(v); });
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("a")}));  // goods bar
  step(2);
  ASSERT_TRUE(show(index::OPTION, {std::string("b")}));  // no goods bar
  step(2);
  ASSERT_TRUE(show(index::GAME_RESULT_CLEAR, {std::string("c")}));  // not in the back list
  step(2);
  // One event per completed show, repeated values included. The third is false because
  // GAME_RESULT_CLEAR did not enter the back list and OPTION is still its newest entry.
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
  // Without the fade the popup is removed inside the call, so the event can be checked without a
  // step. HERO_MANAGE is newest again, which brings the bar back.
  mgr().hide(index::OPTION, false);
  EXPECT_EQ(seen.back(), true);
  mgr().hide(index::HERO_MANAGE, false);
  // The back list is now empty, which hides the bar.
  EXPECT_EQ(seen.back(), false);
}

TEST_F(popup_mgr_test, hide_during_the_load_drops_the_template) {
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("a")}));
  step();
  ASSERT_TRUE(mgr().is_loading_item(index::HERO_MANAGE));
  // False as no instance exists yet, although the call has cancelled the load.
  EXPECT_FALSE(mgr().hide(index::HERO_MANAGE, true));
  // Lets the template arrive, to be dropped for want of its mark.
  step(2);
  EXPECT_FALSE(mgr().is_show(index::HERO_MANAGE));
  // Not stuck: the next show works.
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("b")}));
  step(2);
  EXPECT_TRUE(mgr().is_show(index::HERO_MANAGE));
}

TEST_F(popup_mgr_test, a_show_during_the_fade_out_keeps_the_popup_open) {
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("a")}));
  step(2 + 12);
  test_popup* p = get(index::HERO_MANAGE);
  ASSERT_TRUE(mgr().hide(index::HERO_MANAGE, true));
  // Two frames into a fade of about twelve, so the instance is still alive.
  step(2);
  EXPECT_TRUE(mgr().is_show(index::HERO_MANAGE));  // still fading out
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("b")}));
  // Longer than the deferred frame and a whole fade together: a fade-out still running would have
  // removed the popup by now.
  step(20);
  // The same pointer means the instance was refreshed, not made anew.
  EXPECT_EQ(get(index::HERO_MANAGE), p);
  EXPECT_FALSE(p->did_click());
}

TEST_F(popup_mgr_test, the_background_click_closes_only_from_the_root) {
  ASSERT_TRUE(show(index::HERO_MANAGE, {std::string("a")}));
  step(2 + 12);
  test_popup* p = get(index::HERO_MANAGE);
  engine::game_object* child = engine::create_object("child", p->owner());
  // Of the three pairs tried, child and child, root and child, root and root, only the last starts
  // the closing. `did_click` then turns true because the fade-out has begun.
  p->on_pointer_click(child, child);
  EXPECT_FALSE(p->did_click());
  p->on_pointer_click(p->owner(), child);
  EXPECT_FALSE(p->did_click());
  p->on_pointer_click(p->owner(), p->owner());
  EXPECT_TRUE(p->did_click());
  step(12);
  EXPECT_FALSE(mgr().is_show(index::HERO_MANAGE));
}

}  // namespace
}  // namespace popup_test
