/*
 * Asks the engine's services for the version on each call.
 */
#include "frame/conf.h"

#include "engine/app_services.h"

const std::string& conf::CLIENT_VERSION() { return engine::services().version(); }
