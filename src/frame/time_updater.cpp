/*
 * Forwards its update to game_mgr and outlives scene loads.
 */
#include "frame/time_updater.h"

#include "engine/game_object.h"
#include "frame/game_mgr.h"

void time_updater::start() { owner()->keep_across_loads(); }

void time_updater::update() { game_mgr::instance().time_udpate(); }
