#pragma once
// A devserver for one test: the packaged fixtures, a free port on 127.0.0.1,
// already listening; null when it could not start.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "devserver/devserver.h"

namespace test_support {

struct loopback_mode {
  bool check_protocol;    // requests are checked against the protocol table
  bool lenient_accounts;  // any uid a request names plays as the devserver's player
  bool keeps_player;      // the player database keeps the player's game; off: fixtures only
};
// What the game server would accept, answered from the fixtures: tests of
// the client's requests, which set up the client's stores themselves and end
// with `expect_no_violations`.
inline constexpr loopback_mode PROTOCOL_MODE{true, false, false};
// The same with the player's game kept in the devserver's database, as the
// game server keeps it: the end-to-end tests, which play what the server holds.
inline constexpr loopback_mode PLAYER_MODE{true, false, true};
// For the transport's own tests, which post made-up forms and uids.
inline constexpr loopback_mode TRANSPORT_MODE{false, true, false};

inline std::unique_ptr<devserver::server> start_loopback_devserver(loopback_mode in_mode = TRANSPORT_MODE) {
  devserver::options opts;
  opts.fixtures_dir = devserver::default_fixtures_dir();
  opts.port = 0;
  opts.check_protocol = in_mode.check_protocol;
  opts.lenient_accounts = in_mode.lenient_accounts;
  opts.player_db = in_mode.keeps_player;
  auto server = std::make_unique<devserver::server>(opts);
  if (!server->start()) return nullptr;
  return server;
}

// An address on 127.0.0.1 where nothing listens (a port taken and freed at
// once), so a request to it fails before a byte of it leaves.
inline std::string refusing_url() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  const bool bound = s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
                     getsockname(s, reinterpret_cast<sockaddr*>(&at), &size) == 0;
  if (s >= 0) close(s);
  return bound ? "http://127.0.0.1:" + std::to_string(ntohs(at.sin_port)) : "http://127.0.0.1:1";
}

// Fails the running test once for each request that broke the protocol.
inline void expect_no_violations(const devserver::server& in_server) {
  for (const devserver::violation& v : in_server.violations())
    ADD_FAILURE() << "protocol violation: " << devserver::kind_name(v.kind) << " " << v.prefix << " " << v.name
                  << ": " << v.problem;
}

}  // namespace test_support
