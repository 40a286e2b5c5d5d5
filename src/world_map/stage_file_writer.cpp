/*
 * Turns a stage table into a tree of NRBF values and hands the root to the engine's writer, which
 * fills the caller's byte vector. write() wraps the table in one map, and map_value() calls a
 * converter for each entry: stage_value() at the top, which calls map_value() again for the enemy
 * and reward maps it contains. Each converter gathers its members in an object_builder, so the
 * order of the chained calls is the order in which members are stored. Missing holders and missing
 * sub-objects become null members and are not dropped, so an object of a given class has the same
 * members whatever its data.
 */
#include <memory>

#include "engine/nrbf.h"
#include "world_map/stage_file.h"

namespace map::stage_file {
namespace {

using engine::nrbf::binary_type;
using engine::nrbf::class_object;
using engine::nrbf::primitive_type;
using engine::nrbf::type_info;
using engine::nrbf::value;

// Builds one class object member by member.
class object_builder {
 public:
  explicit object_builder(std::string_view in_class, bool in_is_system = false)
      : class_name_(in_class), is_system_(in_is_system) {}
  // A structure or enumeration: written where it stands.
  object_builder& value_type() {
    // Read only by build(), so the call may stand anywhere in the chain before it.
    is_value_type_ = true;
    return *this;
  }
  object_builder& int32(std::string_view in_name, int32_t in_value) {
    return add(in_name, type_info::of_primitive(primitive_type::INT32), value::int32(in_value));
  }
  object_builder& single(std::string_view in_name, float in_value) {
    return add(in_name, type_info::of_primitive(primitive_type::SINGLE), value::single(in_value));
  }
  object_builder& text(std::string_view in_name, const std::string& in_value) {
    return add(in_name, type_info::of_string(), value::string(in_value));
  }
  object_builder& object(std::string_view in_name, std::string_view in_class, value in_value) {
    return add(in_name, type_info::of_class(std::string(in_class), std::string(LIBRARY)), std::move(in_value));
  }
  object_builder& system_object(std::string_view in_name, std::string_view in_class, value in_value) {
    return add(in_name, type_info{binary_type::SYSTEM_CLASS, primitive_type::NONE, std::string(in_class), {}},
               std::move(in_value));
  }
  object_builder& int_array(std::string_view in_name, const std::vector<int32_t>& in_items) {
    auto array = std::make_shared<engine::nrbf::array_object>();
    // The element type is given twice, here on the array and below in the member's own type; the
    // two must agree.
    array->element = type_info::of_primitive(primitive_type::INT32);
    // Low byte first, whatever the host's byte order: 258 gives 02 01 00 00. The cast to unsigned
    // keeps the sign bit out of the shift, so -1 gives four FF bytes.
    for (int32_t n : in_items)
      for (int b = 0; b < 4; ++b) array->raw.push_back(static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * b)));
    return add(in_name, type_info{binary_type::PRIMITIVE_ARRAY, primitive_type::INT32, {}, {}},
               value::array(std::move(array)));
  }
  // The runtime's list of Int32: its items array has the list's capacity
  // (grown from 4 by doubling), the items past its size zero.
  object_builder& int_list(std::string_view in_name, const std::vector<int32_t>& in_list) {
    // A non-empty list has to start from 4, since doubling 0 would never end the loop. Five items
    // give 4, then 8, so three zeros follow them; an empty list keeps an empty items array.
    size_t capacity = in_list.empty() ? 0 : 4;
    while (capacity < in_list.size()) capacity *= 2;
    std::vector<int32_t> items = in_list;
    items.resize(capacity, 0);
    // Taken from the list and not from the padded copy, as _size is what separates real items from
    // the zeros behind them. _version gets the same number, as if each item had been added once.
    const auto size = static_cast<int32_t>(in_list.size());
    // The class name goes in twice: as the member's declared type and as the class of the object
    // itself. The inner builder is marked as a system class, which leaves its library name empty.
    return system_object(in_name, int_list_class(),
                         object_builder(int_list_class(), true)
                             .int_array("_items", items)
                             .int32("_size", size)
                             .int32("_version", size)
                             .build());
  }
  // Every typed helper ends here. Members are kept in call order and names are not checked for
  // repeats, so a converter must add each name once.
  object_builder& add(std::string_view in_name, type_info in_type, value in_value) {
    members_.push_back({std::string(in_name), std::move(in_type), std::move(in_value)});
    return *this;
  }
  // Moves the class name and the members out of the builder, so a builder is good for one object;
  // build it last and do not use it again.
  value build() {
    return value::object(std::make_shared<class_object>(std::move(class_name_),
                                                        is_system_ ? std::string() : std::string(LIBRARY), is_system_,
                                                        std::move(members_), is_value_type_));
  }

 private:
  std::string class_name_;
  bool is_system_;
  bool is_value_type_ = false;
  std::vector<engine::nrbf::member> members_;
};

// An enumeration is a value type with a single Int32 member, so a member of enum type needs this
// wrapper and not a plain int32().
value enum_value(std::string_view in_class, int32_t in_value) {
  return object_builder(in_class).value_type().int32(ENUM_VALUE_MEMBER, in_value).build();
}

template <class H>
value holder_value(std::string_view in_class, const H* in_holder) {
  // Null keeps an absent holder distinct from one that is present at its initial value.
  if (!in_holder) return value::null();
  // The holder's text and kind are passed on as the holder gives them, without get_value(). The
  // two belong together: the text is written next to the kind that the same holder reports.
  return object_builder(in_class)
      .text(HOLDER_TEXT_MEMBER, in_holder->stored_text())
      .object(HOLDER_KIND_MEMBER, ENCRYPT_TYPE_CLASS, enum_value(ENCRYPT_TYPE_CLASS, in_holder->helper_type()))
      .build();
}

// Borrows from the optional, so the result must not outlive it; the callers here use it within the
// same expression. It lets holder_value() take optional and plain pointer holders alike.
template <class H>
const H* ptr(const std::optional<H>& in_holder) {
  return in_holder ? &*in_holder : nullptr;
}

// The bucket count the runtime's dictionary has for that many entries: the
// smallest prime not below it (3 at least).
int32_t hash_size(size_t in_count) {
  auto is_prime = [](size_t n) {
    // Trial division up to the square root is enough, as a larger factor would have a smaller
    // partner. For 9 the test reaches d = 3 and fails it; for 11 it stops after d = 3, so 11 is
    // prime.
    for (size_t d = 2; d * d <= n; ++d)
      if (n % d == 0) return false;
    return true;
  };
  // Starting at 3 or more also keeps 0 and 1, which the test above would accept as primes, out of
  // it. Eight entries try 8, 9 and 10 and end at 11; exactly seven stay at 7.
  size_t size = in_count < 3 ? 3 : in_count;
  while (!is_prime(size)) ++size;
  return static_cast<int32_t>(size);
}

// The runtime's generic dictionary: its version, its default comparer (a
// real object), its bucket count and its pairs in key-list order. An empty
// map is written as a dictionary that never made buckets (no pairs).
template <class M, class F>
value dictionary_value(std::string_view in_value_class, const M& in_map, F in_write_value) {
  // Count and pairs come from different calls, count() here and index_list() below, so the map
  // must keep the two in step.
  const auto count = static_cast<int32_t>(in_map.count());
  object_builder out(dictionary_class(in_value_class), true);
  out.int32("Version", count)
      .system_object("Comparer", int_comparer_class(), object_builder(int_comparer_class(), true).build())
      .int32("HashSize", count == 0 ? 0 : hash_size(static_cast<size_t>(count)));
  // Leaves before KeyValuePairs is added: an empty map has three members with a HashSize of 0, any
  // other has four.
  if (count == 0) return out.build();
  auto pairs = std::make_shared<engine::nrbf::array_object>();
  const std::string pair = pair_class(in_value_class);
  pairs->element = type_info{binary_type::SYSTEM_CLASS, primitive_type::NONE, pair, {}};
  // Each key in the list must have an item, as the result of get_item() is dereferenced unchecked.
  // The pairs are value types, so they stand inside the array one after another.
  for (int32_t key : in_map.index_list())
    pairs->items.push_back(object_builder(pair, true)
                               .value_type()
                               .int32("key", key)
                               .object("value", in_value_class, in_write_value(*in_map.get_item(key)))
                               .build());
  return out.system_object("KeyValuePairs", pair_array_class(in_value_class), value::array(std::move(pairs)))
      .build();
}

// A data_struct: items_ the dictionary, index_list_ the key order.
template <class M, class F>
value map_value(std::string_view in_value_class, const M& in_map, F in_write_value) {
  // The key order is stored twice, as the order of the pairs and as index_list_, both taken from
  // the same index_list(). The converter passed in must build objects of in_value_class, since
  // that name is declared as the type of each value.
  return object_builder(map_class(in_value_class))
      .system_object("items_", dictionary_class(in_value_class),
                     dictionary_value(in_value_class, in_map, in_write_value))
      .int_list("index_list_", in_map.index_list())
      .build();
}

value unit_value(const stage_unit_data& in_unit) {
  // The type and index pair is a class object of its own, not marked as a value type, and so is
  // built before the unit that holds it.
  const value index = object_builder(UNIT_INDEX_CLASS)
                          .object("type_", UNIT_TYPE_CLASS, enum_value(UNIT_TYPE_CLASS, in_unit.data_.type_))
                          .int32("index_", in_unit.data_.index_)
                          .build();
  return object_builder(UNIT_CLASS)
      .object("data_", UNIT_INDEX_CLASS, index)
      .int32("stage_lv_", in_unit.stage_lv_)
      .int32("count_min_", in_unit.count_min_)
      .int32("count_max_", in_unit.count_max_)
      .int32("lv_start_", in_unit.lv_start_)
      .int32("lv_add_", in_unit.lv_add_)
      .object("tower_unit_type_", UNIT_TYPE_CLASS, enum_value(UNIT_TYPE_CLASS, in_unit.tower_unit_type_))
      .int32("tower_unit_index_", in_unit.tower_unit_index_)
      .int32("tower_floor_", in_unit.tower_floor_)
      .build();
}

// The holders arrive here as plain pointers and need no ptr(). The amount uses the long holder
// class, unlike the type and the index.
value reward_data_value(const ns_reward::reward_data* in_reward) {
  if (!in_reward) return value::null();
  return object_builder(REWARD_DATA_CLASS)
      .object("type_e_", INT_HOLDER_CLASS, holder_value(INT_HOLDER_CLASS, in_reward->type_holder()))
      .object("index_e_", INT_HOLDER_CLASS, holder_value(INT_HOLDER_CLASS, in_reward->index_holder()))
      .object("value_e_", LONG_HOLDER_CLASS, holder_value(LONG_HOLDER_CLASS, in_reward->value_holder()))
      .build();
}

value reward_value(const stage_reward_data& in_reward) {
  return object_builder(REWARD_CLASS)
      .object("list_index_e_", INT_HOLDER_CLASS, holder_value(INT_HOLDER_CLASS, ptr(in_reward.list_index_holder())))
      .object("reward_data_", REWARD_DATA_CLASS, reward_data_value(in_reward.reward_data().get()))
      .object("stage_lv_e_", INT_HOLDER_CLASS, holder_value(INT_HOLDER_CLASS, ptr(in_reward.stage_lv_holder())))
      .object("appear_type_e_", INT_HOLDER_CLASS,
              holder_value(INT_HOLDER_CLASS, ptr(in_reward.appear_type_holder())))
      .build();
}

value guild_value(const stage_guild_data* in_guild) {
  if (!in_guild) return value::null();
  object_builder out(GUILD_CLASS);
  // Names and holders are matched by position alone, so int_names() has to follow the slot order:
  // i = 4 is MINING_INDEX and is written as "mining_reward_index_e_". A new slot needs its name at
  // the same place.
  for (int i = 0; i < stage_guild_data::INT_COUNT; ++i) {
    const auto slot = static_cast<stage_guild_data::slot>(i);
    out.object(stage_guild_data::int_names()[i], INT_HOLDER_CLASS,
               holder_value(INT_HOLDER_CLASS, ptr(in_guild->holder(slot))));
  }
  // Outside the loop because its holder has another class; it is stored after all the integer
  // holders.
  out.object(stage_guild_data::BUFF_STAT_VALUE_NAME, NUM_HOLDER_CLASS,
             holder_value(NUM_HOLDER_CLASS, ptr(in_guild->buff_value_holder())));
  return out.build();
}

value stage_value(const stage_data& in_stage) {
  // The scaling group exists only in memory: its seven fields are written as separate enemy_
  // members of the stage, not as an object.
  const stage_data::enemy_scaling& s = in_stage.scaling();
  return object_builder(STAGE_CLASS)
      .int32("index_", in_stage.index())
      .text("name_lang_", in_stage.name_lang())
      .text("str_stage_", in_stage.str_stage())
      .object("stage_type_", STAGE_TYPE_CLASS,
              enum_value(STAGE_TYPE_CLASS, static_cast<int32_t>(in_stage.stage_type())))
      .int32("stage_sub_type_", in_stage.stage_sub_type())
      .object("battle_type_", BATTLE_TYPE_CLASS, enum_value(BATTLE_TYPE_CLASS, in_stage.battle_type()))
      .int32("max_lv_", in_stage.max_lv())
      .int32("enemy_count_start_", s.count_start_)
      .int32("enemy_count_add_", s.count_add_)
      .int32("enemy_count_max_", s.count_max_)
      .int32("enemy_lv_start_", s.lv_start_)
      .int32("enemy_lv_add_", s.lv_add_)
      .int32("enemy_lv_start_11_", s.lv_start_11_)
      .int32("enemy_lv_add_11_", s.lv_add_11_)
      .object("enemy_items_", map_class(UNIT_CLASS), map_value(UNIT_CLASS, in_stage.enemy_items(), unit_value))
      .object("reward_items_", map_class(REWARD_CLASS),
              map_value(REWARD_CLASS, in_stage.reward_items(), reward_value))
      .object("guild_data_", GUILD_CLASS, guild_value(in_stage.guild_data().get()))
      .int_list("stage_index_prev_list_", in_stage.stage_index_prev_list())
      .int_list("stage_index_next_list_", in_stage.stage_index_next_list())
      .single("pos_x_", in_stage.pos_x())
      .single("pos_y_", in_stage.pos_y())
      .object("story_event_index_", TUTORIAL_INDEX_CLASS,
              enum_value(TUTORIAL_INDEX_CLASS, in_stage.story_event_index()))
      .object("story_toon_index_", STORY_INDEX_CLASS, enum_value(STORY_INDEX_CLASS, in_stage.story_toon_index()))
      .build();
}

}  // namespace

// The table offers the same count(), index_list() and get_item() as the maps inside a stage, so
// map_value() handles it unchanged. The result is whatever the engine's writer returns.
int write(const table& in_table, std::vector<uint8_t>& out_bytes) {
  const value root = object_builder(SAVE_DATA_CLASS)
                         .object("items", map_class(STAGE_CLASS), map_value(STAGE_CLASS, in_table, stage_value))
                         .build();
  return engine::nrbf::write(root, out_bytes, engine::nrbf::write_layout::platform);
}

}  // namespace map::stage_file
