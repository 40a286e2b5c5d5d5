#pragma once
// The two note tables: this game's 19 notes and the sister game zv's 22,
// each record with its display name (looked up from its name key when the
// table is built), its picture's file name and its two-digit number. Built
// once, on first use, in the language current then.
//
// Single instances. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/data_struct.h"
#include "stories/notes/story_note_enum.h"
#include "stories/owned_set.h"

namespace ns_story_note {

// Both tables name row n (0-based) "n + 1": its picture's file name.
inline std::string note_filename(int32_t in_row) { return std::to_string(in_row + 1); }

template <class Index>
class note_record {
 public:
  note_record(Index in_index, std::string in_name, std::string in_filename, std::string in_str_index)
      : index_(in_index), name_(std::move(in_name)), filename_(std::move(in_filename)),
        str_index_(std::move(in_str_index)) {}
  Index index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& filename() const { return filename_; }
  const std::string& str_index() const { return str_index_; }

 private:
  Index index_;
  std::string name_;
  std::string filename_;
  std::string str_index_;
};

using story_note_data = note_record<story_note_enum::index>;
using story_note_zv_data = note_record<story_note_enum::zv_index>;

// The operations both tables share.
template <class Index>
class note_table {
 public:
  using record = note_record<Index>;
  using record_ptr = std::shared_ptr<const record>;

  // False for NONE or an empty name key; otherwise adds the record with the
  // key's text (empty for an unknown key) and answers the table's result.
  bool init_item(Index in_index, std::string_view in_name_key, std::string in_filename, std::string in_str_index);
  // None for NONE or an index not in the table.
  record_ptr get_item(Index in_index) const;
  std::string str_name(Index in_index) const;
  std::string get_filename(Index in_index) const;
  int32_t count() const { return items_.count(); }

 protected:
  note_table() = default;
  ~note_table() = default;
  void clear() { items_.reset(); }

 private:
  data_struct<Index, record_ptr, ns_story::index_comparer<Index>> items_;
};

class story_note_data_mgr final : public note_table<story_note_enum::index> {
 public:
  static story_note_data_mgr& instance();
  // A new empty table, then every row.
  void init();

 private:
  story_note_data_mgr() { init(); }
};

class story_note_zv_data_mgr final : public note_table<story_note_enum::zv_index> {
 public:
  static story_note_zv_data_mgr& instance();
  // A new empty table, then every row.
  void init();

 private:
  story_note_zv_data_mgr() { init(); }
};

}  // namespace ns_story_note
