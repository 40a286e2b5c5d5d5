#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <span>

#include "engine/nrbf_flat.h"
#include "engine/nrbf_type_name.h"
#include "world_map/stage_file.h"

namespace map::stage_file {
namespace {

using engine::nrbf::binary_type;
using engine::nrbf::canonical_type_name;
using engine::nrbf::flat_array;
using engine::nrbf::flat_document;
using engine::nrbf::flat_object;
using engine::nrbf::flat_value;
using engine::nrbf::library_simple_name;
using engine::nrbf::primitive_type;
using engine::nrbf::value;

constexpr int MAX_DEPTH = 32;
constexpr uint32_t ABSENT = std::numeric_limits<uint32_t>::max();

// Thrown by the reader at the first refusal and caught by read(), which
// answers 0: it never leaves this file, is never thrown on a file that
// reads, and spares every step of the walk a check of its own.
struct bad_input {
  std::string why;
};

// A stored class of the schema: its name (canonical, so library versions and
// key tokens do not count) and its members. Members from `required` on may
// be absent.
struct schema_class {
  schema_class(std::string_view in_name, std::vector<std::string_view> in_members, bool in_is_system = false,
               size_t in_required = SIZE_MAX)
      : name(canonical_type_name(in_name)),
        members(std::move(in_members)),
        required(std::min(in_required, members.size())),
        is_system(in_is_system) {}
  std::string name;
  std::vector<std::string_view> members;
  size_t required;
  bool is_system;
};

schema_class enum_class(std::string_view in_name) { return schema_class(in_name, {ENUM_VALUE_MEMBER}); }

schema_class holder_class(std::string_view in_name) {
  return schema_class(in_name, {HOLDER_TEXT_MEMBER.substr(HOLDER_TEXT_MEMBER.rfind('+') + 1),
                                HOLDER_KIND_MEMBER.substr(HOLDER_KIND_MEMBER.rfind('+') + 1)});
}

// The classes of a map of int keys to a value class.
struct map_schema {
  explicit map_schema(std::string_view in_value)
      : value(in_value, {}),
        map(map_class(in_value), {"items_", "index_list_"}),
        dictionary(dictionary_class(in_value), {"Version", "Comparer", "HashSize", "KeyValuePairs"}, true, 3),
        pair(pair_class(in_value), {"key", "value"}, true),
        pair_array(canonical_type_name(pair_array_class(in_value))) {}
  schema_class value, map, dictionary, pair;
  std::string pair_array;
};

std::vector<std::string_view> guild_members() {
  std::vector<std::string_view> out(stage_guild_data::int_names().begin(), stage_guild_data::int_names().end());
  out.push_back(stage_guild_data::BUFF_STAT_VALUE_NAME);
  return out;
}

// Every class the walk expects. Kept as long as the walk: the layout checks
// compare these objects by address.
struct schema {
  schema_class save_data{SAVE_DATA_CLASS, {"items"}};
  schema_class stage{STAGE_CLASS,
                     {"index_", "name_lang_", "str_stage_", "stage_type_", "stage_sub_type_", "battle_type_", "max_lv_",
                      "enemy_count_start_", "enemy_count_add_", "enemy_count_max_", "enemy_lv_start_", "enemy_lv_add_",
                      "enemy_lv_start_11_", "enemy_lv_add_11_", "enemy_items_", "reward_items_", "guild_data_",
                      "stage_index_prev_list_", "stage_index_next_list_", "pos_x_", "pos_y_", "story_event_index_",
                      "story_toon_index_"}};
  schema_class unit{UNIT_CLASS,
                    {"data_", "stage_lv_", "count_min_", "count_max_", "lv_start_", "lv_add_", "tower_unit_type_",
                     "tower_unit_index_", "tower_floor_"}};
  schema_class unit_index{UNIT_INDEX_CLASS, {"type_", "index_"}};
  schema_class reward{REWARD_CLASS, {"list_index_e_", "reward_data_", "stage_lv_e_", "appear_type_e_"}};
  schema_class reward_data{REWARD_DATA_CLASS, {"type_e_", "index_e_", "value_e_"}};
  schema_class guild{GUILD_CLASS, guild_members()};
  schema_class int_holder = holder_class(INT_HOLDER_CLASS);
  schema_class long_holder = holder_class(LONG_HOLDER_CLASS);
  schema_class num_holder = holder_class(NUM_HOLDER_CLASS);
  schema_class int_list{int_list_class(), {"_items", "_size", "_version"}, true};
  schema_class encrypt_type = enum_class(ENCRYPT_TYPE_CLASS);
  schema_class stage_type = enum_class(STAGE_TYPE_CLASS);
  schema_class battle_type = enum_class(BATTLE_TYPE_CLASS);
  schema_class unit_type = enum_class(UNIT_TYPE_CLASS);
  schema_class tutorial_index = enum_class(TUTORIAL_INDEX_CLASS);
  schema_class story_index = enum_class(STORY_INDEX_CLASS);
  std::string comparer = canonical_type_name(int_comparer_class());
  map_schema stages{STAGE_CLASS}, units{UNIT_CLASS}, rewards{REWARD_CLASS};
};

// A class object with its members bound to the schema's: `(*orders)[first +
// i]` is the object's member index of the schema's member i, ABSENT when
// missing. (An offset, not a pointer: binding a new layout grows the vector.)
struct bound_object {
  flat_object o;
  const std::vector<uint32_t>* orders = nullptr;
  uint32_t first = 0;
  const schema_class* cls = nullptr;

  bool has(size_t in_i) const { return at(in_i) != ABSENT; }
  size_t at(size_t in_i) const { return (*orders)[first + in_i]; }
  std::string_view name(size_t in_i) const { return cls->members[in_i]; }
};

// The member name without the declaring base class a serializer may put
// before it ("encrypt_obj_abstract`1+str_encrypt_" is "str_encrypt_").
std::string_view own_name(std::string_view in_name) {
  const size_t plus = in_name.rfind('+');
  return plus == std::string_view::npos ? in_name : in_name.substr(plus + 1);
}

// Walks the stream with the schema: every step names the member it takes,
// so a refusal says where it happened.
class reader {
 public:
  explicit reader(const flat_document& in_doc)
      : doc_(in_doc),
        visited_(in_doc.record_count(), 0),
        layout_class_(in_doc.layout_count(), nullptr),
        layout_order_(in_doc.layout_count(), 0),
        declared_class_(in_doc.layout_member_count(), nullptr) {}

  [[noreturn]] void fail(const std::string& in_reason) const {
    std::string where;
    for (const step& part : std::span(path_.data(), depth_)) {
      if (part.name.empty()) {
        where += "[" + std::to_string(part.index) + "]";
      } else {
        if (!where.empty()) where += '.';
        where += part.name;
      }
    }
    throw bad_input{in_reason + " at " + (where.empty() ? "root" : where)};
  }

  // One hop through a reference. Texts may be shared, and so may what holds
  // no reference of its own (`in_may_share`: Int32 arrays, the comparer);
  // any other object is reached once at most, inline or by reference, which
  // also stops every reference cycle.
  const flat_value& resolve(const flat_value& in_value, bool in_may_share = false) {
    const flat_value* target = doc_.resolve(in_value);
    if (!target) fail("dangling reference");
    if (target->kind == value::kind::REFERENCE) fail("reference to a reference");
    if (!in_may_share && (target->kind == value::kind::OBJECT || target->kind == value::kind::ARRAY)) {
      uint8_t& seen = visited_[target->index];
      if (seen != 0) fail("reference cycle or shared object");
      seen = 1;
    }
    return *target;
  }

  // The class object of the expected class, its members bound by name. A
  // layout is checked once (every class of the schema has one member list);
  // a repeat is a pointer compare.
  bound_object object(const flat_value& in_value, const schema_class& in_class, bool in_may_share = false) {
    bound_object b;
    b.cls = &in_class;
    if (!doc_.get_object(resolve(in_value, in_may_share), b.o)) fail("not an object of " + in_class.name);
    const schema_class*& checked = layout_class_[b.o.layout];
    if (checked != &in_class) {
      check_class(b.o, in_class);
      if (checked == nullptr) bind_members(b.o, in_class);
      checked = &in_class;
    }
    b.orders = &orders_;
    b.first = layout_order_[b.o.layout];
    return b;
  }
  void check_class(const flat_object& in_object, const schema_class& in_class) const {
    if (canonical_type_name(in_object.class_name) != in_class.name)
      fail("class " + std::string(in_object.class_name) + " where " + in_class.name + " belongs");
    const std::string_view library = library_simple_name(in_object.library);
    const bool library_fits = in_class.is_system ? in_object.is_system || library == library_simple_name(SYSTEM_LIBRARY)
                                                 : !in_object.is_system && library == library_simple_name(LIBRARY);
    if (!library_fits) fail("library " + std::string(in_object.library));
  }
  // Members match by their own name, in any order; a repeat of a name is
  // ignored, a name the class does not have is refused.
  void bind_members(const flat_object& in_object, const schema_class& in_class) {
    layout_order_[in_object.layout] = static_cast<uint32_t>(orders_.size());
    const size_t first = orders_.size();
    orders_.resize(first + in_class.members.size(), ABSENT);
    for (size_t j = 0; j < in_object.size(); ++j) {
      const std::string_view name = own_name(in_object.names[j]);
      const auto it = std::find(in_class.members.begin(), in_class.members.end(), name);
      if (it == in_class.members.end())
        fail("member " + std::string(in_object.names[j]) + " is not of " + in_class.name);
      uint32_t& slot = orders_[first + static_cast<size_t>(it - in_class.members.begin())];
      if (slot == ABSENT) slot = static_cast<uint32_t>(j);
    }
    for (size_t i = 0; i < in_class.required; ++i)
      if (orders_[first + i] == ABSENT) fail("no member " + std::string(in_class.members[i]));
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
  const flat_value& at(const bound_object& in_object, size_t in_i, binary_type in_binary) const {
    if (in_object.o.types[in_object.at(in_i)].binary != in_binary)
      fail("wrong declared type of " + std::string(in_object.name(in_i)));
    return in_object.o.values[in_object.at(in_i)];
  }

  int32_t int32(const bound_object& in_object, size_t in_i) {
    int32_t out = 0;
    if (!at(in_object, in_i, binary_type::PRIMITIVE).get_int32(out))
      in(in_object.name(in_i), [&]() -> int { fail("not an Int32"); });
    return out;
  }

  float single(const bound_object& in_object, size_t in_i) {
    const flat_value& v = at(in_object, in_i, binary_type::PRIMITIVE);
    if (!v.is_primitive(primitive_type::SINGLE)) in(in_object.name(in_i), [&]() -> int { fail("not a Single"); });
    const auto bits = static_cast<uint32_t>(v.bits);
    float out = 0.0f;
    std::memcpy(&out, &bits, sizeof out);
    return out;
  }

  std::string text(const bound_object& in_object, size_t in_i) {
    const flat_value& m = at(in_object, in_i, binary_type::STRING);
    return in(in_object.name(in_i), [&] {
      const flat_value& v = resolve(m);
      if (v.is_null()) return std::string();
      if (v.kind != value::kind::STRING) fail("not a string");
      return std::string(doc_.text(v));
    });
  }

  // A class member: its declared class checked, then read by the step.
  template <class F>
  auto class_member(const bound_object& in_object, size_t in_i, const schema_class& in_class, F in_step) {
    const flat_value& m = at(in_object, in_i, in_class.is_system ? binary_type::SYSTEM_CLASS : binary_type::CLASS);
    declared(in_object, in_i, in_class.name);
    return in(in_object.name(in_i), [&] { return in_step(m); });
  }
  // The member's declared class name, checked once per layout member.
  void declared(const bound_object& in_object, size_t in_i, const std::string& in_class) {
    const size_t j = in_object.at(in_i);
    const std::string*& checked = declared_class_[in_object.o.first_member + j];
    if (checked == &in_class) return;
    if (canonical_type_name(in_object.o.types[j].class_name) != in_class)
      in(in_object.name(in_i), [&]() -> int { fail("declared class " + std::string(in_object.o.types[j].class_name)); });
    checked = &in_class;
  }

  int32_t enumeration(const bound_object& in_object, size_t in_i, const schema_class& in_class) {
    return class_member(in_object, in_i, in_class, [&](const flat_value& v) { return int32(object(v, in_class), 0); });
  }

  // The runtime's list of Int32: the first _size of _items count.
  std::vector<int32_t> int_list(const bound_object& in_object, size_t in_i, size_t in_max) {
    return class_member(in_object, in_i, s_.int_list, [&](const flat_value& v) {
      const bound_object list = object(v, s_.int_list);
      const int32_t size = int32(list, 1);
      int32(list, 2);
      const flat_value& items = at(list, 0, binary_type::PRIMITIVE_ARRAY);
      return in("_items", [&] {
        // Lists may share their items array (empty lists all share one).
        const flat_value& target = resolve(items, true);
        flat_array a;
        if (target.is_null() && size == 0) return std::vector<int32_t>();
        if (!doc_.get_array(target, a) || a.element.binary != binary_type::PRIMITIVE ||
            a.element.primitive != primitive_type::INT32)
          fail("not an Int32 array");
        if (size < 0 || static_cast<size_t>(size) > a.size()) fail("size " + std::to_string(size) + " beyond its items");
        if (static_cast<size_t>(size) > in_max) fail("too many elements");
        std::vector<int32_t> out(static_cast<size_t>(size));
        for (size_t k = 0; k < out.size(); ++k) {
          uint32_t n = 0;
          for (size_t b = 0; b < 4; ++b) n |= static_cast<uint32_t>(a.raw[4 * k + b]) << (8 * b);
          out[k] = static_cast<int32_t>(n);
        }
        return out;
      });
    });
  }

  // A protected holder; absent for null.
  template <class H>
  std::optional<H> holder(const bound_object& in_object, size_t in_i, const schema_class& in_class) {
    return class_member(in_object, in_i, in_class, [&](const flat_value& v) -> std::optional<H> {
      if (v.is_null()) return std::nullopt;
      const bound_object o = object(v, in_class);
      std::string stored = text(o, 0);
      const int32_t kind = enumeration(o, 1, s_.encrypt_type);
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

  // The dictionary's pairs, in its own order. One that never made buckets
  // has no pairs member; an emptied one has an empty array.
  template <class V, class F>
  std::vector<std::pair<int32_t, V>> pairs(const flat_value& in_value, const map_schema& in_map, size_t in_max,
                                           F in_read) {
    const bound_object d = object(in_value, in_map.dictionary);
    int32(d, 0);
    int32(d, 2);
    in("Comparer", [&] {
      const flat_value& c = in_object_value(d, 1);
      if (resolve(c, true).is_null()) return 0;
      object(c, comparer_, true);
      return 0;
    });
    std::vector<std::pair<int32_t, V>> entries;
    if (!d.has(3)) return entries;
    const flat_value& items = in_object_value(d, 3);
    in("KeyValuePairs", [&] {
      const flat_value& target = resolve(items);
      if (target.is_null()) return 0;
      flat_array a;
      if (!doc_.get_array(target, a) || a.element.binary == binary_type::PRIMITIVE) fail("not an array of pairs");
      if (a.items.size() > in_max) fail("too many entries");
      entries.reserve(a.items.size());
      for (size_t i = 0; i < a.items.size(); ++i)
        in({}, [&] {
          const bound_object e = object(a.items[i], in_map.pair);
          const int32_t key = int32(e, 0);
          entries.emplace_back(
              key, class_member(e, 1, in_map.value, [&](const flat_value& v) { return in_read(v, key); }));
          return 0;
        }, i);
      return 0;
    });
    return entries;
  }
  // A member declared as any class or array: the comparer and the pairs are
  // declared by their runtime type, which other writers name differently.
  const flat_value& in_object_value(const bound_object& in_object, size_t in_i) const {
    const binary_type declared = in_object.o.types[in_object.at(in_i)].binary;
    if (declared == binary_type::PRIMITIVE || declared == binary_type::STRING ||
        declared == binary_type::PRIMITIVE_ARRAY || declared == binary_type::STRING_ARRAY)
      fail("wrong declared type of " + std::string(in_object.name(in_i)));
    return in_object.o.values[in_object.at(in_i)];
  }

  // A data_struct of int keys: its entries in index_list_ order (the key
  // list decides; the dictionary's own order may differ).
  template <class V, class F>
  data_struct<int32_t, V> map(const flat_value& in_value, const map_schema& in_map, size_t in_max, F in_read) {
    const bound_object o = object(in_value, in_map.map);
    std::vector<std::pair<int32_t, V>> entries = class_member(
        o, 0, in_map.dictionary, [&](const flat_value& v) { return pairs<V>(v, in_map, in_max, in_read); });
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
    const bound_object o = object(in_value, s_.unit);
    auto out = std::make_shared<stage_unit_data>();
    class_member(o, 0, s_.unit_index, [&](const flat_value& v) {
      const bound_object d = object(v, s_.unit_index);
      out->data_.type_ = static_cast<ns_unit::unit_enum::unit_type>(enumeration(d, 0, s_.unit_type));
      out->data_.index_ = int32(d, 1);
      return 0;
    });
    out->stage_lv_ = int32(o, 1);
    out->count_min_ = int32(o, 2);
    out->count_max_ = int32(o, 3);
    out->lv_start_ = int32(o, 4);
    out->lv_add_ = int32(o, 5);
    out->tower_unit_type_ = static_cast<ns_unit::unit_enum::unit_type>(enumeration(o, 6, s_.unit_type));
    out->tower_unit_index_ = int32(o, 7);
    out->tower_floor_ = int32(o, 8);
    return out;
  }

  ns_reward::reward_data_ptr reward_data(const flat_value& in_value) {
    if (in_value.is_null()) return nullptr;
    const bound_object o = object(in_value, s_.reward_data);
    // Made without holders (no default values encoded): the file's are put in.
    auto out = std::make_shared<ns_reward::reward_data>(static_cast<const ns_reward::reward_data*>(nullptr));
    out->set_holders(holder<encrypt_obj_int>(o, 0, s_.int_holder), holder<encrypt_obj_int>(o, 1, s_.int_holder),
                     holder<encrypt_obj_long>(o, 2, s_.long_holder));
    return out;
  }

  stage_reward_data_ptr reward(const flat_value& in_value) {
    const bound_object o = object(in_value, s_.reward);
    auto list_index = holder<encrypt_obj_int>(o, 0, s_.int_holder);
    auto data = class_member(o, 1, s_.reward_data, [&](const flat_value& v) { return reward_data(v); });
    auto stage_lv = holder<encrypt_obj_int>(o, 2, s_.int_holder);
    auto appear = holder<encrypt_obj_int>(o, 3, s_.int_holder);
    auto out = std::make_shared<stage_reward_data>(stage_reward_data::make_empty());
    out->set_holders(std::move(list_index), std::move(data), std::move(stage_lv), std::move(appear));
    return out;
  }

  stage_guild_data_ptr guild(const flat_value& in_value) {
    if (in_value.is_null()) return nullptr;
    constexpr auto ints = static_cast<size_t>(stage_guild_data::INT_COUNT);
    const bound_object o = object(in_value, s_.guild);
    auto out = std::make_shared<stage_guild_data>(stage_guild_data::make_empty());
    for (size_t i = 0; i < ints; ++i)
      out->set_holder(static_cast<stage_guild_data::slot>(i), holder<encrypt_obj_int>(o, i, s_.int_holder));
    out->set_buff_value_holder(holder<encrypt_obj_num>(o, ints, s_.num_holder));
    return out;
  }

  stage_data_ptr stage(const flat_value& in_value, int32_t in_key);

  table root() {
    const bound_object o = object(doc_.root(), s_.save_data);
    return class_member(o, 0, s_.stages.map, [&](const flat_value& v) {
      return map<stage_data_ptr>(v, s_.stages, MAX_STAGES,
                                 [&](const flat_value& st, int32_t key) { return stage(st, key); });
    });
  }

 private:
  // A member name, or for an empty name an element index.
  struct step {
    std::string_view name;
    size_t index = 0;
  };

  const flat_document& doc_;
  const schema s_;
  const schema_class comparer_{s_.comparer, {}, true};
  std::array<step, MAX_DEPTH> path_{};
  size_t depth_ = 0;
  std::vector<uint8_t> visited_;  // by record
  // The schema class each layout was last found to be (null before it was
  // checked) and where its member binding starts in orders_.
  std::vector<const schema_class*> layout_class_;
  std::vector<uint32_t> layout_order_;
  std::vector<uint32_t> orders_;
  // The declared class each layout member was last found to be.
  std::vector<const std::string*> declared_class_;
};

stage_data_ptr reader::stage(const flat_value& in_value, int32_t in_key) {
  const bound_object o = object(in_value, s_.stage);
  const int32_t index = int32(o, 0);
  if (index != in_key) in("index_", [&]() -> int { fail("index " + std::to_string(index) + " is not its key"); });
  auto out = std::make_shared<stage_data>(index, stage_data::from_file_tag{});
  // Names are built after load (reset_str), so the fields are set directly.
  const std::string name_lang = text(o, 1);
  const std::string str_stage = text(o, 2);
  out->set_stage_type(static_cast<map_enum::stage_type>(enumeration(o, 3, s_.stage_type)));
  out->set_stage_sub_type(int32(o, 4));
  out->set_battle_type(static_cast<map_enum::battle_type>(enumeration(o, 5, s_.battle_type)));
  out->set_max_lv(int32(o, 6));
  stage_data::enemy_scaling& sc = out->scaling();
  sc = {int32(o, 7), int32(o, 8), int32(o, 9), int32(o, 10), int32(o, 11), int32(o, 12), int32(o, 13)};
  out->enemy_items() = class_member(o, 14, s_.units.map, [&](const flat_value& v) {
    return map<std::shared_ptr<stage_unit_data>>(v, s_.units, MAX_ENTRIES,
                                                 [&](const flat_value& u, int32_t) { return unit(u); });
  });
  out->reward_items() = class_member(o, 15, s_.rewards.map, [&](const flat_value& v) {
    return map<stage_reward_data_ptr>(v, s_.rewards, MAX_ENTRIES,
                                      [&](const flat_value& r, int32_t) { return reward(r); });
  });
  out->set_guild_data(class_member(o, 16, s_.guild, [&](const flat_value& v) { return guild(v); }));
  auto prev = int_list(o, 17, MAX_LINKS);
  auto next = int_list(o, 18, MAX_LINKS);
  out->set_stage_index_lists(std::move(prev), std::move(next));
  out->set_pos({single(o, 19), single(o, 20)});
  out->set_story_event_index(enumeration(o, 21, s_.tutorial_index));
  out->set_story_toon_index(enumeration(o, 22, s_.story_index));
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
