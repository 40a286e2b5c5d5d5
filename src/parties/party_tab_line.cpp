/*
 * Shows one chemistry line as a stroke image laid between two slot points, with a score text.
 * awake collects the children, set_info chooses the stroke's sprite and writes the score, and draw
 * sets position, length and angle. draw may also hand the score's object to another parent, which
 * is why destruction has to look at where that object now hangs.
 */
#include "parties/party_tab_line.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "abilities/chemistry_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "frame/util_mgr.h"
#include "parties/party_set_widgets.h"

namespace ns_party::part_party {

namespace {
namespace ps = map::stage_select::party_set;
using ns_chemistry::chemistry_enum;
}  // namespace

void line::awake() {
  img_line_ = ps::find_ref<engine::image>(this, "img_line");
  txt_score_ = ps::find_ref<engine::text>(this, "txt_score");
  img_bad_ = ps::find_ref<engine::image>(this, "img_bad");
  img_normal_ = ps::find_ref<engine::image>(this, "img_normal");
  img_super_ = ps::find_ref<engine::image>(this, "img_super");
}

void line::set_info(int32_t in_slot_type1, int32_t in_slot_type2, chemistry_enum::line_type in_type) {
  slot_type1_ = in_slot_type1;
  slot_type2_ = in_slot_type2;
  // A type other than BAD, NORMAL or SUPER leaves the holder null: the stroke is hidden, while the
  // score text is still written.
  const engine::image* holder = in_type == chemistry_enum::line_type::BAD      ? img_bad_.get()
                                : in_type == chemistry_enum::line_type::NORMAL ? img_normal_.get()
                                : in_type == chemistry_enum::line_type::SUPER  ? img_super_.get()
                                                                               : nullptr;
  if (engine::image* img = img_line_.get()) {
    if (holder) img->set_sprite(holder->get_sprite());
    ps::set_shown(img, holder != nullptr);
  }
  const int32_t score = ns_chemistry::chemistry_mgr::get_line_score(in_type);
  if (engine::text* txt = txt_score_.get())
    txt->set_text(std::string(score >= 1 ? "+" : "") + util_mgr::instance().str_num(score));
}

bool line::draw(engine::vec2 in_from, engine::vec2 in_to, engine::game_object* in_score_layer) {
  auto* rect = owner()->get_component<engine::rect_transform>();
  if (!rect) return false;
  const float dx = in_to.x - in_from.x;
  const float dy = in_to.y - in_from.y;
  rect->set_anchored_position(in_from);
  // A rectangle keeps its children's local places when it is resized: the
  // stretched stroke and the middle's score are put back at their anchors.
  std::vector<std::pair<engine::rect_transform*, engine::vec2>> children;
  for (engine::game_object* child : owner()->children())
    if (auto* r = child->get_component<engine::rect_transform>()) children.emplace_back(r, r->anchored_position());
  // The height stays and the width becomes the distance: from (0, 0) to (30, 40) it is 50.
  rect->set_size_delta({std::sqrt(dx * dx + dy * dy), rect->size_delta().y});
  for (const auto& [r, at] : children) r->set_anchored_position(at);
  // atan2 also handles a vertical way with dx 0; (30, 40) gives about 53.13 degrees.
  const float angle = std::atan2(dy, dx) * RAD_TO_DEG;
  owner()->set_local_rotation(angle);
  engine::text* txt = txt_score_.get();
  if (!txt) return true;
  if (!in_score_layer) {
    txt->owner()->set_local_rotation(-angle);
    return true;
  }
  txt->owner()->set_parent(in_score_layer, false);
  txt->owner()->set_local_rotation(0.0f);
  auto* at = txt->owner()->get_component<engine::rect_transform>();
  // With the line's own anchors the two points mean the same place for the score, so (0, 0) to
  // (30, 40) puts it at (15, 20).
  at->set_anchor_min(rect->anchor_min());
  at->set_anchor_max(rect->anchor_max());
  at->set_anchored_position({(in_from.x + in_to.x) / 2.0f, (in_from.y + in_to.y) / 2.0f});
  return true;
}

void line::on_destroy() {
  engine::text* txt = txt_score_.get();
  // A parent other than the line shows that draw has lifted the score, so it is discarded
  // separately.
  if (txt && txt->owner()->parent() != owner()) ps::discard(txt->owner());
}

}  // namespace ns_party::part_party
