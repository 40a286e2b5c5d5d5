#include "devserver/devserver.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <regex>
#include <thread>

#include "devserver/account_store.h"
#include "devserver/accounts.h"
#include "devserver/answer_writer.h"
#include "devserver/data_folder.h"
#include "devserver/player_requests.h"
#include "devserver/protocol_table.h"

namespace devserver {

const char* default_fixtures_dir() { return DEVSERVER_FIXTURES_DEFAULT; }

std::map<std::string, std::string> default_state() {
  return {{"uid", "1000000000000001"},  {"db_idx", "1"},
          {"nickname", "tester"},       {"login_count", "1"},
          {"access_token", "devtoken"}, {"client_version", "0.0.0"},
          {"recorded_version", "0.0.0"}, {"lenient_accounts", "0"},
          {"email", ""}};
}

namespace {

// The header our pre-routing step moves a multipart Content-Type to, so the
// library hands us the raw body (its own parser keeps the parts in a map,
// which loses their order).
constexpr const char* RAW_CONTENT_TYPE_HEADER = "X-Devserver-Content-Type";

struct route {
  std::regex pattern;
  request_kind kind;
};

// Order matters: the mail and operator paths also sit under "/varo".
const std::vector<route>& routes() {
  static const std::vector<route> table = {
      {std::regex(R"(^(.*)/handler/([A-Za-z0-9_]+)\.php$)"), request_kind::game},
      {std::regex(R"(^(.*/varo)/mail/([A-Za-z0-9_]+)\.php$)"), request_kind::mail},
      {std::regex(R"(^(.*/varo/op_tool)/([A-Za-z0-9_]+)\.php$)"), request_kind::tool},
      {std::regex(R"(^(.*/varo)/([A-Za-z0-9_]+)\.php$)"), request_kind::account},
  };
  return table;
}

void append_json_string(std::string& out, const std::string& text) {
  out.push_back('"');
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out.push_back('"');
}

int param_int(const httplib::Request& req, const char* key, int fallback) {
  if (!req.has_param(key)) return fallback;
  try {
    return std::stoi(req.get_param_value(key));
  } catch (...) {
    return fallback;
  }
}

// Shuts the socket a request came on, so the library's answer never leaves
// and the client sees its connection die without an answer. The library does
// not hand the socket to a handler; it is the one whose two ends are the
// request's ports.
void hang_up(const httplib::Request& req) {
  for (int fd = 0; fd < 65536; ++fd) {
    sockaddr_in local{};
    sockaddr_in peer{};
    socklen_t size = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET) continue;
    size = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
    if (ntohs(local.sin_port) == req.local_port && ntohs(peer.sin_port) == req.remote_port) {
      ::shutdown(fd, SHUT_RDWR);
      return;
    }
  }
}

// "Bearer " and a token.
bool has_bearer(const std::string& in_header) {
  constexpr std::string_view prefix = "Bearer ";
  return in_header.size() > prefix.size() && std::string_view(in_header).starts_with(prefix);
}

// The members every entry of both logs opens with.
template <class Entry>
void append_json_head(std::string& out, const Entry& entry) {
  out += "{\"kind\":";
  append_json_string(out, kind_name(entry.kind));
  out += ",\"prefix\":";
  append_json_string(out, entry.prefix);
  out += ",\"name\":";
  append_json_string(out, entry.name);
}

}  // namespace

std::string violations_to_json(const std::vector<violation>& violations) {
  std::string out = "[";
  for (size_t i = 0; i < violations.size(); ++i) {
    if (i) out += ",";
    append_json_head(out, violations[i]);
    out += ",\"problem\":";
    append_json_string(out, violations[i].problem);
    out += "}";
  }
  out += "]";
  return out;
}

std::string requests_to_json(const std::vector<recorded_request>& requests) {
  std::string out = "[";
  for (size_t i = 0; i < requests.size(); ++i) {
    const auto& r = requests[i];
    if (i) out += ",";
    append_json_head(out, r);
    out += ",\"fields\":[";
    for (size_t f = 0; f < r.fields.size(); ++f) {
      if (f) out += ",";
      out += "[";
      append_json_string(out, r.fields[f].name);
      out += ",";
      append_json_string(out, r.fields[f].value);
      out += "]";
    }
    out += "]}";
  }
  out += "]";
  return out;
}

struct server::impl {
  options opts;
  httplib::Server http;
  std::thread thread;
  int bound_port = -1;

  mutable std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::vector<recorded_request> log;
  std::vector<violation> broken;
  std::map<std::pair<std::string, std::string>, std::deque<scripted_answer>> scripts;  // (prefix, name)
  std::map<std::string, std::string> state;
  accounts players;
  player_db player;
  // The game of each account made here, by uid, opened at its first request:
  // with a data folder in a file of its own there, kept with the account.
  std::map<std::string, std::unique_ptr<player_db>> new_players;

  explicit impl(options o)
      : opts(std::move(o)),
        player(open_game({.data_dir = opts.data_dir,
                          .name = PLAYER_DB_FILE,
                          .fixtures_dir = opts.fixtures_dir,
                          .seed = player_seed::returning_player,
                          .reseed = opts.reseed})) {
    start_state();
    try {
      players.restore(load_accounts(player.db()));
    } catch (const sqlite_error& problem) {
      const std::string file = opts.data_dir + "/" + PLAYER_DB_FILE;
      throw data_error("devserver: " + file + ": the kept accounts cannot be read (" + problem.what() +
                       "); move it aside or delete the folder " + opts.data_dir + " to start afresh");
    }
  }

  void start_state() {
    state = default_state();
    if (opts.lenient_accounts) state["lenient_accounts"] = "1";
    // A nickname the player chose survives the server.
    if (std::string nickname = player.meta("nickname"); !nickname.empty()) state["nickname"] = nickname;
    players.reset(state);
  }

  // The kept accounts start again from the state's player; the accounts
  // made here, and their games, are gone.
  void restart_accounts() {
    players.reset(state);
    new_players.clear();
    if (!opts.data_dir.empty())
      for (const auto& entry : std::filesystem::directory_iterator(opts.data_dir))
        if (entry.path().filename().string().starts_with(NEW_PLAYER_FILE_PREFIX)) std::filesystem::remove(entry.path());
    save_accounts(player.db(), players.kept());
  }

  // The accounts as they stand now, kept for the next run; false (said) when the database refused.
  bool keep_accounts() {
    try {
      save_accounts(player.db(), players.kept());
      return true;
    } catch (const sqlite_error& problem) {
      std::fprintf(stderr, "devserver: the accounts could not be kept: %s\n", problem.what());
      return false;
    }
  }

  // The game of an account made here; raises data_error when its file cannot be used.
  player_db& new_player_game(const std::string& in_uid) {
    std::unique_ptr<player_db>& game = new_players[in_uid];
    if (game) return *game;
    // A uid that could not name a file plays in memory.
    const std::string dir = is_safe_name(in_uid) ? opts.data_dir : std::string();
    // Made in place: a player_db does not move.
    game.reset(new player_db(
        open_game({.data_dir = dir,
                   .name = NEW_PLAYER_FILE_PREFIX + in_uid + ".sqlite",
                   .fixtures_dir = opts.fixtures_dir,
                   .seed = player_seed::new_player})));
    return *game;
  }

  // The database of the player a request plays: the state's player (in
  // lenient mode, any uid not registered here) or an account made here,
  // whose game starts as a new player's. Nothing: answered from the fixtures.
  // A read that names no player (a hero's review score) reads the state's.
  player_db* db_player_of(const recorded_request& in_request) {
    if (!opts.player_db) return nullptr;
    const std::string uid = field_value(in_request.fields, "uid").value_or("");
    if (uid.empty()) return is_db_read(in_request.name) ? &player : nullptr;
    if (players.is_made_here(uid)) return &new_player_game(uid);
    if (uid == state.at("uid") || state.at("lenient_accounts") == "1") return &player;
    return nullptr;
  }

  // The database's answer, or nothing for a request it does not own; a
  // refusal is recorded as a violation. Under the lock.
  std::optional<std::string> answer_from_player(const recorded_request& in_request,
                                                const std::map<std::string, std::string>& in_fill) {
    player_db* game = nullptr;
    try {
      game = db_player_of(in_request);
    } catch (const data_error& problem) {
      broken.push_back({in_request.kind, in_request.prefix, in_request.name, std::string("refused: ") + problem.what()});
      std::fprintf(stderr, "%s\n", problem.what());
      return "0|0";
    }
    if (!game) return std::nullopt;
    const std::string uid = field_value(in_request.fields, "uid").value_or(state.at("uid"));
    const std::string nickname = game == &player ? state.at("nickname") : players.nickname_of(uid);
    const std::function<std::string()> fixture = [&] {
      const std::string name = fixture_name(in_request.name, in_request.fields);
      return fill_placeholders(load_fixture(opts.fixtures_dir, name).value_or(""), in_fill);
    };
    std::optional<db_answer> answer = answer_from_db(*game, in_request.name, in_request.fields, fixture, nickname, uid);
    if (!answer) return std::nullopt;
    if (!answer->refusal.empty()) {
      broken.push_back({in_request.kind, in_request.prefix, in_request.name, "refused: " + answer->refusal});
      std::fprintf(stderr, "devserver: refused: %s: %s\n", in_request.name.c_str(), answer->refusal.c_str());
    }
    return std::move(answer->body);
  }

  // A nickname change to a name another account holds is refused before
  // the database takes its price; under the lock.
  std::optional<std::string> refuse_taken_nickname(const recorded_request& in_request) {
    if (in_request.name != "nickname_change_req" || !opts.player_db) return std::nullopt;
    const std::string nickname = field_value(in_request.fields, "nickname").value_or("");
    if (!players.is_taken(nickname)) return std::nullopt;
    broken.push_back({in_request.kind, in_request.prefix, in_request.name, "refused: nickname " + nickname + " taken"});
    return "0|0|-1";
  }

  // The nickname set or changed, kept by the accounts (a change was paid
  // for in the database) and, for the state's player, in his database.
  void keep_nickname(const recorded_request& in_request, const std::string& in_answer) {
    if (in_request.name != "nickname_set_req" && in_request.name != "nickname_change_req") return;
    if (in_answer.rfind("0|1|", 0) != 0) return;
    const std::string uid = field_value(in_request.fields, "uid").value_or("");
    const std::string nickname = in_answer.substr(4);
    if (in_request.name == "nickname_change_req") players.rename(uid, nickname);
    if (uid != state.at("uid")) return;
    player.set_meta("nickname", nickname);
    state["nickname"] = nickname;
  }

  std::optional<scripted_answer> take_script(const std::string& prefix, const std::string& name) {
    for (const auto& key : {std::make_pair(prefix, name), std::make_pair(std::string(), name)}) {
      auto it = scripts.find(key);
      if (it == scripts.end() || it->second.empty()) continue;
      scripted_answer answer = it->second.front();
      it->second.pop_front();
      return answer;
    }
    return std::nullopt;
  }

  std::vector<form_field> read_fields(const httplib::Request& req) {
    std::string content_type = req.get_header_value(RAW_CONTENT_TYPE_HEADER);
    auto boundary = multipart_boundary(content_type);
    if (!boundary) return {};
    auto fields = read_multipart(req.body, *boundary);
    return fields ? std::move(*fields) : std::vector<form_field>{};
  }

  // Waits the scripted delay, or less when the server stops meanwhile.
  void delay(int ms) {
    if (ms <= 0) return;
    std::unique_lock lock(mutex);
    wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
  }

  // Records the request's violation, if it has one; under the lock.
  bool breaks_protocol(const recorded_request& request) {
    if (!opts.check_protocol) return false;
    std::optional<std::string> problem = check_request(request.kind, request.name, request.fields);
    if (!problem && request.kind == request_kind::tool && !has_bearer(request.authorization))
      problem = "no operator credential";
    if (!problem) return false;
    broken.push_back({request.kind, request.prefix, request.name, *problem});
    std::fprintf(stderr, "devserver: protocol violation: %s %s: %s\n", kind_name(request.kind), request.name.c_str(),
                 problem->c_str());
    return true;
  }

  // A player whose account was made here downloads a fresh player's state
  // ("{name}_new_player"), where the fixtures hold one. A request naming a
  // scene gets that scene's answer ("{name}_scene{N}") where there is one:
  // the same request shapes its answer by the battle it is for.
  std::string fixture_name(const std::string& name, const std::vector<form_field>& fields) const {
    std::string uid, scene, stage, enemy_uid;
    for (const form_field& f : fields) {
      if (f.name == "uid") uid = f.value;
      if (f.name == "scene") scene = f.value;
      if (f.name == "stage") stage = f.value;
      if (f.name == "enemy_uid") enemy_uid = f.value;
    }
    const std::string fresh = name + "_new_player";
    if (players.is_made_here(uid) && load_fixture(opts.fixtures_dir, fresh)) return fresh;
    const std::string of_scene = name + "_scene" + scene;
    if (!scene.empty() && load_fixture(opts.fixtures_dir, of_scene)) return of_scene;
    const std::string of_stage = name + "_stage" + stage;
    if (!stage.empty() && load_fixture(opts.fixtures_dir, of_stage)) return of_stage;
    const std::string no_enemy = name + "_no_enemy";
    if (enemy_uid == "-1" && load_fixture(opts.fixtures_dir, no_enemy)) return no_enemy;
    return name;
  }

  void answer_protocol(const httplib::Request& req, httplib::Response& res, request_kind kind,
                       const std::string& prefix, const std::string& name) {
    std::optional<scripted_answer> script;
    std::optional<std::string> body;
    {
      std::lock_guard lock(mutex);
      log.push_back({kind, prefix, name, read_fields(req),
                     kind == request_kind::tool ? req.get_header_value("Authorization") : std::string()});
      if (breaks_protocol(log.back())) {
        res.set_content("0|" + std::to_string(PROTOCOL_VIOLATION_RESULT), "text/plain");
        return;
      }
      script = take_script(prefix, name);
      // Account requests answer from the kept accounts unless a test scripted them.
      std::optional<std::string> kept = script ? std::nullopt : players.answer(name, log.back().fields, state);
      std::map<std::string, std::string> fill = state;
      fill["base"] = "http://127.0.0.1:" + std::to_string(bound_port);
      fill["port"] = std::to_string(bound_port);
      // An answer may echo what the request sent: {field.NAME}.
      for (const form_field& f : log.back().fields) fill.emplace("field." + f.name, f.value);
      if (script && script->body) body = fill_placeholders(*script->body, fill);
      else if (kept) body = std::move(kept);
      else if (auto refused = script ? std::optional<std::string>() : refuse_taken_nickname(log.back())) body = std::move(refused);
      else if (auto from_db = script ? std::optional<std::string>() : answer_from_player(log.back(), fill)) body = std::move(from_db);
      else if (auto fixture = load_fixture(opts.fixtures_dir, fixture_name(name, log.back().fields)))
        body = fill_placeholders(*fixture, fill);
      if (body && !script) keep_nickname(log.back(), *body);
      // An account change is answered only once it is kept.
      if (body && !script && accounts::changes_kept(name) && !keep_accounts()) body = "0|0";
    }
    if (opts.verbose) std::fprintf(stderr, "devserver: %s %s%s\n", kind_name(kind), prefix.c_str(), name.c_str());
    scripted_answer plan = script.value_or(scripted_answer{});
    delay(plan.delay_ms);
    res.status = plan.status;
    std::string text = body.value_or("0|" + std::to_string(UNKNOWN_RESULT));
    if (plan.hang_up) hang_up(req);
    if (plan.drop) {
      // Promise more bytes than we send, then fail: the client sees a
      // connection closed in the middle of the answer.
      res.set_content_provider(text.size() + 64, "text/plain",
                               [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    res.set_content(text, "text/plain");
  }

  void handle_post(const httplib::Request& req, httplib::Response& res) {
    std::smatch match;
    for (const auto& r : routes()) {
      if (!std::regex_match(req.path, match, r.pattern)) continue;
      answer_protocol(req, res, r.kind, match[1].str(), match[2].str());
      return;
    }
    res.status = 404;
    res.set_content("not found", "text/plain");
  }

  void handle_script(const httplib::Request& req, httplib::Response& res) {
    std::string name = req.get_param_value("name");
    if (!is_safe_name(name)) {
      res.status = 400;
      return;
    }
    scripted_answer answer;
    answer.status = param_int(req, "status", 200);
    if (req.has_param("body")) answer.body = req.get_param_value("body");
    answer.delay_ms = param_int(req, "delay_ms", 0);
    answer.drop = param_int(req, "drop", 0) != 0;
    answer.hang_up = param_int(req, "hang_up", 0) != 0;
    std::lock_guard lock(mutex);
    auto& queue = scripts[{req.get_param_value("prefix"), name}];
    for (int i = 0; i < std::max(1, param_int(req, "count", 1)); ++i) queue.push_back(answer);
    res.set_content("ok", "text/plain");
  }

  void install_routes(server& owner) {
    http.set_tcp_nodelay(true);  // no delayed-ACK stall between header and body writes
    http.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
      // The request object is not const where the library made it; moving
      // the header makes the library keep the body as raw bytes.
      auto& writable = const_cast<httplib::Request&>(req);
      auto it = writable.headers.find("Content-Type");
      if (it != writable.headers.end() && multipart_boundary(it->second)) {
        std::string value = it->second;
        writable.headers.erase(it);
        writable.headers.emplace(RAW_CONTENT_TYPE_HEADER, value);
      }
      return httplib::Server::HandlerResponse::Unhandled;
    });
    http.Get("/__requests", [&owner](const httplib::Request&, httplib::Response& res) {
      res.set_content(requests_to_json(owner.requests()), "application/json");
    });
    http.Get("/__violations", [&owner](const httplib::Request&, httplib::Response& res) {
      res.set_content(violations_to_json(owner.violations()), "application/json");
    });
    http.Post("/__reset", [&owner](const httplib::Request&, httplib::Response& res) {
      owner.reset();
      res.set_content("ok", "text/plain");
    });
    http.Post("/__script", [this](const httplib::Request& req, httplib::Response& res) { handle_script(req, res); });
    http.Post("/__state", [&owner](const httplib::Request& req, httplib::Response& res) {
      owner.set_state(req.get_param_value("key"), req.get_param_value("value"));
      res.set_content("ok", "text/plain");
    });
    http.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { handle_post(req, res); });
  }
};

server::server(options in_options) : impl_(std::make_unique<impl>(std::move(in_options))) {}

server::~server() { stop(); }

bool server::start() {
  if (impl_->thread.joinable()) return true;
  impl_->install_routes(*this);
  // The library's default also shares the port (SO_REUSEPORT), which lets a
  // second devserver bind it and take half the requests. Only quick rebinds
  // after a stop are allowed.
  impl_->http.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // The client opens a connection for each request (it never reuses one),
  // so a connection ends with its answer: a stop does not wait out the
  // keep-alive of a connection whose answer the client has yet to read.
  impl_->http.set_keep_alive_max_count(1);
  // Loopback only: this server answers anyone who reaches it.
  if (impl_->opts.port == 0) {
    impl_->bound_port = impl_->http.bind_to_any_port("127.0.0.1");
    if (impl_->bound_port <= 0) return false;
  } else {
    if (!impl_->http.bind_to_port("127.0.0.1", impl_->opts.port)) return false;
    impl_->bound_port = impl_->opts.port;
  }
  impl_->thread = std::thread([this] { impl_->http.listen_after_bind(); });
  while (!impl_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void server::stop() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->wake.notify_all();
  if (impl_->thread.joinable()) {
    impl_->http.stop();
    impl_->thread.join();
  }
  // The game in the main file, so the folder holds it whole without its log.
  std::lock_guard lock(impl_->mutex);
  try {
    impl_->player.checkpoint();
    for (auto& [uid, game] : impl_->new_players) game->checkpoint();
  } catch (const sqlite_error& problem) {
    std::fprintf(stderr, "devserver: the stop's checkpoint failed: %s (the log keeps the game)\n", problem.what());
  }
}

int server::port() const { return impl_->bound_port; }

std::string server::base_url() const { return "http://127.0.0.1:" + std::to_string(impl_->bound_port); }

void server::script(const std::string& name, const scripted_answer& answer, const std::string& prefix, int count) {
  std::lock_guard lock(impl_->mutex);
  auto& queue = impl_->scripts[{prefix, name}];
  for (int i = 0; i < count; ++i) queue.push_back(answer);
}

void server::set_state(const std::string& key, const std::string& value) {
  if (key.empty()) return;
  std::lock_guard lock(impl_->mutex);
  impl_->state[key] = value;
  // The kept accounts start again from the state's player.
  if (key == "uid" || key == "nickname" || key == "recorded_version" || key == "email") impl_->restart_accounts();
  // A test's way to the idle stay's claim without waiting out the time away.
  if (key == STAY_SECONDS_PASSED) impl_->player.add_stay_seconds(std::strtoll(value.c_str(), nullptr, 10));
}

std::string server::state(const std::string& key) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->state.find(key);
  return it == impl_->state.end() ? std::string() : it->second;
}

std::vector<recorded_request> server::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->log;
}

std::vector<violation> server::violations() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->broken;
}

std::vector<recorded_request> server::requests_named(const std::string& name) const {
  std::vector<recorded_request> out;
  for (auto& r : requests())
    if (r.name == name) out.push_back(r);
  return out;
}

std::optional<std::string> server::apply(const std::string& name, const std::vector<form_field>& fields) {
  std::lock_guard lock(impl_->mutex);
  recorded_request request{request_kind::game, "", name, {{"uid", impl_->state.at("uid")}}, ""};
  request.fields.insert(request.fields.end(), fields.begin(), fields.end());
  return impl_->answer_from_player(request, impl_->state);
}

void server::reset() {
  std::lock_guard lock(impl_->mutex);
  impl_->log.clear();
  impl_->broken.clear();
  impl_->scripts.clear();
  impl_->player.reseed();
  impl_->start_state();
  impl_->restart_accounts();
}

}  // namespace devserver
