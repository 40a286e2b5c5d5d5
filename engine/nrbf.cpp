/*
 * Builds and queries the tree model of a stream, and wraps byte arrays as whole streams. The
 * factories of `value` set the kind and the fields which that kind uses, and the typed getters
 * check the kind before they hand anything out. A class object pairs a shared, constant layout
 * with its own values, matched by index. A document is filled by id with `add`; `finish` then
 * copies the root out of the map, so it has to run after the root's id has been added.
 */
#include "engine/nrbf.h"

#include <bit>
#include <cstring>
#include <utility>

namespace engine::nrbf {

type_info type_info::of_primitive(primitive_type in_type) {
  type_info info;
  info.binary = binary_type::PRIMITIVE;
  info.primitive = in_type;
  return info;
}

type_info type_info::of_string() {
  type_info info;
  info.binary = binary_type::STRING;
  return info;
}

type_info type_info::of_class(std::string in_class_name, std::string in_library) {
  type_info info;
  info.binary = binary_type::CLASS;
  info.class_name = std::move(in_class_name);
  info.library = std::move(in_library);
  return info;
}

value value::null() { return value(); }

// The bits are stored as given, with no check against the type's width.
value value::primitive(primitive_type in_type, uint64_t in_bits) {
  value v;
  v.kind_ = kind::PRIMITIVE;
  v.primitive_ = in_type;
  v.bits_ = in_bits;
  return v;
}

value value::boolean(bool in_value) { return primitive(primitive_type::BOOLEAN, in_value ? 1 : 0); }
value value::byte(uint8_t in_value) { return primitive(primitive_type::BYTE, in_value); }
value value::int32(int32_t in_value) {
  // The cast through uint32_t stops sign extension: -1 is stored as 0x00000000FFFFFFFF, not as 64
  // set bits. `get_int32` reverses it.
  return primitive(primitive_type::INT32, static_cast<uint32_t>(in_value));
}
value value::int64(int64_t in_value) {
  return primitive(primitive_type::INT64, static_cast<uint64_t>(in_value));
}
value value::single(float in_value) {
  // Keeps the bit pattern rather than converting the number: 1.0f is stored as 0x3F800000.
  return primitive(primitive_type::SINGLE, std::bit_cast<uint32_t>(in_value));
}
value value::float64(double in_value) {
  return primitive(primitive_type::DOUBLE, std::bit_cast<uint64_t>(in_value));
}

// The kind is PRIMITIVE, yet the number lives in `text_` and `bits_` stays 0, so a user of
// `bits()` must look at the primitive type first.
value value::decimal(std::string in_text) {
  value v;
  v.kind_ = kind::PRIMITIVE;
  v.primitive_ = primitive_type::DECIMAL;
  v.text_ = std::move(in_text);
  return v;
}

value value::string(std::string in_text) {
  value v;
  v.kind_ = kind::STRING;
  v.text_ = std::move(in_text);
  return v;
}

value value::object(std::shared_ptr<class_object> in_object) {
  // A null pointer becomes the null value, so a value of kind OBJECT has an object behind it when
  // made here.
  if (!in_object) return null();
  value v;
  v.kind_ = kind::OBJECT;
  v.object_ = std::move(in_object);
  return v;
}

value value::array(std::shared_ptr<array_object> in_array) {
  // The same rule as for objects: kind ARRAY is not given to a null pointer.
  if (!in_array) return null();
  value v;
  v.kind_ = kind::ARRAY;
  v.array_ = std::move(in_array);
  return v;
}

value value::reference(int32_t in_id) {
  value v;
  v.kind_ = kind::REFERENCE;
  v.reference_id_ = in_id;
  return v;
}

bool value::get_bool(bool& out_value) const {
  // No conversion between types: an Int32 of 1 is not a true. On false the output is left as it
  // was.
  if (kind_ != kind::PRIMITIVE || primitive_ != primitive_type::BOOLEAN) return false;
  out_value = bits_ != 0;
  return true;
}

bool value::get_int32(int32_t& out_value) const {
  if (kind_ != kind::PRIMITIVE || primitive_ != primitive_type::INT32) return false;
  out_value = static_cast<int32_t>(static_cast<uint32_t>(bits_));
  return true;
}

bool value::get_string(std::string& out_value) const {
  if (kind_ != kind::STRING) return false;
  // A DECIMAL also holds text, but its kind is PRIMITIVE, so it is refused above.
  out_value = text_;
  return true;
}

namespace {

// One empty layout for all objects without a class. It keeps `layout_` from being null, which the
// accessors rely on as they dereference it unchecked.
const std::shared_ptr<const class_layout>& empty_layout() {
  static const std::shared_ptr<const class_layout> empty = std::make_shared<const class_layout>();
  return empty;
}

}  // namespace

class_object::class_object() : layout_(empty_layout()) {}

class_object::class_object(std::shared_ptr<const class_layout> in_layout, std::vector<value> in_values)
    : layout_(in_layout ? std::move(in_layout) : empty_layout()), values_(std::move(in_values)) {
  // Keeps one value per layout name. `size()` counts values, while `name` and `type` index the
  // layout with no check. With three names and one value, two nulls are appended.
  values_.resize(layout_->names.size());
}

class_object::class_object(std::string in_class_name, std::string in_library, bool in_is_system,
                           std::vector<member> in_members, bool in_is_value_type) {
  auto layout = std::make_shared<class_layout>();
  layout->class_name = std::move(in_class_name);
  layout->library = std::move(in_library);
  layout->is_system = in_is_system;
  layout->is_value_type = in_is_value_type;
  layout->names.reserve(in_members.size());
  layout->types.reserve(in_members.size());
  values_.reserve(in_members.size());
  // Name, type and value are pushed together, so index i means the same member in all three
  // vectors.
  for (member& m : in_members) {
    layout->names.push_back(std::move(m.name));
    layout->types.push_back(std::move(m.type));
    values_.push_back(std::move(m.data));
  }
  // The layout is filled while still mutable, then held as a pointer to const, so objects sharing
  // it cannot alter each other's shape.
  layout_ = std::move(layout);
}

// A linear search; with duplicate names the first one wins.
size_t class_object::index_of(std::string_view in_name) const {
  for (size_t i = 0; i < size(); ++i) {
    if (name(i) == in_name) return i;
  }
  return size();
}

const value* class_object::find(std::string_view in_name) const {
  const size_t i = index_of(in_name);
  return i < size() ? &values_[i] : nullptr;
}

// The copy is shallow for nested objects and arrays: a value holds them by shared pointer, so they
// stay shared with this object.
std::vector<member> class_object::members() const {
  std::vector<member> out;
  out.reserve(size());
  for (size_t i = 0; i < size(); ++i) out.push_back({name(i), type(i), data(i)});
  return out;
}

// 0 also means "not of a fixed size", so callers must test for it before they divide or pack. Char
// is among these because its encoded length varies.
size_t primitive_size(primitive_type in_type) {
  switch (in_type) {
    case primitive_type::BOOLEAN:
    case primitive_type::BYTE:
    case primitive_type::SBYTE:
      return 1;
    case primitive_type::INT16:
    case primitive_type::UINT16:
      return 2;
    case primitive_type::INT32:
    case primitive_type::UINT32:
    case primitive_type::SINGLE:
      return 4;
    case primitive_type::INT64:
    case primitive_type::UINT64:
    case primitive_type::DOUBLE:
    case primitive_type::TIMESPAN:
    case primitive_type::DATETIME:
      return 8;
    default:
      return 0;
  }
}

size_t array_object::size() const {
  if (element.binary != binary_type::PRIMITIVE) return items.size();
  const size_t width = primitive_size(element.primitive);
  // Guards the division for types without a fixed width. Twelve raw bytes of INT32 are three
  // elements.
  return width == 0 ? 0 : raw.size() / width;
}

const value* document::find(int32_t in_id) const {
  auto it = objects_.find(in_id);
  return it == objects_.end() ? nullptr : &it->second;
}

const value* document::resolve(const value& in_value) const {
  // This returns the address of the argument itself, so the result must not outlive the value
  // passed in.
  if (in_value.get_kind() != value::kind::REFERENCE) return &in_value;
  return find(in_value.reference_id());
}

// A second value under the same id replaces the first.
void document::add(int32_t in_id, value in_value) { objects_[in_id] = std::move(in_value); }

void document::finish() {
  const value* root = find(root_id_);
  // An id that was never added gives a null root.
  root_ = root ? *root : value();
}

void document::clear() {
  root_id_ = 0;
  root_ = value();
  objects_.clear();
}

int write_byte_array(const std::vector<uint8_t>& in_bytes, std::vector<uint8_t>& out_stream) {
  auto array = std::make_shared<array_object>();
  array->element = type_info::of_primitive(primitive_type::BYTE);
  array->raw = in_bytes;
  return write(value::array(std::move(array)), out_stream);
}

int read_byte_array(const uint8_t* in_data, size_t in_size, std::vector<uint8_t>& out_bytes) {
  document doc;
  const int read_result = read(in_data, in_size, doc);
  // Only a negative result is passed on as it is; any other failure becomes 0.
  if (read_result != 1) return read_result < 0 ? read_result : 0;
  const array_object* array = doc.root().get_array();
  if (!array || array->element.binary != binary_type::PRIMITIVE ||
      array->element.primitive != primitive_type::BYTE) {
    return 0;
  }
  // Reached only on success, so a refused stream leaves the caller's bytes untouched.
  out_bytes = array->raw;
  return 1;
}

}  // namespace engine::nrbf
