// The mail box and the missions: 1,000 letters stored from one answer, their
// text request built and the mail list filled; and one mission report with
// its request queued, as monster hunts report inside battle frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "frame/lang_mgr.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/session.h"
#include "services/message_box_connect_mgr.h"
#include "services/message_box_info_mgr.h"
#include "services/message_box_manage.h"
#include "services/mission_data.h"
#include "services/mission_enum.h"
#include "services/mission_info_mgr.h"
#include "services/services_templates.h"

namespace {

constexpr int LETTERS = 1000;

// One letter per text type, every one gold.
lib_network::packet letters_answer() {
  // Two leading fields, five per letter and a closing "end" make 2 + 5 * 1000 + 1 = 5003 fields.
  // Letter 7, for example, is "7", "7", "0", "0", "100".
  lib_network::packet fields = {"0", "1"};
  for (int i = 0; i < LETTERS; ++i)
    for (const std::string& f : {std::to_string(i), std::to_string(i), std::string("0"), std::string("0"),
                                 std::string("100")})
      fields.push_back(f);
  fields.push_back("end");
  return fields;
}

// The item template is registered before the list that names it is set up. The returned pointer
// belongs to the list's game object, and the caller steps one frame before filling it.
ns_message_box::inven::list* make_list() {
  engine::set_screen_size({1024.0f, 1024.0f});
  ns_services::register_services_popup_templates();
  engine::game_object* canvas = engine::create_object("canvas");
  canvas->add_component<engine::canvas>();
  engine::game_object* o = engine::create_object("list", canvas);
  o->add_component<engine::rect_transform>()->set_size_delta({700.0f, 400.0f});
  auto* rows = o->add_component<ns_message_box::inven::list>();
  rows->templates = {std::string(ns_message_box::inven::list::ITEM_TEMPLATE)};
  rows->Init();
  return rows;
}

// A transport whose queue is never polled: a send only queues.
struct queue_only {
  // Declared before net, which is built from it, so it is constructed first and destroyed last.
  lib_network::ip_info_mgr ips;
  std::unique_ptr<lib_network::http_connect> net;
  queue_only() {
    ips.reset();
    ips.add_main_ip("http://127.0.0.1:9/s1");
    ips.refresh();
    // The clock function returns a constant, so time stands still for this transport however long
    // the benchmark runs.
    net = std::make_unique<lib_network::http_connect>(ips, [] { return 0.0; });
    ns_network::session::instance().set_transport(net.get());
  }
  // The session is handed a bare pointer, so it is cleared here, before the members are destroyed
  // and net goes away.
  ~queue_only() { ns_network::session::instance().set_transport(nullptr); }
};

void mission_mail_letters_stored_and_listed(benchmark::State& state) {
  engine::app a;
  lang_mgr::instance().init(true);
  ns_message_box::inven::list* rows = make_list();
  a.step(1.0f / 60.0f);  // the list's rectangle is laid out
  queue_only transport;
  const lib_network::packet answer = letters_answer();
  ns_message_box::message_box_connect_mgr& connect = ns_message_box::message_box_connect_mgr::instance();
  for (auto _ : state) {
    // The same packet is handed over in every iteration; storing and the list's remake are both
    // inside the timed part.
    connect.onMessageGetAns(&answer);
    rows->remake();
    state.PauseTiming();
    // Nothing sends the queued requests, so without this they would pile up from one iteration to
    // the next. The texts are reset too, so that each iteration starts without those of the last.
    // Both happen with the timer paused.
    transport.net->reset(false);
    ns_message_box::message_box_text_info_mgr::instance().reset();
    state.ResumeTiming();
  }
  // Read after the loop, so it stays at 1000 only if repeated answers replace letters rather than
  // add them.
  state.counters["letters"] = ns_message_box::message_box_info_mgr::instance().count();
  state.counters["rows"] = rows->item_count();
  ns_message_box::message_box_info_mgr::instance().reset();
}
BENCHMARK(mission_mail_letters_stored_and_listed)->Unit(benchmark::kMillisecond);

void mission_mail_report_queued(benchmark::State& state) {
  engine::app a;
  lang_mgr::instance().init(true);
  ns_mission::mission::local_data::instance().load_data();
  ns_mission::mission::local_level_data::instance().load_data();
  queue_only transport;
  ns_mission::mission::mission_info_mgr& missions = ns_mission::mission::mission_info_mgr::instance();
  missions.reset();
  int queued = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(missions.set_value(ns_mission::mission::mission_enum::MONSTER_HUNT_ASMO, 1));
    // Clearing the queue once per 1000 reports bounds its growth, and spreads the cost of pausing
    // the timer, which would swamp a microsecond-scale step if paid on each one.
    if (++queued == 1000) {
      state.PauseTiming();
      transport.net->reset(false);
      queued = 0;
      state.ResumeTiming();
    }
  }
  // The mission store is a singleton, so the progress reported here is cleared before anything
  // else in the process uses it.
  missions.reset();
}
BENCHMARK(mission_mail_report_queued)->Unit(benchmark::kMicrosecond);

}  // namespace
