#pragma once
// ns_effect::effect_list: the component in each battle scene that serves the
// effect manager: it takes the newest pooled effect of the kind or loads a new
// one, places and plays it, and pools it when it ends or its kind (or every
// kind) is removed.
//
// A looping effect never ends by itself, so one whose load ends after a
// removal of its kind (or of all) goes to the pool hidden instead of being
// shown for good. A non-looping one still shows and ends on its own.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/effect_abstract.h"
#include "combat/effect_enum.h"
#include "combat/effect_factory.h"
#include "combat/live_items.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"

namespace ns_effect {

class effect_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "effect.effect_list";

  bool init();
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  void onMake(int32_t in_type, float in_center_x, float in_center_y, float in_width_half, float in_height_half,
              float in_scale_x, float in_scale_y, engine::game_object* in_parent, bool in_is_loop);
  bool make_item(int32_t in_type, float in_center_x, float in_center_y, float in_width_half, float in_height_half,
                 float in_scale_x, float in_scale_y, engine::game_object* in_parent, bool in_is_loop);
  void onRemove(int32_t in_type);
  bool reset_all();
  bool reset_using_type(int32_t in_type);
  effect_abstract* pop_item(int32_t in_type);
  void onMakeComplete(effect_abstract* in_effect);
  void add_item(effect_abstract* in_effect);
  void remove_item(effect_abstract* in_effect);
  void push_item(effect_abstract* in_effect);
  void onComplete(effect_abstract* in_effect);

  int live_count() const { return items_.count(); }
  int live_count(int32_t in_type) const;

 protected:
  void awake() override;

 private:
  void reset(const std::vector<effect_abstract*>& in_list);
  bool is_removed_since(int32_t in_type, uint64_t in_stamp) const;

  live_items<effect_abstract> items_;
  std::unique_ptr<effect_factory> factory_;
  uint64_t removal_serial_ = 0;
  uint64_t removed_all_at_ = 0;
  std::array<uint64_t, effect_enum::END> removed_at_{};
};

}  // namespace ns_effect
