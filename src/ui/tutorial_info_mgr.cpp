#include "ui/tutorial_info_mgr.h"

#include <memory>
#include <utility>

#include "engine/nrbf.h"
#include "frame/save_data_mgr.h"
#include "ui/tutorial_connect_mgr.h"

namespace ns_tutorial {
namespace {

using engine::nrbf::primitive_type;

constexpr const char* ITEMS_MEMBER = "items";

bool is_tutorial(int32_t in_index) { return in_index >= 0 && in_index < tutorial_enum::END; }

engine::nrbf::value items_to_array(const tutorial_info_mgr::item_map& in_items) {
  auto array = std::make_shared<engine::nrbf::array_object>();
  array->element = engine::nrbf::type_info::of_primitive(primitive_type::INT32);
  for (tutorial_enum::index key : in_items.index_list()) {
    if (!in_items.get_item(key)) continue;
    const int32_t number = key;
    uint8_t bytes[sizeof number];
    for (size_t i = 0; i < sizeof number; ++i)
      bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(number) >> (8 * i));
    array->raw.insert(array->raw.end(), bytes, bytes + sizeof number);
  }
  return engine::nrbf::value::array(std::move(array));
}

// The numbers of a little-endian int32 array; false for anything else.
bool array_to_items(const engine::nrbf::array_object* in_array, tutorial_info_mgr::item_map& out_items) {
  if (!in_array || in_array->element.binary != engine::nrbf::binary_type::PRIMITIVE ||
      in_array->element.primitive != primitive_type::INT32 || in_array->raw.size() % 4 != 0)
    return false;
  for (size_t at = 0; at < in_array->raw.size(); at += 4) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(in_array->raw[at + i]) << (8 * i);
    const auto number = static_cast<int32_t>(bits);
    if (!is_tutorial(number)) return false;
    out_items.add(static_cast<tutorial_enum::index>(number), true);
  }
  return true;
}

}  // namespace

int tutorial_info_mgr::saved_data::to_bytes(std::vector<uint8_t>& out_bytes) const {
  auto object = std::make_shared<engine::nrbf::class_object>(
      CLASS_NAME, LIBRARY, false,
      std::vector<engine::nrbf::member>{
          {ITEMS_MEMBER,
           engine::nrbf::type_info{engine::nrbf::binary_type::PRIMITIVE_ARRAY, primitive_type::INT32, {}, {}},
           items_to_array(items)}});
  return engine::nrbf::write(engine::nrbf::value::object(std::move(object)), out_bytes);
}

int tutorial_info_mgr::saved_data::from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out_record,
                                              std::string& out_why) {
  engine::nrbf::document doc;
  if (engine::nrbf::read(in_bytes.data(), in_bytes.size(), doc) != 1) {
    out_why = "not a readable binary object stream";
    return 0;
  }
  const engine::nrbf::value* root = doc.resolve(doc.root());
  const engine::nrbf::class_object* object = root ? root->get_object() : nullptr;
  const engine::nrbf::value* member = object && object->class_name() == CLASS_NAME ? object->find(ITEMS_MEMBER) : nullptr;
  const engine::nrbf::value* items_value = member ? doc.resolve(*member) : nullptr;
  saved_data read;
  if (!items_value || !array_to_items(items_value->get_array(), read.items)) {
    out_why = "the stream does not hold a tutorial record";
    return 0;
  }
  out_record = std::move(read);
  return 1;
}

tutorial_info_mgr& tutorial_info_mgr::instance() {
  static tutorial_info_mgr one;
  return one;
}

bool tutorial_info_mgr::push_data(index in_index, bool in_need_save, bool in_is_send_server) {
  if (!is_tutorial(in_index) || items_.has_item(in_index)) return false;
  items_.add(in_index, true);
  if (in_need_save) save();
  if (in_is_send_server) tutorial_connect_mgr::instance().tuto_add(in_index);
  return true;
}

bool tutorial_info_mgr::is_exist(index in_index) const {
  if (in_index == tutorial_enum::NONE || items_.count() == 0) return false;
  return items_.get_item(in_index);
}

bool tutorial_info_mgr::reset() {
  items_.reset();
  save();
  return true;
}

std::vector<uint8_t> tutorial_info_mgr::save_to_data() {
  saved_data record;
  for (index key : items_.index_list()) record.items.add(key, items_.get_item(key));
  std::vector<uint8_t> bytes;
  if (record.to_bytes(bytes) != 1) return {};
  return bytes;
}

bool tutorial_info_mgr::load_from_data(const std::vector<uint8_t>& in_bytes) {
  saved_data record;
  std::string why;
  if (in_bytes.empty() || saved_data::from_bytes(in_bytes, record, why) != 1) return false;
  items_ = std::move(record.items);
  return true;
}

bool tutorial_info_mgr::save() {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::TUTORIAL);
}

}  // namespace ns_tutorial
