// The stream reader. Every read goes through `cursor`, which checks the
// remaining length first; any refusal unwinds with false and `read` clears
// the document, so a caller never sees half a stream. It fills the flat
// document; the tree model is built from that (nrbf_tree_read.cpp).
#include <climits>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "engine/nrbf.h"
#include "engine/nrbf_flat.h"
#include "engine/nrbf_records.h"

namespace engine::nrbf {
namespace {

using detail::binary_array_type;
using detail::fits;
using detail::record_type;
using detail::MAJOR_VERSION;
using detail::MINOR_VERSION;

// Keeps `pos_` at or below `size_`: each read compares its need with `remaining()` before it
// moves, so that subtraction cannot wrap. A failed read returns false and the reader gives up the
// stream, so nothing needs to be rewound.
class cursor {
 public:
  // A run of the input.
  struct span {
    // 32 bits are enough because `read` refuses an input longer than UINT32_MAX.
    uint32_t offset = 0;
    uint32_t length = 0;
  };

  cursor(const uint8_t* in_data, size_t in_size) : data_(in_data), size_(in_size) {}

  size_t remaining() const { return size_ - pos_; }
  size_t position() const { return pos_; }
  bool at_end() const { return pos_ == size_; }
  // Does no check of its own: the span must come from `text`, which has already held it against
  // the input.
  std::string_view view(const span& in_span) const {
    return {reinterpret_cast<const char*>(data_) + in_span.offset, in_span.length};
  }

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
  // The width is at most 8. The bytes 2C 01 00 00 give 0x2C + 0x01 * 256 = 300.
  bool little_endian(size_t in_width, uint64_t& out) {
    if (remaining() < in_width) return false;
    out = 0;
    // Widened to 64 bits before the shift, as a byte would otherwise be promoted to int, where
    // shifts of 32 and more are undefined.
    for (size_t i = 0; i < in_width; ++i) out |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += in_width;
    return true;
  }
  // The next bytes, consumed; null when fewer remain.
  const uint8_t* take(size_t in_count) {
    if (remaining() < in_count) return nullptr;
    const uint8_t* at = data_ + pos_;
    pos_ += in_count;
    return at;
  }
  // LengthPrefixedString: a 7-bit-encoded length of at most 5 bytes, then UTF-8.
  bool text(span& out) {
    uint32_t length = 0;
    // Each byte gives seven bits, lowest first, and its top bit says that another follows. AC 02
    // gives 0x2C + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
      uint8_t b = 0;
      if (shift > 28 || !u8(b)) return false;
      // The fifth byte may add only three bits, which keeps the length within 31 bits. A set
      // continuation bit is also above 0x07, so no sixth byte is ever read.
      if (shift == 28 && b > 0x07) return false;
      length |= static_cast<uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    // Checked before the span is made, so a span never reaches past the input.
    if (length > remaining()) return false;
    out = {static_cast<uint32_t>(pos_), length};
    pos_ += length;
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

bool is_fixed_primitive(primitive_type in_type) { return primitive_size(in_type) != 0; }

// Char and Decimal can be single members, but their encoded length varies, so they cannot form a
// packed array.
bool is_member_primitive(primitive_type in_type) {
  return is_fixed_primitive(in_type) || in_type == primitive_type::CHAR ||
         in_type == primitive_type::DECIMAL;
}

// Stores a position instead of a copy: the length goes into `index` and the input offset into
// `bits`, which is where `flat_document::text` looks for them.
flat_value text_value(value::kind in_kind, primitive_type in_primitive, const cursor::span& in_text) {
  flat_value v;
  v.kind = in_kind;
  v.primitive = in_primitive;
  v.index = in_text.length;
  v.bits = in_text.offset;
  return v;
}

flat_value record_value(value::kind in_kind, size_t in_record) {
  flat_value v;
  v.kind = in_kind;
  v.index = static_cast<uint32_t>(in_record);
  return v;
}

}  // namespace

namespace detail {

// Reads by recursive descent. `read_stream` loops over the top-level records; `read_record` picks
// a method by type; classes and arrays come back to `read_record` for their members and elements,
// one level deeper. Any false unwinds the whole read. Declared libraries and the running element
// total belong to the reader, everything else goes into the document, where a library, or a layout
// used by id, must be declared before its use.
class flat_reader {
 public:
  flat_reader(cursor& in_cursor, flat_document& in_doc, const read_limits& in_limits, const uint8_t* in_data,
              size_t in_size)
      : in_(in_cursor), doc_(in_doc), limits_(in_limits) {
    // Values hold offsets, which the document can turn into views only with this pointer.
    doc_.data_ = in_data;
    doc_.size_ = in_size;
    // Every object record takes at least five bytes (its type and id). The
    // reservations are address space only until used; growing would copy.
    const size_t most_records = in_size / 5 + 1;
    // Also bounds the dense id vector by the input size: 100 bytes give a limit of 21, and id 22
    // goes to the map.
    doc_.dense_limit_ = most_records;
    // One more than the limit, since ids index the vector directly and slot 0 stays unused.
    doc_.dense_.reserve(most_records + 1);
    doc_.records_.reserve(most_records);
    doc_.defined_.reserve(most_records);
    doc_.defined_ids_.reserve(most_records);
    // An estimate, not a bound: a null run of two bytes can stand for 255 elements. The vector
    // then grows, so code that fills slots must use indices and not pointers.
    doc_.slots_.reserve(in_size / 2 + 1);
  }

  bool read_stream() {
    if (!read_header()) return false;
    for (;;) {
      uint8_t type = 0;
      if (!next_record_type(type)) return false;
      if (type == static_cast<uint8_t>(record_type::MESSAGE_END)) break;
      flat_value top;
      int32_t nulls = 0;
      if (!read_record(type, 0, top, nulls)) return false;
      // Top-level records define objects; a bare null or reference defines nothing.
      if (nulls > 0 || top.kind == value::kind::REFERENCE || top.is_null()) return false;
    }
    // Bytes after the end record refuse the stream.
    if (!in_.at_end()) return false;
    // Looked up only after all records are in, because the root's record may stand anywhere in the
    // stream.
    const flat_value* root = doc_.find(doc_.root_id_);
    if (root == nullptr) return false;
    doc_.root_ = *root;
    return true;
  }

 private:
  using id_entry = flat_document::id_entry;

  bool read_header() {
    uint8_t type = 0;
    int32_t root = 0, header = 0, major = 0, minor = 0;
    if (!in_.u8(type) || type != static_cast<uint8_t>(record_type::SERIALIZED_STREAM_HEADER)) return false;
    // Four Int32 in a fixed order. The header id is read only to get to the versions behind it.
    if (!in_.i32(root) || !in_.i32(header) || !in_.i32(major) || !in_.i32(minor)) return false;
    if (major != MAJOR_VERSION || minor != MINOR_VERSION) return false;
    doc_.root_id_ = root;
    return true;
  }

  // The next record's type byte, consuming any BinaryLibrary records before it.
  bool next_record_type(uint8_t& out_type) {
    // Used before nested records too, so a library may be declared right in front of the member or
    // element that needs it.
    for (;;) {
      if (!in_.u8(out_type)) return false;
      if (out_type != static_cast<uint8_t>(record_type::BINARY_LIBRARY)) return true;
      if (!read_library()) return false;
    }
  }

  bool read_library() {
    int32_t id = 0;
    cursor::span name;
    if (!in_.i32(id) || !in_.text(name)) return false;
    // `emplace` does not replace, so declaring an id twice refuses the stream.
    return libraries_.emplace(id, in_.view(name)).second;
  }

  bool library(int32_t in_id, std::string_view& out_name) const {
    auto it = libraries_.find(in_id);
    if (it == libraries_.end()) return false;
    out_name = it->second;
    return true;
  }

  bool define(int32_t in_id, const flat_value& in_value) {
    id_entry* e = doc_.entry(in_id, true);
    // An id stands for one value only. The entry itself may already exist, since a class record
    // registers its layout under the same id before its members are read.
    if (e->defined != 0) return false;
    doc_.defined_.push_back(in_value);
    doc_.defined_ids_.push_back(in_id);
    // Taken after the push, which makes it 1-based: the first value gets 1, and 0 still means
    // none.
    e->defined = static_cast<uint32_t>(doc_.defined_.size());
    return true;
  }

  // One value record. `out_nulls` > 0 for the null-run records (array elements only).
  bool read_record(uint8_t in_type, int in_depth, flat_value& out, int32_t& out_nulls) {
    // Bounds the recursion and with it the stack. Top-level records are at depth 0, so with a
    // limit of 32 a record at depth 32 is read and one at 33 is refused.
    if (in_depth > limits_.max_depth) return false;
    // Reset here because only the null-run records set it, and callers tell a run from a value by
    // it.
    out_nulls = 0;
    switch (static_cast<record_type>(in_type)) {
      case record_type::CLASS_WITH_MEMBERS_AND_TYPES: return read_class(false, in_depth, out);
      case record_type::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES: return read_class(true, in_depth, out);
      case record_type::CLASS_WITH_ID: return read_class_with_id(in_depth, out);
      case record_type::BINARY_OBJECT_STRING: return read_string(out);
      case record_type::MEMBER_PRIMITIVE_TYPED: return read_boxed(out);
      case record_type::MEMBER_REFERENCE: return read_reference(out);
      case record_type::OBJECT_NULL: out = flat_value(); return true;
      case record_type::OBJECT_NULL_MULTIPLE_256: return read_null_run(true, out_nulls);
      case record_type::OBJECT_NULL_MULTIPLE: return read_null_run(false, out_nulls);
      case record_type::ARRAY_SINGLE_PRIMITIVE: return read_array_single_primitive(out);
      // A default `flat_type` declares OBJECT elements.
      case record_type::ARRAY_SINGLE_OBJECT: return read_array_single(flat_type{}, in_depth, out);
      case record_type::ARRAY_SINGLE_STRING:
        return read_array_single(flat_type{binary_type::STRING, {}, {}, {}}, in_depth, out);
      case record_type::BINARY_ARRAY: return read_binary_array(in_depth, out);
      default: return false;
    }
  }

  bool read_value_record(int in_depth, flat_value& out) {
    uint8_t type = 0;
    int32_t nulls = 0;
    if (!next_record_type(type) || !read_record(type, in_depth, out, nulls)) return false;
    // A member has one slot, so a null run is refused here even when it covers a single null.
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
    // An empty run is refused: a count of 0 would look to the callers like an ordinary value
    // record.
    return out_nulls > 0;
  }

  bool read_string(flat_value& out) {
    int32_t id = 0;
    cursor::span text;
    if (!in_.i32(id) || !in_.text(text)) return false;
    out = text_value(value::kind::STRING, primitive_type::NONE, text);
    // Strings take an id like objects do, so later references can name them.
    return define(id, out);
  }

  bool read_reference(flat_value& out) {
    int32_t id = 0;
    if (!in_.i32(id)) return false;
    out = flat_value();
    out.kind = value::kind::REFERENCE;
    // Goes through uint32_t so the upper half stays zero; `reference_id` turns it back into the
    // signed id. The target is not looked up, as it may come later in the stream or not at all.
    out.bits = static_cast<uint32_t>(id);
    return true;
  }

  // A primitive that carries its own type byte. It has no object id, so nothing is defined.
  bool read_boxed(flat_value& out) {
    uint8_t type = 0;
    if (!in_.u8(type)) return false;
    return read_primitive(static_cast<primitive_type>(type), out);
  }

  bool read_primitive(primitive_type in_type, flat_value& out) {
    // Decimal is stored as text in the stream, so it must branch off before the fixed widths are
    // considered.
    if (in_type == primitive_type::DECIMAL) {
      cursor::span text;
      if (!in_.text(text)) return false;
      out = text_value(value::kind::PRIMITIVE, primitive_type::DECIMAL, text);
      return true;
    }
    uint64_t bits = 0;
    if (in_type == primitive_type::CHAR) {
      if (!read_char(bits)) return false;
    } else {
      const size_t width = primitive_size(in_type);
      // A width of 0 also catches type bytes outside the enumeration, which makes the unchecked
      // cast in `read_boxed` harmless.
      if (width == 0 || !in_.little_endian(width, bits)) return false;
    }
    out = flat_value();
    out.kind = value::kind::PRIMITIVE;
    out.primitive = in_type;
    out.bits = bits;
    return true;
  }

  // A Char is one UTF-8 encoded character, 1 to 4 bytes; out is its code point.
  bool read_char(uint64_t& out) {
    uint8_t lead = 0;
    if (!in_.u8(lead)) return false;
    int extra = 0;
    uint32_t code = lead;
    if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; code = lead & 0x07; }
    else if (lead >= 0xE0) { extra = 2; code = lead & 0x0F; }
    else if (lead >= 0xC2 && lead < 0xE0) { extra = 1; code = lead & 0x1F; }
    else if (lead >= 0x80) return false;
    // Each following byte must look like 10xxxxxx and adds six bits. E2 82 AC starts with 2,
    // becomes 0x82, then 0x20AC.
    for (int i = 0; i < extra; ++i) {
      uint8_t b = 0;
      if (!in_.u8(b) || (b & 0xC0) != 0x80) return false;
      code = (code << 6) | (b & 0x3F);
    }
    out = code;
    return true;
  }

  // Reads what follows a binary type byte: a primitive type, a class name, a name with a library
  // id, or nothing. Callers check the byte's range before they cast it.
  bool read_type_info(binary_type in_binary, flat_type& out) {
    out = flat_type{};
    out.binary = in_binary;
    switch (in_binary) {
      case binary_type::PRIMITIVE:
      case binary_type::PRIMITIVE_ARRAY: {
        uint8_t prim = 0;
        if (!in_.u8(prim)) return false;
        out.primitive = static_cast<primitive_type>(prim);
        // A single member may be a Char or Decimal; the elements of a primitive array must have a
        // fixed width.
        return in_binary == binary_type::PRIMITIVE ? is_member_primitive(out.primitive)
                                                   : is_fixed_primitive(out.primitive);
      }
      case binary_type::SYSTEM_CLASS: {
        cursor::span name;
        if (!in_.text(name)) return false;
        out.class_name = in_.view(name);
        return true;
      }
      case binary_type::CLASS: {
        cursor::span name;
        int32_t library_id = 0;
        if (!in_.text(name) || !in_.i32(library_id)) return false;
        out.class_name = in_.view(name);
        // Fails for a library not declared yet, so a declared type never carries an unknown
        // library.
        return library(library_id, out.library);
      }
      // These kinds have no further bytes in the stream.
      case binary_type::STRING:
      case binary_type::OBJECT:
      case binary_type::OBJECT_ARRAY:
      case binary_type::STRING_ARRAY:
        return true;
    }
    return false;
  }

  // A class record's header: its id, name and member names and types, kept as a layout.
  bool read_class_info(bool in_is_system, int32_t& out_id, uint32_t& out_layout) {
    int32_t count = 0;
    cursor::span name;
    if (!in_.i32(out_id) || !in_.text(name) || !in_.i32(count)) return false;
    // Each member name takes at least one byte, so a count beyond the input is a lie.
    if (count < 0 || static_cast<size_t>(count) > limits_.max_members ||
        static_cast<size_t>(count) > in_.remaining()) {
      return false;
    }
    flat_document::layout l;
    l.class_name = in_.view(name);
    l.is_system = in_is_system;
    // One start index serves both names and types, because each class adds exactly `count` entries
    // to both vectors. A failure halfway would leave them out of step, but then the whole document
    // is cleared.
    l.first = static_cast<uint32_t>(doc_.member_names_.size());
    l.count = static_cast<uint32_t>(count);
    for (int32_t i = 0; i < count; ++i) {
      cursor::span member_name;
      if (!in_.text(member_name)) return false;
      doc_.member_names_.push_back(in_.view(member_name));
    }
    // All the type bytes come first, then their extra data in the same order. The pointer walks
    // the first group while the cursor moves through the second.
    const uint8_t* binaries = in_.take(l.count);
    if (binaries == nullptr) return false;
    for (uint32_t i = 0; i < l.count; ++i) {
      // Checked before the cast, so `read_type_info` sees only named kinds.
      if (binaries[i] > static_cast<uint8_t>(binary_type::PRIMITIVE_ARRAY)) return false;
      flat_type type;
      if (!read_type_info(static_cast<binary_type>(binaries[i]), type)) return false;
      doc_.member_types_.push_back(type);
    }
    if (!in_is_system) {
      int32_t library_id = 0;
      // The class's own library id stands after all member types, so it cannot be read together
      // with the name.
      if (!in_.i32(library_id) || !library(library_id, l.library)) return false;
    }
    doc_.layouts_.push_back(l);
    out_layout = static_cast<uint32_t>(doc_.layouts_.size() - 1);
    // Registered before the members are read: a member may be of the same class.
    id_entry* e = doc_.entry(out_id, true);
    // A second layout under the same id would change what later records naming it mean, so it is
    // refused.
    if (e->layout != 0) return false;
    // Stored plus one, since 0 means the id has no layout.
    e->layout = out_layout + 1;
    return true;
  }

  bool read_class(bool in_is_system, int in_depth, flat_value& out) {
    int32_t id = 0;
    uint32_t layout = 0;
    // The left side must run first: it fills the id and the layout number that the right side
    // uses.
    return read_class_info(in_is_system, id, layout) && read_members(id, layout, in_depth, out);
  }

  bool read_class_with_id(int in_depth, flat_value& out) {
    int32_t id = 0, metadata_id = 0;
    if (!in_.i32(id) || !in_.i32(metadata_id)) return false;
    // Looked up without creating, so an unknown id leaves no entry behind.
    const id_entry* e = doc_.entry(metadata_id, false);
    if (e == nullptr || e->layout == 0) return false;
    // The layout number is passed by value: reading the members may grow the id vector and move
    // the entry.
    return read_members(id, e->layout - 1, in_depth, out);
  }

  // A record's run of slots, taken before its values are read (they add records and slots of their own).
  size_t add_record(uint32_t in_shape, size_t in_first, size_t in_count, bool in_is_array, bool in_packed) {
    // `in_first` is a slot index, or an input offset when the record is packed.
    doc_.records_.push_back({in_shape, static_cast<uint32_t>(in_first), static_cast<uint32_t>(in_count),
                             in_is_array, in_packed});
    return doc_.records_.size() - 1;
  }

  size_t add_slots(size_t in_count) {
    const size_t first = doc_.slots_.size();
    // New slots start out as null values, which the null runs of an array depend on.
    doc_.slots_.resize(first + in_count);
    return first;
  }

  bool read_members(int32_t in_id, uint32_t in_layout, int in_depth, flat_value& out) {
    // A copy, as a nested class record can add to `layouts_` and move its contents.
    const flat_document::layout l = doc_.layouts_[in_layout];
    // Taking the whole run up front keeps it contiguous. An outer object with two members gets
    // slots 0 and 1, and a nested one with three then gets 2 to 4.
    const size_t first = add_slots(l.count);
    const size_t record = add_record(in_layout, first, l.count, false, false);
    for (uint32_t i = 0; i < l.count; ++i) {
      // Copied: the vectors grow while the member is read.
      const flat_type type = doc_.member_types_[l.first + i];
      flat_value v;
      if (!read_member_value(type, in_depth + 1, v)) return false;
      // Indexed afresh, because reading the member may have moved the vector.
      doc_.slots_[first + i] = v;
    }
    out = record_value(value::kind::OBJECT, record);
    // Defined only once its members are read, so nested objects come before their parent in
    // `defined_`. A member that points back is kept as an id and needs no definition yet.
    return define(in_id, out);
  }

  bool read_member_value(const flat_type& in_type, int in_depth, flat_value& out) {
    // The layout already gives the type, so a primitive member is bare bytes with no record type
    // in front. Other members are full records, whose kind is then held against the declared type.
    if (in_type.binary == binary_type::PRIMITIVE) return read_primitive(in_type.primitive, out);
    return read_value_record(in_depth, out) && fits(in_type.binary, out.kind);
  }

  bool read_array_info(int32_t& out_id, int32_t& out_length) {
    // Refusing a negative length here lets the callers cast it to size_t without wrapping.
    return in_.i32(out_id) && in_.i32(out_length) && out_length >= 0;
  }

  bool read_array_single_primitive(flat_value& out) {
    int32_t id = 0, length = 0;
    uint8_t prim = 0;
    if (!read_array_info(id, length) || !in_.u8(prim)) return false;
    return read_primitive_elements(id, static_cast<primitive_type>(prim), length, out);
  }

  // Adds an entry for each array, even when the same type is already stored.
  uint32_t add_element_type(const flat_type& in_type) {
    doc_.element_types_.push_back(in_type);
    return static_cast<uint32_t>(doc_.element_types_.size() - 1);
  }

  bool read_primitive_elements(int32_t in_id, primitive_type in_type, int32_t in_length, flat_value& out) {
    const size_t width = primitive_size(in_type);
    // Has to come before the division below; it also refuses Char and Decimal elements.
    if (width == 0) return false;
    const size_t count = static_cast<size_t>(in_length);
    // Dividing avoids an overflow in count * width. With 10 bytes left, two INT32 fit and a count
    // of 3 is refused. The input itself bounds the count, so `max_elements` is not charged.
    if (count > in_.remaining() / width) return false;
    // Noted before `take` moves the cursor on; the elements stay in the input.
    const size_t offset = in_.position();
    in_.take(count * width);
    const uint32_t shape = add_element_type(flat_type{binary_type::PRIMITIVE, in_type, {}, {}});
    out = record_value(value::kind::ARRAY, add_record(shape, offset, count, true, true));
    return define(in_id, out);
  }

  bool read_array_single(const flat_type& in_element, int in_depth, flat_value& out) {
    int32_t id = 0, length = 0;
    if (!read_array_info(id, length)) return false;
    return read_elements(id, in_element, length, in_depth, out);
  }

  bool read_elements(int32_t in_id, const flat_type& in_element, int32_t in_length, int in_depth,
                     flat_value& out) {
    const size_t count = static_cast<size_t>(in_length);
    // The limit covers all arrays of the stream together and is checked before any slot is made,
    // since a few bytes can claim a huge length. `elements_` never exceeds the limit, so the
    // subtraction cannot wrap: with 1,000,000 of 1,048,576 used, 50,000 more are refused.
    if (count > limits_.max_elements - elements_) return false;
    elements_ += count;
    const size_t first = add_slots(count);
    const size_t record = add_record(add_element_type(in_element), first, count, true, false);
    // Advances by one for a value and by the run length for nulls: five elements may be two values
    // and a run of three. A length of 0 reads no record.
    for (size_t filled = 0; filled < count;) {
      uint8_t type = 0;
      flat_value item;
      int32_t nulls = 0;
      if (!next_record_type(type) || !read_record(type, in_depth + 1, item, nulls)) return false;
      if (nulls > 0) {
        // The slots are null already.
        if (static_cast<size_t>(nulls) > count - filled) return false;
        // Cannot pass `count`, as a run longer than the space left was refused just above.
        filled += static_cast<size_t>(nulls);
        continue;
      }
      if (!fits(in_element.binary, item.kind)) return false;
      doc_.slots_[first + filled++] = item;
    }
    out = record_value(value::kind::ARRAY, record);
    return define(in_id, out);
  }

  // Rank-1 single and jagged arrays; rectangular and offset arrays are refused.
  bool read_binary_array(int in_depth, flat_value& out) {
    int32_t id = 0, rank = 0, length = 0;
    uint8_t kind = 0, binary = 0;
    if (!in_.i32(id) || !in_.u8(kind) || !in_.i32(rank)) return false;
    // One length follows only for rank 1, so the fields after it could not be read this way for a
    // higher rank.
    if (rank != 1) return false;
    if (kind != static_cast<uint8_t>(binary_array_type::SINGLE) &&
        kind != static_cast<uint8_t>(binary_array_type::JAGGED)) {
      return false;
    }
    if (!in_.i32(length) || length < 0 || !in_.u8(binary)) return false;
    if (binary > static_cast<uint8_t>(binary_type::PRIMITIVE_ARRAY)) return false;
    flat_type element;
    if (!read_type_info(static_cast<binary_type>(binary), element)) return false;
    // Fixed-size elements stay packed in the input. The rest are read as one record per element or
    // null run.
    if (element.binary == binary_type::PRIMITIVE) {
      return read_primitive_elements(id, element.primitive, length, out);
    }
    return read_elements(id, element, length, in_depth, out);
  }

  cursor& in_;
  flat_document& doc_;
  // Held by reference, so the limits must live as long as the reader; both last for the one call
  // of `read`.
  const read_limits& limits_;
  std::unordered_map<int32_t, std::string_view> libraries_;
  // Elements of all non-packed arrays so far, at any depth.
  size_t elements_ = 0;
};

}  // namespace detail

int read(const uint8_t* in_data, size_t in_size, flat_document& out_document, const read_limits& in_limits) {
  // Cleared before any check, so a refused call does not leave the previous stream's content
  // behind.
  out_document.clear();
  // A null pointer with size 0 passes here and is refused with 0 at the header.
  if (in_data == nullptr && in_size != 0) return -1;
  // Offsets into the input are kept in 32 bits.
  if (in_size > UINT32_MAX) return 0;
  // Declared before the reader, which keeps a reference to it.
  cursor in(in_data, in_size);
  detail::flat_reader r(in, out_document, in_limits, in_data, in_size);
  if (r.read_stream()) return 1;
  // Drops everything read up to the failure, including the pointer to the input.
  out_document.clear();
  return 0;
}

}  // namespace engine::nrbf
