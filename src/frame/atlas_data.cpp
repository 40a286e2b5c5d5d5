/*
 * Keeps an atlas's sprites and names together and finds a sprite by its name.
 */
#include "frame/atlas_data.h"

namespace ns_atlas {

int atlas_data::set_info(std::optional<std::vector<engine::sprite_ptr>> in_sprite_items,
                         std::optional<std::vector<std::string>> in_name_items) {
  // Checked before anything is moved, so a failed call leaves the earlier arrays in place.
  if (!in_sprite_items || !in_name_items) return 0;
  sprite_items_ = std::move(in_sprite_items);
  name_items_ = std::move(in_name_items);
  return 1;
}

engine::sprite_ptr atlas_data::get_sprite(std::string_view in_name) const {
  if (in_name.empty() || !is_loaded()) return nullptr;
  const auto& names = *name_items_;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] != in_name) continue;
    // The first matching name ends the search, even when it has no sprite.
    return i < sprite_items_->size() ? (*sprite_items_)[i] : nullptr;
  }
  return nullptr;
}

}  // namespace ns_atlas
