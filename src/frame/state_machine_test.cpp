/*
 * Drives a state_helper and its machine through states that write their enter, execute and exit
 * calls into the owner's log, so a test can compare the exact call order as strings. The fixture
 * registers types 0 to 5 afresh for each test and keeps raw pointers to the states, which the
 * helper owns. A test that compares the log after a preparatory change clears it first, so that
 * only the calls being checked remain.
 */
#include "frame/state_machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct owner {
  std::vector<std::string> log;
  // Lets a state reach the helper from inside its own enter, which receives only the owner.
  state_helper<owner>* helper = nullptr;
  int chain_to = -1;  // a type the state numbered 1 changes to from its enter
  // Counted apart from the log, so an empty log after a dispose still proves that no exit ran.
  int disposed = 0;
};

class logging_state : public state<owner> {
 public:
  // dispose is given no owner, unlike the other calls, so a state that should be counted has to
  // keep its own pointer; null leaves its disposal uncounted.
  explicit logging_state(int in_type, owner* in_owner = nullptr) : type_(in_type), owner_(in_owner) {}
  void enter(owner* s) override {
    s->log.push_back("enter " + std::to_string(type_));
    // Only type 1 chains, and only when a test sets chain_to to 0 or more, so the nested change
    // ends after one step.
    if (type_ == 1 && s->chain_to >= 0) s->helper->change_state(s->chain_to);
  }
  void execute(owner* s, float) override { s->log.push_back("execute " + std::to_string(type_)); }
  void exit(owner* s) override { s->log.push_back("exit " + std::to_string(type_)); }
  void dispose() override {
    if (owner_ != nullptr) ++owner_->disposed;
  }

 private:
  int type_;
  owner* owner_;
};

class state_machine_test : public ::testing::Test {
 protected:
  void SetUp() override {
    o_.helper = &helper_;
    for (int type = 0; type <= 5; ++type) {
      auto s = std::make_unique<logging_state>(type, &o_);
      // The raw pointer is taken before the move, which leaves s null. Types are added from 0
      // upwards, so states_[n] is the state of type n.
      states_.push_back(s.get());
      ASSERT_EQ(helper_.add_state(type, std::move(s)), 1);
    }
  }
  owner o_;
  state_helper<owner> helper_{&o_};
  // Not owning: the pointers dangle once the helper has disposed its registry, so they may be used
  // only before that.
  std::vector<logging_state*> states_;
};

TEST_F(state_machine_test, change_by_type_follows_the_checks_in_order) {
  struct row {
    const char* what;
    int type;
    int expected;
    int result;
  };
  // Starting with type 4 current.
  const row rows[] = {
      {"same type is never re-entered", 4, -1, 0},
      {"negative type", -2, -1, 0},
      {"unregistered type", 9, -1, 0},
      {"expected type differs", 5, 3, 0},
      {"expected 0 means no check", 5, 0, 1},
      {"expected -1 means no check", 3, -1, 1},
      {"expected matches", 2, 4, 1},
  };
  for (const row& r : rows) {
    // Brings each row back to type 4. After a refused row this call is itself refused because 4 is
    // still current, so the type is asserted instead of the result.
    helper_.change_state(4);
    ASSERT_EQ(helper_.current_type(), 4);
    o_.log.clear();
    // The expected type is checked only when it is above 0. Asking for 5 with expected 3 is
    // refused while 4 is current, but with expected 0 it goes through, so type 0 can never be
    // demanded as the current one.
    EXPECT_EQ(helper_.change_state(r.type, r.expected), r.result) << r.what;
    if (r.result == 1) {
      EXPECT_EQ(helper_.current_type(), r.type) << r.what;
      EXPECT_EQ(o_.log, (std::vector<std::string>{"exit 4", "enter " + std::to_string(r.type)})) << r.what;
    } else {
      EXPECT_EQ(helper_.current_type(), 4) << r.what;
      EXPECT_TRUE(o_.log.empty()) << r.what;
    }
  }
}

TEST_F(state_machine_test, first_change_calls_no_exit_and_leaves_no_previous) {
  EXPECT_EQ(helper_.current_type(), -1);
  EXPECT_EQ(helper_.change_state(2), 1);
  EXPECT_EQ(o_.log, std::vector<std::string>{"enter 2"});
  // The machine stores a previous state only when it leaves a current one, so after the first
  // change the pointer is null and its type reads -1.
  EXPECT_EQ(helper_.prev_type(), -1);
  EXPECT_EQ(helper_.change_state(3), 1);
  EXPECT_EQ(helper_.prev_type(), 2);
}

TEST_F(state_machine_test, enter_that_changes_at_once_nests_the_change) {
  o_.chain_to = 2;
  // The outer call sets type 1 and enters state 1, whose enter asks for type 2; that inner call
  // exits 1 and enters 2 before the outer one returns its 1. Nothing is written after enter
  // returns, so the inner change stands.
  EXPECT_EQ(helper_.change_state(1), 1);
  EXPECT_EQ(o_.log, (std::vector<std::string>{"enter 1", "exit 1", "enter 2"}));
  EXPECT_EQ(helper_.current_type(), 2);
  EXPECT_EQ(helper_.prev_state(), states_[1]);
}

TEST_F(state_machine_test, update_executes_global_then_current) {
  EXPECT_EQ(helper_.update(0.1f), 1);
  EXPECT_TRUE(o_.log.empty());  // nothing current yet
  helper_.change_state(3);
  // Setting the global state only writes a field, so state 5 logs no enter and state 3 stays
  // current.
  helper_.state_machine()->set_global_state(states_[5]);
  o_.log.clear();
  helper_.update(0.1f);
  EXPECT_EQ(o_.log, (std::vector<std::string>{"execute 5", "execute 3"}));
}

TEST_F(state_machine_test, revert_twice_returns_to_the_start) {
  helper_.change_state(1);
  helper_.change_state(2);
  // Reverting is an ordinary change: going from 2 back to 1 records 2 as the previous state, so
  // the second revert swaps them again. It runs on the machine, not the helper, so the states are
  // compared here and not current_type.
  helper_.state_machine()->revert_to_prev_state();
  EXPECT_EQ(helper_.current_state(), states_[1]);
  helper_.state_machine()->revert_to_prev_state();
  EXPECT_EQ(helper_.current_state(), states_[2]);
}

TEST_F(state_machine_test, writing_current_state_calls_nothing_and_keeps_the_type) {
  helper_.change_state(1);
  o_.log.clear();
  helper_.state_machine()->set_current_state(states_[3]);
  EXPECT_TRUE(o_.log.empty());
  // The helper keeps its own type number, which a direct write to the machine does not touch: the
  // object is now state 3 while the type still reads 1.
  EXPECT_EQ(helper_.current_type(), 1);
  EXPECT_TRUE(helper_.state_machine()->is_in_state(states_[3]));
  // Naming the current object again takes its type and answers 0, entering nothing.
  EXPECT_EQ(helper_.change_state_using_state(states_[3]), 0);
  EXPECT_EQ(helper_.current_type(), 3);
  EXPECT_TRUE(o_.log.empty());
}

TEST_F(state_machine_test, registry_refuses_bad_registrations_and_finds_types) {
  EXPECT_EQ(helper_.add_state(-1, std::make_unique<logging_state>(9)), 0);
  EXPECT_EQ(helper_.add_state(7, nullptr), 0);
  // The refused state is destroyed with the call's argument, and the one already under type 3
  // stays.
  EXPECT_EQ(helper_.add_state(3, std::make_unique<logging_state>(9)), 0);  // type taken
  EXPECT_EQ(helper_.get_state(9), nullptr);
  EXPECT_EQ(helper_.get_state_type(states_[4]), 4);
  EXPECT_EQ(helper_.get_state_type(nullptr), -1);
  // Lookup compares addresses, not numbers, so an object that was never added has no type.
  logging_state stranger(9);
  EXPECT_EQ(helper_.get_state_type(&stranger), -1);
  EXPECT_EQ(helper_.change_state_using_state(&stranger), 0);
  EXPECT_EQ(helper_.change_state_using_state(states_[4]), 1);
  EXPECT_EQ(helper_.current_type(), 4);
}

TEST_F(state_machine_test, dispose_disposes_each_state_once_without_exit) {
  helper_.change_state(2);
  o_.log.clear();
  helper_.dispose();
  // One for each of the types 0 to 5, whether or not the state was ever entered.
  EXPECT_EQ(o_.disposed, 6);
  EXPECT_TRUE(o_.log.empty());
  EXPECT_EQ(helper_.update(0.1f), 0);
  // Type 3 differs from the last type, 2, so the refusal comes from the missing machine.
  EXPECT_EQ(helper_.change_state(3), 0);
  EXPECT_EQ(helper_.get_state(2), nullptr);
  EXPECT_EQ(helper_.current_state(), nullptr);
  EXPECT_EQ(helper_.dispose_items(), 0);
  EXPECT_EQ(helper_.dispose_state_machine(), 0);
}

TEST_F(state_machine_test, disposing_only_the_states_leaves_no_freed_state_current) {
  helper_.change_state(2);
  helper_.change_state(3);
  o_.log.clear();
  EXPECT_EQ(helper_.dispose_items(), 1);
  // The states are freed together with the registry, so the machine has to forget both its current
  // state (3) and its previous one (2).
  EXPECT_EQ(helper_.current_state(), nullptr);
  EXPECT_EQ(helper_.prev_state(), nullptr);
  EXPECT_EQ(helper_.update(0.1f), 1);  // the machine still runs, with nothing current
  EXPECT_TRUE(o_.log.empty());
}

}  // namespace
