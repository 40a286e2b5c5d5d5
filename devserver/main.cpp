// The devserver executable: serves the fixtures on loopback until SIGINT or
// SIGTERM. Usage: devserver [--port N] [--fixtures DIR] [--data DIR] [--verbose]
// --data keeps the player's database in DIR across runs; without it the
// player starts from the fixtures each time.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "devserver/data_folder.h"
#include "devserver/devserver.h"

namespace {

bool parse_port(const char* text, int& port) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > 65535) return false;
  port = static_cast<int>(value);
  return true;
}

int usage() {
  std::fprintf(stderr, "usage: devserver [--port N (0 = any free port)] [--fixtures DIR] [--data DIR] [--reseed] [--verbose]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  devserver::options opts;
  opts.fixtures_dir = devserver::default_fixtures_dir();
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--port") == 0 && has_value) {
      if (!parse_port(argv[++i], opts.port)) return usage();
    } else if (std::strcmp(argv[i], "--fixtures") == 0 && has_value) {
      opts.fixtures_dir = argv[++i];
    } else if (std::strcmp(argv[i], "--data") == 0 && has_value) {
      opts.data_dir = argv[++i];
    } else if (std::strcmp(argv[i], "--reseed") == 0) {
      opts.reseed = true;
    } else if (std::strcmp(argv[i], "--verbose") == 0) {
      opts.verbose = true;
    } else {
      return usage();
    }
  }
  // Block the stop signals before any thread starts, so only sigwait sees them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  std::unique_ptr<devserver::server> made;
  try {
    made = std::make_unique<devserver::server>(opts);
  } catch (const devserver::data_error& problem) {
    std::fprintf(stderr, "%s\n", problem.what());
    return 1;
  }
  devserver::server& server = *made;
  if (!server.start()) {
    std::fprintf(stderr,
                 "devserver: cannot listen on 127.0.0.1:%d: the port is in use (another devserver?) or not "
                 "permitted\n",
                 opts.port);
    return 1;
  }
  std::printf("devserver listening on %s (fixtures %s)\n", server.base_url().c_str(), opts.fixtures_dir.c_str());
  std::fflush(stdout);
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  return 0;
}
