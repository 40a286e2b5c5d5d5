#pragma once
// ns_battle_trace::battle_trace_feed: tells a battle_trace what the running
// client does, through events and hooks only, so that tracing changes no
// decision: units made (the battle context's unit-add event; the line is
// written at the start of the next frame, once the unit is placed), deaths
// (the unit-dead event), requests the transport took, battle frames (every
// frame, after the updates, in which a battle is running and the game is not
// paused) and state entries (`state_entered`, which the scene's brain
// listener calls). Nothing is written while recording is off. A request's
// secret fields (lib_network::is_secret_field) keep their names only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/trace/battle_trace.h"
#include "engine/ref.h"
#include "frame/multicast_event.h"
#include "network/packet_types.h"

namespace engine {
class app;
}
namespace lib_network {
class http_connect;
}
namespace ns_unit {
class unit;
}

namespace ns_battle_trace {

class battle_trace_feed {
 public:
  // Subscribes to the battle context and, when given, the transport, and
  // adds the app's two hooks; all are removed by the destructor.
  battle_trace_feed(engine::app& io_app, battle_trace& io_trace, lib_network::http_connect* in_transport);
  ~battle_trace_feed();
  battle_trace_feed(const battle_trace_feed&) = delete;
  battle_trace_feed& operator=(const battle_trace_feed&) = delete;

  void set_recording(bool in_is_recording) { is_recording_ = in_is_recording; }
  bool is_recording() const { return is_recording_; }

  void state_entered(int in_type);
  // Also told each state entered while recording (the headless client prints them).
  void set_state_printer(std::function<void(int)> in_printer) { state_printer_ = std::move(in_printer); }
  void request(const std::string& in_name, const lib_network::form_data& in_form);

 private:
  void on_unit_add(ns_unit::unit* in_unit);
  void write_made_units();
  void sample_battle_frame();

  engine::app& app_;
  battle_trace& trace_;
  bool is_recording_ = false;
  std::function<void(int)> state_printer_;
  std::vector<engine::ref<ns_unit::unit>> made_;
  subscription on_unit_add_;
  subscription on_unit_dead_;
  subscription on_request_;
  int input_hook_ = 0;
  int frame_hook_ = 0;
};

}  // namespace ns_battle_trace
