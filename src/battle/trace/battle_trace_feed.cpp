/*
 * Listens to the battle context, the transport and the app's frame phases and turns what it hears
 * into calls on the trace. A new unit waits in made_ until the next input phase, while deaths and
 * requests are written at once, so a unit that dies in the frame it was made has its "dead" line
 * first. The app and the trace are held by reference and must outlive this object.
 */
#include "battle/trace/battle_trace_feed.h"

#include "engine/app.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "network/http_connect.h"
#include "network/secret_fields.h"
#include "units/unit.h"

namespace ns_battle_trace {

namespace {

using team_enum = ns_team::team_enum;

// Both sides' units in join order, mine first.
std::vector<unit_sample> sample_units() {
  std::vector<unit_sample> samples;
  for (const team_enum::team_type side : {team_enum::MY_TEAM, team_enum::ENEMY_TEAM}) {
    const ns_team::team_abstract* team = battle_mgr::instance().get_team(side);
    // A side without a team adds no samples, and the other side is still read.
    if (team == nullptr) continue;
    for (const int32_t id : team->get_unit_index_list())
      if (const ns_unit::unit* each = team->get_unit(id))
        samples.push_back({each->id(), each->x(), each->y(), each->hp()});
  }
  return samples;
}

}  // namespace

battle_trace_feed::battle_trace_feed(engine::app& io_app, battle_trace& io_trace,
                                     lib_network::http_connect* in_transport)
    : app_(io_app), trace_(io_trace) {
  battle_mgr& battle = battle_mgr::instance();
  on_unit_add_ = battle.event_unit_add.connect([this](ns_unit::unit* in_unit) { on_unit_add(in_unit); });
  on_unit_dead_ = battle.event_unit_dead.connect([this](const ns_unit::unit_dead_data& in_dead) {
    if (is_recording_) trace_.unit_dead(static_cast<int>(in_dead.team()), in_dead.unit_id());
    return true;
  });
  // Without a transport on_request_ stays empty, and requests are traced only through direct calls
  // of request().
  if (in_transport != nullptr)
    on_request_ = in_transport->event_request_accepted.connect(
        [this](const std::string& in_name, const lib_network::form_data& in_form) { request(in_name, in_form); });
  // The input phase opens a frame: units made in the last one are placed by now.
  input_hook_ = app_.add_tick_hook(engine::tick_phase::input, [this] { write_made_units(); });
  // The tweens phase follows the frame's updates, routines and late updates.
  frame_hook_ = app_.add_tick_hook(engine::tick_phase::tweens, [this] { sample_battle_frame(); });
}

// The hooks are known to the app by number and call into this object, so they are taken out by
// hand; the subscriptions end with their members.
battle_trace_feed::~battle_trace_feed() {
  app_.remove_tick_hook(input_hook_);
  app_.remove_tick_hook(frame_hook_);
}

void battle_trace_feed::state_entered(int in_type) {
  if (!is_recording_) return;
  trace_.state_entered(in_type);
  if (state_printer_) state_printer_(in_type);
}

void battle_trace_feed::request(const std::string& in_name, const lib_network::form_data& in_form) {
  if (!is_recording_) return;
  battle_trace::field_list fields;
  fields.reserve(in_form.size());
  // The trace is read and printed: who the player is stays out of it.
  for (const lib_network::form_section& each : in_form)
    fields.emplace_back(each.key,
                        lib_network::is_secret_field(each.key) ? std::string(lib_network::SECRET_VALUE) : each.value);
  trace_.request(in_name, fields);
}

void battle_trace_feed::on_unit_add(ns_unit::unit* in_unit) {
  if (is_recording_ && in_unit != nullptr) made_.emplace_back(in_unit);
}

void battle_trace_feed::write_made_units() {
  std::vector<engine::ref<ns_unit::unit>> made;
  // Emptied before the recording check: units collected just before recording went off are dropped
  // here instead of turning up when it is switched on again.
  made.swap(made_);
  if (!is_recording_) return;
  for (const engine::ref<ns_unit::unit>& held : made) {
    const ns_unit::unit* each = held.get();
    // The unit may be gone since it was added; it then gets no "unit" line.
    if (each == nullptr) continue;
    trace_.unit_made({static_cast<int>(each->team()), each->id(), static_cast<int>(each->unit_type()), each->index(),
                      each->lv(), each->x(), each->y()});
  }
}

void battle_trace_feed::sample_battle_frame() {
  const game_info_mgr& info = game_info_mgr::instance();
  // Frames outside a battle or in a pause are not counted either, so the frame numbers in the
  // trace count running battle frames, not app frames.
  if (!is_recording_ || !info.is_game_ing() || info.is_pause()) return;
  // Only the frames the trace writes need the units read.
  const bool is_written = (trace_.battle_frames() + 1) % battle_trace::FRAME_PERIOD == 0;
  // Called on each running frame because battle_frame does the counting. With 59 frames counted
  // the coming one is the 60th and gets real samples; the others get an empty list, which is never
  // read.
  trace_.battle_frame(is_written ? sample_units() : std::vector<unit_sample>{});
}

}  // namespace ns_battle_trace
