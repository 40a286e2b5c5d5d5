#pragma once
// The stage select's party tab: a red dot while owned heroes could still
// join the party of the scene (other select popups recount it too).
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/tab_abstract.h"

namespace map::stage_select {

class tab_party : public tab_abstract {
 public:
  static constexpr std::string_view TAG = "map.stage_select.tab_party";

  bool init() override;
  // Recounts for the scene and redraws the dot. True.
  bool refresh(int32_t in_scene_index);
  // 0 without a party for the scene's current set or without a free place;
  // else owned heroes minus the party's heroes and jokers.
  static int32_t get_count(int32_t in_scene_index);
  int32_t count() const { return count_; }

 protected:
  bool add_event() override;
  bool remove_event() override;

 private:
  void onPartyRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);

  engine::ref<engine::image> img_alarm_;
  int32_t count_ = 0;
};

}  // namespace map::stage_select
