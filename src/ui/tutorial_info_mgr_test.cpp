/*
 * Checks the store of finished tutorials together with the requests that feed it, using a recorder
 * in place of the network. Requests pile up in sent_, so a test can look at their name and form
 * and then play the server by calling the kept answer. The tests cover recording, the add and get
 * requests, the login section read through the basic info walk, and the saved record. Store and
 * connect manager are singletons that outlive a test, so the fixture rewires and empties them
 * before and after each one.
 */
#include "ui/tutorial_info_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/basic_info_walk.h"
#include "ui/tutorial_connect_mgr.h"
#include "ui/tutorial_startup.h"

namespace ns_tutorial {
namespace {

using index = tutorial_enum::index;

// One captured request. The answer callback is kept so that a test can reply later, and more than
// once.
struct sent_request {
  std::string name;
  lib_network::form_data form;
  lib_network::answer_callback answer;
};

// The store and its requests with a transport that only records.
class finished_tutorials : public ::testing::Test {
 protected:
  void SetUp() override {
    tutorial_connect_links links;
    // The lambda holds the fixture's this pointer, so TearDown must replace the links before the
    // fixture is destroyed.
    links.send = [this](std::string_view in_name, lib_network::form_data in_form,
                        lib_network::answer_callback in_answer) {
      sent_.push_back({std::string(in_name), std::move(in_form), std::move(in_answer)});
      return true;
    };
    tutorial_connect_mgr::instance().set_links(links);
    store().reset();
  }
  void TearDown() override {
    tutorial_connect_mgr::instance().set_links({});
    store().reset();
  }
  static tutorial_info_mgr& store() { return tutorial_info_mgr::instance(); }
  // EXPECT_EQ cannot take a bare braced list, so the expected order is wrapped in a vector here.
  static std::vector<index> indexes(std::initializer_list<index> in_list) { return in_list; }
  void answer_last(lib_network::packet in_fields) {
    ASSERT_FALSE(sent_.empty());
    // Copied out first: answering may send another request, and that push_back can reallocate
    // sent_ while the callback is still running.
    lib_network::answer_callback answer = sent_.back().answer;
    answer(&in_fields);
  }

  std::vector<sent_request> sent_;
};

TEST_F(finished_tutorials, recording_refuses_none_strangers_and_repeats_and_sends_only_new_ones) {
  EXPECT_TRUE(store().push_data(tutorial_enum::HERO_PICK, true, true));
  EXPECT_FALSE(store().push_data(tutorial_enum::HERO_PICK, true, true));
  EXPECT_FALSE(store().push_data(tutorial_enum::NONE, true, true));
  EXPECT_FALSE(store().push_data(static_cast<index>(99), true, true));
  // Both flags are false here and the entry is stored without a request, which is why two stored
  // entries go with a single sent one below.
  EXPECT_TRUE(store().push_data(tutorial_enum::INTRO, false, false));
  // The list comes back in the order of recording.
  EXPECT_EQ(store().index_list(), indexes({tutorial_enum::HERO_PICK, tutorial_enum::INTRO}));
  EXPECT_EQ(sent_.size(), 1u);
  EXPECT_TRUE(store().is_exist(tutorial_enum::HERO_PICK));
  EXPECT_FALSE(store().is_exist(tutorial_enum::NONE));
  EXPECT_FALSE(store().is_exist(tutorial_enum::CHEMISTRY));
}

TEST_F(finished_tutorials, the_add_request_carries_the_tutorial_index) {
  store().push_data(tutorial_enum::STAGE_FIRST, true, true);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].name, "tuto_add_req");
  // STAGE_FIRST goes out as the text 2, the same number that brings it back in a get answer.
  const lib_network::form_data expected = {{"idx", "2"}};
  EXPECT_EQ(sent_[0].form, expected);
}

TEST_F(finished_tutorials, a_refused_add_fetches_the_whole_set_again) {
  struct row {
    lib_network::packet answer;
    bool refetch;
  };
  // The second field is the result. Zero, a negative number and unreadable text count as refusals
  // and cause a refetch; a positive number or an answer without that field does not.
  const row rows[] = {
      {{"0", "0"}, true}, {{"0", "-3"}, true}, {{"0", "x"}, true},  // unreadable reads -1
      {{"0", "1"}, false}, {{"0", "2"}, false}, {{"0"}, false},
  };
  for (const row& r : rows) {
    sent_.clear();
    // Called on the connect manager directly, so the store's refusal of repeats does not hold back
    // JOKER in later rows.
    tutorial_connect_mgr::instance().tuto_add(tutorial_enum::JOKER);
    answer_last(r.answer);
    // The first request is the add itself, the second the refetch. The last field is printed to
    // tell which row failed.
    ASSERT_EQ(sent_.size(), r.refetch ? 2u : 1u) << r.answer.back();
    if (!r.refetch) continue;
    EXPECT_EQ(sent_[1].name, "tuto_get_req");
    EXPECT_TRUE(sent_[1].form.empty());
  }
}

TEST_F(finished_tutorials, a_successful_get_replaces_the_set_and_a_failed_one_keeps_it) {
  store().push_data(tutorial_enum::JOKER, false, false);
  tutorial_connect_mgr::instance().tuto_get();
  // Result 0 means failure, so JOKER from before must stay.
  answer_last({"0", "0", "5", "end"});
  EXPECT_EQ(store().index_list(), indexes({tutorial_enum::JOKER}));
  // The same callback is answered again, now with result 1. Rows 2, 3 and 4 replace the set, and
  // the unreadable one between them is passed over.
  answer_last({"0", "1", "2", "3", "junk", "4", "end"});
  EXPECT_EQ(store().index_list(), indexes({tutorial_enum::STAGE_FIRST, tutorial_enum::HERO_PICK,
                                           tutorial_enum::SOLDIER_BUY}));
  EXPECT_EQ(sent_.size(), 1u);  // reading the rows reports nothing back
  // Rows 6 and 25 are readable, yet without the closing field the set of the previous answer is
  // kept whole.
  answer_last({"0", "1", "6", "25"});  // cut before its "end"
  EXPECT_EQ(store().index_list(), indexes({tutorial_enum::STAGE_FIRST, tutorial_enum::HERO_PICK,
                                           tutorial_enum::SOLDIER_BUY}));
}

TEST_F(finished_tutorials, the_login_section_fills_the_set_through_the_basic_info_walk) {
  ns_game::basic_info_registry registry;
  plug_basic_info(registry);
  store().push_data(tutorial_enum::JOKER, false, false);
  lib_network::packet answer = {"0", "1"};
  for (const ns_game::basic_info_step& step : ns_game::BASIC_INFO_STEPS) {
    // An action step gets no section in the answer. The other steps each get one closed by "end",
    // and only the tutorial's own holds rows.
    if (step.kind == ns_game::basic_info_kind::action) continue;
    if (step.owner == "ns_tutorial::tutorial_connect_mgr::tuto_retrieve") {
      answer.push_back("6");
      answer.push_back("25");
    }
    answer.push_back("end");
  }
  const ns_game::basic_info_walk_result walked = ns_game::basic_info_walk::run(&answer, 1, registry);
  EXPECT_EQ(walked.result, 1);
  // JOKER was recorded before the walk and is gone: the section replaces the set and does not add
  // to it.
  EXPECT_EQ(store().index_list(), indexes({tutorial_enum::HERO_SKILL, tutorial_enum::STORY_MAP_INTRO}));
  EXPECT_TRUE(sent_.empty());
}

TEST_F(finished_tutorials, a_login_section_of_just_end_leaves_the_set_empty) {
  store().push_data(tutorial_enum::JOKER, false, false);
  store().reset();
  const lib_network::packet answer = {"0", "end"};
  int position = 0;
  EXPECT_FALSE(tutorial_connect_mgr::instance().tuto_retrieve(&answer, position));
  // The position stops on the "end" field itself, at 1, not behind it.
  EXPECT_EQ(position, 1);
  EXPECT_TRUE(store().index_list().empty());
}

TEST_F(finished_tutorials, the_record_reads_back_and_damaged_bytes_change_nothing) {
  store().push_data(tutorial_enum::CARD_FREE, false, false);
  store().push_data(tutorial_enum::INTRO, false, false);
  const std::vector<uint8_t> bytes = store().save_to_data();
  ASSERT_FALSE(bytes.empty());
  store().reset();
  EXPECT_TRUE(store().load_from_data(bytes));
  EXPECT_EQ(store().index_list(), indexes({tutorial_enum::CARD_FREE, tutorial_enum::INTRO}));
  // Half of a valid record plays the damaged one. The two entries loaded above must survive both
  // this and the empty input.
  std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
  EXPECT_FALSE(store().load_from_data(cut));
  EXPECT_FALSE(store().load_from_data({}));
  EXPECT_EQ(store().index_list().size(), 2u);
}

}  // namespace
}  // namespace ns_tutorial
