/*
 * Holds a comic's pages and shows one by switching objects on and off. prev_page and next_page
 * both go through set_page, so the index moves only to a page that exists.
 */
#include "stories/comics/story_img.h"

namespace ns_story {

void story_img::set_items(std::vector<engine::game_object*> in_items) {
  items_.assign(in_items.begin(), in_items.end());
  has_list_ = true;
}

bool story_img::set_page(int32_t in_index) {
  // Hiding precedes the lookup, so a failed call leaves no page showing.
  hide_all();
  engine::game_object* page = get_item(in_index);
  if (!page) return false;
  page->set_active(true);
  current_index_ = in_index;
  return true;
}

bool story_img::hide_all() {
  if (items_.empty()) return false;
  for (const auto& page : items_)
    if (page) page->set_active(false);
  return true;
}

engine::game_object* story_img::get_item(int32_t in_index) const {
  if (in_index < 0 || static_cast<size_t>(in_index) >= items_.size()) return nullptr;
  return items_[static_cast<size_t>(in_index)].get();
}

bool story_img::prev_page() { return current_index_ >= 1 && set_page(current_index_ - 1); }

bool story_img::next_page() { return !is_last_page() && set_page(current_index_ + 1); }

}  // namespace ns_story
