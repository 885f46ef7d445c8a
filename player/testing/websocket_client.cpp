/*
 * Reads text frames from a WebSocket server over an IPv4 socket, and separately lists the local
 * addresses that listen on a port. The constructor connects and shakes hands; if either fails, the
 * socket is -1, which is all that isOpen() tests. Received bytes pass through fill(), which
 * appends them to buffered_ under a deadline, and take(), which removes them from its front.
 * Handshake and frames share that buffer, so a frame that arrives right behind the handshake's
 * response waits there for the first receive().
 */
#include "player/testing/websocket_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace vex::testing {
namespace {

constexpr std::chrono::seconds kHandshakeLimit{10};
constexpr int kTextFrame = 1;
constexpr int kCloseFrame = 8;

// Gives a connected descriptor that the caller must close, or -1. The address must be numeric
// IPv4: inet_pton looks up no names, so "localhost" gives -1.
int connectTo(const std::string& address, int port) {
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(std::uint16_t(port));
  if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) return -1;
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// "0100007F:1A0D" of /proc/net/tcp as the address, for IPv4.
std::string ipv4Of(const std::string& hex) {
  const auto value = std::uint32_t(std::stoul(hex, nullptr, 16));
  in_addr address{value};
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address, text, sizeof text);
  return text;
}

std::string ipv6Of(const std::string& hex) {
  in6_addr address{};
  for (int word = 0; word < 4; ++word) {
    // Each eight digits are one such number, taken apart from its lowest byte up: a last word of
    // "01000000" gives the bytes 00 00 00 01, the end of "::1".
    const auto value = std::uint32_t(std::stoul(hex.substr(std::size_t(word) * 8, 8), nullptr, 16));
    for (int b = 0; b < 4; ++b) address.s6_addr[word * 4 + b] = std::uint8_t(value >> (8 * b));
  }
  char text[INET6_ADDRSTRLEN] = {};
  inet_ntop(AF_INET6, &address, text, sizeof text);
  return text;
}

// Appends to `found`, so that both tables can fill one list. A table that cannot be opened adds
// nothing.
void addListening(const char* table, bool ipv6, int port, std::vector<std::string>& found) {
  std::ifstream in(table);
  std::string line;
  std::getline(in, line);  // the heading
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    const std::size_t colon = local.find(':');
    // "0A" is the kernel's code for a listening socket; connections on the same port have other
    // states and are passed over.
    if (state != "0A" || colon == std::string::npos) continue;
    // The port is in hexadecimal: "1A0D" is 6669.
    if (std::stoi(local.substr(colon + 1), nullptr, 16) != port) continue;
    const std::string hex = local.substr(0, colon);
    found.push_back(ipv6 ? ipv6Of(hex) : ipv4Of(hex));
  }
}

}  // namespace

WebSocketClient::WebSocketClient(const std::string& address, int port) : socket_(connectTo(address, port)) {
  if (socket_ >= 0 && !handshake(port)) {
    // With socket_ back at -1 the destructor does not close the descriptor a second time.
    close(socket_);
    socket_ = -1;
  }
}

WebSocketClient::~WebSocketClient() {
  if (socket_ >= 0) close(socket_);
}

bool WebSocketClient::handshake(int port) {
  const std::string request = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                              "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
  // MSG_NOSIGNAL turns a write to a closed connection into an error here instead of a SIGPIPE that
  // would end the process.
  if (send(socket_, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size())) return false;
  const auto deadline = std::chrono::steady_clock::now() + kHandshakeLimit;
  std::size_t end = std::string::npos;
  while ((end = buffered_.find("\r\n\r\n")) == std::string::npos) {
    // One byte more than is held means "whatever comes next". The search then runs over the whole
    // buffer, so a blank line split between two reads is still found.
    if (!fill(buffered_.size() + 1, deadline)) return false;
  }
  const std::string response = take(end + 4);
  return response.starts_with("HTTP/1.1 101");
}

std::optional<std::string> WebSocketClient::receive(std::chrono::milliseconds limit) {
  // One deadline covers the whole call: frames that are skipped use up the same limit.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (isOpen()) {
    // Nothing is taken until the whole frame is buffered, so after a time-out the next call starts
    // again at the same frame's first byte.
    if (!fill(2, deadline)) return std::nullopt;
    const int opcode = std::uint8_t(buffered_[0]) & 0x0F;
    const bool masked = std::uint8_t(buffered_[1]) & 0x80;
    std::uint64_t length = std::uint8_t(buffered_[1]) & 0x7F;
    std::size_t header = 2;
    // A length below 126 stands for itself; 126 and 127 announce 2 or 8 further bytes, highest
    // first. The bytes 126, 1, 0 mean a payload of 256.
    const std::size_t extra = length == 126 ? 2 : length == 127 ? 8 : 0;
    if (!fill(header + extra, deadline)) return std::nullopt;
    if (extra) {
      length = 0;
      for (std::size_t k = 0; k < extra; ++k) length = (length << 8) | std::uint8_t(buffered_[header + k]);
      header += extra;
    }
    header += masked ? 4 : 0;
    if (!fill(header + length, deadline)) return std::nullopt;
    take(header);
    std::string payload = take(std::size_t(length));
    if (opcode == kCloseFrame) return std::nullopt;
    // Frames of other kinds have already been removed from the buffer, and the loop goes on to the
    // next one.
    if (opcode == kTextFrame) return payload;
  }
  return std::nullopt;
}

bool WebSocketClient::fill(std::size_t count, std::chrono::steady_clock::time_point deadline) {
  while (buffered_.size() < count) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Whole milliseconds are counted, so less than one left is a time-out. This also keeps a
    // negative value from poll(), which would wait without limit.
    if (left.count() <= 0) return false;
    pollfd ready{socket_, POLLIN, 0};
    if (poll(&ready, 1, int(left.count())) <= 0) return false;
    char chunk[4096];
    const ssize_t got = recv(socket_, chunk, sizeof chunk, 0);
    // Zero means that the other side has closed, a negative value an error. A read may also bring
    // more than `count` asks for; the surplus stays buffered.
    if (got <= 0) return false;
    buffered_.append(chunk, std::size_t(got));
  }
  return true;
}

std::string WebSocketClient::take(std::size_t count) {
  std::string taken = buffered_.substr(0, count);
  buffered_.erase(0, count);
  return taken;
}

std::vector<std::string> listeningAddresses(int port) {
  std::vector<std::string> found;
  addListening("/proc/net/tcp", false, port, found);
  addListening("/proc/net/tcp6", true, port, found);
  return found;
}

}  // namespace vex::testing
