// The stream writer. It checks each value against its declared type as it
// goes and gives up on the first misfit, so what it writes always reads back.
#include <deque>
#include <utility>

#include "engine/nrbf.h"
#include "engine/nrbf_records.h"

namespace engine::nrbf {
namespace {

using detail::binary_array_type;
using detail::fits;
using detail::record_type;

// Deeper trees are refused rather than risking the stack.
constexpr int MAX_WRITE_DEPTH = 64;

// Appends encoded values to the caller's vector and holds nothing but that reference. Bytes
// already appended stay when a later step fails, so write empties the vector in that case.
class sink {
 public:
  explicit sink(std::vector<uint8_t>& out) : out_(out) {}

  void u8(uint8_t in_value) { out_.push_back(in_value); }
  void record(record_type in_type) { u8(static_cast<uint8_t>(in_type)); }
  void i32(int32_t in_value) { little_endian(static_cast<uint32_t>(in_value), 4); }
  // Lowest byte first: 0x12345678 in 4 bytes becomes 78 56 34 12. The width must not exceed 8, or
  // the shift would pass the 64 bits of the value.
  void little_endian(uint64_t in_bits, size_t in_width) {
    for (size_t i = 0; i < in_width; ++i) u8(static_cast<uint8_t>(in_bits >> (8 * i)));
  }
  void raw(const std::vector<uint8_t>& in_bytes) { out_.insert(out_.end(), in_bytes.begin(), in_bytes.end()); }
  bool text(const std::string& in_text) {
    if (in_text.size() > detail::MAX_STRING_LENGTH) return false;
    uint32_t length = static_cast<uint32_t>(in_text.size());
    // The length in bytes goes first, 7 bits at a time from the low end, with the high bit set
    // while more follow: 300 becomes AC 02. Testing at the end of the loop lets an empty text
    // still write its single 00.
    do {
      uint8_t b = length & 0x7F;
      length >>= 7;
      if (length != 0) b |= 0x80;
      u8(b);
    } while (length != 0);
    out_.insert(out_.end(), in_text.begin(), in_text.end());
    return true;
  }
  // A code point as UTF-8, 1 to 4 bytes.
  bool utf8(uint64_t in_code) {
    // Surrogates are not code points UTF-8 can carry, so they are refused along with values past
    // the Unicode range. As an example of the branches below, U+20AC takes three bytes, E2 82 AC.
    if (in_code > 0x10FFFF || (in_code >= 0xD800 && in_code <= 0xDFFF)) return false;
    const auto c = static_cast<uint32_t>(in_code);
    if (c < 0x80) {
      u8(static_cast<uint8_t>(c));
    } else if (c < 0x800) {
      u8(static_cast<uint8_t>(0xC0 | (c >> 6)));
      u8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      u8(static_cast<uint8_t>(0xE0 | (c >> 12)));
      u8(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
      u8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    } else {
      u8(static_cast<uint8_t>(0xF0 | (c >> 18)));
      u8(static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F)));
      u8(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
      u8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
    }
    return true;
  }

 private:
  std::vector<uint8_t>& out_;
};

// Walks the tree from the root and writes its records, handing out ids as it goes. One writer
// serves one stream: the ids, libraries and layouts it remembers mean something only within the
// stream that declares them.
class writer {
 public:
  writer(std::vector<uint8_t>& out, write_layout in_layout) : out_(out), layout_(in_layout) {}

  bool write_stream(const value& in_root) {
    const value::kind k = in_root.get_kind();
    if (k != value::kind::OBJECT && k != value::kind::ARRAY) return false;
    const int32_t root_id = next_id_++;
    out_.record(record_type::SERIALIZED_STREAM_HEADER);
    out_.i32(root_id);
    out_.i32(detail::NO_HEADER_ID);
    out_.i32(detail::MAJOR_VERSION);
    out_.i32(detail::MINOR_VERSION);
    // The root goes through the same queue as deferred objects. Each entry is copied and popped
    // before it is written, because writing it may append more; taking from the front keeps
    // records in the order their references were written.
    pending_.push_back({&in_root, root_id, 0});
    while (!pending_.empty()) {
      const deferred next = pending_.front();
      pending_.pop_front();
      const bool ok = next.data->get_kind() == value::kind::OBJECT
                          ? write_object(*next.data->get_object(), next.id, next.depth)
                          : write_array(*next.data->get_array(), next.id, next.depth);
      if (!ok) return false;
    }
    out_.record(record_type::MESSAGE_END);
    return true;
  }

 private:
  // The library's id, declaring it first when it is new.
  int32_t library_id(const std::string& in_library) {
    for (const auto& [name, id] : libraries_) {
      if (name == in_library) return id;
    }
    // Libraries draw from the same counter as objects and strings, so no id handed out here is
    // used twice.
    const int32_t id = next_id_++;
    libraries_.emplace_back(in_library, id);
    out_.record(record_type::BINARY_LIBRARY);
    out_.i32(id);
    out_.text(in_library);
    return id;
  }

  // Declares every library the record will name before the record itself.
  void declare_libraries(const class_layout& in_layout) {
    // Later library_id calls inside the class record then only look the id up. A declaration made
    // there would land in the middle of the half-written record.
    if (!in_layout.is_system) library_id(in_layout.library);
    for (const type_info& type : in_layout.types) {
      if (type.binary == binary_type::CLASS) library_id(type.library);
    }
  }

  // The metadata record's id of a layout written before (the same one, or
  // one alike: same name, library and members); 0 when none.
  int32_t metadata_id(const std::shared_ptr<const class_layout>& in_layout) const {
    // Objects that share a layout are found by pointer, without comparing names. Only then are
    // contents compared, for equal layouts held in separate objects. Ids start at 1, which leaves
    // 0 free to mean none.
    for (const auto& [seen, id] : layouts_) {
      if (seen == in_layout) return id;
    }
    for (const auto& [seen, id] : layouts_) {
      if (*seen == *in_layout) return id;
    }
    return 0;
  }

  bool write_object(const class_object& in_object, int32_t in_id, int in_depth) {
    if (in_depth > MAX_WRITE_DEPTH) return false;
    const std::shared_ptr<const class_layout>& layout = in_object.layout();
    // A known layout needs only the id of its metadata before the values; its libraries were
    // declared when it was first written.
    if (const int32_t seen = metadata_id(layout); seen != 0) {
      out_.record(record_type::CLASS_WITH_ID);
      out_.i32(in_id);
      out_.i32(seen);
      return write_members(in_object, in_depth);
    }
    declare_libraries(*layout);
    out_.record(layout->is_system ? record_type::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES
                                  : record_type::CLASS_WITH_MEMBERS_AND_TYPES);
    out_.i32(in_id);
    if (!out_.text(layout->class_name)) return false;
    out_.i32(static_cast<int32_t>(layout->names.size()));
    for (const std::string& name : layout->names) {
      if (!out_.text(name)) return false;
    }
    // The type bytes of all members come first, then the extra details in the same member order,
    // so these two loops cannot be merged.
    for (const type_info& type : layout->types) out_.u8(static_cast<uint8_t>(type.binary));
    for (const type_info& type : layout->types) {
      if (!write_type_info(type)) return false;
    }
    if (!layout->is_system) out_.i32(library_id(layout->library));
    // Registered before the members are written, so an object of the same class nested in place
    // already refers to this record instead of repeating the metadata.
    layouts_.emplace_back(layout, in_id);
    return write_members(in_object, in_depth);
  }

  bool write_type_info(const type_info& in_type) {
    switch (in_type.binary) {
      case binary_type::PRIMITIVE:
      case binary_type::PRIMITIVE_ARRAY:
        out_.u8(static_cast<uint8_t>(in_type.primitive));
        return true;
      case binary_type::SYSTEM_CLASS:
        return out_.text(in_type.class_name);
      case binary_type::CLASS:
        if (!out_.text(in_type.class_name)) return false;
        out_.i32(library_id(in_type.library));
        return true;
      default:
        return true;
    }
  }

  bool write_members(const class_object& in_object, int in_depth) {
    for (size_t i = 0; i < in_object.size(); ++i) {
      if (!write_member_value(in_object.type(i), in_object.data(i), in_depth + 1)) return false;
    }
    return true;
  }

  bool write_member_value(const type_info& in_type, const value& in_value, int in_depth) {
    // A primitive member is written as bare bytes with no record type in front, since the class
    // metadata already states what it is. The value must therefore have exactly the declared
    // primitive type; nothing is converted.
    if (in_type.binary == binary_type::PRIMITIVE) {
      if (in_value.get_kind() != value::kind::PRIMITIVE || in_value.primitive_kind() != in_type.primitive) {
        return false;
      }
      return write_primitive(in_value);
    }
    if (!fits(in_type, in_value)) return false;
    return write_value_record(in_value, in_depth);
  }

  bool write_primitive(const value& in_value) {
    const primitive_type type = in_value.primitive_kind();
    // Decimals go out as length-prefixed text and chars as 1 to 4 bytes of UTF-8, so both must
    // branch off before the fixed-width path.
    if (type == primitive_type::DECIMAL) return out_.text(in_value.text());
    if (type == primitive_type::CHAR) return out_.utf8(in_value.bits());
    const size_t width = primitive_size(type);
    if (width == 0) return false;
    out_.little_endian(in_value.bits(), width);
    return true;
  }

  // A value written as its own record (member of a non-primitive type, array element).
  bool write_value_record(const value& in_value, int in_depth) {
    switch (in_value.get_kind()) {
      case value::kind::NULL_VALUE:
        out_.record(record_type::OBJECT_NULL);
        return true;
      case value::kind::REFERENCE:
        out_.record(record_type::MEMBER_REFERENCE);
        out_.i32(in_value.reference_id());
        return true;
      case value::kind::PRIMITIVE:
        out_.record(record_type::MEMBER_PRIMITIVE_TYPED);
        out_.u8(static_cast<uint8_t>(in_value.primitive_kind()));
        return write_primitive(in_value);
      case value::kind::STRING:
        out_.record(record_type::BINARY_OBJECT_STRING);
        out_.i32(next_id_++);
        return out_.text(in_value.text());
      case value::kind::OBJECT:
        // Value types are written in place under either layout; other objects only when inlining
        // is asked for. The id is taken before the call, so an enclosing object has a lower id
        // than those nested in it.
        if (layout_ == write_layout::inline_objects || in_value.get_object()->is_value_type())
          return write_object(*in_value.get_object(), next_id_++, in_depth);
        return defer(in_value, in_depth);
      case value::kind::ARRAY:
        if (layout_ == write_layout::inline_objects) return write_array(*in_value.get_array(), next_id_++, in_depth);
        return defer(in_value, in_depth);
    }
    return false;
  }

  // A reference now, the record after the objects already waiting.
  // Its depth still counts from the root, so a cyclic tree is refused.
  bool defer(const value& in_value, int in_depth) {
    if (in_depth > MAX_WRITE_DEPTH) return false;
    const int32_t id = next_id_++;
    out_.record(record_type::MEMBER_REFERENCE);
    out_.i32(id);
    pending_.push_back({&in_value, id, in_depth});
    return true;
  }

  bool write_array(const array_object& in_array, int32_t in_id, int in_depth) {
    if (in_depth > MAX_WRITE_DEPTH) return false;
    const type_info& element = in_array.element;
    // Primitive arrays hold their elements as packed bytes in raw, so they branch off before items
    // is looked at.
    if (element.binary == binary_type::PRIMITIVE) return write_primitive_array(in_array, in_id);
    if (in_array.items.size() > 0x7FFFFFFF) return false;
    const auto length = static_cast<int32_t>(in_array.items.size());
    if (element.binary == binary_type::OBJECT || element.binary == binary_type::STRING) {
      out_.record(element.binary == binary_type::OBJECT ? record_type::ARRAY_SINGLE_OBJECT
                                                        : record_type::ARRAY_SINGLE_STRING);
      out_.i32(in_id);
      out_.i32(length);
    } else {
      // Declared before the array record begins, so that write_type_info below finds the library
      // known and writes just its id.
      if (element.binary == binary_type::CLASS) library_id(element.library);
      out_.record(record_type::BINARY_ARRAY);
      out_.i32(in_id);
      out_.u8(static_cast<uint8_t>(binary_array_type::SINGLE));
      // The rank, followed by the length of that single dimension.
      out_.i32(1);
      out_.i32(length);
      out_.u8(static_cast<uint8_t>(element.binary));
      if (!write_type_info(element)) return false;
    }
    return write_elements(in_array, in_depth);
  }

  bool write_primitive_array(const array_object& in_array, int32_t in_id) {
    const size_t width = primitive_size(in_array.element.primitive);
    // With a width of 4, 12 raw bytes make 3 elements and 10 are refused. Testing for a zero width
    // first also keeps the remainder and the division from dividing by zero.
    if (width == 0 || in_array.raw.size() % width != 0 || in_array.raw.size() / width > 0x7FFFFFFF) {
      return false;
    }
    out_.record(record_type::ARRAY_SINGLE_PRIMITIVE);
    out_.i32(in_id);
    out_.i32(static_cast<int32_t>(in_array.raw.size() / width));
    out_.u8(static_cast<uint8_t>(in_array.element.primitive));
    out_.raw(in_array.raw);
    return true;
  }

  // Elements, with runs of nulls folded into one null-run record.
  bool write_elements(const array_object& in_array, int in_depth) {
    const std::vector<value>& items = in_array.items;
    for (size_t i = 0; i < items.size();) {
      if (!items[i].is_null()) {
        if (!fits(in_array.element, items[i]) || !write_value_record(items[i], in_depth + 1)) return false;
        ++i;
        continue;
      }
      size_t run = 1;
      while (i + run < items.size() && items[i + run].is_null()) ++run;
      write_null_run(run);
      i += run;
    }
    return true;
  }

  void write_null_run(size_t in_run) {
    // A lone null takes one byte, a run of 2 to 255 takes two, and a longer one five, since 256 no
    // longer fits the count byte. The cast to int32_t cannot overflow because write_array has
    // bounded the number of items.
    if (in_run == 1) {
      out_.record(record_type::OBJECT_NULL);
    } else if (in_run < 256) {
      out_.record(record_type::OBJECT_NULL_MULTIPLE_256);
      out_.u8(static_cast<uint8_t>(in_run));
    } else {
      out_.record(record_type::OBJECT_NULL_MULTIPLE);
      out_.i32(static_cast<int32_t>(in_run));
    }
  }

  struct deferred {
    // Borrowed, not owned: the tree must stay unchanged until write_stream returns.
    const value* data;  // an object or array of the tree being written
    int32_t id;
    int depth;  // of the tree, for its bound
  };

  sink out_;
  write_layout layout_;
  int32_t next_id_ = 1;
  std::deque<deferred> pending_;
  std::vector<std::pair<std::string, int32_t>> libraries_;
  // Each layout with the id of the object whose record carried its metadata. Sharing ownership
  // keeps the layouts alive while they are compared.
  std::vector<std::pair<std::shared_ptr<const class_layout>, int32_t>> layouts_;
};

}  // namespace

int write(const value& in_root, std::vector<uint8_t>& out_bytes, write_layout in_layout) {
  out_bytes.clear();
  writer w(out_bytes, in_layout);
  if (w.write_stream(in_root)) return 1;
  // A failure can come after many records were written; emptying the vector keeps a partial stream
  // from the caller.
  out_bytes.clear();
  return 0;
}

}  // namespace engine::nrbf
