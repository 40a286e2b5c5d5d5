#pragma once
// One loaded atlas: its sprites and, at the same positions, their names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace ns_atlas {

class atlas_data {
 public:
  // Both arrays present.
  bool is_loaded() const noexcept { return sprite_items_.has_value() && name_items_.has_value(); }

  // Stores both arrays; 0 (nothing stored) when either is missing, else 1.
  int set_info(std::optional<std::vector<engine::sprite_ptr>> in_sprite_items,
               std::optional<std::vector<std::string>> in_name_items);
  // The sprite at the first position whose name equals in_name exactly; null
  // for an empty name, missing arrays, an absent name, or a position beyond
  // the sprite array. A linear search: atlases are small and looked up rarely.
  engine::sprite_ptr get_sprite(std::string_view in_name) const;

 private:
  std::optional<std::vector<engine::sprite_ptr>> sprite_items_;
  std::optional<std::vector<std::string>> name_items_;
};

}  // namespace ns_atlas
