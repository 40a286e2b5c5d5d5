#pragma once
// engine::nrbf::flat_document: a stream read into flat storage, for large
// streams read once and walked by a fixed schema (the stage data file).
//
// Nothing is allocated per record: values are 16-byte slots in one vector
// (a class object's members and an array's elements each take one
// contiguous run), class layouts are stored once and shared by every record
// of that class, and texts, names and packed primitive arrays are views into
// the input, which must outlive the document. The reader is the same one the
// tree model (`engine::nrbf::document`) is built from, with the same
// guarantees and limits.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf.h"

namespace engine::nrbf {

namespace detail {
class flat_reader;
}

// The declared type of a member or of an array's elements.
struct flat_type {
  binary_type binary = binary_type::OBJECT;
  primitive_type primitive = primitive_type::NONE;  // PRIMITIVE, PRIMITIVE_ARRAY
  std::string_view class_name;                      // SYSTEM_CLASS, CLASS
  std::string_view library;                         // CLASS
};

// One value. OBJECT and ARRAY name a record; STRING and DECIMAL a run of the
// input; REFERENCE an object id.
struct flat_value {
  value::kind kind = value::kind::NULL_VALUE;
  primitive_type primitive = primitive_type::NONE;
  uint32_t index = 0;  // OBJECT, ARRAY: record; STRING, DECIMAL: text length
  uint64_t bits = 0;   // PRIMITIVE: little-endian bits; STRING, DECIMAL: text offset; REFERENCE: id

  bool is_null() const { return kind == value::kind::NULL_VALUE; }
  bool is_primitive(primitive_type in_type) const {
    return kind == value::kind::PRIMITIVE && primitive == in_type;
  }
  // True and the value when this is exactly an Int32.
  bool get_int32(int32_t& out_value) const {
    if (!is_primitive(primitive_type::INT32)) return false;
    out_value = static_cast<int32_t>(static_cast<uint32_t>(bits));
    return true;
  }
  int32_t reference_id() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
};

// A class object: its shared layout and its own member values.
struct flat_object {
  uint32_t layout = 0;        // the shared layout's number: objects of one layout have the same class and members
  uint32_t first_member = 0;  // its members' number among all layouts' members
  std::string_view class_name;
  std::string_view library;  // empty for a system class
  bool is_system = false;
  std::span<const std::string_view> names;
  std::span<const flat_type> types;
  std::span<const flat_value> values;

  size_t size() const { return values.size(); }
};

struct flat_array {
  flat_type element;
  std::span<const flat_value> items;  // any element type but a fixed-size primitive
  std::span<const uint8_t> raw;       // fixed-size primitives, packed as in the stream

  size_t size() const;
};

class flat_document {
 public:
  const flat_value& root() const { return root_; }
  int32_t root_id() const { return root_id_; }
  // The value recorded under an object id; null when none.
  const flat_value* find(int32_t in_id) const;
  // A reference's target (one hop); any other value as it is. Null for a dangling reference.
  const flat_value* resolve(const flat_value& in_value) const;

  // Views of a value of that kind; false for any other kind.
  bool get_object(const flat_value& in_value, flat_object& out_object) const;
  bool get_array(const flat_value& in_value, flat_array& out_array) const;
  // The text of a STRING or DECIMAL; empty for any other kind.
  std::string_view text(const flat_value& in_value) const;

  // Objects and arrays are records numbered 0..record_count()-1 (a value's `index`).
  size_t record_count() const { return records_.size(); }
  size_t layout_count() const { return layouts_.size(); }
  size_t layout_member_count() const { return member_types_.size(); }
  // Every object id defined, in the order read, with its value.
  size_t defined_count() const { return defined_.size(); }
  int32_t defined_id(size_t in_i) const { return defined_ids_[in_i]; }
  const flat_value& defined_value(size_t in_i) const { return defined_[in_i]; }

  void clear();

 private:
  friend class detail::flat_reader;

  struct layout {
    std::string_view class_name;
    std::string_view library;
    bool is_system = false;
    uint32_t first = 0;  // into member_names_ and member_types_
    uint32_t count = 0;
  };
  struct record {
    uint32_t shape = 0;  // objects: layout; arrays: element type in element_types_
    uint32_t first = 0;  // objects and arrays of values: slot; packed arrays: input offset
    uint32_t count = 0;  // members or elements
    bool is_array = false;
    bool packed = false;
  };
  // Both 1-based; 0 is none.
  struct id_entry {
    uint32_t defined = 0;
    uint32_t layout = 0;
  };

  // The entry of an id; null when absent and not `in_create`.
  id_entry* entry(int32_t in_id, bool in_create);
  const id_entry* entry(int32_t in_id) const;

  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  int32_t root_id_ = 0;
  flat_value root_;
  std::vector<layout> layouts_;
  std::vector<std::string_view> member_names_;
  std::vector<flat_type> member_types_;
  std::vector<flat_type> element_types_;
  std::vector<record> records_;
  std::vector<flat_value> slots_;
  std::vector<flat_value> defined_;
  std::vector<int32_t> defined_ids_;
  // Ids 1..dense_limit_ (the writer counts up from 1) index a vector; any other a map.
  std::vector<id_entry> dense_;
  size_t dense_limit_ = 0;
  std::unordered_map<int32_t, id_entry> sparse_;
};

// Reads one whole stream into `out_document`, which then refers into the
// input. Answers as `read` into a document (and leaves it empty on 0).
int read(const uint8_t* in_data, size_t in_size, flat_document& out_document,
         const read_limits& in_limits = {});

}  // namespace engine::nrbf
