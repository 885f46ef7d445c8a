/*
 * Runs the server on free ports and connects real WebSocket clients to it. The tests cover
 * delivery to several pages, the address it listens on, a port already taken, and a page that
 * falls behind. Port 0 lets the system choose, so each test asks the server for its port.
 */
#include "player/reading_aids/websocket_text_server.h"

#include "player/testing/websocket_client.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vex {
namespace {

using testing::WebSocketClient;
using namespace std::chrono_literals;

constexpr auto kLimit = 10s;

// An IPv4 address of this machine other than the loopback, if it has one.
std::optional<std::string> outsideAddress() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return std::nullopt;
  std::optional<std::string> found;
  for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    // The address is in network order; after ntohl its first number is the top byte, and 127 there
    // marks the loopback network.
    if ((ntohl(address->sin_addr.s_addr) >> 24) == 127) continue;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
    found = text;
  }
  freeifaddrs(list);
  return found;
}

TEST(WebSocketTextServerTest, EveryConnectedPageReceivesEachMessageInOrder) {
  WebSocketTextServer server(0);
  ASSERT_TRUE(server.isListening());
  WebSocketClient first("127.0.0.1", server.port());
  WebSocketClient second("127.0.0.1", server.port());
  ASSERT_TRUE(first.isOpen());
  ASSERT_TRUE(second.isOpen());

  // The 300-byte text goes past the 125 bytes that a frame's short length field can express, so
  // the longer form is covered too.
  const std::vector<std::string> messages{"一行目。", "二行目の「台詞」", std::string(300, 'x')};
  // A page starts at the end of the backlog, so both are connected before anything is shown.
  for (const std::string& message : messages) server.messageShown(message);

  for (WebSocketClient* client : {&first, &second}) {
    for (const std::string& message : messages) EXPECT_EQ(client->receive(kLimit), message);
  }
}

TEST(WebSocketTextServerTest, ListensOnTheLoopbackAddressOnly) {
  WebSocketTextServer server(0);
  ASSERT_TRUE(server.isListening());
  EXPECT_EQ(testing::listeningAddresses(server.port()), (std::vector<std::string>{"127.0.0.1"}));
  // Skipped on a machine whose only IPv4 address is the loopback.
  if (const auto outside = outsideAddress()) {
    EXPECT_FALSE(WebSocketClient(*outside, server.port()).isOpen()) << *outside;
  }
}

TEST(WebSocketTextServerTest, APortInUseLeavesTheServerSilent) {
  WebSocketTextServer first(0);
  ASSERT_TRUE(first.isListening());
  // The first server still holds this port, so the second cannot have it.
  WebSocketTextServer second(first.port());
  EXPECT_FALSE(second.isListening());
  second.messageShown("nobody hears this");
}

TEST(WebSocketTextServerTest, APageThatReadsLateMissesTheOldestMessagesAndGetsTheNewest) {
  WebSocketTextServer server(0);
  ASSERT_TRUE(server.isListening());
  WebSocketClient client("127.0.0.1", server.port());
  ASSERT_TRUE(client.isOpen());
  // Far more than the socket buffers hold while the page does not read.
  constexpr int kMessages = 20000;
  const std::string filler(1000, 'z');
  // About 20 MB in all, while the server keeps only 64 messages in its queue and 64 in its
  // backlog.
  for (int n = 0; n < kMessages; ++n) server.messageShown(std::to_string(n) + filler);

  const std::string last = std::to_string(kMessages - 1) + filler;
  int received = 0;
  std::optional<std::string> message;
  while ((message = client.receive(kLimit)) && *message != last) ++received;
  EXPECT_EQ(message, last);
  // With nothing dropped, 19999 messages would come before the last one; fewer means some were
  // skipped.
  EXPECT_LT(received, kMessages - 1);
}

}  // namespace
}  // namespace vex
