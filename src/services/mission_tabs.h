#pragma once
// The mission screen's two tabs; each dot counts the rewards waiting to be
// taken on its side and recounts on its store's refresh event.
#include <cstdint>

#include "ui/tab_abstract.h"

namespace ns_mission {

class tab_mission_daily final : public tab_alarm {
 public:
  bool init() override;
  int get_count() override;
  bool add_event() override;

 private:
  void onRefresh(int32_t) { refresh(); }
};

class tab_mission final : public tab_alarm {
 public:
  bool init() override;
  int get_count() override;
  bool add_event() override;

 private:
  void onRefresh(int32_t) { refresh(); }
};

}  // namespace ns_mission
