#pragma once
// The narrow way the settings and session state reaches the server: the
// settings requests, each queued through the transport without an answer
// handler. The session's connect manager implements it; until one is set,
// `game_info_mgr` refuses every send and reports it as refused (0).
//
// Each operation answers whether the transport accepted the request (1) or
// refused it (0: no uid where one is needed, a language of NONE, sends
// blocked).
#include "frame/lang_enum.h"
#include "frame/shared_enums.h"

class game_info_sender {
 public:
  virtual ~game_info_sender() = default;
  virtual int skill_control_set(bool in_value) = 0;   // "skill_control_set_req"
  virtual int joker_control_set(bool in_value) = 0;   // "joker_control_set_req"
  virtual int camera_control_set(bool in_value) = 0;  // "camera_control_set_req"
  virtual int effect_set(bool in_value) = 0;          // "effect_set_req"
  virtual int speed_set(float in_value) = 0;          // "speed_set_req", value times 100
  virtual int zoom_set(float in_value) = 0;           // "zoom_set_req", value times 100
  virtual int map_filter_set(map::map_enum::filter_type in_type) = 0;  // "map_filter_set_req"
  virtual int lang_set(lang_enum::lang_type in_lang_type) = 0;         // "lang_set_req"
};
