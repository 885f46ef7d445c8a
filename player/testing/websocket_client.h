#pragma once

// A WebSocket client for tests, as a dictionary page would connect: it
// opens ws://<address>:<port>/ and reads the text frames the server sends.
// Also which addresses of this machine listen on a TCP port.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vex::testing {

class WebSocketClient {
 public:
  // Connects and completes the opening handshake; isOpen() says whether both worked.
  WebSocketClient(const std::string& address, int port);
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;
  ~WebSocketClient();

  bool isOpen() const { return socket_ >= 0; }
  // The next text frame's payload; nullopt when none came within `limit`
  // or the connection ended.
  std::optional<std::string> receive(std::chrono::milliseconds limit);

 private:
  bool handshake(int port);
  // Reads until `count` bytes are buffered; false on time-out or end.
  bool fill(std::size_t count, std::chrono::steady_clock::time_point deadline);
  std::string take(std::size_t count);

  int socket_ = -1;
  std::string buffered_;
};

// The local addresses ("127.0.0.1", "::", "0.0.0.0", ...) with a TCP socket
// listening on `port`, read from /proc/net/tcp and tcp6.
std::vector<std::string> listeningAddresses(int port);

}  // namespace vex::testing
