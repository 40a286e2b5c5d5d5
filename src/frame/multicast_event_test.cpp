/*
 * Checks the event's list through its public calls: removal by handle and by pair, independence of
 * copies, and the answer of `dispatch`. Handlers write to a local log or counter, so the tests can
 * see which ones ran.
 */
#include "frame/multicast_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(multicast_event_test, handle_removes_its_own_entry_and_may_outlive_the_event) {
  std::vector<int> seen;
  auto ev = std::make_unique<multicast_event<void(int)>>();
  subscription first = ev->connect([&](int v) { seen.push_back(v); });
  subscription second = ev->connect([&](int v) { seen.push_back(-v); });
  first.reset();
  EXPECT_FALSE(first.connected());
  // Only the second handler is left, so dispatching 2 logs just -2.
  EXPECT_TRUE(ev->dispatch(2));
  EXPECT_EQ(seen, std::vector<int>{-2});
  ev.reset();
  // The handle still has its id, but its weak pointer to the list has expired.
  EXPECT_FALSE(second.connected());
  second.reset();  // harmless once the event is gone
}

TEST(multicast_event_test, unsubscribe_removes_the_last_equal_pair) {
  struct target {
    std::vector<int>* log;
    int id;
    void on(int) { log->push_back(id); }
  };
  std::vector<int> log;
  target a{&log, 1}, b{&log, 2};
  multicast_event<void(int)> ev;
  ev.subscribe(&a, &target::on);
  ev.subscribe(&b, &target::on);
  ev.subscribe(&a, &target::on);
  // The list shrinks from a, b, a to a, b; removing b leaves one a, which logs 1.
  ev.unsubscribe(&a, &target::on);
  ev.unsubscribe(&b, &target::on);
  ev.unsubscribe(&b, &target::on);  // none left: nothing happens
  ev.dispatch(0);
  EXPECT_EQ(log, std::vector<int>{1});
}

TEST(multicast_event_test, a_copy_keeps_its_own_list) {
  int calls = 0;
  multicast_event<void()> original;
  subscription sub = original.connect([&] { ++calls; });
  multicast_event<void()> copy = original;
  // Rebuilds only the original's list. The copy still holds the entry and shares ownership of the
  // lambda, so it makes the single call.
  sub.reset();
  EXPECT_FALSE(original.dispatch());
  EXPECT_TRUE(copy.dispatch());
  EXPECT_EQ(calls, 1);
}

// The answer says whether a live handler ran: the back key and the select
// screens fall back to their own handling when nobody did.
TEST(multicast_event_test, dispatch_answers_whether_a_live_handler_was_called) {
  struct listener {
    int calls = 0;
    // Ends with the listener, and the event's entries see that through their shared flag.
    life_token life;
    const life_token& listener_life() const { return life; }
    void on() { ++calls; }
  };
  struct row {
    const char* what;
    int live;
    int destroyed;
    bool answer;
  };
  const row rows[] = {
      {"none", 0, 0, false},
      {"live", 1, 0, true},
      {"destroyed", 0, 2, false},
      {"destroyed before a live one", 1, 1, true},
  };
  for (const row& r : rows) {
    multicast_event<void()> ev;
    std::vector<std::unique_ptr<listener>> destroyed(r.destroyed);
    for (auto& d : destroyed) {
      d = std::make_unique<listener>();
      ev.subscribe(d.get(), &listener::on);
    }
    // Sized before subscribing, because the event stores the listeners' addresses and a later
    // reallocation would leave them dangling.
    std::vector<listener> live(r.live);
    for (listener& l : live) ev.subscribe(&l, &listener::on);
    // Gone, not yet dropped: the list still holds their entries.
    destroyed.clear();
    EXPECT_EQ(ev.dispatch(), r.answer) << r.what;
    for (listener& l : live) EXPECT_EQ(l.calls, 1) << r.what;
  }
}

}  // namespace
