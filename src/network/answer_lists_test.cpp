/*
 * Checks the list measuring on small hand-built answers: whole ones, damaged ones, empty lists and
 * bad arguments.
 */
#include "network/answer_lists.h"

#include <gtest/gtest.h>

namespace {

using lib_network::packet;
namespace lists = ns_network::answer_lists;

TEST(answer_lists, every_list_must_be_whole_rows_closed_by_end) {
  // Result, then a list of width 2 and a list of width 1.
  const packet whole = {"", "1", "a", "b", "c", "d", "end", "x", "end"};
  // The list starts at 2 and its four fields fill 2 to 5, so its "end" is at 6; the next list
  // holds "x" at 7 and closes at 8.
  EXPECT_EQ(lists::list_end(whole, 1, 2), 6);
  EXPECT_EQ(lists::lists_end(&whole, 1, {2, 1}), 8);
  EXPECT_TRUE(lists::are_whole(&whole, 1, {2, 1}));

  struct damaged {
    const char* why;
    packet fields;
  };
  const damaged cases[] = {
      {"second list cut", {"", "1", "a", "b", "end", "x"}},
      {"first list cut inside a row", {"", "1", "a", "b", "c"}},
      {"a row short", {"", "1", "a", "b", "c", "end", "x", "end"}},
      {"second list missing", {"", "1", "a", "b", "end"}},
  };
  for (const damaged& c : cases) EXPECT_FALSE(lists::are_whole(&c.fields, 1, {2, 1})) << c.why;
}

TEST(answer_lists, empty_lists_are_whole_and_bad_arguments_are_not) {
  const packet empty = {"", "1", "end", "end"};
  // Zero fields are a multiple of both 4 and 2, so the two "end" fields at 2 and 3 each close a
  // whole list.
  EXPECT_EQ(lists::lists_end(&empty, 1, {4, 2}), 3);
  EXPECT_EQ(lists::list_end(empty, 1, 0), -1);
  EXPECT_EQ(lists::list_end(empty, -1, 1), -1);
  EXPECT_EQ(lists::lists_end(nullptr, 1, {1}), -1);
  EXPECT_EQ(lists::list_end(empty, 5, 1), -1);  // past the end of the fields
}

}  // namespace
