#include <charconv>
#include <cstring>
#include <initializer_list>
#include <unordered_map>
#include <unordered_set>

#include "engine/nrbf.h"
#include "world_map/stage_file.h"

namespace map::stage_file {
namespace {

using engine::nrbf::binary_type;
using engine::nrbf::class_object;
using engine::nrbf::document;
using engine::nrbf::member;
using engine::nrbf::primitive_type;
using engine::nrbf::value;

constexpr int MAX_DEPTH = 32;

// Thrown by the reader at the first refusal and caught by read(), which
// answers 0: it never leaves this file, and it spares every step of the walk
// a check of its own.
struct bad_input {
  std::string why;
};

// Walks the stream with the schema: every step names the member it takes,
// so a refusal says where it happened.
class reader {
 public:
  explicit reader(const document& in_doc) : doc_(in_doc) { visited_.insert(in_doc.root_id()); }

  [[noreturn]] void fail(const std::string& in_reason) const {
    std::string where;
    for (const std::string& part : path_) where += (where.empty() || part[0] == '[' ? "" : ".") + part;
    throw bad_input{in_reason + " at " + (where.empty() ? "root" : where)};
  }

  // One hop through a reference. Texts may be shared; any other object is
  // followed once at most, which also stops every reference cycle.
  const value& resolve(const value& in_value) {
    if (in_value.get_kind() != value::kind::REFERENCE) return in_value;
    const int32_t id = in_value.reference_id();
    const value* target = doc_.find(id);
    if (!target) fail("dangling reference");
    if (target->get_kind() == value::kind::REFERENCE) fail("reference to a reference");
    if (target->get_kind() != value::kind::STRING && !visited_.insert(id).second)
      fail("reference cycle or shared object");
    return *target;
  }

  // The class object of the expected class, with exactly these members in order.
  const class_object& object(const value& in_value, std::string_view in_class,
                             std::initializer_list<std::string_view> in_members) {
    const class_object* o = resolve(in_value).get_object();
    if (!o) fail("not an object of " + std::string(in_class));
    if (o->class_name != in_class) fail("class " + o->class_name + " where " + std::string(in_class) + " belongs");
    if (o->library != LIBRARY) fail("library " + o->library);
    check_members(*o, in_members);
    return *o;
  }
  void check_members(const class_object& in_object, std::initializer_list<std::string_view> in_members) {
    if (in_object.members.size() != in_members.size()) fail("wrong member count");
    size_t i = 0;
    for (std::string_view name : in_members)
      if (in_object.members[i++].name != name) fail("member " + in_object.members[i - 1].name + " where " +
                                                    std::string(name) + " belongs");
  }

  // Runs the step with the member's name on the path (and its depth counted).
  template <class F>
  auto in(const std::string& in_part, F in_step) {
    if (path_.size() >= MAX_DEPTH) fail("too deep");
    path_.push_back(in_part);
    struct pop {
      std::vector<std::string>& p;
      ~pop() { p.pop_back(); }
    } guard{path_};
    return in_step();
  }

  const member& at(const class_object& in_object, size_t in_index, binary_type in_binary) {
    const member& m = in_object.members[in_index];
    if (m.type.binary != in_binary) fail("wrong declared type of " + m.name);
    return m;
  }

  int32_t int32(const class_object& in_object, size_t in_index) {
    const member& m = at(in_object, in_index, binary_type::PRIMITIVE);
    int32_t out = 0;
    if (!m.data.get_int32(out)) in(m.name, [&]() -> int { fail("not an Int32"); });
    return out;
  }

  float single(const class_object& in_object, size_t in_index) {
    const member& m = at(in_object, in_index, binary_type::PRIMITIVE);
    if (m.data.get_kind() != value::kind::PRIMITIVE || m.data.primitive_kind() != primitive_type::SINGLE)
      in(m.name, [&]() -> int { fail("not a Single"); });
    const auto bits = static_cast<uint32_t>(m.data.bits());
    float out = 0.0f;
    std::memcpy(&out, &bits, sizeof out);
    return out;
  }

  std::string text(const class_object& in_object, size_t in_index) {
    const member& m = at(in_object, in_index, binary_type::STRING);
    return in(m.name, [&] {
      const value& v = resolve(m.data);
      if (v.is_null()) return std::string();
      if (v.get_kind() != value::kind::STRING) fail("not a string");
      return v.text();
    });
  }

  // A class member: its declared class checked, then read by the step.
  template <class F>
  auto class_member(const class_object& in_object, size_t in_index, std::string_view in_class, F in_step) {
    const member& m = at(in_object, in_index, binary_type::CLASS);
    if (m.type.class_name != in_class) in(m.name, [&]() -> int { fail("declared class " + m.type.class_name); });
    return in(m.name, [&] { return in_step(m.data); });
  }

  int32_t enumeration(const class_object& in_object, size_t in_index, std::string_view in_class) {
    return class_member(in_object, in_index, in_class, [&](const value& v) {
      return int32(object(v, in_class, {ENUM_VALUE_MEMBER}), 0);
    });
  }

  std::vector<int32_t> int_list(const class_object& in_object, size_t in_index, size_t in_max) {
    const member& m = at(in_object, in_index, binary_type::PRIMITIVE_ARRAY);
    return in(m.name, [&] { return int_array(m.data, in_max); });
  }

  std::vector<int32_t> int_array(const value& in_value, size_t in_max) {
    const engine::nrbf::array_object* a = resolve(in_value).get_array();
    if (!a || a->element.binary != binary_type::PRIMITIVE || a->element.primitive != primitive_type::INT32)
      fail("not an Int32 array");
    if (a->size() > in_max) fail("too many elements");
    std::vector<int32_t> out(a->size());
    for (size_t i = 0; i < out.size(); ++i) {
      uint32_t n = 0;
      for (int b = 0; b < 4; ++b) n |= static_cast<uint32_t>(a->raw[4 * i + static_cast<size_t>(b)]) << (8 * b);
      out[i] = static_cast<int32_t>(n);
    }
    return out;
  }

  // A protected holder; absent for null.
  template <class H>
  std::optional<H> holder(const class_object& in_object, size_t in_index, std::string_view in_class) {
    return class_member(in_object, in_index, in_class, [&](const value& v) -> std::optional<H> {
      if (v.is_null()) return std::nullopt;
      const class_object& o = object(v, in_class, {"str_encrypt_", "helper_type_"});
      const std::string stored = text(o, 0);
      const int32_t kind = enumeration(o, 1, ENCRYPT_TYPE_CLASS);
      if (kind != encrypt_obj_enum::BASE64 && kind != encrypt_obj_enum::STRONG) fail("unknown encoding kind");
      H out(0, static_cast<encrypt_obj_enum::encrypt_type>(kind));
      out.set_stored_text(stored, stored);
      if (out.is_invalid()) in("str_encrypt_", [&]() -> int { fail("not base64"); });
      if (!is_number<decltype(out.get_value())>(out.decode_internal(stored)))
        in("str_encrypt_", [&]() -> int { fail("not a number"); });
      return out;
    });
  }

  template <class T>
  static bool is_number(const std::string& in_text) {
    T n{};
    const char* end = in_text.data() + in_text.size();
    const auto [ptr, ec] = std::from_chars(in_text.data(), end, n);
    return !in_text.empty() && ec == std::errc() && ptr == end;
  }

  // A data_struct of int keys: its entries in index_list_ order.
  template <class V, class F>
  data_struct<int32_t, V> map(const value& in_value, std::string_view in_value_class, size_t in_max, F in_read) {
    const class_object& o = object(in_value, map_class(in_value_class), {"items_", "index_list_"});
    std::vector<std::pair<int32_t, V>> entries;
    const member& items = at(o, 0, binary_type::OBJECT_ARRAY);
    in("items_", [&] {
      const engine::nrbf::array_object* a = resolve(items.data).get_array();
      if (!a || a->element.binary != binary_type::OBJECT) fail("not an object array");
      if (a->items.size() > in_max) fail("too many entries");
      const std::string entry_class = map_entry_class(in_value_class);
      for (size_t i = 0; i < a->items.size(); ++i)
        in("[" + std::to_string(i) + "]", [&] {
          const class_object& e = object(a->items[i], entry_class, {"key", "value"});
          const int32_t key = int32(e, 0);
          entries.emplace_back(key, class_member(e, 1, in_value_class, [&](const value& v) { return in_read(v, key); }));
          return 0;
        });
      return 0;
    });
    const std::vector<int32_t> order = int_list(o, 1, in_max);
    data_struct<int32_t, V> out;
    in("index_list_", [&] {
      if (order.size() != entries.size()) fail("key list does not match the entries");
      std::unordered_map<int32_t, size_t> position;  // key -> entry
      for (size_t i = 0; i < entries.size(); ++i)
        if (!position.emplace(entries[i].first, i).second)
          fail("key " + std::to_string(entries[i].first) + " twice");
      for (int32_t key : order) {
        const auto it = position.find(key);
        if (it == position.end()) fail("missing key " + std::to_string(key));
        if (out.has_item(key)) fail("key " + std::to_string(key) + " listed twice");
        out.add(key, entries[it->second].second);
      }
      return 0;
    });
    return out;
  }

  std::shared_ptr<stage_unit_data> unit(const value& in_value) {
    const class_object& o = object(in_value, UNIT_CLASS,
                                   {"data_", "stage_lv_", "count_min_", "count_max_", "lv_start_", "lv_add_",
                                    "tower_unit_type_", "tower_unit_index_", "tower_floor_"});
    auto out = std::make_shared<stage_unit_data>();
    class_member(o, 0, UNIT_INDEX_CLASS, [&](const value& v) {
      const class_object& d = object(v, UNIT_INDEX_CLASS, {"type_", "index_"});
      out->data_.type_ = static_cast<ns_unit::unit_enum::unit_type>(enumeration(d, 0, UNIT_TYPE_CLASS));
      out->data_.index_ = int32(d, 1);
      return 0;
    });
    out->stage_lv_ = int32(o, 1);
    out->count_min_ = int32(o, 2);
    out->count_max_ = int32(o, 3);
    out->lv_start_ = int32(o, 4);
    out->lv_add_ = int32(o, 5);
    out->tower_unit_type_ = static_cast<ns_unit::unit_enum::unit_type>(enumeration(o, 6, UNIT_TYPE_CLASS));
    out->tower_unit_index_ = int32(o, 7);
    out->tower_floor_ = int32(o, 8);
    return out;
  }

  ns_reward::reward_data_ptr reward_data(const value& in_value) {
    if (in_value.is_null()) return nullptr;
    const class_object& o = object(in_value, REWARD_DATA_CLASS, {"type_e_", "index_e_", "value_e_"});
    auto out = std::make_shared<ns_reward::reward_data>();
    out->set_holders(holder<encrypt_obj_int>(o, 0, INT_HOLDER_CLASS), holder<encrypt_obj_int>(o, 1, INT_HOLDER_CLASS),
                     holder<encrypt_obj_long>(o, 2, LONG_HOLDER_CLASS));
    return out;
  }

  stage_reward_data_ptr reward(const value& in_value) {
    const class_object& o =
        object(in_value, REWARD_CLASS, {"list_index_e_", "reward_data_", "stage_lv_e_", "appear_type_e_"});
    auto list_index = holder<encrypt_obj_int>(o, 0, INT_HOLDER_CLASS);
    auto data = class_member(o, 1, REWARD_DATA_CLASS, [&](const value& v) { return reward_data(v); });
    auto stage_lv = holder<encrypt_obj_int>(o, 2, INT_HOLDER_CLASS);
    auto appear = holder<encrypt_obj_int>(o, 3, INT_HOLDER_CLASS);
    auto out = std::make_shared<stage_reward_data>(stage_reward_data::make_empty());
    out->set_holders(std::move(list_index), std::move(data), std::move(stage_lv), std::move(appear));
    return out;
  }

  stage_guild_data_ptr guild(const value& in_value) {
    if (in_value.is_null()) return nullptr;
    const value& resolved = resolve(in_value);
    const class_object* o = resolved.get_object();
    if (!o || o->class_name != GUILD_CLASS || o->library != LIBRARY) object(resolved, GUILD_CLASS, {});
    if (o->members.size() != stage_guild_data::INT_COUNT + 1) fail("wrong member count");
    auto out = std::make_shared<stage_guild_data>(stage_guild_data::make_empty());
    for (int i = 0; i < stage_guild_data::INT_COUNT; ++i) {
      if (o->members[static_cast<size_t>(i)].name != stage_guild_data::int_names()[static_cast<size_t>(i)])
        fail("member " + o->members[static_cast<size_t>(i)].name + " out of place");
      out->set_holder(static_cast<stage_guild_data::slot>(i),
                      holder<encrypt_obj_int>(*o, static_cast<size_t>(i), INT_HOLDER_CLASS));
    }
    if (o->members.back().name != stage_guild_data::BUFF_STAT_VALUE_NAME) fail("member out of place");
    out->set_buff_value_holder(holder<encrypt_obj_num>(*o, stage_guild_data::INT_COUNT, NUM_HOLDER_CLASS));
    return out;
  }

  stage_data_ptr stage(const value& in_value, int32_t in_key);

  table root() {
    const class_object& o = object(doc_.root(), SAVE_DATA_CLASS, {"items"});
    return class_member(o, 0, map_class(STAGE_CLASS), [&](const value& v) {
      return map<stage_data_ptr>(v, STAGE_CLASS, MAX_STAGES,
                                 [&](const value& s, int32_t key) { return stage(s, key); });
    });
  }

 private:
  const document& doc_;
  std::vector<std::string> path_;
  std::unordered_set<int32_t> visited_;
};

stage_data_ptr reader::stage(const value& in_value, int32_t in_key) {
  const class_object& o = object(
      in_value, STAGE_CLASS,
      {"index_", "name_lang_", "str_stage_", "stage_type_", "stage_sub_type_", "battle_type_", "max_lv_",
       "enemy_count_start_", "enemy_count_add_", "enemy_count_max_", "enemy_lv_start_", "enemy_lv_add_",
       "enemy_lv_start_11_", "enemy_lv_add_11_", "enemy_items_", "reward_items_", "guild_data_",
       "stage_index_prev_list_", "stage_index_next_list_", "pos_x_", "pos_y_", "story_event_index_",
       "story_toon_index_"});
  const int32_t index = int32(o, 0);
  if (index != in_key) in("index_", [&]() -> int { fail("index " + std::to_string(index) + " is not its key"); });
  auto out = std::make_shared<stage_data>(index);
  // Names are built after load (reset_str), so the fields are set directly.
  const std::string name_lang = text(o, 1);
  const std::string str_stage = text(o, 2);
  out->set_stage_type(static_cast<map_enum::stage_type>(enumeration(o, 3, STAGE_TYPE_CLASS)));
  out->set_stage_sub_type(int32(o, 4));
  out->set_battle_type(static_cast<map_enum::battle_type>(enumeration(o, 5, BATTLE_TYPE_CLASS)));
  out->set_max_lv(int32(o, 6));
  stage_data::enemy_scaling& s = out->scaling();
  s = {int32(o, 7), int32(o, 8), int32(o, 9), int32(o, 10), int32(o, 11), int32(o, 12), int32(o, 13)};
  out->enemy_items() = class_member(o, 14, map_class(UNIT_CLASS), [&](const value& v) {
    return map<std::shared_ptr<stage_unit_data>>(v, UNIT_CLASS, MAX_ENTRIES,
                                                 [&](const value& u, int32_t) { return unit(u); });
  });
  out->reward_items() = class_member(o, 15, map_class(REWARD_CLASS), [&](const value& v) {
    return map<stage_reward_data_ptr>(v, REWARD_CLASS, MAX_ENTRIES,
                                      [&](const value& r, int32_t) { return reward(r); });
  });
  out->set_guild_data(class_member(o, 16, GUILD_CLASS, [&](const value& v) { return guild(v); }));
  auto prev = int_list(o, 17, MAX_LINKS);
  auto next = int_list(o, 18, MAX_LINKS);
  out->set_stage_index_lists(std::move(prev), std::move(next));
  out->set_pos({single(o, 19), single(o, 20)});
  out->set_story_event_index(enumeration(o, 21, TUTORIAL_INDEX_CLASS));
  out->set_story_toon_index(enumeration(o, 22, STORY_INDEX_CLASS));
  out->set_names(name_lang, str_stage);
  return out;
}

}  // namespace

int read(const uint8_t* in_data, size_t in_size, table& out_table, std::string& out_why) {
  document doc;
  if (engine::nrbf::read(in_data, in_size, doc) != 1) {
    out_why = "not a readable binary object stream at root";
    return 0;
  }
  try {
    table read_table = reader(doc).root();
    out_table = std::move(read_table);
    return 1;
  } catch (const bad_input& e) {
    out_why = e.why;
    return 0;
  }
}

}  // namespace map::stage_file
