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
  EXPECT_TRUE(ev->dispatch(2));
  EXPECT_EQ(seen, std::vector<int>{-2});
  ev.reset();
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
  sub.reset();
  EXPECT_FALSE(original.dispatch());
  EXPECT_TRUE(copy.dispatch());
  EXPECT_EQ(calls, 1);
}

}  // namespace
