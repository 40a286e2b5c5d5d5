#pragma once
// A devserver for one test: the packaged fixtures, a free port on 127.0.0.1,
// already listening; null when it could not start.
#include <memory>

#include "devserver/devserver.h"

namespace test_support {

inline std::unique_ptr<devserver::server> start_loopback_devserver() {
  devserver::options opts;
  opts.fixtures_dir = DEVSERVER_FIXTURES_DEFAULT;
  opts.port = 0;
  auto server = std::make_unique<devserver::server>(opts);
  if (!server->start()) return nullptr;
  return server;
}

}  // namespace test_support
