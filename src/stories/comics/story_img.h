#pragma once
// ns_story::story_img: the root of every comic's template, holding the
// comic's pages in page order and showing one at a time.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace ns_story {

class story_img : public engine::component {
 public:
  static constexpr std::string_view TAG = "story.story_img";

  // The template gives the pages.
  void set_items(std::vector<engine::game_object*> in_items);

  int32_t current_index() const { return current_index_; }
  bool is_first_page() const { return current_index_ == 0; }
  bool is_last_page() const { return has_list_ && page_count() == current_index_ + 1; }
  // -1 without a page list.
  int32_t page_count() const { return has_list_ ? static_cast<int32_t>(items_.size()) : -1; }

  // Hides every page, then shows that one and makes it current; false, the
  // current index unchanged, when there is no such page.
  bool set_page(int32_t in_index);
  // False when the list is missing or empty.
  bool hide_all();
  // None for a negative index, a missing or empty list, or past the end.
  engine::game_object* get_item(int32_t in_index) const;
  bool prev_page();
  bool next_page();

 private:
  std::vector<engine::ref<engine::game_object>> items_;
  bool has_list_ = false;
  int32_t current_index_ = -1;
};

}  // namespace ns_story
