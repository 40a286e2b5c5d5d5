#pragma once
// The devserver: a loopback stand-in for the game server and the account
// server. It answers "{prefix}/handler/{name}.php" (any prefix, so one port
// can serve several server addresses), "{prefix}/varo/{name}.php" (account
// server), "{prefix}/varo/mail/{name}.php" and "{prefix}/varo/op_tool/{name}.php"
// from fixture files or from answers a test scripted, and records every
// request with its form fields in the order they were sent.
//
// Control endpoints for tests driving it over HTTP:
//   GET  /__requests  the recorded requests as JSON, in arrival order
//   POST /__reset     forget requests and scripts, state back to defaults
//   POST /__script    queue answers: name, prefix, status, body, delay_ms, drop, hang_up, count
//   POST /__state     set one state value: key, value
// It binds to 127.0.0.1 only and is a development tool, not part of the client.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/multipart_reader.h"

namespace devserver {

enum class request_kind { game, account, mail, tool };
const char* kind_name(request_kind kind);

struct recorded_request {
  request_kind kind = request_kind::game;
  std::string prefix;  // path before "/handler" (game) or the "/varo" base itself
  std::string name;
  std::vector<form_field> fields;  // in the order the client sent them
};

// One scripted answer, used once, ahead of the fixture file.
struct scripted_answer {
  int status = 200;
  std::optional<std::string> body;  // nothing: the fixture's answer
  int delay_ms = 0;                 // wait before answering
  bool drop = false;                // send the headers, then close mid-body
  bool hang_up = false;             // close the connection without a byte of answer
};

struct options {
  std::string fixtures_dir;
  int port = 18080;  // 0 picks a free port
  bool verbose = false;  // print each request's kind and name (never values)
};

// Result code of the answer to a name that has neither fixture nor script.
inline constexpr int UNKNOWN_RESULT = -404;

class server {
 public:
  explicit server(options in_options);
  ~server();
  server(const server&) = delete;
  server& operator=(const server&) = delete;

  // Binds 127.0.0.1 and serves on background threads; false when the bind failed.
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
  void reset();

  struct impl;

 private:
  std::unique_ptr<impl> impl_;
};

// The default state: uid, db_idx, nickname, login_count, version, access_token.
std::map<std::string, std::string> default_state();
std::string requests_to_json(const std::vector<recorded_request>& requests);

}  // namespace devserver
