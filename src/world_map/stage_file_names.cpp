// The generic class names of the stage data file, as the platform's
// serializer writes them.
#include "engine/nrbf_type_name.h"
#include "world_map/stage_file.h"

namespace map::stage_file {
namespace {

using engine::nrbf::qualified_argument;

std::string int_argument() { return qualified_argument("System.Int32", SYSTEM_LIBRARY); }

// "[[System.Int32, mscorlib, ...],[V, client, ...]]": the arguments of an int-keyed map.
std::string map_arguments(std::string_view in_value_class) {
  return "[" + int_argument() + "," + qualified_argument(in_value_class, LIBRARY) + "]";
}

}  // namespace

std::string map_class(std::string_view in_value_class) { return "data_struct`2" + map_arguments(in_value_class); }

std::string dictionary_class(std::string_view in_value_class) {
  return "System.Collections.Generic.Dictionary`2" + map_arguments(in_value_class);
}

std::string pair_class(std::string_view in_value_class) {
  return "System.Collections.Generic.KeyValuePair`2" + map_arguments(in_value_class);
}

std::string pair_array_class(std::string_view in_value_class) { return pair_class(in_value_class) + "[]"; }

const std::string& int_list_class() {
  static const std::string name = "System.Collections.Generic.List`1[" + int_argument() + "]";
  return name;
}

const std::string& int_comparer_class() {
  static const std::string name = "System.Collections.Generic.GenericEqualityComparer`1[" + int_argument() + "]";
  return name;
}

}  // namespace map::stage_file
