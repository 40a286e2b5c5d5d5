#pragma once
// The base of every static table: reads "data/<name>" once at start-up and
// keeps one model per record, keyed by the record's position in the file
// (from 0). A record the table refuses leaves a gap in the keys.
//
// A table class derives with its model and record types, passes its tag and
// path to the constructor and overrides `make_data`:
//
//   class local_data : public local_json_data::local_data_abstract<hero_data, json_data> {
//    public:
//     static local_data& instance() { static local_data t; return t; }
//    private:
//     local_data() : local_data_abstract("hero data", "data/hero") {}
//     std::shared_ptr<hero_data> make_data(const json_data* in_data) override;
//   };
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/data_struct.h"
#include "frame/json_helper.h"
#include "frame/log_mgr.h"
#include "frame/multicast_event.h"

namespace local_json_data {

// What the load order needs of any table, whatever its model type.
class local_data_base {
 public:
  virtual ~local_data_base() = default;

  // 1 when the table was built from its file, 0 when nothing was read.
  virtual int load_data() = 0;
  // Drops the loaded models; models handed out earlier stay valid.
  virtual void dispose() = 0;
  virtual int item_count() const = 0;

  const std::string& tag() const { return tag_; }
  const std::string& filename() const { return filename_; }

  // Raised with "<path>: <reason>" when a table's text is there but gives no
  // records at all (emptied, cut, not a table): the game goes on without it.
  static inline multicast_event<void(const std::string&)> event_unreadable;

 protected:
  local_data_base(std::string in_tag, std::string in_filename)
      : tag_(std::move(in_tag)), filename_(std::move(in_filename)) {}

  std::string tag_;
  std::string filename_;
};

template <class Model, json_record Record>
class local_data_abstract : public local_data_base {
 public:
  using model_ptr = std::shared_ptr<Model>;
  using map_type = data_struct<int32_t, model_ptr>;

  // Keeps the tag ("hero data") and path ("data/hero"); nothing is loaded yet.
  local_data_abstract(std::string in_tag, std::string in_filename)
      : local_data_base(std::move(in_tag), std::move(in_filename)) {}

  // Builds the table from its file: 0 (and an earlier load kept) for an empty
  // path, a missing or malformed text, no "infos" or no records; a malformed
  // text is reported (engine diagnostics) with the tag and path. Otherwise replaces the models with
  // one per record that `make_data` accepts, calls `load_complete` and
  // `dispatch_load_complete`, and returns 1.
  int load_data() override;

  // One record in, one model out; null refuses the record. The base keeps nothing.
  virtual model_ptr make_data(const Record* in_data) {
    (void)in_data;
    return nullptr;
  }
  // Runs once after all records of a successful load are in; the base returns 1.
  virtual int load_complete() { return 1; }
  // Notification hook after `load_complete`; returns 1.
  int dispatch_load_complete() { return 1; }

  // The model under the key; null for a negative or absent key or when not loaded.
  model_ptr get_data_using_index(int32_t in_index) const {
    if (!data_ || in_index < 0) return nullptr;
    return data_->get_item(in_index);
  }
  // The same model read in place, for hot reads that keep no share of it.
  const Model* find_data_using_index(int32_t in_index) const {
    const model_ptr* found = data_ && in_index >= 0 ? data_->find_item(in_index) : nullptr;
    return found != nullptr ? found->get() : nullptr;
  }

  void dispose() override { data_.reset(); }

  // The keys in load order (the live list, not a copy); null when not loaded.
  const std::vector<int32_t>* index_list() const { return data_ ? &data_->index_list() : nullptr; }
  int item_count() const override { return data_ ? data_->count() : 0; }

  // Has every model, in key order, re-read its localised texts (for tables
  // whose models have `reset_str`). 0 when the table is empty or not loaded.
  int reset_str() {
    if (item_count() == 0) return 0;
    for (int32_t key : *index_list())
      if (model_ptr model = get_data_using_index(key)) model->reset_str();
    return 1;
  }

 protected:
  // For tables whose lookups by a record's own index read the key: drops every
  // model whose `index()` is not its key, reporting each under the tag with
  // `in_describe(key, index)`. Call from `load_complete`.
  template <class Describe>
  void drop_misplaced(Describe&& in_describe) {
    std::vector<int32_t> misplaced;
    for (int32_t key : data_->index_list())
      if (data_->get_item(key)->index() != key) misplaced.push_back(key);
    for (int32_t key : misplaced) {
      engine::report(tag_, in_describe(key, data_->get_item(key)->index()));
      data_->remove(key);
    }
  }

  std::unique_ptr<map_type> data_;
};

template <class Model, json_record Record>
int local_data_abstract<Model, Record>::load_data() {
  if (filename_.empty()) return 0;
  std::string error;
  auto records = json_helper::instance().from_file<Record>(filename_, &error);
  if (!error.empty()) {
    log_mgr::instance().log_error(tag_, filename_ + ": " + error);
    if (!records) event_unreadable.dispatch(filename_ + ": " + error);
  }
  if (!records || records->empty()) return 0;
  data_ = std::make_unique<map_type>();
  for (size_t i = 0; i < records->size(); ++i) {
    const std::optional<Record>& record = (*records)[i];
    if (!record) continue;
    if (model_ptr model = make_data(&*record)) data_->add(static_cast<int32_t>(i), std::move(model));
  }
  load_complete();
  dispatch_load_complete();
  return 1;
}

}  // namespace local_json_data
