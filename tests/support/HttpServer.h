#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/Descriptor.h"

struct HttpReply {
  int status = 200;
  std::string body;
  std::string location;   ///< For a redirection.
  bool cutShort = false;  ///< The connection closes before the announced length has been sent.
  bool hangs = false;     ///< No answer ever comes.
};

/// A web server on a free port of the loopback interface. It answers 404 for a path that it was not given.
class HttpServer {
 public:
  HttpServer();
  ~HttpServer();

  /// `path` begins with a slash.
  std::string url(const std::string& path = "/") const { return origin_ + path; }
  void serve(const std::string& path, HttpReply reply);

  /// The path of each request so far, with its query.
  std::vector<std::string> requests() const;
  /// The request line and the headers of the latest one.
  std::string lastHead() const;

 private:
  void run();
  HttpReply replyTo(const std::string& head);

  engine::Descriptor listener_;
  std::string origin_;
  mutable std::mutex mutex_;
  std::map<std::string, HttpReply> replies_;
  std::vector<std::string> requests_;
  std::string lastHead_;
  std::jthread thread_;
};
