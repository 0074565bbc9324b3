/*
 * Answers HTTP requests on a thread of its own, one connection after another, with replies that
 * the test has stored by path. The mutex guards the replies and the record of requests, which both
 * threads use.
 */
#include "tests/support/HttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <list>
#include <system_error>

#include "engine/device/Strings.h"

namespace {

/// Empty when the client goes away first.
std::string readHead(int connection) {
  std::string head;
  // Reading byte by byte stops exactly at the blank line. An error, a closed connection or the
  // timeout all end in an empty head.
  for (char byte = 0; !head.ends_with("\r\n\r\n"); head += byte) {
    if (recv(connection, &byte, 1, 0) != 1) return {};
  }
  return head;
}

void sendReply(int connection, const HttpReply& reply) {
  const std::string location = reply.location.empty() ? "" : fmt::format("Location: {}\r\n", reply.location);
  // A reply cut short announces one byte too many: a body of 10 bytes is sent with a length of 11.
  const std::string bytes =
      fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", reply.status,
                  reply.body.size() + (reply.cutShort ? 1 : 0), location, reply.body);
  // Without the flag, a client that has already gone would end the process with SIGPIPE.
  send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

}  // namespace

HttpServer::HttpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  const int listener = listener_.number();
  // The port is left at 0, so the system picks a free one, and getsockname writes it back into
  // `address`.
  if (bind(listener, generic, length) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, generic, &length) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback interface");
  }
  origin_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  thread_ = std::jthread([this] { run(); });
}

// This makes the waiting accept fail, which ends `run`. The thread is the last member, so it is
// joined before anything it uses goes.
HttpServer::~HttpServer() { shutdown(listener_.number(), SHUT_RDWR); }

void HttpServer::serve(const std::string& path, HttpReply reply) {
  const std::scoped_lock lock(mutex_);
  replies_[path] = std::move(reply);
}

std::vector<std::string> HttpServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

std::string HttpServer::lastHead() const {
  const std::scoped_lock lock(mutex_);
  return lastHead_;
}

void HttpServer::run() {
  constexpr timeval patience{.tv_sec = 5};  // A client that connects and stays mute must not hold up the end.
  std::list<engine::Descriptor> open;
  while (open.emplace_back(accept4(listener_.number(), nullptr, nullptr, SOCK_CLOEXEC)).isOpen()) {
    const int connection = open.back().number();
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (const std::string head = readHead(connection); !head.empty()) {
      const HttpReply reply = replyTo(head);
      // The descriptor stays in the list, so the client waits on an open connection until the
      // server ends.
      if (reply.hangs) continue;
      sendReply(connection, reply);
    }
    open.pop_back();
  }
}

HttpReply HttpServer::replyTo(const std::string& head) {
  const std::scoped_lock lock(mutex_);
  lastHead_ = head;
  // From "GET /a?b=1 HTTP/1.1" this records "/a?b=1", while the lookup below uses "/a".
  const std::string& target = requests_.emplace_back(engine::split(head, ' ').at(1));
  const auto reply = replies_.find(target.substr(0, target.find('?')));
  return reply == replies_.end() ? HttpReply{.status = 404} : reply->second;
}
