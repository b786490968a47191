// A real HTTP server on the loopback address, for as long as it lives.
#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace Quorvale {

class WebServer {
 public:
  // The handler answers every request, on a thread of the server's.
  explicit WebServer(const httplib::Server::Handler& handler)
      : port_(server_.Get(".*", handler).Post(".*", handler).bind_to_any_port("127.0.0.1")),
        thread_([this] { server_.listen_after_bind(); }) {
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~WebServer() { server_.stop(); }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_;
  std::jthread thread_;
};

}  // namespace Quorvale
