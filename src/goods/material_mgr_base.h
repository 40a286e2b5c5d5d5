#pragma once
// The shape the material managers share (upgrade ingredients, soul stones,
// card ingredients, analysis tickets): the refresh event of their kind
// (raised one frame after a count change by the kind's counted store) and
// one common-atlas picture and one name key per key value. `Key` is the
// refresh event's argument type.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/multicast_event.h"

namespace ns_goods {

template <int32_t Count, class Key = int32_t>
class material_mgr_base {
 public:
  using names = std::array<std::string_view, Count>;
  using name_keys = std::array<const char*, Count>;

  multicast_event<void(Key)> event_refresh;

  // Raises event_refresh; false when nobody listens.
  bool dispatch_refresh(int32_t in_key) const { return event_refresh.dispatch(static_cast<Key>(in_key)); }
  // Null outside the keys or while the common atlas lacks the sprite.
  engine::sprite_ptr get_pic(int32_t in_key) const {
    if (!is_key(in_key)) return nullptr;
    return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, sprites_[index_of(in_key)]);
  }
  // Empty outside the keys.
  std::string str_name(int32_t in_key) const {
    return is_key(in_key) ? lang_mgr::instance().get_text(name_keys_[index_of(in_key)]) : std::string();
  }
  static bool is_key(int32_t in_key) { return in_key >= 0 && in_key < Count; }

 protected:
  material_mgr_base(const names& in_sprites, const name_keys& in_name_keys)
      : sprites_(in_sprites), name_keys_(in_name_keys) {}

 private:
  static size_t index_of(int32_t in_key) { return static_cast<size_t>(in_key); }

  names sprites_;
  name_keys name_keys_;
};

}  // namespace ns_goods
