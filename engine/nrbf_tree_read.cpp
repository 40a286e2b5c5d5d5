// The tree model read: the stream is read flat, then every record is turned
// into its tree value once (a record met inline and under its id shares one
// object, as a reference-free reader would build it).
//
// Every object of a class shares one layout, made once from the stream's
// statement of it; an object holds only its values. A few input bytes can
// still ask for many values (a null run fills a long array), so the build
// counts what it makes and refuses a stream that would make more than its
// size allows.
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
  tree_builder(const flat_document& in_flat, size_t in_budget)
      : flat_(in_flat), built_(in_flat.record_count()), layouts_(in_flat.layout_count()), budget_(in_budget) {}

  // False once the build went beyond its budget; what was built is then partial.
  bool within_budget() const { return made_ <= budget_; }

  value build(const flat_value& in_value) {
    if (!within_budget()) return value::null();
    switch (in_value.kind) {
      case value::kind::NULL_VALUE: return value::null();
      case value::kind::REFERENCE: return value::reference(in_value.reference_id());
      case value::kind::STRING:
        made_ += sizeof(value) + in_value.index;
        return value::string(std::string(flat_.text(in_value)));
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
    const std::shared_ptr<const class_layout>& layout = shared_layout(o);
    made_ += sizeof(class_object) + o.size() * sizeof(value);
    if (!within_budget()) return value::null();
    std::vector<value> values;
    values.reserve(o.size());
    for (const flat_value& v : o.values) values.push_back(build(v));
    return value::object(std::make_shared<class_object>(layout, std::move(values)));
  }

  value build_array(const flat_value& in_value) {
    flat_array a;
    flat_.get_array(in_value, a);
    made_ += sizeof(array_object) + a.items.size() * sizeof(value) + a.raw.size();
    if (!within_budget()) return value::null();
    auto array = std::make_shared<array_object>();
    array->element = tree_type(a.element);
    array->raw.assign(a.raw.begin(), a.raw.end());
    array->items.reserve(a.items.size());
    for (const flat_value& item : a.items) array->items.push_back(build(item));
    return value::array(std::move(array));
  }

  // The object's layout, made (and counted) at its first object.
  const std::shared_ptr<const class_layout>& shared_layout(const flat_object& in_object) {
    std::shared_ptr<const class_layout>& known = layouts_[in_object.layout];
    if (known) return known;
    auto layout = std::make_shared<class_layout>();
    layout->class_name = std::string(in_object.class_name);
    layout->library = std::string(in_object.library);
    layout->is_system = in_object.is_system;
    made_ += sizeof(class_layout) + layout->class_name.size() + layout->library.size();
    for (size_t i = 0; i < in_object.size(); ++i) {
      layout->names.emplace_back(in_object.names[i]);
      layout->types.push_back(tree_type(in_object.types[i]));
      made_ += sizeof(std::string) + sizeof(type_info) + in_object.names[i].size() +
               in_object.types[i].class_name.size() + in_object.types[i].library.size();
    }
    known = std::move(layout);
    return known;
  }

  const flat_document& flat_;
  std::vector<value> built_;  // by record; null until built
  std::vector<std::shared_ptr<const class_layout>> layouts_;  // by layout; null until made
  size_t budget_;
  size_t made_ = 0;
};

}  // namespace

int read(const uint8_t* in_data, size_t in_size, document& out_document, const read_limits& in_limits) {
  out_document.clear();
  flat_document flat;
  const int result = read(in_data, in_size, flat, in_limits);
  if (result != 1) return result;
  tree_builder builder(flat, in_limits.tree_bytes_floor + in_limits.tree_bytes_per_input_byte * in_size);
  for (size_t i = 0; i < flat.defined_count() && builder.within_budget(); ++i) {
    out_document.add(flat.defined_id(i), builder.build(flat.defined_value(i)));
  }
  if (!builder.within_budget()) {
    out_document.clear();
    return 0;
  }
  out_document.set_root(flat.root_id());
  out_document.finish();
  return 1;
}

}  // namespace engine::nrbf
