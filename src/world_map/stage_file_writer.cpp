#include <memory>

#include "engine/nrbf.h"
#include "world_map/stage_file.h"

namespace map::stage_file {
namespace {

using engine::nrbf::class_object;
using engine::nrbf::primitive_type;
using engine::nrbf::type_info;
using engine::nrbf::value;

// Builds one class object member by member.
class object_builder {
 public:
  explicit object_builder(std::string_view in_class) : object_(std::make_shared<class_object>()) {
    object_->class_name = in_class;
    object_->library = LIBRARY;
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
  object_builder& int_list(std::string_view in_name, const std::vector<int32_t>& in_list) {
    auto array = std::make_shared<engine::nrbf::array_object>();
    array->element = type_info::of_primitive(primitive_type::INT32);
    for (int32_t n : in_list)
      for (int b = 0; b < 4; ++b) array->raw.push_back(static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * b)));
    type_info type = type_info::of_primitive(primitive_type::INT32);
    type.binary = engine::nrbf::binary_type::PRIMITIVE_ARRAY;
    return add(in_name, type, value::array(std::move(array)));
  }
  object_builder& add(std::string_view in_name, type_info in_type, value in_value) {
    object_->members.push_back({std::string(in_name), std::move(in_type), std::move(in_value)});
    return *this;
  }
  value build() { return value::object(std::move(object_)); }

 private:
  std::shared_ptr<class_object> object_;
};

value enum_value(std::string_view in_class, int32_t in_value) {
  return object_builder(in_class).int32(ENUM_VALUE_MEMBER, in_value).build();
}

template <class H>
value holder_value(std::string_view in_class, const H* in_holder) {
  if (!in_holder) return value::null();
  return object_builder(in_class)
      .text("str_encrypt_", in_holder->stored_text())
      .object("helper_type_", ENCRYPT_TYPE_CLASS, enum_value(ENCRYPT_TYPE_CLASS, in_holder->helper_type()))
      .build();
}

template <class H>
const H* ptr(const std::optional<H>& in_holder) {
  return in_holder ? &*in_holder : nullptr;
}

// A data_struct: items_ as key/value entries, index_list_ as the key order.
template <class M, class F>
value map_value(std::string_view in_value_class, const M& in_map, F in_write_value) {
  auto array = std::make_shared<engine::nrbf::array_object>();
  array->element = type_info{};  // object
  const std::string entry_class = map_entry_class(in_value_class);
  for (int32_t key : in_map.index_list())
    array->items.push_back(object_builder(entry_class)
                               .int32("key", key)
                               .object("value", in_value_class, in_write_value(*in_map.get_item(key)))
                               .build());
  type_info items_type{};
  items_type.binary = engine::nrbf::binary_type::OBJECT_ARRAY;
  return object_builder(map_class(in_value_class))
      .add("items_", items_type, value::array(std::move(array)))
      .int_list("index_list_", in_map.index_list())
      .build();
}

value unit_value(const stage_unit_data& in_unit) {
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
  for (int i = 0; i < stage_guild_data::INT_COUNT; ++i) {
    const auto slot = static_cast<stage_guild_data::slot>(i);
    out.object(stage_guild_data::int_names()[i], INT_HOLDER_CLASS,
               holder_value(INT_HOLDER_CLASS, ptr(in_guild->holder(slot))));
  }
  out.object(stage_guild_data::BUFF_STAT_VALUE_NAME, NUM_HOLDER_CLASS,
             holder_value(NUM_HOLDER_CLASS, ptr(in_guild->buff_value_holder())));
  return out.build();
}

value stage_value(const stage_data& in_stage) {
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

std::string map_class(std::string_view in_value_class) {
  return "data_struct`2[System.Int32," + std::string(in_value_class) + "]";
}

std::string map_entry_class(std::string_view in_value_class) {
  return "data_struct`2+entry[System.Int32," + std::string(in_value_class) + "]";
}

int write(const table& in_table, std::vector<uint8_t>& out_bytes) {
  const value root = object_builder(SAVE_DATA_CLASS)
                         .object("items", map_class(STAGE_CLASS), map_value(STAGE_CLASS, in_table, stage_value))
                         .build();
  return engine::nrbf::write(root, out_bytes);
}

}  // namespace map::stage_file
