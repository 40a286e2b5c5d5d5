/*
 * Checks json_helper through from_json, to_json and from_file, using two small record types as
 * tables. The tests built on rows wrap a fragment in the outer object, read it and compare the
 * outcome with the row, error text included. The defaults in unit_record differ from the values in
 * the texts, which is how a field that was read is told from one left alone.
 */
#include "frame/json_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/test_content_dir.h"

namespace {

struct base_record {
  int32_t i = -1;
  std::string n = "none";
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i);
    in_visit("n", in_self.n);
  }
};

struct unit_record : base_record {
  int32_t hp = 7;
  float spd = 1.5f;
  std::string s_t = "x";
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    // Calling the base first puts its fields first in visiting order, which decides both the order
    // of the written members and which problem is reported first. This visit_fields hides the base
    // one, so without the call i and n would not be visited.
    base_record::visit_fields(in_self, in_visit);
    in_visit("hp", in_self.hp);
    in_visit("spd", in_self.spd);
    in_visit("s_t", in_self.s_t);
  }
};

const json_helper& helper() { return json_helper::instance(); }

TEST(json_helper, reads_base_members_ignores_unknown_and_defaults_missing) {
  // The first record lists its members out of field order, so lookups fall back from the cursor to
  // the search, and zz holds nested values no field asks for. The second has hp alone, and the 7
  // is no object.
  auto records = helper().from_json<unit_record>(
      R"({"infos":[{"spd":2.25,"zz":[1,{"q":2}],"i":4,"hp":30,"n":"Ayla","s_t":"a"},{"hp":5},7]})");
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 3u);
  const unit_record& a = *(*records)[0];
  EXPECT_EQ(a.i, 4);
  EXPECT_EQ(a.n, "Ayla");
  EXPECT_EQ(a.hp, 30);
  EXPECT_FLOAT_EQ(a.spd, 2.25f);
  EXPECT_EQ(a.s_t, "a");
  const unit_record& b = *(*records)[1];
  EXPECT_EQ(b.i, -1);
  EXPECT_EQ(b.n, "none");
  EXPECT_EQ(b.hp, 5);
  EXPECT_FLOAT_EQ(b.spd, 1.5f);
  EXPECT_FALSE((*records)[2]) << "an element that is not an object is a null record";
}

TEST(json_helper, values_of_the_wrong_kind_keep_the_default_and_are_said) {
  struct row {
    const char* member;
    bool hp_default;
    bool spd_default;
    bool n_default;
    const char* said;  // the start of the error text, "" for none
  };
  // Problems are met in field order, not text order: in the first row n is visited before hp and
  // spd, so it is the one quoted and the other two are counted. A null spd goes unsaid because
  // null stands for a non-finite float.
  const row rows[] = {
      {R"("hp":"12","spd":"fast","n":3)", true, true, true, R"(record 0: "n" is a number, not a text (and 2 more))"},
      {R"("hp":1.5,"spd":true)", true, true, true, R"(record 0: "hp" is a fraction, not a whole number (and 1 more))"},
      {R"("hp":3000000000,"spd":1e300)", true, true, true, R"(record 0: "hp" is out of the 32-bit range (and 1 more))"},
      {R"("n":null,"spd":null)", true, true, true, R"(record 0: "n" is null, not a text)"},
      {R"("spd":null)", true, true, true, ""},
      {R"("hp":-2147483648,"spd":3,"n":"")", false, false, false, ""},
      {R"("hp":12.0,"spd":-0.5,"n":"ok")", false, false, false, ""},
  };
  for (const row& r : rows) {
    std::string error;
    auto records = helper().from_json<unit_record>(std::string(R"({"infos":[{)") + r.member + "}]}", &error);
    ASSERT_TRUE(records) << r.member;
    const unit_record& u = *records->front();
    // 7, 1.5 and "none" are the defaults. A new row needs good values that differ from them, or
    // these comparisons cannot tell read from unread.
    EXPECT_EQ(u.hp == 7, r.hp_default) << r.member;
    EXPECT_EQ(u.spd == 1.5f, r.spd_default) << r.member;
    EXPECT_EQ(u.n == "none", r.n_default) << r.member;
    // Any text starts with the empty one, so the second half is needed: it demands an empty error
    // exactly when said is empty.
    EXPECT_TRUE(error.starts_with(r.said) && error.empty() == (*r.said == 0)) << r.member << " / " << error;
  }
}

// A record whose index every row must carry.
struct keyed_record {
  int32_t i = -1;
  int32_t v = 0;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i, json_required);
    in_visit("v", in_self.v);
  }
};

// A misspelt key is named once however many rows carry it, with the first
// row it is in; so is a required key a row lacks; the records still load.
TEST(json_helper, unknown_keys_and_missing_required_ones_are_named_once_per_text) {
  struct row {
    const char* records;
    const char* said;
  };
  // In the row with x and y, i is absent from records 0 and 2, which reads as record 0 and 1 more.
  // Wrong values come first, then unknown keys, then missing ones, as the text joins its parts in
  // that order.
  const row rows[] = {
      {R"({"i":0,"v":1},{"i":1})", ""},  // a field that is not required may be missing
      {R"({"i":0,"V":1},{"i":1,"V":2},{"i":2,"v":3})", R"("V" (record 0 and 1 more) is no key of this table)"},
      {R"({"I":0,"v":1})", R"("I" (record 0) is no key of this table; "i" (record 0) is missing)"},
      {R"({"v":1},{"i":1,"x":2,"y":3},{"v":2})",
       R"("x" (record 1), "y" (record 1) are no keys of this table; "i" (record 0 and 1 more) is missing)"},
      {R"({"i":0,"i":1})", R"(record 0: "i" is written twice)"},
      {R"({"i":"a","w":1})", R"(record 0: "i" is a text, not a whole number; "w" (record 0) is no key of this table)"},
  };
  for (const row& r : rows) {
    std::string error;
    auto records = helper().from_json<keyed_record>(std::string(R"({"infos":[)") + r.records + "]}", &error);
    ASSERT_TRUE(records) << r.records;
    EXPECT_EQ(error, r.said) << r.records;
  }
  auto twice = helper().from_json<keyed_record>(R"({"infos":[{"i":4,"i":5}]})");
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->front()->i, 4) << "the first of two is read";
  std::vector<keyed_record> written(1);
  written[0].i = 3;
  EXPECT_EQ(helper().to_json(written), R"({"infos":[{"i":3,"v":0}]})") << "a required field is written as any other";
}

TEST(json_helper, an_element_that_is_not_an_object_is_said_unless_it_is_a_gap) {
  std::string error;
  auto records = helper().from_json<unit_record>(R"({"infos":[{"i":1},null,{"i":3}]})", &error);
  ASSERT_TRUE(records);
  EXPECT_EQ(records->size(), 3u);
  EXPECT_EQ(error, "") << "null keeps a record's place";
  records = helper().from_json<unit_record>(R"({"infos":[{"i":1},[2],"3"]})", &error);
  ASSERT_TRUE(records);
  EXPECT_FALSE((*records)[1]);
  EXPECT_EQ(error, "record 1: not an object (and 1 more)");
}

TEST(json_helper, every_text_without_records_says_why) {
  // In order: nothing at all, no infos, a cut-off array, text after the root, a root that is a
  // list, infos that is no list, and bytes that are not JSON.
  const char* texts[] = {
      "", R"({"other":[]})", R"({"infos":[{"i":1},)", R"({"infos":[]} trailing)", "[1,2]", R"({"infos":{"i":1}})",
      "\xff\xfe{",
  };
  for (const char* text : texts) {
    std::string error;
    EXPECT_FALSE(helper().from_json<unit_record>(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::string error;
  auto empty = helper().from_json<unit_record>(R"({"infos":[]})", &error);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(error, "") << "a table of no rows is whole";
}

TEST(json_helper, deeply_nested_text_fails_without_exhausting_the_stack) {
  // The brackets are never closed, so the parse must fail; a parser recursing per bracket would go
  // 200000 calls deep first.
  std::string deep = R"({"infos":[{"i":)" + std::string(200000, '[');
  std::string error;
  EXPECT_FALSE(helper().from_json<unit_record>(deep, &error));
  EXPECT_FALSE(error.empty());
}

TEST(json_helper, to_json_of_an_empty_list_is_the_empty_text) {
  // An empty list does not survive a round trip: from_json refuses the empty text, while
  // {"infos":[]} reads as a table of no rows.
  EXPECT_EQ(helper().to_json(std::vector<unit_record>{}), "");
  EXPECT_EQ(helper().to_json(json_helper::record_list<unit_record>{}), "");
}

TEST(json_helper, to_json_then_from_json_gives_the_same_field_values) {
  // All three start null; index 1 stays so and is written as null, which keeps index 2 in its
  // place.
  json_helper::record_list<unit_record> records(3);
  records[0].emplace();
  // The smallest int32 is written as a difference because 2147483648 does not fit an int before
  // the minus is applied.
  records[0]->i = -2147483647 - 1;
  records[0]->n = "quote \" backslash \\ tab \t 한국어";
  records[0]->hp = 2147483647;
  records[0]->spd = 0.1f;
  records[2].emplace();
  // This is the lowest finite float, so its text must come back through double without turning
  // infinite.
  records[2]->spd = -3.4028235e38f;
  std::string text = helper().to_json(records);
  EXPECT_NE(text.find(R"("spd":0.1,)"), std::string::npos) << text;

  auto back = helper().from_json<unit_record>(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 3u);
  EXPECT_FALSE((*back)[1]);
  for (size_t k : {size_t{0}, size_t{2}}) {
    EXPECT_EQ((*back)[k]->i, records[k]->i);
    EXPECT_EQ((*back)[k]->n, records[k]->n);
    EXPECT_EQ((*back)[k]->hp, records[k]->hp);
    EXPECT_EQ((*back)[k]->spd, records[k]->spd);
    EXPECT_EQ((*back)[k]->s_t, records[k]->s_t);
  }
}

TEST(json_helper, a_non_finite_float_is_written_as_null_and_reads_back_as_the_default) {
  std::vector<unit_record> records(1);
  records[0].spd = std::nanf("");
  std::string text = helper().to_json(records);
  auto back = helper().from_json<unit_record>(text);
  ASSERT_TRUE(back) << text;
  EXPECT_FLOAT_EQ((*back)[0]->spd, 1.5f);
}

TEST(json_helper, from_file_reads_the_resource_and_refuses_empty_or_missing_names) {
  test_content_dir content;
  content.write("data/unit", R"({"infos":[{"i":3}]})");
  auto records = helper().from_file<unit_record>("data/unit");
  ASSERT_TRUE(records);
  EXPECT_EQ((*records)[0]->i, 3);
  EXPECT_FALSE(helper().from_file<unit_record>(""));
  EXPECT_FALSE(helper().from_file<unit_record>("data/absent"));
  // from_file itself turns away just the empty name; this path has to be refused by the resource
  // loader.
  EXPECT_FALSE(helper().from_file<unit_record>("../data/unit"));
}

}  // namespace
