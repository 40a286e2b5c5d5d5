/*
 * Drives one non-blocking socket as a small state machine that moves from connecting to open, with
 * failed as an end state reachable from both. The constructor starts the TCP connect, and each
 * `step` then polls the socket, continues the TLS handshake if there is one, and sends what
 * `write` queued in `out_`. Once open, `read_into` collects what has arrived. Errors go through
 * `fail`, after which nothing is read or sent any more, so a new attempt needs a new object.
 */
#include "services/chat/chat_stream.h"

#include <netdb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace ns_chat {
namespace {

// One context for every chat connection: the system's roots, peer checked.
SSL_CTX* tls_context() {
  // Built once, on the first TLS connection, and never freed. A null from a failed creation is
  // kept as well, and `step_tls` turns it into a failed connection.
  static SSL_CTX* ctx = [] {
    SSL_CTX* made = SSL_CTX_new(TLS_client_method());
    if (!made) return made;
    SSL_CTX_set_min_proto_version(made, TLS1_2_VERSION);
    SSL_CTX_set_default_verify_paths(made);
    // This checks the certificate chain only. The expected host name differs per connection, so
    // `step_tls` sets it on each SSL object.
    SSL_CTX_set_verify(made, SSL_VERIFY_PEER, nullptr);
    return made;
  }();
  return ctx;
}

// A write to a connection the peer reset raises SIGPIPE inside OpenSSL; the
// chat treats it as a closed connection instead.
class sigpipe_ignored {
 public:
  // The signal disposition belongs to the whole process, so it is changed only for the scope of
  // one OpenSSL call and the earlier handler is put back. Plain sockets use MSG_NOSIGNAL instead.
  sigpipe_ignored() { old_ = std::signal(SIGPIPE, SIG_IGN); }
  ~sigpipe_ignored() { std::signal(SIGPIPE, old_); }
  sigpipe_ignored(const sigpipe_ignored&) = delete;
  sigpipe_ignored& operator=(const sigpipe_ignored&) = delete;

 private:
  void (*old_)(int) = SIG_DFL;
};

constexpr size_t READ_SLICE = 256u << 10;

// An interrupted call counts as "nothing now": the caller returns and the next call tries again.
bool would_block(int in_error) { return in_error == EAGAIN || in_error == EWOULDBLOCK || in_error == EINTR; }

}  // namespace

struct chat_stream::tls {
  SSL* ssl = nullptr;
  bool is_done = false;
  ~tls() {
    // SSL_free leaves the descriptor open, because SSL_set_fd does not take it over; `chat_stream`
    // closes it.
    if (ssl) SSL_free(ssl);
  }
};

chat_stream::chat_stream(const std::string& in_host, uint16_t in_port, bool in_is_tls) : host_(in_host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(in_port);
  if (getaddrinfo(in_host.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
    fail("host not found");
    return;
  }
  fd_ = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // EINPROGRESS is the normal answer of a non-blocking connect; `step_connect` finds out later how
  // it ended.
  if (fd_ >= 0 && connect(fd_, found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS) {
    ::close(fd_);
    fd_ = -1;
  }
  freeaddrinfo(found);
  if (fd_ < 0) {
    fail("cannot connect");
    return;
  }
  // From here on a non-null `tls_` is what marks the connection as TLS. The SSL object itself
  // waits for `step_tls`, when TCP is up.
  if (in_is_tls) tls_ = std::make_unique<tls>();
}

chat_stream::~chat_stream() {
  tls_.reset();
  if (fd_ >= 0) ::close(fd_);
}

chat_stream::state chat_stream::fail(std::string in_why) {
  state_ = state::failed;
  // The first reason is kept, since later errors are usually consequences of it.
  if (error_.empty()) error_ = std::move(in_why);
  return state_;
}

chat_stream::state chat_stream::step() {
  if (state_ == state::connecting) {
    // `step_connect` returns connecting both while waiting and on success, so `is_tcp_open_` tells
    // the two apart. A single call can pass through all three lines and reach open.
    if (!is_tcp_open_ && step_connect() != state::connecting) return state_;
    if (is_tcp_open_ && tls_ && !tls_->is_done && step_tls() != state::connecting) return state_;
    if (is_tcp_open_ && (!tls_ || tls_->is_done)) state_ = state::open;
  }
  if (state_ == state::open) flush();
  return state_;
}

chat_stream::state chat_stream::step_connect() {
  pollfd pfd{fd_, POLLOUT, 0};
  const int ready = ::poll(&pfd, 1, 0);
  if (ready == 0) return state_;
  int error = 0;
  socklen_t size = sizeof error;
  // A socket also becomes ready when its connect failed; SO_ERROR holds the real outcome, with 0
  // for success.
  if (ready < 0 || getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
    return fail("connection refused");
  is_tcp_open_ = true;
  return state_;
}

chat_stream::state chat_stream::step_tls() {
  SSL_CTX* ctx = tls_context();
  if (!tls_->ssl) {
    tls_->ssl = ctx ? SSL_new(ctx) : nullptr;
    // Both names must be set before the handshake: the first tells the server which certificate to
    // present, the second makes verification compare that certificate with the host.
    if (!tls_->ssl || SSL_set_fd(tls_->ssl, fd_) != 1 || SSL_set_tlsext_host_name(tls_->ssl, host_.c_str()) != 1 ||
        SSL_set1_host(tls_->ssl, host_.c_str()) != 1)
      return fail("tls set-up failed");
  }
  sigpipe_ignored guard;
  const int done = SSL_connect(tls_->ssl);
  if (done == 1) {
    if (SSL_get_verify_result(tls_->ssl) != X509_V_OK) return fail("certificate refused");
    tls_->is_done = true;
    return state_;
  }
  const int why = SSL_get_error(tls_->ssl, done);
  // The handshake needs more network traffic; the next `step` calls SSL_connect again on the same
  // object.
  if (why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE) return state_;
  // OpenSSL's error queue is shared by the whole thread, and a leftover entry could distort
  // SSL_get_error for another connection.
  ERR_clear_error();
  return fail("tls handshake failed (certificate or host refused)");
}

void chat_stream::write(std::string_view in_bytes) {
  out_.append(in_bytes);
  if (state_ == state::open) flush();
}

void chat_stream::flush() {
  while (!out_.empty() && state_ == state::open) {
    long sent = 0;
    if (tls_) {
      sigpipe_ignored guard;
      const int done = SSL_write(tls_->ssl, out_.data(), static_cast<int>(out_.size()));
      if (done <= 0) {
        const int why = SSL_get_error(tls_->ssl, done);
        if (why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE) return;
        ERR_clear_error();
        fail("write failed");
        return;
      }
      sent = done;
    } else {
      sent = ::send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL);
      if (sent < 0) {
        if (!would_block(errno)) fail("write failed");
        return;
      }
    }
    // The socket may take only a part: of 10 queued bytes with 4 sent, 6 stay at the front for the
    // next round.
    out_.erase(0, static_cast<size_t>(sent));
  }
}

bool chat_stream::read_into(std::string& io_out) {
  // While connecting this is true with nothing appended, so callers need not treat it as a loss.
  if (state_ != state::open) return state_ != state::failed;
  char chunk[16384];
  // A flood of small frames is taken a slice per frame, not all at once.
  const size_t limit = io_out.size() + READ_SLICE;
  // The limit counts from what the caller already held and is tested before each read, so one call
  // may pass it by less than one chunk.
  while (io_out.size() < limit) {
    long got = 0;
    if (tls_) {
      sigpipe_ignored guard;
      const int done = SSL_read(tls_->ssl, chunk, sizeof chunk);
      if (done <= 0) {
        const int why = SSL_get_error(tls_->ssl, done);
        if (why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE) return true;
        ERR_clear_error();
        fail(why == SSL_ERROR_ZERO_RETURN ? "closed by the server" : "read failed");
        return false;
      }
      got = done;
    } else {
      got = ::recv(fd_, chunk, sizeof chunk, 0);
      if (got < 0) {
        if (would_block(errno)) return true;
        fail("read failed");
        return false;
      }
      // For a stream socket, zero bytes means the peer ended its side, not that there is nothing
      // to read yet.
      if (got == 0) {
        fail("closed by the server");
        return false;
      }
    }
    io_out.append(chunk, static_cast<size_t>(got));
  }
  return true;
}

}  // namespace ns_chat
