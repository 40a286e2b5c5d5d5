// Any answer to any request of the start-up, login, account, tutorial,
// arena, tower, dungeon, dark eye, guild war and region defence protocols, fed through
// the composed client: the input's first line names the request, the rest is
// the answer body. The request is made by its real
// operation through the session (so its real handler is the one that gets
// the answer), the body goes through the transport's own split, and the
// handler runs with the client composed as `main` composes it (links,
// popups, scenes), followed by a few frames so that what it scheduled runs.
//
// Which operation makes which request is learnt at start by making each one
// and looking at the queue, so the table below names operations only.
// FUZZ_LIST_REQUESTS=1 prints the requests that can be fuzzed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/pvp/pvp_basic_connect_mgr.h"
#include "arena/pvp/pvp_connect_mgr.h"
#include "arena/pvp/standard_data_mgr.h"
#include "arena/dungeon/dungeon_connect_mgr.h"
#include "arena/dark_eye/dark_eye_connect_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/tower/infinity_tower_connect_mgr.h"
#include "composed_app.h"
#include "frame/game_info_mgr.h"
#include "fuzz_support.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/defence/guild_card_equip_connect_mgr.h"
#include "guild/defence/guild_party_connect_mgr.h"
#include "guild/rules/injury_connect_mgr.h"
#include "guild/rules/injury_data.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/rules/standard_data_mgr.h"
#include "network/game_connect_mgr.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/session.h"
#include "network/util_user_account.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_connect_mgr.h"
#include "ui/tutorial_enum.h"
#include "world_map/holly_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/world_map_links.h"

namespace {

using ns_network::session;

constexpr const char* UID = "1000000000000001";
constexpr const char* EMAIL = "knight@example.com";
constexpr const char* PW = "password1";

ns_pvp_basic::pvp_basic_connect_mgr& arena() { return ns_pvp_basic::pvp_basic_connect_mgr::instance(); }
ns_infinity_tower::infinity_tower_connect_mgr& tower() { return ns_infinity_tower::infinity_tower_connect_mgr::instance(); }

// The arena's guarded requests go out only while its map place is open.
template <class F>
void with_arena_open(F&& in_send) {
  ns_holly::holly_mgr& holly = ns_holly::holly_mgr::instance();
  auto& check = map::world_map_links::instance().check_clear_prev_stage;
  const auto kept = check;
  // The place stays bound to its stage; only the check is borrowed.
  if (holly.get_stage_index(ns_scene::scene_enum::PVP_BASIC) < 0) holly.set_stage_index(ns_scene::scene_enum::PVP_BASIC, 5);
  check = [](int32_t, const std::string&, bool) { return true; };
  in_send();
  check = kept;
}

ns_guild::guild_connect_mgr& guild() { return ns_guild::guild_connect_mgr::instance(); }
ns_dungeon::dungeon_connect_mgr& dungeon() { return ns_dungeon::dungeon_connect_mgr::instance(); }
ns_dark_eye::dark_eye_connect_mgr& dark_eye() { return ns_dark_eye::dark_eye_connect_mgr::instance(); }

// The refresh goes out once a dungeon stage is playable: stage 0, before the boss dungeon, cleared.
void with_dungeon_open() {
  map::stage_info_mgr::instance().load_from_server(0, 2, 1, -1);
  dungeon().dungeon_refresh();
}

// The guild war's guarded requests go out for a registered player (team 1,
// grade 0) who holds region 0 with its reward full.
template <class F>
void as_guild_member(F&& in_send) {
  ns_guild::guild_info_mgr& info = ns_guild::guild_info_mgr::instance();
  info.set_my_team(1);
  info.set_my_grade(0);
  const auto region = ns_guild::guild_stage_info_mgr::instance().get_item(0, true);
  region->set_guild_type(1);
  region->set_uid(UID);
  region->set_reward_cooltime_sec(0);
  in_send();
}

// Every operation that sends a request with an answer handler (the
// advertising id's report and the e-mail logout have none: they are not here).
const std::vector<std::function<void()>>& operations() {
  static const std::vector<std::function<void()>> ops = {
      [] { session::instance().ip_get(); },
      [] { session::instance().version_get(); },
      [] { session::instance().maintenance_get(); },
      [] { session::instance().check_exception(); },
      [] { session::instance().service_terms_version_get(); },
      [] { session::instance().login(); },
      [] { session::instance().account_register(); },
      [] { session::instance().account_reset(); },
      [] { session::instance().register_user(); },
      [] { session::instance().uid_get("platform-id", "advertising-id"); },
      [] { session::instance().platform_add(1, "platform-id"); },
      [] { session::instance().platform_update("new-platform-id"); },
      [] { session::instance().platform_common_id_get(); },
      [] { session::instance().nickname_exist("knight"); },
      [] { session::instance().nickname_set("knight"); },
      [] { session::instance().nickname_change("knight", 0, 1, 100); },
      [] { session::instance().nickname_get(UID); },
      [] { session::instance().user_account_register(EMAIL, PW, false); },
      [] {
        if (ns_network::util_user_account* account = session::instance().get_util_user_account())
          account->send_verify_mail(EMAIL);
      },
      [] { session::instance().user_account_register_verify(EMAIL, "123456"); },
      [] { session::instance().user_account_login(EMAIL, PW, true); },
      [] { session::instance().user_account_login_auto(EMAIL); },
      [] { session::instance().user_account_email_exist(EMAIL); },
      [] { session::instance().pw_change_verify(EMAIL, PW); },
      [] { session::instance().pw_change(EMAIL, PW); },
      [] { session::instance().email_find("knight"); },
      [] { session::instance().pw_find(EMAIL); },
      [] { session::instance().pw_find_verify(EMAIL, "123456"); },
      [] { game_connect_mgr::instance().basic_info_get(); },
      [] { game_connect_mgr::instance().survey_set(); },
      [] { game_connect_mgr::instance().survey_get(); },
      [] { ns_tutorial::tutorial_connect_mgr::instance().tuto_add(static_cast<ns_tutorial::tutorial_enum::index>(21)); },
      [] { ns_tutorial::tutorial_connect_mgr::instance().tuto_get(); },
      // The arena's answers and the opponent line-up.
      [] { with_arena_open([] { arena().enable_get(ns_pvp_basic::pvp_basic_enum::BATTLE_START); }); },
      [] { with_arena_open([] { arena().find_enemy(); }); },
      [] { with_arena_open([] { arena().pvp_start("2000000000000002", false); }); },
      [] { with_arena_open([] { arena().pvp_end("2000000000000002", ns_pvp::pvp_enum::WIN); }); },
      [] { arena().cooltime_refresh(); },
      [] { arena().ranking_get(1, true); },
      [] { arena().my_record_get(); },
      [] { with_arena_open([] { arena().battle_result_get(); }); },
      [] { arena().hall_of_fame_get(99999, true); },
      [] { with_arena_open([] { arena().reward_get(); }); },
      [] {
        const ns_reward::reward_data reward(0, 1, 100);
        with_arena_open([&reward] { arena().reward_take(&reward); });
      },
      [] {
        ns_pvp_basic::standard_data_mgr::instance().reset();
        arena().standard_get();
      },
      [] { ns_pvp::pvp_connect_mgr::instance().enemy_get("2000000000000002", 9, ns_scene::scene_enum::PVP_BASIC); },
      [] { ns_pvp::pvp_connect_mgr::instance().guild_enemy_get("2000000000000002", 9, 1, 12); },
      // The guild war's 24 answered requests.
      [] { guild().enable_get(ns_guild::guild_enum::ENABLE_SEND_TYPE::BATTLE_START, 4); },
      [] { as_guild_member([] { guild().stage_get(0, true); }); },
      [] { as_guild_member([] { guild().stage_each_get(0, 4); }); },
      [] { guild().register_info_get(); },
      [] { guild().register_team(1); },
      [] { as_guild_member([] { guild().battle_start(0, 4, "2000000000000002"); }); },
      [] { as_guild_member([] { guild().battle_end(ns_pvp::pvp_enum::LOSE, 0, 4, "2000000000000002", nullptr); }); },
      [] { as_guild_member([] { guild().battle_result_get(); }); },
      [] { as_guild_member([] { guild().battle_cooltime_get(); }); },
      [] { as_guild_member([] { guild().stage_give_up(0, 0); }); },
      [] {
        as_guild_member([] {
          const std::vector<ns_guild::guild_stage_reward_data_ptr> list{
              std::make_shared<ns_guild::guild_stage_reward_data>(0, 0, 0, 100, 24)};
          guild().stage_reward_take(0, &list);
        });
      },
      [] {
        ns_guild::standard_data_mgr::instance().reset();
        as_guild_member([] { guild().standard_get(); });
      },
      [] { as_guild_member([] { guild().season_result_get(); }); },
      [] { as_guild_member([] { guild().reward_daily_refresh(); }); },
      [] { as_guild_member([] { guild().board_set("hello"); }); },
      [] { as_guild_member([] { guild().board_get(true, "2026-12-28 10:00:00"); }); },
      [] { as_guild_member([] { guild().board_count_get(); }); },
      [] { guild().mining_get(0, 0); },
      [] { guild().mining_scan(0, 0); },
      [] { guild().mining_start(0, 0); },
      [] { guild().mining_cancel(0, 0); },
      [] {
        const ns_reward::reward_data reward(0, 0, 100);
        guild().mining_reward_take(0, 0, &reward);
      },
      [] { as_guild_member([] { guild().score_ranking_get(0, 1, 1, true); }); },
      [] { as_guild_member([] { guild().score_my_record_get(0, 1); }); },
      // Region defences and the cure: the player's and an owner's defences, a
      // region's changed slots and card set, and a cure of one hero.
      [] { as_guild_member([] { ns_guild_party::guild_party_connect_mgr::instance().party_get(0, -1); }); },
      [] {
        as_guild_member([] { ns_guild_party::guild_party_connect_mgr::instance().party_user_get("2000000000000002", 0, 4); });
      },
      [] {
        as_guild_member([] {
          const ns_party::party_list changes{{4, -1}};
          ns_guild_party::guild_party_connect_mgr::instance().party_set(0, 0, &changes, nullptr);
        });
      },
      [] {
        as_guild_member([] {
          const ns_card_equip::change_list changes{{1, -1}};
          ns_guild_card_equip::guild_card_equip_connect_mgr::instance().equip_set(0, 0, &changes);
        });
      },
      [] {
        ns_injury::injury_data order;
        order.add_hero(3, 5);
        ns_injury::injury_connect_mgr::instance().cure(&order);
      },
      // The tower's answers; its guarded requests share the arena's borrowed check.
      [] { with_arena_open([] { tower().enable_get(ns_infinity_tower::infinity_tower_enum::START); }); },
      [] { with_arena_open([] { tower().set_clear(); }); },
      [] { with_arena_open([] { tower().do_return(2, 55, true, false, false); }); },
      [] { tower().info_get(); },
      [] { tower().ranking_get(1, true); },
      [] { tower().my_record_get(); },
      // The dungeons' five answers.
      [] { dungeon().cooltime_sub(ns_scene::scene_enum::DUNGEON_BOSS); },
      [] { dungeon().free_key_sub(ns_scene::scene_enum::DUNGEON_BOSS); },
      [] { dungeon().dungeon_clear(ns_scene::scene_enum::DUNGEON_BOSS, 1, nullptr); },
      [] { dungeon().dungeon_fail(ns_scene::scene_enum::DUNGEON_BOSS, 1, nullptr); },
      [] { with_dungeon_open(); },
      // The dark eye's four answers: a first report, and a take of the basic reward.
      [] { dark_eye().info_get(); },
      [] { dark_eye().dark_eye_get(); },
      [] { dark_eye().set_result(ns_scene::scene_enum::DARK_EYE_STAR_STONE, 40); },
      [] {
        constexpr int32_t STAR_STONE = ns_scene::scene_enum::DARK_EYE_STAR_STONE;
        dark_eye().reward_take(STAR_STONE, 1, ns_dark_eye::dark_eye_mgr::instance().calc_reward(STAR_STONE, 9));
      },
  };
  return ops;
}

// The client as main composes it, with a transport that is never polled:
// nothing leaves the process, requests only wait in its queue.
struct composed_client {
  lib_network::ip_info_mgr ips;
  std::unique_ptr<lib_network::http_connect> transport;
  std::unique_ptr<engine::app> app;
  std::map<std::string, size_t, std::less<>> operation_of;  // request name -> operation

  composed_client() {
    ips.seed(1);
    ips.add_main_ip("http://127.0.0.1:9/game1");
    ips.refresh();
    fresh_transport();
    app = fuzz_support::make_composed_app();
    app->load_scene(client::FIRST_SCENE);
    // Past the start-up's data steps: the tables and the stage file (which
    // the dungeons' refresh needs to find a playable dungeon) are loaded.
    frames(20);
    learn_operations();
  }

  // A new transport for each input, so no request or transfer of one input
  // reaches the next.
  void fresh_transport() {
    auto next = std::make_unique<lib_network::http_connect>(ips);
    next->set_log_sink([](std::string_view) {});
    session::instance().set_transport(next.get());
    transport = std::move(next);
  }

  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) app->step(0.05f);
  }

  // The player of every input: signed in, known to the server.
  void reset_state() {
    fresh_transport();
    session::instance().reset();
    session::instance().set_db_index(7);
    game_info_mgr::instance().set_uid(UID);
  }

  // The queued requests that have an answer handler, by name.
  std::vector<const lib_network::packet_data*> answered_requests() const {
    std::vector<const lib_network::packet_data*> out;
    for (int i = 0; i < transport->item_count(); ++i)
      if (const lib_network::packet_data* p = transport->get_item(i); p && p->callback()) out.push_back(p);
    return out;
  }

  // An operation that queues no answered request feeds no handler: the
  // driver refuses to run with such a hole.
  void learn_operations() {
    bool hole = false;
    for (size_t op = 0; op < operations().size(); ++op) {
      reset_state();
      operations()[op]();
      const auto answered = answered_requests();
      if (answered.empty()) {
        std::fprintf(stderr, "session_answers: operation %zu sends no request with an answer handler\n", op);
        hole = true;
      }
      for (const lib_network::packet_data* p : answered) operation_of.emplace(p->packet_name(), op);
    }
    if (hole) std::abort();
    if (std::getenv("FUZZ_LIST_REQUESTS"))
      for (const auto& [name, op] : operation_of) std::printf("%s\n", name.c_str());
  }

  // Every committed seed names an answer that is fed (a seed of a request
  // no operation makes runs no handler).
  void check_seeds(const std::filesystem::path& in_dir) const {
    for (const auto& entry : std::filesystem::directory_iterator(in_dir)) {
      std::ifstream in(entry.path());
      std::string name;
      std::getline(in, name);
      if (operation_of.contains(name)) continue;
      std::fprintf(stderr, "session_answers: the seed %s names %s, which no operation sends\n",
                   entry.path().filename().c_str(), name.c_str());
      std::abort();
    }
  }

  void answer(std::string_view in_name, std::string_view in_body) {
    const auto op = operation_of.find(in_name);
    if (op == operation_of.end()) return;
    reset_state();
    operations()[op->second]();
    lib_network::answer_callback handler;
    for (const lib_network::packet_data* p : answered_requests())
      if (p->packet_name() == in_name) handler = p->callback();
    if (!handler) return;
    transport->reset(false);  // the request has left the queue, as after a transfer
    const auto fields = lib_network::http_connect::retrieve_packet(in_body);
    handler(fields ? &*fields : nullptr);
    frames(3);
    close_popups();
  }

  static void close_popups() {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    popups.reset();
    popups.remove_item(popups.index_list());
  }
};

}  // namespace

// Every input runs the whole composed client, tens of thousands of coverage
// features a run. The entropic schedule's bookkeeping over those features,
// and the leak check's scan of the client's large heap after each run that
// leaves the client holding more than before, took nine tenths of the time;
// both are off unless the run asks for them.
composed_client& the_client() {
  static composed_client* client = new composed_client();  // lives as long as the process
  return *client;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_support::add_default_flags(argc, argv, {"-entropic=0", "-detect_leaks=0"});
  // The committed seeds among the inputs (the runs grow other folders of found inputs).
  for (int i = 1; i < *argc; ++i) {
    const std::filesystem::path input((*argv)[i]);
    if (input.generic_string().find("tests/fuzz/corpus/session_answers") != std::string::npos &&
        std::filesystem::is_directory(input))
      the_client().check_seeds(input);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  composed_client& client = the_client();
  const std::string_view text = fuzz_support::as_text(data, size);
  const size_t newline = text.find('\n');
  if (newline == std::string_view::npos) return 0;
  client.answer(text.substr(0, newline), text.substr(newline + 1));
  return 0;
}
