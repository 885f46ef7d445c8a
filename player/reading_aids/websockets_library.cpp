/*
 * Looks up the libwebsockets functions by name and hands out the table only when every one of them
 * is found.
 */
#include "player/reading_aids/websockets_library.h"

#include "player/reading_aids/shared_library.h"

namespace vex {

const WebSocketsLibrary* WebSocketsLibrary::load() {
  return loadFunctionTable<WebSocketsLibrary>("libwebsockets.so.17", [](void* handle, WebSocketsLibrary& table) {
    bool complete = true;
    VEX_WEBSOCKETS_FUNCTIONS(VEX_RESOLVE_FUNCTION)
    return complete;
  });
}

}  // namespace vex
