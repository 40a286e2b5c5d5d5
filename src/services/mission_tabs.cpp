/*
 * Gives the two mission tabs their dot, number and trigger. init hands the dot to tab_alarm,
 * get_count asks that side's info store, and add_event ties that side's event_refresh to
 * onRefresh, which calls refresh().
 */
#include "services/mission_tabs.h"

#include "engine/game_object.h"
#include "services/mission_daily_info_mgr.h"
#include "services/mission_daily_mgr.h"
#include "services/mission_info_mgr.h"
#include "services/mission_mgr.h"
#include "ui/alarm_count.h"

namespace ns_mission {
namespace {

// The dot is the tab's child "alarm".
void find_alarm(tab_alarm& io_tab) {
  if (engine::game_object* dot = io_tab.owner()->find_child("alarm")) io_tab.set_alarm(dot->get_component<alarm_count>());
}

}  // namespace

bool tab_mission_daily::init() {
  // The dot is handed over before the base init, which can then already use it.
  find_alarm(*this);
  return tab_alarm::init();
}

int tab_mission_daily::get_count() { return daily::mission_daily_info_mgr::instance().take_enable_count(); }

bool tab_mission_daily::add_event() {
  // When the base refuses, the tab returns false without listening to the store.
  if (!tab_alarm::add_event()) return false;
  listen(daily::mission_daily_mgr::instance().event_refresh, this, &tab_mission_daily::onRefresh);
  return true;
}

bool tab_mission::init() {
  find_alarm(*this);
  return tab_alarm::init();
}

int tab_mission::get_count() { return mission::mission_info_mgr::instance().take_enable_count(); }

bool tab_mission::add_event() {
  if (!tab_alarm::add_event()) return false;
  listen(mission::mission_mgr::instance().event_refresh, this, &tab_mission::onRefresh);
  return true;
}

}  // namespace ns_mission
