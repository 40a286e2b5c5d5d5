/*
 * Converts a list of int32 numbers to and from a binary object stream holding one class object
 * with a single array member. Writing packs the numbers into raw bytes, wraps the array in the
 * object and hands it to the engine's writer. Reading walks the same layout from root to class to
 * member to array and gives up at the first step that does not match.
 */
#include "frame/int32_list_record.h"

#include <memory>
#include <utility>

#include "engine/nrbf.h"

namespace ns_save_data::int32_list_record {
namespace {

using engine::nrbf::primitive_type;

constexpr const char* ITEMS_MEMBER = "items";

// Each number becomes four bytes, lowest first: 258 gives 02 01 00 00. The cast to unsigned makes
// negative numbers split by bit pattern, so -1 gives FF four times.
engine::nrbf::value items_to_array(const std::vector<int32_t>& in_items) {
  auto array = std::make_shared<engine::nrbf::array_object>();
  array->element = engine::nrbf::type_info::of_primitive(primitive_type::INT32);
  for (const int32_t number : in_items)
    for (size_t i = 0; i < sizeof number; ++i)
      array->raw.push_back(static_cast<uint8_t>(static_cast<uint32_t>(number) >> (8 * i)));
  return engine::nrbf::value::array(std::move(array));
}

// The numbers of a little-endian int32 array, each valid; false for anything else.
bool array_to_items(const engine::nrbf::array_object* in_array, number_check in_is_valid,
                    std::vector<int32_t>& out_items) {
  // The multiple-of-four test is what lets the loop below read up to at + 3 without passing the
  // end.
  if (!in_array || in_array->element.binary != engine::nrbf::binary_type::PRIMITIVE ||
      in_array->element.primitive != primitive_type::INT32 || in_array->raw.size() % 4 != 0)
    return false;
  for (size_t at = 0; at < in_array->raw.size(); at += 4) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(in_array->raw[at + i]) << (8 * i);
    const auto number = static_cast<int32_t>(bits);
    // A null check accepts any number. A refusal leaves the earlier numbers in out_items, so the
    // caller passes a scratch list.
    if (in_is_valid && !in_is_valid(number)) return false;
    out_items.push_back(number);
  }
  return true;
}

}  // namespace

int to_bytes(std::string_view in_class_name, const std::vector<int32_t>& in_items, std::vector<uint8_t>& out_bytes) {
  auto object = std::make_shared<engine::nrbf::class_object>(
      std::string(in_class_name), LIBRARY, false,
      std::vector<engine::nrbf::member>{
          {ITEMS_MEMBER,
           engine::nrbf::type_info{engine::nrbf::binary_type::PRIMITIVE_ARRAY, primitive_type::INT32, {}, {}},
           items_to_array(in_items)}});
  return engine::nrbf::write(engine::nrbf::value::object(std::move(object)), out_bytes);
}

int from_bytes(std::string_view in_class_name, number_check in_is_valid, const std::vector<uint8_t>& in_bytes,
               std::vector<int32_t>& out_items, std::string& out_why) {
  engine::nrbf::document doc;
  if (in_bytes.empty() || engine::nrbf::read(in_bytes.data(), in_bytes.size(), doc) != 1) {
    out_why = "not a readable binary object stream";
    return 0;
  }
  const engine::nrbf::value* root = doc.resolve(doc.root());
  const engine::nrbf::class_object* object = root ? root->get_object() : nullptr;
  // Each lookup passes null on, so a missing root, a root of another kind or class and a missing
  // member all reach the one failure branch below.
  const engine::nrbf::value* member =
      object && object->class_name() == in_class_name ? object->find(ITEMS_MEMBER) : nullptr;
  const engine::nrbf::value* items_value = member ? doc.resolve(*member) : nullptr;
  std::vector<int32_t> read;
  if (!items_value || !array_to_items(items_value->get_array(), in_is_valid, read)) {
    out_why = "the stream does not hold a record of " + std::string(in_class_name);
    return 0;
  }
  out_items = std::move(read);
  return 1;
}

}  // namespace ns_save_data::int32_list_record
