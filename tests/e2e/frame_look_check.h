#pragma once
// The sweep's check on the whole frame's look, from the painter's record:
// no opaque white area stands anywhere in what a frame drew (the interface
// under the screen's roots and, for a scene, the world behind it: the map's
// nodes, a battle's field, a story scene's figures) but a flash that is
// white by design; and no graphic reached the painter without a look of its
// own (no sprite and no colour given), which the painter draws as its
// object's stand-in; and no picture fell back to its stand-in (or a frame
// to its plain colour) for want of a row of the art set or of its file,
// without a row that says why. Its keys are those of the popups' own parts
// (drawn_check.h), so a part both checks see is one fault.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/frame/blink.h"
#include "drawn_check.h"
#include "engine/art_set.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/ui_art_frame.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "screen_check.h"
#include "support/tap.h"
#include "ui/canvas_bright.h"

namespace e2e_support::sweep {

class frame_look_check {
 public:
  // The roots' interface less the excluded parts; the world too when in_world.
  frame_look_check(const frame_record& in_record, std::vector<const game_object*> in_roots,
                   std::vector<const game_object*> in_excluded, bool in_world, float in_width, float in_height)
      : record_(in_record),
        roots_(std::move(in_roots)),
        excluded_(std::move(in_excluded)),
        world_(in_world),
        width_(in_width),
        height_(in_height) {}

  std::vector<fault> run() {
    for (const drawn& item : record_.items) {
      std::string where;
      if (!in_view(item) || !place_of(item, where)) continue;
      const game_object& obj = *owner_of(item);
      if (obj.get_component<canvas_bright>() != nullptr || obj.get_component<ns_scene_ingame::blink>() != nullptr) continue;
      if (item.what == drawn::kind::stand_in && without_look(item, obj))
        add_once(faults_, "picture without a look: " + where,
                 frect_text(item.box) + " has no sprite and no colour; drawn as the stand-in \"" + item.content + "\"");
      if (const std::string name = fallen_back(item, obj); !name.empty())
        add_once(faults_, "picture without art: " + where,
                 frect_text(item.box) + " draws \"" + name + "\" as its stand-in: " +
                     engine::art_state_name(engine::art_set::current().state(name)));
      const SDL_Color c = item.color;
      if (item.what == drawn::kind::patch && c.r >= WHITE && c.g >= WHITE && c.b >= WHITE && c.a >= OPAQUE)
        add_once(faults_, "white block: " + where, frect_text(item.box) + " is an opaque white area");
    }
    return std::move(faults_);
  }

 private:
  static const game_object* owner_of(const drawn& in_item) {
    return in_item.source != nullptr ? in_item.source->owner() : in_item.object;
  }
  bool in_view(const drawn& in_item) const {
    if (owner_of(in_item) == nullptr || in_item.box.w <= 0.0f || in_item.box.h <= 0.0f) return false;
    const float cx = in_item.box.x + in_item.box.w / 2.0f, cy = in_item.box.y + in_item.box.h / 2.0f;
    return cx >= 0.0f && cy >= 0.0f && cx <= width_ && cy <= height_;
  }
  // The item's path for a key: under its screen root for the interface,
  // from the tree's top for the world; false when the screen does not hold it.
  bool place_of(const drawn& in_item, std::string& out_where) const {
    if (in_item.source == nullptr) {
      if (!world_) return false;
      out_where = test_support::path_of(in_item.object);
      return true;
    }
    for (const game_object* o = in_item.source->owner(); o != nullptr; o = o->parent()) {
      if (std::find(excluded_.begin(), excluded_.end(), o) != excluded_.end()) return false;
      if (std::find(roots_.begin(), roots_.end(), o) != roots_.end()) {
        out_where = path_under(*in_item.source->owner(), o);
        return true;
      }
    }
    return false;
  }
  // The picture name the item draws without art and without a reason; empty when none.
  static std::string fallen_back(const drawn& in_item, const game_object& in_obj) {
    std::string name;
    const auto* frame = in_obj.get_component<engine::art_frame>();
    if (in_item.what == drawn::kind::patch && frame != nullptr) name = frame->picture();
    const auto* img = dynamic_cast<const engine::image*>(in_item.source);
    const auto* body = in_obj.get_component<engine::sprite_renderer>();
    const engine::sprite_ptr sprite = img ? img->get_sprite() : body ? body->get_sprite() : nullptr;
    if (in_item.what == drawn::kind::stand_in && sprite) name = sprite->sheet + "/" + sprite->name;
    if (name.empty()) return {};
    const engine::art_state state = engine::art_set::current().state(name);
    return state == engine::art_state::no_row || state == engine::art_state::missing_file ? name : std::string();
  }
  // A stand-in drawn for want of a look: an image without a sprite, or a
  // sprite renderer without one (with its colour given it is a patch).
  static bool without_look(const drawn& in_item, const game_object& in_obj) {
    if (const auto* img = dynamic_cast<const engine::image*>(in_item.source)) return !img->get_sprite();
    const auto* body = in_obj.get_component<engine::sprite_renderer>();
    return in_item.source == nullptr && body != nullptr && !body->get_sprite();
  }

  const frame_record& record_;
  std::vector<const game_object*> roots_;
  std::vector<const game_object*> excluded_;
  bool world_;
  float width_;
  float height_;
  std::vector<fault> faults_;
};

}  // namespace e2e_support::sweep
