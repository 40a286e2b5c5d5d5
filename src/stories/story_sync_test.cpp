// The comic and note stores against the devserver: what they send, how a
// refused add refetches, and how a get answer replaces the set (or, cut or
// refused, leaves it alone).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "network/session_links.h"
#include "stories/comics/story_connect_mgr.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/notes/story_note_connect_mgr.h"
#include "stories/notes/story_note_info_mgr.h"
#include "support/request_session.h"

namespace {

using ns_story::story_connect_mgr;
using ns_story::story_enum;
using ns_story::story_info_mgr;
using ns_story_note::story_note_connect_mgr;
using ns_story_note::story_note_enum;
using ns_story_note::story_note_info_mgr;
using fields = test_support::sent_form;
using packet = lib_network::packet;
constexpr const char* UID = test_support::request_session::UID;

// Both stores are singletons that outlive a test, so they are emptied before and after each one;
// otherwise marks would leak into the next test's expected lists.
class story_sync : public ::testing::Test {
 protected:
  static constexpr float STEP = 0.25f;

  void SetUp() override {
    // A fatal failure in SetUp makes gtest pass over the test body, so no test runs against a link
    // that did not open.
    ASSERT_TRUE(link_.open(app_));
    app_.step(STEP);
    comics().reset();
    notes().reset();
  }
  void TearDown() override {
    link_.close();
    comics().reset();
    notes().reset();
  }
  static story_info_mgr& comics() { return story_info_mgr::instance(); }
  static story_note_info_mgr& notes() { return story_note_info_mgr::instance(); }
  void drain() { link_.drain(app_, STEP); }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }
  // Copies the store's list as it stands, unsorted, so the comparisons check the order as well as
  // the content.
  static std::vector<int32_t> seen() { return {comics().index_list().begin(), comics().index_list().end()}; }
  static std::vector<int32_t> owned() { return {notes().index_list().begin(), notes().index_list().end()}; }

  engine::app app_;
  test_support::request_session link_;
};

// push_data answers true only when the mark is new. NONE is refused as well and must not appear as
// held afterwards.
TEST_F(story_sync, a_new_mark_is_reported_once_and_repeats_and_none_are_refused) {
  EXPECT_TRUE(comics().push_data(story_enum::SCENE_3, true, true));
  EXPECT_FALSE(comics().push_data(story_enum::SCENE_3, true, true));
  EXPECT_FALSE(comics().push_data(story_enum::NONE, true, true));
  EXPECT_FALSE(comics().is_exist(story_enum::NONE));
  EXPECT_TRUE(notes().push_data(story_note_enum::INDEX5, true, true));
  EXPECT_FALSE(notes().push_data(story_note_enum::INDEX5, true, true));
  EXPECT_EQ(notes().count(), 1);
  drain();
  // Three pushes leave exactly one request. The idx sent is the zero-based enumerator value:
  // SCENE_3 goes out as 2, and INDEX5 below as 4.
  EXPECT_EQ(sent("story_add_req"), (std::vector<fields>{{{"uid", UID}, {"idx", "2"}, {"db_idx", "7"}}}));
  EXPECT_EQ(sent("story_note_add_req"), (std::vector<fields>{{{"uid", UID}, {"idx", "4"}, {"db_idx", "7"}}}));
  EXPECT_TRUE(sent("story_get_req").empty());  // both fixtures answer success
}

TEST_F(story_sync, without_a_uid_the_mark_stays_in_memory_and_nothing_is_sent) {
  // The uid comes from a replaceable function, so the account can be taken away while the link
  // stays open.
  ns_network::session_links::instance().uid = [] { return std::string(); };
  EXPECT_TRUE(comics().push_data(story_enum::SCENE_1, true, true));
  EXPECT_TRUE(notes().push_data(story_note_enum::INDEX1, true, true));
  // A direct add reports false without a uid, whereas push_data above still reports true: its
  // result is about the mark in memory, not the sending.
  EXPECT_FALSE(story_connect_mgr::instance().story_add(story_enum::SCENE_2));
  drain();
  EXPECT_TRUE(comics().is_exist(story_enum::SCENE_1));
  EXPECT_TRUE(notes().is_exist(story_note_enum::INDEX1));
  EXPECT_EQ(link_.server->requests().size(), 0u);
}

// Each answer given to the get handler after the marks 5 and 7.
TEST_F(story_sync, a_get_answer_replaces_the_set_only_when_whole_and_accepted) {
  // In these answers field 1 is the result, "1" for accepted; the list starts at field 2 and "end"
  // closes it. So 0,1,3,0,end turns {5, 7} into {3, 0}, while the same fields without "end" leave
  // {5, 7}.
  struct row {
    packet answer;
    std::vector<int32_t> expect;
  };
  const row rows[] = {
      {{"0", "1", "3", "0", "end"}, {3, 0}},           // the server's list, in its order
      {{"0", "1", "end"}, {}},                         // the server holds none
      {{"0", "1", "x", "4", "end"}, {4}},              // an unreadable row is skipped
      {{"0", "0", "3", "end"}, {5, 7}},                // refused
      {{"0", "-1"}, {5, 7}},                           // refused, no list
      {{"0", "1", "3", "0"}, {5, 7}},                  // cut before "end"
      {{"0"}, {5, 7}},                                 // one field
  };
  for (const row& r : rows) {
    // Each row starts from a fresh set, so an earlier row's outcome cannot make a later one pass.
    comics().reset();
    // SCENE_6 and SCENE_8 have the values 5 and 7, the set expected wherever the answer is turned
    // down.
    comics().push_data(story_enum::SCENE_6, false, false);
    comics().push_data(story_enum::SCENE_8, false, false);
    story_connect_mgr::instance().onStoryGetAns(&r.answer);
    EXPECT_EQ(seen(), r.expect) << ::testing::PrintToString(r.answer);
  }
  notes().push_data(story_note_enum::INDEX2, false, false);
  const packet note_answer = {"0", "1", "9", "end"};
  story_note_connect_mgr::instance().onStoryNoteGetAns(&note_answer);
  // Row 9 is the zero-based value of INDEX10. INDEX2, marked before, is gone: the notes are
  // replaced, not merged.
  EXPECT_EQ(owned(), (std::vector<int32_t>{story_note_enum::INDEX10}));
}

TEST_F(story_sync, only_a_refused_add_answer_refetches_and_its_answer_replaces_the_set) {
  // Success, an answer too short to hold a result, and null must all pass without a refetch.
  const packet refused = {"0", "0"}, succeeded = {"0", "1"}, single = {"0"};
  story_connect_mgr::instance().onStoryAddAns(&succeeded);
  story_connect_mgr::instance().onStoryAddAns(&single);
  story_connect_mgr::instance().onStoryAddAns(nullptr);
  // Pending requests are carried out before the check, so a wrongly queued refetch would show up
  // here.
  drain();
  EXPECT_TRUE(sent("story_get_req").empty());
  // This mark is not in the fixture's list, so its absence at the end proves that the refetched
  // answer replaced the set.
  comics().push_data(story_enum::SCENE_9, false, false);
  story_connect_mgr::instance().onStoryAddAns(&refused);
  // Here the refusal is "-1" where the comic's was "0"; both lead to a refetch.
  const packet note_refused = {"0", "-1"};
  story_note_connect_mgr::instance().onStoryNoteAddAns(&note_refused);
  drain();
  // Without an idx field: the request asks for the whole set, not for one comic.
  EXPECT_EQ(sent("story_get_req"), (std::vector<fields>{{{"uid", UID}, {"db_idx", "7"}}}));
  EXPECT_EQ(sent("story_note_get_req"), (std::vector<fields>{{{"uid", UID}, {"db_idx", "7"}}}));
  // The fixture's lists: comics 0 and 1, no notes.
  EXPECT_EQ(seen(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(notes().count(), 0);
}

TEST_F(story_sync, the_record_round_trips_and_a_foreign_or_damaged_one_changes_nothing) {
  // Marked out of numeric order, so the comparison after loading also proves that the record keeps
  // the order.
  comics().push_data(story_enum::SCENE_4, false, false);
  comics().push_data(story_enum::SCENE_1, false, false);
  const std::vector<uint8_t> bytes = comics().save_to_data();
  ASSERT_FALSE(bytes.empty());
  notes().push_data(story_note_enum::INDEX3, false, false);
  const std::vector<uint8_t> note_bytes = notes().save_to_data();
  comics().reset();
  EXPECT_FALSE(comics().load_from_data(note_bytes));  // another class
  EXPECT_FALSE(comics().load_from_data({}));
  // A record cut short by three bytes must be refused whole; the empty list checked next shows
  // that no part of it was taken over.
  EXPECT_FALSE(comics().load_from_data(std::vector<uint8_t>(bytes.begin(), bytes.end() - 3)));
  EXPECT_TRUE(seen().empty());
  ASSERT_TRUE(comics().load_from_data(bytes));
  EXPECT_EQ(seen(), (std::vector<int32_t>{story_enum::SCENE_4, story_enum::SCENE_1}));
  EXPECT_FALSE(comics().save());  // the save registry writes only the game record
}

}  // namespace
