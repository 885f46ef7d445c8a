/*
 * Sends shown messages to WebSocket pages from a thread that runs the libwebsockets event loop.
 * messageShown() only queues the text and interrupts the loop's wait; the loop then calls onEvent,
 * and handleEvent moves the queue into a numbered backlog. Each page's session remembers the
 * number it needs next, so pages advance at their own pace through one shared backlog.
 */
#include "player/reading_aids/websocket_text_server.h"

#include "player/reading_aids/websockets_library.h"

#include <cstring>
#include <string>
#include <vector>

namespace vex {

struct WebSocketTextServer::Session {
  // The number of the next message this page gets.
  std::uint64_t next = 0;
};

namespace {

// Called only while a server runs, so the library is loaded.
int onEvent(lws* connection, lws_callback_reasons reason, void* session, void* in, std::size_t length) {
  const WebSocketsLibrary& library = *WebSocketsLibrary::load();
  auto* server = static_cast<WebSocketTextServer*>(library.lws_context_user(library.lws_get_context(connection)));
  // Returning -1 tells libwebsockets to close this connection.
  if (server && server->handleEvent(connection, reason, session) != 0) return -1;
  return library.lws_callback_http_dummy(connection, reason, session, in, length);
}

// The library allocates the 64 bytes for each connection and passes them as `session`, so Session
// must fit in them. The null entry ends the list.
const lws_protocols kProtocols[] = {
    {"text", onEvent, 64, 0, 0, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};

}  // namespace

WebSocketTextServer::WebSocketTextServer(int port) : library_(WebSocketsLibrary::load()) {
  if (!library_) {
    problem_ = "libwebsockets (libwebsockets17) is not installed";
    return;
  }
  // The player says in its own words when the port cannot be had.
  library_->lws_set_log_level(0, nullptr);
  lws_context_creation_info info;
  std::memset(&info, 0, sizeof info);
  info.port = port;
  info.iface = "127.0.0.1";
  info.protocols = kProtocols;
  info.options = LWS_SERVER_OPTION_DISABLE_IPV6;
  // With -1 for both, the library leaves the process's group and user as they are.
  info.gid = -1;
  info.uid = -1;
  info.user = this;
  context_ = library_->lws_create_context(&info);
  if (!context_) {
    problem_ = "port " + std::to_string(port) + " on 127.0.0.1 is not free";
    return;
  }
  lws_vhost* vhost = library_->lws_get_vhost_by_name(context_, "default");
  // Asked back from the library because port 0 lets the system choose the real one.
  port_ = vhost ? library_->lws_get_vhost_listen_port(vhost) : port;
  thread_ = std::thread([this] { serve(); });
}

WebSocketTextServer::~WebSocketTextServer() {
  if (!context_) return;
  // Set before the wait is interrupted, so the loop sees it on waking. The join must precede the
  // destroy, since the thread uses the context until it ends.
  stopping_ = true;
  library_->lws_cancel_service(context_);
  thread_.join();
  library_->lws_context_destroy(context_);
}

void WebSocketTextServer::messageShown(std::string_view text) {
  if (!context_) return;
  queued_.push(std::string(text));
  library_->lws_cancel_service(context_);
}

void WebSocketTextServer::serve() {
  while (!stopping_) {
    if (library_->lws_service(context_, 0) < 0) return;
  }
}

int WebSocketTextServer::handleEvent(lws* connection, int reason, void* sessionMemory) {
  auto* session = static_cast<Session*>(sessionMemory);
  switch (reason) {
    case LWS_CALLBACK_ESTABLISHED:
      // One past the newest message in the backlog, so a new page is not sent what came before it.
      session->next = firstNumber_ + backlog_.size();
      return 0;
    case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
      takeQueued();
      return 0;
    case LWS_CALLBACK_SERVER_WRITEABLE:
      return sendNext(connection, *session) ? 0 : -1;
    default:
      return 0;
  }
}

void WebSocketTextServer::takeQueued() {
  std::vector<std::string> texts = queued_.takeAll();
  if (texts.empty()) return;
  for (std::string& text : texts) backlog_.push_back(std::move(text));
  while (backlog_.size() > kBacklogLimit) {
    backlog_.pop_front();
    // Keeps the numbers in step with the backlog: with 0 to 63 held, two more texts drop 0 and 1,
    // and firstNumber_ becomes 2.
    ++firstNumber_;
  }
  library_->lws_callback_on_writable_all_protocol(context_, &kProtocols[0]);
}

bool WebSocketTextServer::sendNext(lws* connection, Session& session) {
  // A page that still needed message 0 when the backlog starts at 2 goes on from 2.
  if (session.next < firstNumber_) session.next = firstNumber_;
  const std::uint64_t end = firstNumber_ + backlog_.size();
  if (session.next >= end) return true;
  const std::string& text = backlog_[std::size_t(session.next - firstNumber_)];
  // lws_write puts the frame header in the LWS_PRE bytes before the text, so they must belong to
  // the buffer.
  std::vector<unsigned char> frame(LWS_PRE + text.size());
  std::memcpy(frame.data() + LWS_PRE, text.data(), text.size());
  if (library_->lws_write(connection, frame.data() + LWS_PRE, text.size(), LWS_WRITE_TEXT) < int(text.size())) {
    return false;
  }
  ++session.next;
  // One message goes out per writable event, so another event is requested while more remain.
  if (session.next < end) library_->lws_callback_on_writable(connection);
  return true;
}

}  // namespace vex
