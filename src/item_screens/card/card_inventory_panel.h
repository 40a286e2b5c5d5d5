#pragma once
// A one-tab card panel ("ALL") whose only part is the empty part_all: the
// frame a template fills. It passes every deck editor inventory refresh on
// to its part, shown or hidden.
#include <cstdint>
#include <memory>

#include "engine/component.h"
#include "frame/multicast_event.h"
#include "ui/part_base.h"

namespace ns_card_ui {

class inventory : public engine::component {
 public:
  static constexpr int32_t TYPE_ALL = 0;

  int init_tab();
  int init_part();
  int add_event();
  int remove_event();
  void onRefresh(int32_t in_scene, int32_t in_set);
  int set_type(int32_t in_type);
  int onClickTab(int32_t in_type) { return set_type(in_type); }
  int refresh_current_type();
  int reset() { return set_type(TYPE_ALL); }
  int clear_part_base();
  int32_t scene_index() const { return scene_index_; }
  int32_t set_index() const { return set_index_; }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  std::unique_ptr<part_base<int32_t>> part_base_;
  subscription refresh_subscription_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
  bool did_add_event_ = false;
};

}  // namespace ns_card_ui
