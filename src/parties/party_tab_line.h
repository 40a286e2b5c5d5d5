#pragma once
// One chemistry line of the party tab between two party slots: an image
// stretched from the first slot item to the second (its pivot is at its
// start and vertical centre) and the line's score, kept upright. Children
// read at creation: img_line, txt_score and the hidden sprite holders
// img_bad, img_normal, img_super. The stroke runs under the slots, so only
// its stretches between them show; the score may be lifted into a layer
// over the slots, where a line past an empty slot still shows its score.
#include <cstdint>

#include "abilities/chemistry_enum.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "engine/vec.h"
#include "frame/disposable_game_obj_interface.h"

namespace ns_party::part_party {

class line : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr float RAD_TO_DEG = 57.29578f;

  // Joins the two slots with the line type's image and score text.
  void set_info(int32_t in_slot_type1, int32_t in_slot_type2, ns_chemistry::chemistry_enum::line_type in_type);
  // Places the line at the source point, as long as the way to the
  // destination and turned towards it; false without a rectangle. With a
  // score layer (a rectangle over the same ground as the line's parent) the
  // score moves there, upright at the line's middle.
  bool draw(engine::vec2 in_from, engine::vec2 in_to, engine::game_object* in_score_layer = nullptr);

  int32_t slot_type1() const { return slot_type1_; }
  int32_t slot_type2() const { return slot_type2_; }
  // Whether the line joins the two slots, in either order.
  bool is_line(int32_t in_slot_a, int32_t in_slot_b) const {
    return (slot_type1_ == in_slot_a && slot_type2_ == in_slot_b) ||
           (slot_type1_ == in_slot_b && slot_type2_ == in_slot_a);
  }
  const engine::text* score_text() const { return txt_score_.get(); }
  engine::game_object* get_game_obj() override { return owner(); }

 protected:
  void awake() override;
  // A score lifted into another layer goes with its line.
  void on_destroy() override;

 private:
  engine::ref<engine::image> img_line_;
  engine::ref<engine::text> txt_score_;
  engine::ref<engine::image> img_bad_;
  engine::ref<engine::image> img_normal_;
  engine::ref<engine::image> img_super_;
  int32_t slot_type1_ = -1;
  int32_t slot_type2_ = -1;
};

}  // namespace ns_party::part_party
