#pragma once
// A devserver for one benchmark: the packaged fixtures on a free loopback
// port, already listening.
#include <benchmark/benchmark.h>

#include <memory>

#include "devserver/devserver.h"

namespace bench_support {

// The started server; null, with the benchmark skipped, when it did not start.
inline std::unique_ptr<devserver::server> start_devserver(benchmark::State& in_state) {
  devserver::options opts;
  opts.fixtures_dir = devserver::default_fixtures_dir();
  opts.port = 0;
  auto server = std::make_unique<devserver::server>(opts);
  if (server->start()) return server;
  in_state.SkipWithError("devserver did not start");
  return nullptr;
}

}  // namespace bench_support
