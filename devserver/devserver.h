#pragma once
// The devserver: a loopback stand-in for the game server and the account
// server. It answers "{prefix}/handler/{name}.php" (any prefix, so one port
// can serve several server addresses), "{prefix}/varo/{name}.php" (account
// server), "{prefix}/varo/mail/{name}.php" and "{prefix}/varo/op_tool/{name}.php"
// from fixture files or from answers a test scripted, and records every
// request with its form fields in the order they were sent.
//
// Each request is checked against the devserver's own table of the protocol
// (protocol_table.h); one that breaks it is answered with the result code
// PROTOCOL_VIOLATION_RESULT and recorded as a violation. An operator request
// must also carry an "Authorization: Bearer <token>" header.
//
// Control endpoints for tests driving it over HTTP:
//   GET  /__requests    the recorded requests as JSON, in arrival order
//   GET  /__violations  the recorded protocol violations as JSON
//   POST /__reset     forget requests and scripts, state back to defaults
//   POST /__script    queue answers: name, prefix, status, body, delay_ms, drop, hang_up, count
//   POST /__state     set one state value: key, value
// It binds to 127.0.0.1 only, and alone: a second server on a port in use
// fails to start. It is a development tool, not part of the client.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/multipart_reader.h"
#include "devserver/request_kind.h"

namespace devserver {

struct recorded_request {
  request_kind kind = request_kind::game;
  std::string prefix;  // path before "/handler" (game) or the "/varo" base itself
  std::string name;
  std::vector<form_field> fields;  // in the order the client sent them
  // The Authorization header of an operator request ("Bearer ..."), kept so
  // tests can check the credential arrived; empty for the other servers.
  std::string authorization;
};

// A request that broke the protocol, and how.
struct violation {
  request_kind kind = request_kind::game;
  std::string prefix;
  std::string name;
  std::string problem;  // e.g. "missing field \"uid\""
};

// One scripted answer, used once, ahead of the fixture file.
struct scripted_answer {
  int status = 200;
  std::optional<std::string> body;  // nothing: the fixture's answer
  int delay_ms = 0;                 // wait before answering
  bool drop = false;                // send the headers, then close mid-body
  bool hang_up = false;             // close the connection without a byte of answer
};

// The fixtures folder of the checkout this server was built from.
const char* default_fixtures_dir();

struct options {
  std::string fixtures_dir;
  // The server's data folder: the player database lives there as
  // PLAYER_DB_FILE, kept across restarts. Empty: a private in-memory
  // database, seeded afresh for each server.
  std::string data_dir;
  // Seed the player database again from the fixtures at start, whatever the
  // file holds (a file that holds no game is refused without it).
  bool reseed = false;
  // Off: every request is answered from the fixtures, nothing is kept (for
  // tests of the client's requests that set up its stores themselves).
  bool player_db = true;
  int port = 18080;  // 0 picks a free port
  bool verbose = false;  // print each request's kind and name (never values)
  // Off only for tests of the transport itself, which post made-up forms.
  bool check_protocol = true;
  // The state's "lenient_accounts" at start and after every reset.
  bool lenient_accounts = false;
};

// The player database's file name in the data folder; it keeps the accounts
// made here too.
inline constexpr const char* PLAYER_DB_FILE = "devserver.sqlite";
// The game of an account made here is kept in the data folder's file of this
// prefix, its uid and ".sqlite".
inline constexpr const char* NEW_PLAYER_FILE_PREFIX = "player-";
// The state key whose setting to N counts N seconds more away for the
// state player's idle stay held now.
inline constexpr const char* STAY_SECONDS_PASSED = "stay_seconds_passed";

// Result code of the answer to a name that has neither fixture nor script.
inline constexpr int UNKNOWN_RESULT = -404;
// Result code of the answer to a request that broke the protocol.
inline constexpr int PROTOCOL_VIOLATION_RESULT = -400;

class server {
 public:
  // Raises data_error (data_folder.h) when the data folder's database
  // cannot be used: its what() is the one line to tell.
  explicit server(options in_options);
  ~server();
  server(const server&) = delete;
  server& operator=(const server&) = delete;

  // Binds 127.0.0.1 and serves on background threads; false when the bind
  // failed (another server holds the port: ports are never shared).
  bool start();
  // Stops serving and wakes any delayed answer; safe to call twice.
  void stop();
  int port() const;
  // "http://127.0.0.1:<port>"; the {base} placeholder of the fixtures.
  std::string base_url() const;

  // Queues `count` copies of an answer for a request name. An empty prefix
  // matches every prefix; a prefix-specific script is used first.
  void script(const std::string& name, const scripted_answer& answer, const std::string& prefix = "",
              int count = 1);
  void set_state(const std::string& key, const std::string& value);
  std::string state(const std::string& key) const;
  std::vector<recorded_request> requests() const;
  // Requests recorded so far whose name is `name`.
  std::vector<recorded_request> requests_named(const std::string& name) const;
  // The protocol violations recorded so far, in arrival order.
  std::vector<violation> violations() const;
  // Forgets requests, violations and scripts; the state back to defaults.
  void reset();
  // Applies a request the player database owns as the state's player (its
  // uid put first), unrecorded: a test gives the server what it gives the
  // client's stores. The answer, or nothing for a request it does not own;
  // a refusal is recorded as a violation.
  std::optional<std::string> apply(const std::string& name, const std::vector<form_field>& fields);

  struct impl;

 private:
  std::unique_ptr<impl> impl_;
};

// The default state: uid, db_idx, nickname, login_count, access_token,
// client_version (the version the account server publishes),
// recorded_version (the client version an account starts with),
// lenient_accounts ("1": any uid plays as the state's player) and email (the
// e-mail account linked to the state's player; empty: none).
std::map<std::string, std::string> default_state();
std::string requests_to_json(const std::vector<recorded_request>& requests);
std::string violations_to_json(const std::vector<violation>& violations);

}  // namespace devserver
