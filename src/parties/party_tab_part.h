#pragma once
// What the three tabs of the party manage popup share as panels: the set
// they show (scene, stage, set from the host's refresh) and their grid
// ("overview_list") and panel ("control") children.
#include <cstdint>

#include "engine/ref.h"
#include "parties/party_set_widgets.h"
#include "parties/party_tab_grid.h"
#include "ui/part_abstract.h"

namespace ns_party {

template <class Grid, class Panel>
class party_tab_part : public part_abstract {
 public:
  void init() override {
    grid_ = map::stage_select::party_set::find_ref<Grid>(this, "overview_list");
    panel_ = map::stage_select::party_set::find_ref<Panel>(this, "control");
  }

  int32_t scene_index() const { return scene_index_; }
  int32_t stage_index() const { return stage_index_; }
  int32_t set_index() const { return set_index_; }
  Grid* grid() const { return grid_.get(); }
  Panel* panel() const { return panel_.get(); }

 protected:
  // Keeps [scene, stage, set] of the host's refresh; false (nothing kept)
  // for fewer than three values, scene -1 or, when asked, a negative set.
  bool take_shown_set(const logic::enums::obj_list& in_obj_list, bool in_need_set) {
    const auto shown = party_tab_grid::read_shown_set(in_obj_list);
    if (!shown || shown->scene == -1 || (in_need_set && shown->set < 0)) return false;
    begin_refresh();
    scene_index_ = shown->scene;
    stage_index_ = shown->stage;
    set_index_ = shown->set;
    return true;
  }
  bool is_shown_scene(int32_t in_scene) const { return in_scene != -1 && in_scene == scene_index_; }

 private:
  engine::ref<Grid> grid_;
  engine::ref<Panel> panel_;
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
  int32_t set_index_ = -1;
};

}  // namespace ns_party
