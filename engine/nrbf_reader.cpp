// The stream reader. Every read goes through `cursor`, which checks the
// remaining length first; any refusal unwinds with false and `read` clears
// the document, so a caller never sees half a stream.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "engine/nrbf.h"
#include "engine/nrbf_records.h"

namespace engine::nrbf {
namespace {

using detail::binary_array_type;
using detail::fits;
using detail::record_type;

class cursor {
 public:
  cursor(const uint8_t* in_data, size_t in_size) : data_(in_data), size_(in_size) {}

  size_t remaining() const { return size_ - pos_; }
  bool at_end() const { return pos_ == size_; }

  bool u8(uint8_t& out) {
    if (remaining() < 1) return false;
    out = data_[pos_++];
    return true;
  }
  bool i32(int32_t& out) {
    uint64_t bits = 0;
    if (!little_endian(4, bits)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(bits));
    return true;
  }
  bool little_endian(size_t in_width, uint64_t& out) {
    if (remaining() < in_width) return false;
    out = 0;
    for (size_t i = 0; i < in_width; ++i) out |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += in_width;
    return true;
  }
  bool bytes(size_t in_count, std::vector<uint8_t>& out) {
    if (remaining() < in_count) return false;
    out.assign(data_ + pos_, data_ + pos_ + in_count);
    pos_ += in_count;
    return true;
  }
  // LengthPrefixedString: a 7-bit-encoded length of at most 5 bytes, then UTF-8.
  bool text(std::string& out) {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      uint8_t b = 0;
      if (shift > 28 || !u8(b)) return false;
      if (shift == 28 && b > 0x07) return false;
      length |= static_cast<uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (length > remaining()) return false;
    out.assign(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// The member layout of a class record, kept by object id for ClassWithId.
struct class_meta {
  std::string class_name;
  std::string library;
  bool is_system = false;
  std::vector<std::string> names;
  std::vector<type_info> types;
};

bool is_fixed_primitive(primitive_type in_type) { return primitive_size(in_type) != 0; }

bool is_member_primitive(primitive_type in_type) {
  return is_fixed_primitive(in_type) || in_type == primitive_type::CHAR ||
         in_type == primitive_type::DECIMAL;
}

class reader {
 public:
  reader(cursor& in_cursor, document& in_doc, const read_limits& in_limits)
      : in_(in_cursor), doc_(in_doc), limits_(in_limits) {}

  bool read_stream() {
    if (!read_header()) return false;
    for (;;) {
      uint8_t type = 0;
      if (!next_record_type(type)) return false;
      if (type == static_cast<uint8_t>(record_type::MESSAGE_END)) break;
      value top;
      int32_t nulls = 0;
      if (!read_record(type, 0, top, nulls)) return false;
      // Top-level records define objects; a bare null or reference defines nothing.
      if (nulls > 0 || top.get_kind() == value::kind::REFERENCE || top.is_null()) return false;
    }
    if (!in_.at_end()) return false;
    doc_.finish();
    return doc_.find(doc_.root_id()) != nullptr;
  }

 private:
  bool read_header() {
    uint8_t type = 0;
    int32_t root = 0, header = 0, major = 0, minor = 0;
    if (!in_.u8(type) || type != static_cast<uint8_t>(record_type::SERIALIZED_STREAM_HEADER)) return false;
    if (!in_.i32(root) || !in_.i32(header) || !in_.i32(major) || !in_.i32(minor)) return false;
    if (major != detail::MAJOR_VERSION || minor != detail::MINOR_VERSION) return false;
    doc_.set_root(root);
    return true;
  }

  // The next record's type byte, consuming any BinaryLibrary records before it.
  bool next_record_type(uint8_t& out_type) {
    for (;;) {
      if (!in_.u8(out_type)) return false;
      if (out_type != static_cast<uint8_t>(record_type::BINARY_LIBRARY)) return true;
      if (!read_library()) return false;
    }
  }

  bool read_library() {
    int32_t id = 0;
    std::string name;
    if (!in_.i32(id) || !in_.text(name)) return false;
    return libraries_.emplace(id, std::move(name)).second;
  }

  bool define(int32_t in_id, const value& in_value) {
    if (doc_.find(in_id) != nullptr) return false;
    doc_.add(in_id, in_value);
    return true;
  }

  // One value record. `out_nulls` > 0 for the null-run records (array elements only).
  bool read_record(uint8_t in_type, int in_depth, value& out, int32_t& out_nulls) {
    if (in_depth > limits_.max_depth) return false;
    out_nulls = 0;
    switch (static_cast<record_type>(in_type)) {
      case record_type::CLASS_WITH_MEMBERS_AND_TYPES: return read_class(false, in_depth, out);
      case record_type::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES: return read_class(true, in_depth, out);
      case record_type::CLASS_WITH_ID: return read_class_with_id(in_depth, out);
      case record_type::BINARY_OBJECT_STRING: return read_string(out);
      case record_type::MEMBER_PRIMITIVE_TYPED: return read_boxed(out);
      case record_type::MEMBER_REFERENCE: return read_reference(out);
      case record_type::OBJECT_NULL: out = value::null(); return true;
      case record_type::OBJECT_NULL_MULTIPLE_256: return read_null_run(true, out_nulls);
      case record_type::OBJECT_NULL_MULTIPLE: return read_null_run(false, out_nulls);
      case record_type::ARRAY_SINGLE_PRIMITIVE: return read_array_single_primitive(out);
      case record_type::ARRAY_SINGLE_OBJECT:
        return read_array_single(type_info{binary_type::OBJECT, {}, {}, {}}, in_depth, out);
      case record_type::ARRAY_SINGLE_STRING: return read_array_single(type_info::of_string(), in_depth, out);
      case record_type::BINARY_ARRAY: return read_binary_array(in_depth, out);
      default: return false;
    }
  }

  bool read_value_record(int in_depth, value& out) {
    uint8_t type = 0;
    int32_t nulls = 0;
    if (!next_record_type(type) || !read_record(type, in_depth, out, nulls)) return false;
    return nulls == 0;
  }

  bool read_null_run(bool in_short, int32_t& out_nulls) {
    if (in_short) {
      uint8_t count = 0;
      if (!in_.u8(count)) return false;
      out_nulls = count;
    } else if (!in_.i32(out_nulls)) {
      return false;
    }
    return out_nulls > 0;
  }

  bool read_string(value& out) {
    int32_t id = 0;
    std::string text;
    if (!in_.i32(id) || !in_.text(text)) return false;
    out = value::string(std::move(text));
    return define(id, out);
  }

  bool read_reference(value& out) {
    int32_t id = 0;
    if (!in_.i32(id)) return false;
    out = value::reference(id);
    return true;
  }

  bool read_boxed(value& out) {
    uint8_t type = 0;
    if (!in_.u8(type)) return false;
    return read_primitive(static_cast<primitive_type>(type), out);
  }

  bool read_primitive(primitive_type in_type, value& out) {
    if (in_type == primitive_type::DECIMAL) {
      std::string text;
      if (!in_.text(text)) return false;
      out = value::decimal(std::move(text));
      return true;
    }
    if (in_type == primitive_type::CHAR) return read_char(out);
    const size_t width = primitive_size(in_type);
    uint64_t bits = 0;
    if (width == 0 || !in_.little_endian(width, bits)) return false;
    out = value::primitive(in_type, bits);
    return true;
  }

  // A Char is one UTF-8 encoded character, 1 to 4 bytes.
  bool read_char(value& out) {
    uint8_t lead = 0;
    if (!in_.u8(lead)) return false;
    int extra = 0;
    uint32_t code = lead;
    if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; code = lead & 0x07; }
    else if (lead >= 0xE0) { extra = 2; code = lead & 0x0F; }
    else if (lead >= 0xC2 && lead < 0xE0) { extra = 1; code = lead & 0x1F; }
    else if (lead >= 0x80) return false;
    for (int i = 0; i < extra; ++i) {
      uint8_t b = 0;
      if (!in_.u8(b) || (b & 0xC0) != 0x80) return false;
      code = (code << 6) | (b & 0x3F);
    }
    out = value::primitive(primitive_type::CHAR, code);
    return true;
  }

  bool read_type_info(binary_type in_binary, type_info& out) {
    out = type_info{};
    out.binary = in_binary;
    switch (in_binary) {
      case binary_type::PRIMITIVE:
      case binary_type::PRIMITIVE_ARRAY: {
        uint8_t prim = 0;
        if (!in_.u8(prim)) return false;
        out.primitive = static_cast<primitive_type>(prim);
        return in_binary == binary_type::PRIMITIVE ? is_member_primitive(out.primitive)
                                                   : is_fixed_primitive(out.primitive);
      }
      case binary_type::SYSTEM_CLASS:
        return in_.text(out.class_name);
      case binary_type::CLASS: {
        int32_t library_id = 0;
        if (!in_.text(out.class_name) || !in_.i32(library_id)) return false;
        auto it = libraries_.find(library_id);
        if (it == libraries_.end()) return false;
        out.library = it->second;
        return true;
      }
      case binary_type::STRING:
      case binary_type::OBJECT:
      case binary_type::OBJECT_ARRAY:
      case binary_type::STRING_ARRAY:
        return true;
    }
    return false;
  }

  bool read_class_info(int32_t& out_id, class_meta& out_meta) {
    int32_t count = 0;
    if (!in_.i32(out_id) || !in_.text(out_meta.class_name) || !in_.i32(count)) return false;
    // Each member name takes at least one byte, so a count beyond the input is a lie.
    if (count < 0 || static_cast<size_t>(count) > limits_.max_members ||
        static_cast<size_t>(count) > in_.remaining()) {
      return false;
    }
    out_meta.names.resize(static_cast<size_t>(count));
    for (std::string& name : out_meta.names) {
      if (!in_.text(name)) return false;
    }
    return true;
  }

  bool read_member_types(class_meta& io_meta) {
    const size_t count = io_meta.names.size();
    std::vector<uint8_t> binaries;
    if (!in_.bytes(count, binaries)) return false;
    io_meta.types.resize(count);
    for (size_t i = 0; i < count; ++i) {
      if (binaries[i] > static_cast<uint8_t>(binary_type::PRIMITIVE_ARRAY)) return false;
      if (!read_type_info(static_cast<binary_type>(binaries[i]), io_meta.types[i])) return false;
    }
    return true;
  }

  bool read_class(bool in_is_system, int in_depth, value& out) {
    int32_t id = 0;
    class_meta meta;
    meta.is_system = in_is_system;
    if (!read_class_info(id, meta) || !read_member_types(meta)) return false;
    if (!in_is_system) {
      int32_t library_id = 0;
      if (!in_.i32(library_id)) return false;
      auto it = libraries_.find(library_id);
      if (it == libraries_.end()) return false;
      meta.library = it->second;
    }
    auto shared = std::make_shared<const class_meta>(std::move(meta));
    if (!metas_.emplace(id, shared).second) return false;
    return read_members(id, *shared, in_depth, out);
  }

  bool read_class_with_id(int in_depth, value& out) {
    int32_t id = 0, metadata_id = 0;
    if (!in_.i32(id) || !in_.i32(metadata_id)) return false;
    auto it = metas_.find(metadata_id);
    if (it == metas_.end()) return false;
    // Held, not copied: the map may grow while members are read.
    const std::shared_ptr<const class_meta> meta = it->second;
    return read_members(id, *meta, in_depth, out);
  }

  bool read_members(int32_t in_id, const class_meta& in_meta, int in_depth, value& out) {
    auto object = std::make_shared<class_object>();
    object->class_name = in_meta.class_name;
    object->library = in_meta.library;
    object->is_system = in_meta.is_system;
    object->members.resize(in_meta.names.size());
    for (size_t i = 0; i < in_meta.names.size(); ++i) {
      member& m = object->members[i];
      m.name = in_meta.names[i];
      m.type = in_meta.types[i];
      if (!read_member_value(m.type, in_depth + 1, m.data)) return false;
    }
    out = value::object(std::move(object));
    return define(in_id, out);
  }

  bool read_member_value(const type_info& in_type, int in_depth, value& out) {
    if (in_type.binary == binary_type::PRIMITIVE) return read_primitive(in_type.primitive, out);
    return read_value_record(in_depth, out) && fits(in_type, out);
  }

  bool read_array_info(int32_t& out_id, int32_t& out_length) {
    return in_.i32(out_id) && in_.i32(out_length) && out_length >= 0;
  }

  bool read_array_single_primitive(value& out) {
    int32_t id = 0, length = 0;
    uint8_t prim = 0;
    if (!read_array_info(id, length) || !in_.u8(prim)) return false;
    return read_primitive_elements(id, static_cast<primitive_type>(prim), length, out);
  }

  bool read_primitive_elements(int32_t in_id, primitive_type in_type, int32_t in_length, value& out) {
    const size_t width = primitive_size(in_type);
    if (width == 0) return false;
    const size_t count = static_cast<size_t>(in_length);
    if (count > in_.remaining() / width) return false;
    auto array = std::make_shared<array_object>();
    array->element = type_info::of_primitive(in_type);
    if (!in_.bytes(count * width, array->raw)) return false;
    out = value::array(std::move(array));
    return define(in_id, out);
  }

  bool read_array_single(const type_info& in_element, int in_depth, value& out) {
    int32_t id = 0, length = 0;
    if (!read_array_info(id, length)) return false;
    return read_elements(id, in_element, length, in_depth, out);
  }

  bool read_elements(int32_t in_id, const type_info& in_element, int32_t in_length, int in_depth,
                     value& out) {
    const size_t count = static_cast<size_t>(in_length);
    if (count > limits_.max_elements - elements_) return false;
    elements_ += count;
    auto array = std::make_shared<array_object>();
    array->element = in_element;
    // Reserve no more than the input could hold, whatever the length claims.
    array->items.reserve(std::min(count, in_.remaining()));
    while (array->items.size() < count) {
      uint8_t type = 0;
      value item;
      int32_t nulls = 0;
      if (!next_record_type(type) || !read_record(type, in_depth + 1, item, nulls)) return false;
      if (nulls > 0) {
        if (static_cast<size_t>(nulls) > count - array->items.size()) return false;
        array->items.resize(array->items.size() + static_cast<size_t>(nulls));
        continue;
      }
      if (!fits(in_element, item)) return false;
      array->items.push_back(std::move(item));
    }
    out = value::array(std::move(array));
    return define(in_id, out);
  }

  // Rank-1 single and jagged arrays; rectangular and offset arrays are refused.
  bool read_binary_array(int in_depth, value& out) {
    int32_t id = 0, rank = 0, length = 0;
    uint8_t kind = 0, binary = 0;
    if (!in_.i32(id) || !in_.u8(kind) || !in_.i32(rank)) return false;
    if (rank != 1) return false;
    if (kind != static_cast<uint8_t>(binary_array_type::SINGLE) &&
        kind != static_cast<uint8_t>(binary_array_type::JAGGED)) {
      return false;
    }
    if (!in_.i32(length) || length < 0 || !in_.u8(binary)) return false;
    if (binary > static_cast<uint8_t>(binary_type::PRIMITIVE_ARRAY)) return false;
    type_info element;
    if (!read_type_info(static_cast<binary_type>(binary), element)) return false;
    if (element.binary == binary_type::PRIMITIVE) {
      return read_primitive_elements(id, element.primitive, length, out);
    }
    return read_elements(id, element, length, in_depth, out);
  }

  cursor& in_;
  document& doc_;
  const read_limits& limits_;
  std::map<int32_t, std::string> libraries_;
  std::map<int32_t, std::shared_ptr<const class_meta>> metas_;
  size_t elements_ = 0;
};

}  // namespace

int read(const uint8_t* in_data, size_t in_size, document& out_document, const read_limits& in_limits) {
  out_document.clear();
  if (in_data == nullptr && in_size != 0) return -1;
  cursor in(in_data, in_size);
  reader r(in, out_document, in_limits);
  if (r.read_stream()) return 1;
  out_document.clear();
  return 0;
}

}  // namespace engine::nrbf
