/*
 * Tests the load, lookup, refresh and disposal of a table through a small record, model and table
 * type. Each test writes the text of data/item into a test content directory, loads it and checks
 * the return value, the keys and the diagnostics. The fixture collects every diagnostic in log_ as
 * tag, blank and text, so one string shows both who reported and what was wrong.
 */
#include "frame/local_data_abstract.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/test_content_dir.h"

namespace {

struct item_record {
  int32_t i = 0;
  std::string n;
  // Names the JSON members and binds them to fields; Self is a template parameter so that const
  // and mutable records can share it.
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i);
    in_visit("n", in_self.n);
  }
};

struct item_model {
  int32_t i = 0;
  std::string name_lang_;
  std::string name_;
  // Points at the table's list, so a model that outlives its table must not be refreshed.
  std::vector<int32_t>* refreshed = nullptr;
  void reset_str() {
    name_ = "text of " + name_lang_;
    if (refreshed) refreshed->push_back(i);
  }
};

// Refuses records whose "n" is "refuse"; counts its completions.
class item_table : public local_json_data::local_data_abstract<item_model, item_record> {
 public:
  item_table() : local_data_abstract("item data", "data/item") {}
  int completions = 0;
  std::vector<int32_t> refreshed;

  // Refusing by a value in the record lets a test place a gap at any position it likes.
  std::shared_ptr<item_model> make_data(const item_record* in_data) override {
    if (!in_data || in_data->n == "refuse") return nullptr;
    auto model = std::make_shared<item_model>();
    model->i = in_data->i;
    model->name_lang_ = in_data->n;
    model->refreshed = &refreshed;
    return model;
  }
  // Counting here shows whether a load ran to its end; load_data ignores the returned number.
  int load_complete() override { return ++completions; }
};

class local_data_abstract_test : public testing::Test {
 protected:
  void SetUp() override {
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      log_.push_back(std::string(in_tag) + " " + std::string(in_text));
    });
  }
  // The sink captures this fixture, so it must be cleared before the fixture is destroyed.
  void TearDown() override { engine::set_diagnostic_sink(nullptr); }

  test_content_dir content_;
  item_table table_;
  std::vector<std::string> log_;
};

TEST_F(local_data_abstract_test, keys_are_record_positions_and_a_refused_record_leaves_a_gap) {
  content_.write("data/item", R"({"infos":[{"i":10,"n":"a"},{"i":11,"n":"refuse"},{"i":12,"n":"c"}]})");
  EXPECT_EQ(table_.load_data(), 1);
  EXPECT_EQ(table_.item_count(), 2);
  ASSERT_TRUE(table_.index_list());
  // The record at position 1 was refused, yet the third keeps key 2 instead of moving up.
  EXPECT_EQ(*table_.index_list(), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(table_.get_data_using_index(1), nullptr);
  EXPECT_EQ(table_.get_data_using_index(2)->i, 12) << "the \"i\" member is data, not the key";
  EXPECT_EQ(table_.get_data_using_index(-1), nullptr);
  EXPECT_EQ(table_.completions, 1);
}

TEST_F(local_data_abstract_test, a_null_record_is_skipped_and_later_keys_keep_their_positions) {
  // The null at 0 and the bare text at 2 give no model, which leaves key 1 alone.
  content_.write("data/item", R"({"infos":[null,{"i":1,"n":"b"},"text"]})");
  EXPECT_EQ(table_.load_data(), 1);
  EXPECT_EQ(*table_.index_list(), (std::vector<int32_t>{1}));
}

TEST_F(local_data_abstract_test, texts_without_records_leave_a_fresh_table_unloaded_and_a_damaged_one_is_said_once) {
  struct row {
    const char* text;
    const char* said;  // "" for nothing said
  };
  // An empty list is legitimate and stays silent; a missing "infos" and a zero-length text are
  // reported.
  for (const row r : {row{R"({"infos":[]})", ""}, row{R"({"rows":[{"i":1}]})", "no \"infos\""},
                      row{"", "the file is empty"}}) {
    // Each row expects at most one message, so those of the row before must go.
    log_.clear();
    content_.write("data/item", r.text);
    EXPECT_EQ(table_.load_data(), 0) << r.text;
    EXPECT_EQ(table_.item_count(), 0);
    EXPECT_EQ(table_.index_list(), nullptr);
    EXPECT_EQ(table_.completions, 0);
    if (*r.said == 0) {
      EXPECT_TRUE(log_.empty()) << r.text;
    } else {
      ASSERT_EQ(log_.size(), 1u) << r.text;
      EXPECT_NE(log_[0].find("data/item: "), std::string::npos) << log_[0];
      EXPECT_NE(log_[0].find(r.said), std::string::npos) << log_[0];
    }
  }
  log_.clear();
  content_.remove("data/item");
  EXPECT_EQ(table_.load_data(), 0);
  EXPECT_TRUE(log_.empty()) << "a table the build does not carry is not logged";
}

TEST_F(local_data_abstract_test, a_value_of_the_wrong_kind_is_said_once_and_the_table_loads) {
  // Record 1 has a text for "i" and record 2 a number for "n". Both records still load; the single
  // message names the first mismatch and only counts the second.
  content_.write("data/item", R"({"infos":[{"i":1,"n":"a"},{"i":"2","n":"b"},{"i":3,"n":4}]})");
  EXPECT_EQ(table_.load_data(), 1);
  EXPECT_EQ(table_.item_count(), 3);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("data/item: record 1: \"i\" is a text"), std::string::npos) << log_[0];
  EXPECT_NE(log_[0].find("(and 1 more)"), std::string::npos) << log_[0];
}

TEST_F(local_data_abstract_test, invalid_json_leaves_the_table_empty_and_is_logged_with_tag_and_path) {
  // The closing "]}" is absent, so the text breaks off after a complete record; even that record
  // is not kept.
  content_.write("data/item", R"({"infos":[{"i":1,"n":"a"})");
  EXPECT_EQ(table_.load_data(), 0);
  EXPECT_EQ(table_.item_count(), 0);
  EXPECT_EQ(table_.index_list(), nullptr);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("item data"), std::string::npos) << log_[0];
  EXPECT_NE(log_[0].find("data/item"), std::string::npos) << log_[0];
}

TEST_F(local_data_abstract_test, a_failed_reload_keeps_the_earlier_models) {
  content_.write("data/item", R"({"infos":[{"i":1,"n":"a"}]})");
  ASSERT_EQ(table_.load_data(), 1);
  // load_data creates the new map only after the records have been read, so this failure returns
  // before the old one is touched.
  content_.write("data/item", "{not json");
  EXPECT_EQ(table_.load_data(), 0);
  EXPECT_EQ(table_.item_count(), 1);
}

TEST_F(local_data_abstract_test, dispose_drops_the_table_but_models_taken_stay_valid) {
  content_.write("data/item", R"({"infos":[{"i":5,"n":"a"}]})");
  ASSERT_EQ(table_.load_data(), 1);
  // This shared pointer keeps the model alive after the table's map is gone.
  std::shared_ptr<item_model> kept = table_.get_data_using_index(0);
  table_.dispose();
  EXPECT_EQ(table_.get_data_using_index(0), nullptr);
  EXPECT_EQ(table_.item_count(), 0);
  EXPECT_EQ(table_.index_list(), nullptr);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->i, 5);
}

TEST_F(local_data_abstract_test, reset_str_refreshes_models_in_key_order_and_refuses_an_unloaded_table) {
  // Nothing is loaded yet, so reset_str returns 0 before it reaches the key list, which is null.
  EXPECT_EQ(table_.reset_str(), 0);
  EXPECT_TRUE(table_.refreshed.empty());
  content_.write("data/item", R"({"infos":[{"i":7,"n":"K7"},{"i":8,"n":"refuse"},{"i":9,"n":"K9"}]})");
  ASSERT_EQ(table_.load_data(), 1);
  EXPECT_EQ(table_.reset_str(), 1);
  // The list holds each model's i, not its key: keys 0 and 2 give 7 and 9.
  EXPECT_EQ(table_.refreshed, (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(table_.get_data_using_index(2)->name_, "text of K9");
}

TEST_F(local_data_abstract_test, a_table_without_a_path_loads_nothing) {
  // The empty path makes load_data return 0 before it tries to read anything.
  class no_path_table : public local_json_data::local_data_abstract<item_model, item_record> {
   public:
    no_path_table() : local_data_abstract("nothing", "") {}
  } table;
  EXPECT_EQ(table.load_data(), 0);
}

}  // namespace
