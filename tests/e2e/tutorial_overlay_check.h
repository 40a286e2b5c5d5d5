#pragma once
// The sweep's checks on a guide's overlay as a frame drew it, at one kind of
// step: a step that points at a control draws its mask around an open hole
// and, with its arrow shown, the arrow over the hole; a talk step draws its
// line in its bubble; a message step draws its message; the skip button
// shows its caption or a picture where it is offered, and nothing where it
// is not (the intro battle).
#include <string>
#include <vector>

#include "drawn_check.h"
#include "engine/window/frame_record.h"
#include "stories/tutorials/script_step.h"
#include "ui/talk.h"
#include "ui/tutorial_mask.h"
#include "ui/tutorial_mask_item.h"
#include "ui/tutorial_ui.h"

namespace e2e_support::sweep {

class tutorial_overlay_check {
 public:
  tutorial_overlay_check(const frame_record& in_record, const ns_tutorial::tutorial_ui& in_ui, ns_tutorial::step_kind in_kind,
                         bool in_skip_offered)
      : record_(in_record), ui_(in_ui), kind_(in_kind), skip_offered_(in_skip_offered) {}

  std::vector<fault> run() {
    if (kind_ == ns_tutorial::step_kind::SHOW || kind_ == ns_tutorial::step_kind::SHOW_GOODS_HIDDEN) check_hole();
    if (kind_ == ns_tutorial::step_kind::TALK) check_talk();
    if (kind_ == ns_tutorial::step_kind::MSG && !drawn_text_of(ui_.txt_msg() ? ui_.txt_msg()->owner() : nullptr))
      faults_.push_back({"message does not show", "the step's message draws no text"});
    check_skip();
    return std::move(faults_);
  }

 private:
  // The mask's panels drawn, the hole between them (the window where none
  // is drawn on a side), and the arrow standing over the hole's middle.
  void check_hole() {
    const ns_tutorial::tutorial_mask* mask = ui_.mask();
    if (mask == nullptr) return;
    const std::vector<const drawn*> panels = {box_of(mask->item_left()), box_of(mask->item_top()),
                                              box_of(mask->item_right()), box_of(mask->item_bottom())};
    const float width = engine::screen_size().x, height = engine::screen_size().y;
    const drawn *left = panels[0], *top = panels[1], *right = panels[2], *bottom = panels[3];
    if (!left && !top && !right && !bottom) {
      faults_.push_back({"mask does not show", "no panel of the mask is drawn around the hole"});
      return;
    }
    const SDL_FRect hole{left ? left->box.x + left->box.w : 0.0f, top ? top->box.y + top->box.h : 0.0f, 0.0f, 0.0f};
    const float hole_right = right ? right->box.x : width, hole_bottom = bottom ? bottom->box.y : height;
    const float cx = (hole.x + hole_right) / 2.0f, cy = (hole.y + hole_bottom) / 2.0f;
    for (const drawn* panel : panels)
      if (panel && cx > panel->box.x && cx < panel->box.x + panel->box.w && cy > panel->box.y &&
          cy < panel->box.y + panel->box.h)
        faults_.push_back({"mask covers its hole", frect_text(panel->box) + " covers the hole's middle"});
    const engine::image* arrow = ui_.img_arrow();
    if (arrow == nullptr || !arrow->owner()->active_in_hierarchy()) return;
    const std::vector<const drawn*> shown = record_.of(arrow);
    if (shown.empty()) {
      faults_.push_back({"arrow does not show", "the guide shows its arrow, which draws nothing"});
      return;
    }
    // It stands on the side it points from: above the hole pointing down, below it pointing up, or beside it.
    const SDL_FRect at = shown.front()->box;
    const float ax = at.x + at.w / 2.0f, ay = at.y + at.h / 2.0f;
    const std::string& way = shown.front()->content;
    const bool across = ax >= hole.x - DRAWN_SLACK && ax <= hole_right + DRAWN_SLACK;
    const bool along = ay >= hole.y - DRAWN_SLACK && ay <= hole_bottom + DRAWN_SLACK;
    const bool points = way == "arrow-up"      ? across && at.y >= hole.y
                        : way == "arrow-right" ? along && at.x + at.w <= hole_right
                        : way == "arrow-left"  ? along && at.x >= hole.x
                                               : across && at.y + at.h <= hole_bottom;
    if (!points)
      faults_.push_back({"arrow does not point at the hole",
                         "the arrow " + frect_text(at) + ", the hole (" + std::to_string(static_cast<int>(hole.x)) +
                             "," + std::to_string(static_cast<int>(hole.y)) + " to " +
                             std::to_string(static_cast<int>(hole_right)) + "," +
                             std::to_string(static_cast<int>(hole_bottom)) + ")"});
  }
  // A talk shows its line inside its bubble.
  void check_talk() {
    for (const ns_tutorial::talk* bubble : {ui_.talk_left(), ui_.talk_right()}) {
      if (bubble == nullptr || !bubble->owner()->active_in_hierarchy()) continue;
      const auto* ground = bubble->owner()->get_component<engine::image>();
      const std::vector<const drawn*> grounds = ground ? record_.of(ground) : std::vector<const drawn*>{};
      const drawn* line = drawn_text_of(bubble->txt_desc() ? bubble->txt_desc()->owner() : nullptr);
      if (line == nullptr) {
        faults_.push_back({"talk shows no line", "the bubble " + bubble->owner()->name() + " draws no line"});
      } else if (!grounds.empty() && overrun(line->box, grounds.front()->box) > DRAWN_SLACK) {
        faults_.push_back({"talk's line off its bubble", "\"" + line->content + "\" " + frect_text(line->box) +
                                                             " passes " + frect_text(grounds.front()->box)});
      }
      return;
    }
    faults_.push_back({"talk shows no bubble", "the talk step shows neither bubble"});
  }
  // The skip button shows a caption or a picture where it is offered.
  void check_skip() {
    const engine::button* skip = ui_.btn_skip();
    const auto* face = skip ? skip->owner()->get_component<engine::image>() : nullptr;
    const std::vector<const drawn*> drawn_face = face ? record_.of(face) : std::vector<const drawn*>{};
    if (!skip_offered_) {
      if (!drawn_face.empty()) faults_.push_back({"skip shows where it is not offered", frect_text(drawn_face.front()->box)});
      return;
    }
    if (drawn_face.empty()) {
      faults_.push_back({"skip does not show", "the skip button draws nothing"});
      return;
    }
    for (const drawn* on : record_.inside(drawn_face.front()->box))
      if (record_.index_of(on) > record_.index_of(drawn_face.front()) &&
          (on->what == drawn::kind::text || on->what == drawn::kind::picture || on->what == drawn::kind::stand_in))
        return;
    if (drawn_face.front()->what == drawn::kind::patch)
      faults_.push_back({"skip shows nothing", frect_text(drawn_face.front()->box) + " draws no caption or picture"});
  }

  const drawn* box_of(const ns_tutorial::tutorial_mask_item* in_item) const {
    const auto* img = in_item ? in_item->owner()->get_component<engine::image>() : nullptr;
    const std::vector<const drawn*> shown = img ? record_.of(img) : std::vector<const drawn*>{};
    return shown.empty() ? nullptr : shown.front();
  }
  const drawn* drawn_text_of(const game_object* in_obj) const {
    if (in_obj == nullptr) return nullptr;
    for (const auto* txt : in_obj->get_components<engine::text>())
      for (const drawn* d : record_.of(txt))
        if (d->content.find_first_not_of(' ') != std::string::npos) return d;
    return nullptr;
  }

  const frame_record& record_;
  const ns_tutorial::tutorial_ui& ui_;
  ns_tutorial::step_kind kind_;
  bool skip_offered_;
  std::vector<fault> faults_;
};

}  // namespace e2e_support::sweep
