// The unit manager's kind questions beside the catalogue's own: position and
// sub types, pictures, the ghost templates and the menu unit views.
#include "frame/battle_mgr.h"
#include "frame/logic_enums.h"
#include "frame/team_abstract.h"
#include "ui/picture_links.h"
#include "units/unit.h"
#include "units/unit_catalogue.h"
#include "units/unit_local_data.h"
#include "units/unit_mgr.h"
#include "units/util_unit_ui.h"

namespace ns_unit {

namespace {

// Serves as both the minimum and the maximum anchor in the forms that take neither anchors nor a
// preset, so the two always coincide there.
constexpr engine::vec2 ANCHOR_TOP_LEFT{0.0f, 1.0f};
constexpr engine::vec3 SCALE_ONE{1.0f, 1.0f, 1.0f};
// Goes together with NO_FIT_MAX_SCALE: the forms that take no height from their caller pass this
// pair, and a negative height cannot be mistaken for a real one.
constexpr float NO_FIT_HEIGHT = -1.0f;
constexpr float NO_FIT_MAX_SCALE = 1.0f;
// The soldier table's MOMO.
constexpr int32_t MOMO_INDEX = 43;

}  // namespace

// The result is null when the type has no catalogue. With a catalogue, its own answer for the
// index is passed on unchanged, so callers have to test the pointer in either case.
std::shared_ptr<const unit_local_data> unit_mgr::get_unit_local_data_ptr(int32_t in_type, int32_t in_index) const {
  const unit_catalogue* kinds = catalogue(static_cast<unit_enum::unit_type>(in_type));
  return kinds != nullptr ? kinds->get_local_data_ptr(in_index) : nullptr;
}

// The layer written in the kind's row, with -1 for a kind that has no row. A unit in battle may
// have left this layer, which is why the form taking a unit looks at the unit's own data first.
int unit_mgr::get_unit_pos_type(int32_t in_type, int32_t in_index) const {
  const unit_local_data* kind = get_unit_local_data(static_cast<unit_enum::unit_type>(in_type), in_index);
  return kind != nullptr ? kind->pos_type() : -1;
}

int unit_mgr::get_unit_pos_type(const unit* in_unit) const {
  if (in_unit == nullptr) return -1;
  // The unit's own data wins over the catalogue because the layer can change during a life:
  // unit::reset() moves a unit whose original layer is CHANGE to SKY. The row is asked only for a
  // unit without data.
  if (in_unit->data() != nullptr) return static_cast<int>(in_unit->data()->pos_type());
  return get_unit_pos_type(in_unit->unit_type(), in_unit->index());
}

int32_t unit_mgr::get_unit_sub_type(int32_t in_type, int32_t in_index) const {
  // Other types are turned away before any catalogue is asked, so MONSTER 3 gives -1 even if a
  // monster catalogue has a row 3.
  if (in_type != unit_enum::HERO && in_type != unit_enum::SOLDIER) return -1;
  const unit_catalogue* kinds = catalogue(static_cast<unit_enum::unit_type>(in_type));
  return kinds != nullptr ? kinds->sub_type(in_index) : -1;
}

int32_t unit_mgr::get_unit_sub_type(const unit* in_unit) const {
  return in_unit != nullptr ? get_unit_sub_type(in_unit->unit_type(), in_unit->index()) : -1;
}

// Type and index must both match, since indexes are counted per type and another type may have its
// own 43.
bool unit_mgr::is_momo(const unit* in_unit) {
  return in_unit != nullptr && in_unit->unit_type() == unit_enum::SOLDIER &&
         in_unit->index() == MOMO_INDEX;
}

// The portraits lie on their atlases by kind index; the pictures' links read them.
engine::sprite_ptr unit_mgr::get_pic(int32_t in_type, int32_t in_index) const {
  // The links are read at the time of the call, so a link replaced later takes effect with the
  // next picture. The pointer below only borrows a link from the shared instance.
  const ns_ui::picture_links& pictures = ns_ui::picture_links::instance();
  const ns_ui::picture_links::sprite_of<int32_t>* pic = nullptr;
  switch (in_type) {
    case unit_enum::HERO: pic = &pictures.hero_pic; break;
    case unit_enum::SOLDIER: pic = &pictures.soldier_pic; break;
    case unit_enum::MONSTER: pic = &pictures.monster_pic; break;
    // Types without a portrait link, such as GAME_OBJ and MONSTER_BIG, end here with no picture.
    default: return nullptr;
  }
  // A link nobody has set must not be called, so it is tested first and gives a null picture.
  return *pic ? (*pic)(in_index) : nullptr;
}

// Only heroes have a big picture, and it comes from the hero catalogue, not from the picture links
// that get_pic() reads.
engine::sprite_ptr unit_mgr::get_pic_big(int32_t in_type, int32_t in_index) const {
  if (in_type != unit_enum::HERO) return nullptr;
  const unit_catalogue* kinds = catalogue(unit_enum::HERO);
  return kinds != nullptr ? kinds->get_pic_big(in_index) : nullptr;
}

// The x of the starting origin of the unit's own side. The 0 for a missing unit or side looks the
// same as a side that really starts at 0, so a caller who must tell them apart has to check
// beforehand.
float unit_mgr::new_pos_x_from_start(const unit* in_unit) const {
  const ns_team::util_team_abstract* side =
      in_unit != nullptr ? battle_mgr::instance().get_util_team(in_unit->team()) : nullptr;
  return side != nullptr ? side->start_origin_x() : 0.0f;
}

// The given word becomes the folder between type and file name: SOLDIER with "test" gives
// "unit/soldier/normal/test".
std::string unit_mgr::get_file_path(unit_enum::unit_type in_type, const std::string& in_filename) {
  return get_file_path_internal(in_type, "normal", in_filename);
}

// The row supplies the file name and the static form builds the path from it. A kind without a row
// gives an empty string, so no path is built from a missing name.
std::string unit_mgr::get_ghost_file_path(unit_enum::unit_type in_type, int32_t in_index) const {
  const unit_local_data* kind = get_unit_local_data(in_type, in_index);
  return kind != nullptr ? get_ghost_file_path(in_type, kind->filename()) : std::string();
}

std::string unit_mgr::get_ghost_file_path(unit_enum::unit_type in_type, const std::string& in_filename) {
  return get_file_path_internal(in_type, "ghost", in_filename);
}

// --- menu unit views ---------------------------------------------------------------------

unit_ui* unit_mgr::make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                                engine::vec3 in_scale, engine::vec2 in_anchor_min, engine::vec2 in_anchor_max,
                                bool in_touch_enabled, float in_rect_height, float in_max_scale) const {
  // Every shorter form ends in this call. The touch flag changes its place here: it follows the
  // anchors in this class but comes right after the parent in util_unit_ui, so the argument lists
  // cannot be copied across.
  return util_unit_ui::instance().make_unit_ui(in_type, in_index, in_parent, in_touch_enabled, in_pos, in_scale,
                                               in_anchor_min, in_anchor_max, in_rect_height, in_max_scale);
}

unit_ui* unit_mgr::make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent,
                                bool in_touch_enabled) const {
  // The forms hand on to each other, each adding one default: this one the position (0, 0), the
  // next the scale, the one after it the anchors and the fitting values.
  return make_unit_ui(in_type, in_index, in_parent, engine::vec2{}, in_touch_enabled);
}

unit_ui* unit_mgr::make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                                bool in_touch_enabled) const {
  return make_unit_ui(in_type, in_index, in_parent, in_pos, SCALE_ONE, in_touch_enabled);
}

unit_ui* unit_mgr::make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                                engine::vec3 in_scale, bool in_touch_enabled) const {
  return make_unit_ui(in_type, in_index, in_parent, in_pos, in_scale, ANCHOR_TOP_LEFT, ANCHOR_TOP_LEFT,
                      in_touch_enabled, NO_FIT_HEIGHT, NO_FIT_MAX_SCALE);
}

unit_ui* unit_mgr::make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                                engine::vec3 in_scale, int32_t in_anchor_preset, bool in_touch_enabled) const {
  // One preset number yields both anchors. CENTER_TOP, for example, becomes (0.5, 1) for the
  // minimum and the maximum.
  return make_unit_ui(in_type, in_index, in_parent, in_pos, in_scale, logic::enums::get_anchor_min(in_anchor_preset),
                      logic::enums::get_anchor_max(in_anchor_preset), in_touch_enabled, NO_FIT_HEIGHT,
                      NO_FIT_MAX_SCALE);
}

unit_ui* unit_mgr::make_unit_ui(int32_t in_type, int32_t in_index, engine::game_object* in_parent, engine::vec2 in_pos,
                                int32_t in_anchor_preset, bool in_touch_enabled, float in_rect_height,
                                float in_max_scale) const {
  // The only shorter form that lets the caller choose the fitting height and the largest scale;
  // the scale itself stays at 1.
  return make_unit_ui(in_type, in_index, in_parent, in_pos, SCALE_ONE, logic::enums::get_anchor_min(in_anchor_preset),
                      logic::enums::get_anchor_max(in_anchor_preset), in_touch_enabled, in_rect_height, in_max_scale);
}

// The path under which the menu figure's template is registered, such as "unit/soldier/ui/test".
// It is empty for a kind without a row.
std::string unit_mgr::get_ui_path(int32_t in_type, int32_t in_index) const {
  const unit_local_data* kind = get_unit_local_data(static_cast<unit_enum::unit_type>(in_type), in_index);
  return kind != nullptr ? util_unit_ui::get_ui_path(in_type, kind->filename()) : std::string();
}

}  // namespace ns_unit
