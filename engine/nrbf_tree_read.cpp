// The tree model read: the stream is read flat, then every record is turned
// into its tree value once (a record met inline and under its id shares one
// object, as a reference-free reader would build it).
#include <memory>
#include <string>
#include <vector>

#include "engine/nrbf.h"
#include "engine/nrbf_flat.h"

namespace engine::nrbf {
namespace {

type_info tree_type(const flat_type& in_type) {
  return type_info{in_type.binary, in_type.primitive, std::string(in_type.class_name), std::string(in_type.library)};
}

class tree_builder {
 public:
  explicit tree_builder(const flat_document& in_flat) : flat_(in_flat), built_(in_flat.record_count()) {}

  value build(const flat_value& in_value) {
    switch (in_value.kind) {
      case value::kind::NULL_VALUE: return value::null();
      case value::kind::REFERENCE: return value::reference(in_value.reference_id());
      case value::kind::STRING: return value::string(std::string(flat_.text(in_value)));
      case value::kind::PRIMITIVE:
        if (in_value.primitive == primitive_type::DECIMAL) return value::decimal(std::string(flat_.text(in_value)));
        return value::primitive(in_value.primitive, in_value.bits);
      case value::kind::OBJECT:
      case value::kind::ARRAY: break;
    }
    value& built = built_[in_value.index];
    if (built.is_null()) built = in_value.kind == value::kind::OBJECT ? build_object(in_value) : build_array(in_value);
    return built;
  }

 private:
  value build_object(const flat_value& in_value) {
    flat_object o;
    flat_.get_object(in_value, o);
    auto object = std::make_shared<class_object>();
    object->class_name = std::string(o.class_name);
    object->library = std::string(o.library);
    object->is_system = o.is_system;
    object->members.resize(o.size());
    for (size_t i = 0; i < o.size(); ++i) {
      member& m = object->members[i];
      m.name = std::string(o.names[i]);
      m.type = tree_type(o.types[i]);
      m.data = build(o.values[i]);
    }
    return value::object(std::move(object));
  }

  value build_array(const flat_value& in_value) {
    flat_array a;
    flat_.get_array(in_value, a);
    auto array = std::make_shared<array_object>();
    array->element = tree_type(a.element);
    array->raw.assign(a.raw.begin(), a.raw.end());
    array->items.reserve(a.items.size());
    for (const flat_value& item : a.items) array->items.push_back(build(item));
    return value::array(std::move(array));
  }

  const flat_document& flat_;
  std::vector<value> built_;  // by record; null until built
};

}  // namespace

int read(const uint8_t* in_data, size_t in_size, document& out_document, const read_limits& in_limits) {
  out_document.clear();
  flat_document flat;
  const int result = read(in_data, in_size, flat, in_limits);
  if (result != 1) return result;
  tree_builder builder(flat);
  for (size_t i = 0; i < flat.defined_count(); ++i) {
    out_document.add(flat.defined_id(i), builder.build(flat.defined_value(i)));
  }
  out_document.set_root(flat.root_id());
  out_document.finish();
  return 1;
}

}  // namespace engine::nrbf
