/*
 * Chooses how a link between two stages looks and lays its picture out between them. The two
 * decide functions are pure: they turn levels or owning teams into a line_kind, which the caller
 * hands to draw. The component looks up its images once in awake, and draw then stretches and
 * turns one picture from the source to the destination.
 */
#include "world_map/map_line.h"

#include <cmath>

#include "engine/game_object.h"
#include "frame/atlas_mgr.h"
#include "world_map/map_sprites.h"

namespace ns_scene_map::stage {

namespace {

using line_type = map::map_enum::line_type;
using stage_type = map::map_enum::stage_type;

constexpr int32_t MAX_LV_BOTH = 11;
// The lowest level that counts as cleared; a stage without a record has -1 and falls below it.
constexpr int32_t CLEARED = 2;

bool is_dungeon(const map::stage_data& in_stage) { return in_stage.stage_type() == stage_type::DUNGEON; }

}  // namespace

line_kind decide_line(const map::stage_data& in_source, int32_t in_lv_source, const map::stage_data& in_dest,
                      int32_t in_lv_dest) {
  // The strictest test comes first, because a pair above its own maximum can also pass the next
  // one. With a maximum of 15, levels 16 and 16 stop here, while 11 and 16 go on to MAX_LV.
  if (in_lv_source > in_source.max_lv() && in_lv_dest > in_dest.max_lv()) return {line_type::MAX_LV_15, false};
  if (in_lv_source >= MAX_LV_BOTH && in_lv_dest >= MAX_LV_BOTH) return {line_type::MAX_LV, false};
  const bool source_cleared = in_lv_source >= CLEARED;
  const bool dest_cleared = in_lv_dest >= CLEARED;
  // A dungeon at the source needs no clear of its own: a source at -1 and a destination at 2 still
  // give CLEAR.
  if (dest_cleared && (source_cleared || is_dungeon(in_source))) return {line_type::CLEAR, false};
  if (is_dungeon(in_dest) && source_cleared) return {line_type::CLEAR, false};
  return {line_type::NORMAL, false};
}

line_kind decide_line_guild(int32_t in_team_source, int32_t in_team_dest) {
  line_kind kind;
  // The sum relies on the three guild team line types being consecutive: team 2 gives GUILD_TEAM_1
  // + 2. Unowned or differently owned ends keep the default NORMAL.
  if (in_team_source >= 0 && in_team_source <= 2 && in_team_dest == in_team_source)
    kind.type = static_cast<line_type>(static_cast<int>(line_type::GUILD_TEAM_1) + in_team_source);
  kind.is_conflict = in_team_source != -1 && in_team_dest != -1 && in_team_source != in_team_dest;
  return kind;
}

void line::awake() {
  img_ = get_component<engine::image>();
  engine::game_object* conflict = owner()->find_child("img_conflict");
  img_conflict_ = conflict ? conflict->get_component<engine::image>() : nullptr;
  // Hidden until draw is given a kind in conflict.
  if (conflict) conflict->set_active(false);
}

bool line::is_conflict_visible() const {
  const engine::image* conflict = img_conflict_.get();
  return conflict && conflict->is_active_and_enabled();
}

bool line::draw(const engine::rect_transform* in_source, const engine::rect_transform* in_dest, line_kind in_kind) {
  engine::image* img = img_.get();
  auto* rect = get_component<engine::rect_transform>();
  const engine::sprite_ptr sprite = ns_atlas::atlas_mgr::instance().get_sprite(
      ns_atlas::atlas_enum::COMMON2, map::map_sprites::get_line_sprite(in_kind.type));
  // Checked before anything is changed, so a failed draw leaves the line as it was.
  if (!img || !rect || !sprite || !in_source || !in_dest) return false;
  const engine::vec2 from = in_source->anchored_position();
  const engine::vec2 to = in_dest->anchored_position();
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  rect->set_anchored_position(from);
  // Only the width follows the distance; the height stays as set. An offset of (30, 40) gives a
  // width of 50 and a turn of about 53.13 degrees.
  rect->set_size({std::sqrt(dx * dx + dy * dy), rect->size().y});
  owner()->set_local_rotation(std::atan2(dy, dx) * DEGREES_PER_RADIAN);
  img->set_sprite(sprite);
  if (engine::image* conflict = img_conflict_.get()) conflict->owner()->set_active(in_kind.is_conflict);
  img->set_alpha(1.0f);
  return true;
}

}  // namespace ns_scene_map::stage
