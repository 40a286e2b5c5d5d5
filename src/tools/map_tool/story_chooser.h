#pragma once
// The story tab's two choosers: the story event (a tutorial index that names
// a story scene) and the story comic. Each entry reads "label(n)", n being
// how many stages use that index, after "없음" for none (-1); an index
// without a label gets no entry.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "frame/multicast_event.h"

namespace engine {
class dropdown;
}

namespace ns_map_tool::control::story {

class story_chooser : public engine::component {
 public:
  static constexpr std::string_view NONE_TEXT = "없음";

  // Raised with the index of the entry the designer picked.
  multicast_event<void(int32_t)> event_select;

  void set_list(engine::dropdown* in_list);
  // Once: the entries, and the value-change binding.
  void init();
  void init_list_option();
  // The index at the dropdown's current entry; -1 without one.
  int32_t select_index() const;
  // Moves the dropdown to the index's entry; nothing for an unlisted index.
  void set_select_index(int32_t in_index);
  int32_t get_index(int in_entry) const;
  int get_list_index(int32_t in_index) const;
  // The entries' texts again with the current counts.
  void refresh_text();
  // Rebuilds the entries and moves to the index.
  void refresh(int32_t in_index);
  void onSelect(int in_value);
  int entry_count() const { return static_cast<int>(index_list_.size()); }

 protected:
  // The candidate indices after -1, in entry order.
  virtual std::vector<int32_t> candidates() const = 0;
  virtual std::string label(int32_t in_index) const = 0;
  virtual std::string count_text(int32_t in_index) const = 0;

 private:
  std::string entry_text(int32_t in_index) const;

  engine::dropdown* list_ = nullptr;
  std::vector<int32_t> index_list_;
  bool did_init_ = false;
};

// Tutorial indices 0..54 that name a story scene.
class story_event : public story_chooser {
 protected:
  std::vector<int32_t> candidates() const override;
  std::string label(int32_t in_index) const override;
  std::string count_text(int32_t in_index) const override;
};

// Story comics 0..14.
class story_toon : public story_chooser {
 protected:
  std::vector<int32_t> candidates() const override;
  std::string label(int32_t in_index) const override;
  std::string count_text(int32_t in_index) const override;
};

}  // namespace ns_map_tool::control::story
