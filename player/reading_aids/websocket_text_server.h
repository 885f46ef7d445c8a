#pragma once

// Each message, as it is shown, sent as one WebSocket text frame to every
// page connected to ws://127.0.0.1:<port>/ (dictionary and texthooker pages
// listen there).  The server listens on the loopback address only and runs
// on a thread of its own; a page that reads too slowly misses the oldest
// messages rather than holding up the game.

#include "player/platform/message_output.h"
#include "player/reading_aids/dropping_queue.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <thread>

struct lws;
struct lws_context;

namespace vex {

struct WebSocketsLibrary;

class WebSocketTextServer final : public MessageOutput {
 public:
  static constexpr int kDefaultPort = 6677;
  // Messages kept for each page that has not read them yet.
  static constexpr std::size_t kBacklogLimit = 64;

  // Listens on 127.0.0.1:`port`; port 0 takes a free one.
  explicit WebSocketTextServer(int port);
  WebSocketTextServer(const WebSocketTextServer&) = delete;
  WebSocketTextServer& operator=(const WebSocketTextServer&) = delete;
  ~WebSocketTextServer() override;

  // False when the port could not be had or libwebsockets is missing, as
  // problem() says; the server then sends nothing.
  bool isListening() const { return context_ != nullptr; }
  const std::string& problem() const { return problem_; }
  int port() const { return port_; }

  void messageShown(std::string_view text) override;
  void playerMovedOn() override {}

  // Called by the library on the server's thread.
  int handleEvent(lws* connection, int reason, void* session);

 private:
  struct Session;
  void serve();
  // Moves the queued messages into the backlog and wakes every page.
  void takeQueued();
  // Sends the page its next message; false when the connection failed.
  bool sendNext(lws* connection, Session& session);

  const WebSocketsLibrary* library_;
  std::string problem_;
  lws_context* context_ = nullptr;
  int port_ = 0;
  DroppingQueue queued_{kBacklogLimit};
  std::atomic<bool> stopping_{false};
  // Only the server's thread touches the backlog: the messages numbered
  // firstNumber_ onwards.
  std::deque<std::string> backlog_;
  std::uint64_t firstNumber_ = 0;
  std::thread thread_;
};

}  // namespace vex
