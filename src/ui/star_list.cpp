/*
 * Shows a rating as a row of stars: the whole row is hidden first, then the leading stars get one
 * shared sprite and are shown. Starting from a hidden row means a lower count leaves no stars over
 * from the last call.
 */
#include "ui/star_list.h"

#include "frame/util_mgr.h"

namespace ns_pic {

bool star_item::show() { return util_mgr::instance().set_visible_obj(owner(), true) == 1; }
bool star_item::hide() { return util_mgr::instance().set_visible_obj(owner(), false) == 1; }

bool star_item::set_info(engine::sprite_ptr in_sprite) {
  engine::image* img = img_.get();
  if (!img || !in_sprite) return false;
  img->set_sprite(std::move(in_sprite));
  return true;
}

bool star_list::set_info(int in_count, int in_awakening) {
  if (!reset()) return false;
  if (in_count <= 0) return true;
  const engine::sprite_ptr sprite = get_sprite(in_awakening);
  // Bounded by both numbers: a count of 7 over 5 stars shows 5.
  for (int i = 0; i < in_count && i < static_cast<int>(list_.size()); ++i)
    if (star_item* item = get_item(i)) {
      // The result is ignored, so a star without a new sprite is still shown, with the picture it
      // had.
      item->set_info(sprite);
      item->show();
    }
  return true;
}

engine::sprite_ptr star_list::get_sprite(int in_awakening) const {
  if (in_awakening == 2) return sprite_awake_2_;
  if (in_awakening == 1) return sprite_awake_1_;
  return sprite_normal_;
}

bool star_list::reset() {
  if (list_.empty()) return false;
  for (const auto& item : list_)
    if (item) item->hide();
  return true;
}

star_item* star_list::get_item(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(list_.size())) return nullptr;
  return list_[static_cast<size_t>(in_index)].get();
}

}  // namespace ns_pic
