/*
 * Answers lookups in a stream already read into flat vectors. An object id goes through `entry` to
 * a value in `defined_`; the index of an object or array value leads to a record, which names its
 * layout or element type and its run of slots or input bytes. The results are views, so the
 * document must stay unchanged and the input alive while they are used.
 */
#include "engine/nrbf_flat.h"

#include <algorithm>

namespace engine::nrbf {

size_t flat_array::size() const {
  if (element.binary != binary_type::PRIMITIVE) return items.size();
  const size_t width = primitive_size(element.primitive);
  return width == 0 ? 0 : raw.size() / width;
}

flat_document::id_entry* flat_document::entry(int32_t in_id, bool in_create) {
  // Zero, negative and very large ids go to the map, so one huge id costs a single node and not a
  // huge vector.
  if (in_id > 0 && static_cast<size_t>(in_id) <= dense_limit_) {
    const auto slot = static_cast<size_t>(in_id);
    if (slot >= dense_.size()) {
      if (!in_create) return nullptr;
      // At least doubles, capped at the limit: with a limit of 100 and 30 entries, id 31 grows the
      // vector to 60. Growing moves the entries, so a pointer from an earlier call may dangle.
      dense_.resize(std::min(dense_limit_ + 1, std::max(slot + 1, 2 * dense_.size())));
    }
    return &dense_[slot];
  }
  if (!in_create) {
    auto it = sparse_.find(in_id);
    return it == sparse_.end() ? nullptr : &it->second;
  }
  return &sparse_[in_id];
}

const flat_document::id_entry* flat_document::entry(int32_t in_id) const {
  // The cast is sound because nothing is created or changed when the flag is false.
  return const_cast<flat_document*>(this)->entry(in_id, false);
}

const flat_value* flat_document::find(int32_t in_id) const {
  const id_entry* e = entry(in_id);
  // An entry can exist without a value: it may hold only a layout, or be filler from growth.
  return e == nullptr || e->defined == 0 ? nullptr : &defined_[e->defined - 1];
}

const flat_value* flat_document::resolve(const flat_value& in_value) const {
  if (in_value.kind != value::kind::REFERENCE) return &in_value;
  return find(in_value.reference_id());
}

bool flat_document::get_object(const flat_value& in_value, flat_object& out_object) const {
  if (in_value.kind != value::kind::OBJECT) return false;
  const record& r = records_[in_value.index];
  const layout& l = layouts_[r.shape];
  out_object.layout = r.shape;
  out_object.first_member = l.first;
  out_object.class_name = l.class_name;
  out_object.library = l.library;
  out_object.is_system = l.is_system;
  out_object.names = std::span<const std::string_view>(member_names_).subspan(l.first, l.count);
  out_object.types = std::span<const flat_type>(member_types_).subspan(l.first, l.count);
  out_object.values = std::span<const flat_value>(slots_).subspan(r.first, r.count);
  return true;
}

bool flat_document::get_array(const flat_value& in_value, flat_array& out_array) const {
  if (in_value.kind != value::kind::ARRAY) return false;
  const record& r = records_[in_value.index];
  out_array.element = element_types_[r.shape];
  out_array.items = {};
  out_array.raw = {};
  if (r.packed) {
    // For a packed record `first` is a byte offset and `count` is in elements: three INT32 at
    // offset 40 cover bytes 40 to 51.
    out_array.raw = std::span<const uint8_t>(data_ + r.first, r.count * primitive_size(out_array.element.primitive));
  } else {
    out_array.items = std::span<const flat_value>(slots_).subspan(r.first, r.count);
  }
  return true;
}

std::string_view flat_document::text(const flat_value& in_value) const {
  const bool has_text = in_value.kind == value::kind::STRING || in_value.is_primitive(primitive_type::DECIMAL);
  if (!has_text) return {};
  return {reinterpret_cast<const char*>(data_) + in_value.bits, in_value.index};
}

void flat_document::clear() { *this = flat_document(); }

}  // namespace engine::nrbf
