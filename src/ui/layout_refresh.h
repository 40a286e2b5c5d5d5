#pragma once
// layout_refresh: rebuilds the automatic layout of its own rectangle once,
// in the late step of the frame, after anybody asked all of them to with
// dispatch_refresh. Many requests in one frame make one rebuild per
// instance; a new instance rebuilds in its first frame.
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"

class layout_refresh : public ns_custom::callback::ComponentCustomCallback {
 public:
  // The one event of all instances.
  static multicast_event<void()>& event_refresh();
  // Asks every live instance to rebuild; false when none listens.
  static bool dispatch_refresh() { return event_refresh().dispatch(); }

  // Subscribes (once).
  void init() { add_event(); }
  bool add_event() override;
  bool remove_event() override;
  void onRefresh() { need_update_ = true; }

  bool need_update() const { return need_update_; }
  // How many layout controllers the last rebuild ran.
  int last_rebuild_count() const { return last_rebuild_count_; }

 protected:
  void awake() override { init(); }
  void late_update() override;

 private:
  bool need_update_ = true;
  int last_rebuild_count_ = 0;
};
