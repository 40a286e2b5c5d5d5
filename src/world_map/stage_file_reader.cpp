#include <cstring>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <unordered_set>

#include "engine/nrbf.h"
#include "world_map/stage_file.h"

#include <cstring>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "engine/nrbf_flat.h"
#include "world_map/stage_file.h"

namespace map::stage_file {
namespace {

using engine::nrbf::binary_type;
using engine::nrbf::flat_array;
using engine::nrbf::flat_document;
using engine::nrbf::flat_object;
using engine::nrbf::flat_value;
using engine::nrbf::primitive_type;
using engine::nrbf::value;

constexpr int MAX_DEPTH = 32;

// Thrown by the reader at the first refusal and caught by read(), which
// answers 0: it never leaves this file, is never thrown on a file that
// reads, and spares every step of the walk a check of its own.
struct bad_input {
  std::string why;
};

// The classes of a map of int keys to a value class.
struct map_names {
  explicit map_names(std::string_view in_value)
      : value(in_value), map(map_class(in_value)), entry(map_entry_class(in_value)) {}
  std::string_view value;
  std::string map;
  std::string entry;
};

// Walks the stream with the schema: every step names the member it takes,
// so a refusal says where it happened.
class reader {
 public:
  explicit reader(const flat_document& in_doc)
      : doc_(in_doc),
        visited_(in_doc.record_count(), 0),
        layout_class_(in_doc.layout_count(), nullptr),
        declared_class_(in_doc.layout_member_count(), nullptr) {}

  [[noreturn]] void fail(const std::string& in_reason) const {
    std::string where;
    for (const step& part : std::span(path_.data(), depth_)) {
      if (part.name.empty()) {
        where += "[" + std::to_string(part.index) + "]";
      } else {
        where += (where.empty() ? "" : ".") + std::string(part.name);
      }
    }
    throw bad_input{in_reason + " at " + (where.empty() ? "root" : where)};
  }

  // One hop through a reference. Texts may be shared; any other object is
  // reached once at most, inline or by reference, which also stops every
  // reference cycle.
  const flat_value& resolve(const flat_value& in_value) {
    const flat_value* target = doc_.resolve(in_value);
    if (!target) fail("dangling reference");
    if (target->kind == value::kind::REFERENCE) fail("reference to a reference");
    if (target->kind == value::kind::OBJECT || target->kind == value::kind::ARRAY) {
      uint8_t& seen = visited_[target->index];
      if (seen != 0) fail("reference cycle or shared object");
      seen = 1;
    }
    return *target;
  }

  // The class object of the expected class, with exactly these members in order.
  flat_object object(const flat_value& in_value, std::string_view in_class,
                     std::initializer_list<std::string_view> in_members) {
    return object(in_value, in_class, [&](const flat_object& o) { check_members(o, in_members); });
  }
  // The same with the members checked by `in_check`. A layout is checked
  // once for a class (every class of the schema has one member list); the
  // class names the schema passes are kept, so a repeat is a pointer compare.
  template <class F>
  flat_object object(const flat_value& in_value, std::string_view in_class, F in_check) {
    flat_object o;
    if (!doc_.get_object(resolve(in_value), o)) fail("not an object of " + std::string(in_class));
    const char*& checked = layout_class_[o.layout];
    if (checked == in_class.data()) return o;
    check_class(o, in_class);
    if (checked == nullptr) in_check(o);
    checked = in_class.data();
    return o;
  }
  void check_class(const flat_object& in_object, std::string_view in_class) const {
    if (in_object.class_name != in_class)
      fail("class " + std::string(in_object.class_name) + " where " + std::string(in_class) + " belongs");
    if (in_object.library != LIBRARY) fail("library " + std::string(in_object.library));
  }
  void check_members(const flat_object& in_object, std::initializer_list<std::string_view> in_members) const {
    if (in_object.size() != in_members.size()) fail("wrong member count");
    size_t i = 0;
    for (std::string_view name : in_members) check_member_name(in_object, i++, name);
  }
  void check_member_name(const flat_object& in_object, size_t in_index, std::string_view in_name) const {
    if (in_object.names[in_index] != in_name)
      fail("member " + std::string(in_object.names[in_index]) + " where " + std::string(in_name) + " belongs");
  }

  // Runs the step with its name (or, for an empty name, its index) on the path, its depth counted.
  template <class F>
  auto in(std::string_view in_name, F in_step, size_t in_index = 0) {
    if (depth_ >= MAX_DEPTH) fail("too deep");
    path_[depth_++] = {in_name, in_index};
    struct pop {
      size_t& depth;
      ~pop() { --depth; }
    } guard{depth_};
    return in_step();
  }
  const flat_value& at(const flat_object& in_object, size_t in_index, binary_type in_binary) const {
    if (in_object.types[in_index].binary != in_binary)
      fail("wrong declared type of " + std::string(in_object.names[in_index]));
    return in_object.values[in_index];
  }

  int32_t int32(const flat_object& in_object, size_t in_index) {
    int32_t out = 0;
    if (!at(in_object, in_index, binary_type::PRIMITIVE).get_int32(out))
      in(in_object.names[in_index], [&]() -> int { fail("not an Int32"); });
    return out;
  }

  float single(const flat_object& in_object, size_t in_index) {
    const flat_value& v = at(in_object, in_index, binary_type::PRIMITIVE);
    if (!v.is_primitive(primitive_type::SINGLE)) in(in_object.names[in_index], [&]() -> int { fail("not a Single"); });
    const auto bits = static_cast<uint32_t>(v.bits);
    float out = 0.0f;
    std::memcpy(&out, &bits, sizeof out);
    return out;
  }

  std::string text(const flat_object& in_object, size_t in_index) {
    const flat_value& m = at(in_object, in_index, binary_type::STRING);
    return in(in_object.names[in_index], [&] {
      const flat_value& v = resolve(m);
      if (v.is_null()) return std::string();
      if (v.kind != value::kind::STRING) fail("not a string");
      return std::string(doc_.text(v));
    });
  }

  // A class member: its declared class checked, then read by the step.
  template <class F>
  auto class_member(const flat_object& in_object, size_t in_index, std::string_view in_class, F in_step) {
    const flat_value& m = at(in_object, in_index, binary_type::CLASS);
    const std::string_view name = in_object.names[in_index];
    const char*& checked = declared_class_[in_object.first_member + in_index];
    if (checked != in_class.data()) {
      if (in_object.types[in_index].class_name != in_class)
        in(name, [&]() -> int { fail("declared class " + std::string(in_object.types[in_index].class_name)); });
      checked = in_class.data();
    }
    return in(name, [&] { return in_step(m); });
  }

  int32_t enumeration(const flat_object& in_object, size_t in_index, std::string_view in_class) {
    return class_member(in_object, in_index, in_class, [&](const flat_value& v) {
      return int32(object(v, in_class, {ENUM_VALUE_MEMBER}), 0);
    });
  }

  std::vector<int32_t> int_list(const flat_object& in_object, size_t in_index, size_t in_max) {
    const flat_value& m = at(in_object, in_index, binary_type::PRIMITIVE_ARRAY);
    return in(in_object.names[in_index], [&] { return int_array(m, in_max); });
  }

  std::vector<int32_t> int_array(const flat_value& in_value, size_t in_max) {
    flat_array a;
    if (!doc_.get_array(resolve(in_value), a) || a.element.binary != binary_type::PRIMITIVE ||
        a.element.primitive != primitive_type::INT32)
      fail("not an Int32 array");
    if (a.size() > in_max) fail("too many elements");
    std::vector<int32_t> out(a.size());
    for (size_t i = 0; i < out.size(); ++i) {
      uint32_t n = 0;
      for (size_t b = 0; b < 4; ++b) n |= static_cast<uint32_t>(a.raw[4 * i + b]) << (8 * b);
      out[i] = static_cast<int32_t>(n);
    }
    return out;
  }

  // A protected holder; absent for null.
  template <class H>
  std::optional<H> holder(const flat_object& in_object, size_t in_index, std::string_view in_class) {
    return class_member(in_object, in_index, in_class, [&](const flat_value& v) -> std::optional<H> {
      if (v.is_null()) return std::nullopt;
      const flat_object o = object(v, in_class, {"str_encrypt_", "helper_type_"});
      std::string stored = text(o, 0);
      const int32_t kind = enumeration(o, 1, ENCRYPT_TYPE_CLASS);
      if (kind != encrypt_obj_enum::BASE64 && kind != encrypt_obj_enum::STRONG) fail("unknown encoding kind");
      // Copied from a made holder: making one encodes and decodes its default.
      static const H made[] = {H(0, encrypt_obj_enum::BASE64), H(0, encrypt_obj_enum::STRONG)};
      H out = made[static_cast<size_t>(kind)];
      if (!out.set_stored_text_once(std::move(stored))) {
        in("str_encrypt_", [&]() -> int {
          if (out.is_invalid()) fail("not base64");
          fail("not a number");
        });
      }
      return out;
    });
  }

  // A data_struct of int keys: its entries in index_list_ order.
  template <class V, class F>
  data_struct<int32_t, V> map(const flat_value& in_value, const map_names& in_names, size_t in_max, F in_read) {
    const flat_object o = object(in_value, in_names.map, {"items_", "index_list_"});
    std::vector<std::pair<int32_t, V>> entries;
    const flat_value& items = at(o, 0, binary_type::OBJECT_ARRAY);
    in("items_", [&] {
      flat_array a;
      if (!doc_.get_array(resolve(items), a) || a.element.binary != binary_type::OBJECT) fail("not an object array");
      if (a.items.size() > in_max) fail("too many entries");
      entries.reserve(a.items.size());
      for (size_t i = 0; i < a.items.size(); ++i)
        in({}, [&] {
          const flat_object e = object(a.items[i], in_names.entry, {"key", "value"});
          const int32_t key = int32(e, 0);
          entries.emplace_back(
              key, class_member(e, 1, in_names.value, [&](const flat_value& v) { return in_read(v, key); }));
          return 0;
        }, i);
      return 0;
    });
    const std::vector<int32_t> order = int_list(o, 1, in_max);
    data_struct<int32_t, V> out;
    in("index_list_", [&] {
      if (order.size() != entries.size()) fail("key list does not match the entries");
      std::vector<std::pair<int32_t, size_t>> position(entries.size());  // key -> entry, by key
      for (size_t i = 0; i < entries.size(); ++i) position[i] = {entries[i].first, i};
      std::sort(position.begin(), position.end());
      const auto twice = std::adjacent_find(position.begin(), position.end(),
                                            [](const auto& a, const auto& b) { return a.first == b.first; });
      if (twice != position.end()) fail("key " + std::to_string(twice->first) + " twice");
      for (int32_t key : order) {
        const auto it = std::lower_bound(position.begin(), position.end(), std::make_pair(key, size_t{0}));
        if (it == position.end() || it->first != key) fail("missing key " + std::to_string(key));
        if (out.has_item(key)) fail("key " + std::to_string(key) + " listed twice");
        out.add(key, std::move(entries[it->second].second));
      }
      return 0;
    });
    return out;
  }

  std::shared_ptr<stage_unit_data> unit(const flat_value& in_value) {
    const flat_object o = object(in_value, UNIT_CLASS,
                                   {"data_", "stage_lv_", "count_min_", "count_max_", "lv_start_", "lv_add_",
                                    "tower_unit_type_", "tower_unit_index_", "tower_floor_"});
    auto out = std::make_shared<stage_unit_data>();
    class_member(o, 0, UNIT_INDEX_CLASS, [&](const flat_value& v) {
      const flat_object d = object(v, UNIT_INDEX_CLASS, {"type_", "index_"});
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

  ns_reward::reward_data_ptr reward_data(const flat_value& in_value) {
    if (in_value.is_null()) return nullptr;
    const flat_object o = object(in_value, REWARD_DATA_CLASS, {"type_e_", "index_e_", "value_e_"});
    // Made without holders (no default values encoded): the file's are put in.
    auto out = std::make_shared<ns_reward::reward_data>(static_cast<const ns_reward::reward_data*>(nullptr));
    out->set_holders(holder<encrypt_obj_int>(o, 0, INT_HOLDER_CLASS), holder<encrypt_obj_int>(o, 1, INT_HOLDER_CLASS),
                     holder<encrypt_obj_long>(o, 2, LONG_HOLDER_CLASS));
    return out;
  }

  stage_reward_data_ptr reward(const flat_value& in_value) {
    const flat_object o =
        object(in_value, REWARD_CLASS, {"list_index_e_", "reward_data_", "stage_lv_e_", "appear_type_e_"});
    auto list_index = holder<encrypt_obj_int>(o, 0, INT_HOLDER_CLASS);
    auto data = class_member(o, 1, REWARD_DATA_CLASS, [&](const flat_value& v) { return reward_data(v); });
    auto stage_lv = holder<encrypt_obj_int>(o, 2, INT_HOLDER_CLASS);
    auto appear = holder<encrypt_obj_int>(o, 3, INT_HOLDER_CLASS);
    auto out = std::make_shared<stage_reward_data>(stage_reward_data::make_empty());
    out->set_holders(std::move(list_index), std::move(data), std::move(stage_lv), std::move(appear));
    return out;
  }

  stage_guild_data_ptr guild(const flat_value& in_value) {
    if (in_value.is_null()) return nullptr;
    constexpr auto ints = static_cast<size_t>(stage_guild_data::INT_COUNT);
    const flat_object o = object(in_value, GUILD_CLASS, [&](const flat_object& g) {
      if (g.size() != ints + 1) fail("wrong member count");
      for (size_t i = 0; i < ints; ++i) check_member_name(g, i, stage_guild_data::int_names()[i]);
      check_member_name(g, ints, stage_guild_data::BUFF_STAT_VALUE_NAME);
    });
    auto out = std::make_shared<stage_guild_data>(stage_guild_data::make_empty());
    for (size_t i = 0; i < ints; ++i)
      out->set_holder(static_cast<stage_guild_data::slot>(i), holder<encrypt_obj_int>(o, i, INT_HOLDER_CLASS));
    out->set_buff_value_holder(holder<encrypt_obj_num>(o, ints, NUM_HOLDER_CLASS));
    return out;
  }

  stage_data_ptr stage(const flat_value& in_value, int32_t in_key);

  table root() {
    const flat_object o = object(doc_.root(), SAVE_DATA_CLASS, {"items"});
    return class_member(o, 0, stages_.map, [&](const flat_value& v) {
      return map<stage_data_ptr>(v, stages_, MAX_STAGES,
                                 [&](const flat_value& s, int32_t key) { return stage(s, key); });
    });
  }

 private:
  // A member name, or for an empty name an element index.
  struct step {
    std::string_view name;
    size_t index = 0;
  };

  const flat_document& doc_;
  std::array<step, MAX_DEPTH> path_{};
  size_t depth_ = 0;
  std::vector<uint8_t> visited_;  // by record
  // The class name each layout (each layout member's declared class) was
  // last found to be; null before it was checked.
  std::vector<const char*> layout_class_;
  std::vector<const char*> declared_class_;
  // Kept for the walk: the class checks above keep their addresses.
  const map_names stages_{STAGE_CLASS}, units_{UNIT_CLASS}, rewards_{REWARD_CLASS};
};

stage_data_ptr reader::stage(const flat_value& in_value, int32_t in_key) {
  const flat_object o = object(
      in_value, STAGE_CLASS,
      {"index_", "name_lang_", "str_stage_", "stage_type_", "stage_sub_type_", "battle_type_", "max_lv_",
       "enemy_count_start_", "enemy_count_add_", "enemy_count_max_", "enemy_lv_start_", "enemy_lv_add_",
       "enemy_lv_start_11_", "enemy_lv_add_11_", "enemy_items_", "reward_items_", "guild_data_",
       "stage_index_prev_list_", "stage_index_next_list_", "pos_x_", "pos_y_", "story_event_index_",
       "story_toon_index_"});
  const int32_t index = int32(o, 0);
  if (index != in_key) in("index_", [&]() -> int { fail("index " + std::to_string(index) + " is not its key"); });
  auto out = std::make_shared<stage_data>(index, stage_data::from_file_tag{});
  // Names are built after load (reset_str), so the fields are set directly.
  const std::string name_lang = text(o, 1);
  const std::string str_stage = text(o, 2);
  out->set_stage_type(static_cast<map_enum::stage_type>(enumeration(o, 3, STAGE_TYPE_CLASS)));
  out->set_stage_sub_type(int32(o, 4));
  out->set_battle_type(static_cast<map_enum::battle_type>(enumeration(o, 5, BATTLE_TYPE_CLASS)));
  out->set_max_lv(int32(o, 6));
  stage_data::enemy_scaling& s = out->scaling();
  s = {int32(o, 7), int32(o, 8), int32(o, 9), int32(o, 10), int32(o, 11), int32(o, 12), int32(o, 13)};
  out->enemy_items() = class_member(o, 14, units_.map, [&](const flat_value& v) {
    return map<std::shared_ptr<stage_unit_data>>(v, units_, MAX_ENTRIES,
                                                 [&](const flat_value& u, int32_t) { return unit(u); });
  });
  out->reward_items() = class_member(o, 15, rewards_.map, [&](const flat_value& v) {
    return map<stage_reward_data_ptr>(v, rewards_, MAX_ENTRIES,
                                      [&](const flat_value& r, int32_t) { return reward(r); });
  });
  out->set_guild_data(class_member(o, 16, GUILD_CLASS, [&](const flat_value& v) { return guild(v); }));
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
  flat_document doc;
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
