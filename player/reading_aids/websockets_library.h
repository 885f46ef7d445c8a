#pragma once

// libwebsockets, loaded when text out to a WebSocket is first asked for
// rather than with the program: it brings OpenSSL, which would cost every
// game that never uses it memory and start-up time.  Loaded once, kept
// until the process ends.

#include <libwebsockets.h>

namespace vex {

// clang-format off
#define VEX_WEBSOCKETS_FUNCTIONS(X) \
  X(lws_set_log_level) \
  X(lws_create_context) \
  X(lws_context_destroy) \
  X(lws_context_user) \
  X(lws_get_context) \
  X(lws_get_vhost_by_name) \
  X(lws_get_vhost_listen_port) \
  X(lws_service) \
  X(lws_cancel_service) \
  X(lws_callback_http_dummy) \
  X(lws_callback_on_writable) \
  X(lws_callback_on_writable_all_protocol) \
  X(lws_write)
// clang-format on

struct WebSocketsLibrary {
#define VEX_WEBSOCKETS_MEMBER(name) decltype(&::name) name = nullptr;
  VEX_WEBSOCKETS_FUNCTIONS(VEX_WEBSOCKETS_MEMBER)
#undef VEX_WEBSOCKETS_MEMBER

  // The library, loaded on the first call from any thread; null when it or
  // one of its functions is missing.
  static const WebSocketsLibrary* load();
};

}  // namespace vex
