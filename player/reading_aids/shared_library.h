#pragma once

// Tables of functions from shared libraries opened on demand: a library the
// program does not link costs nothing until a feature first needs it.

#include <dlfcn.h>

namespace vex {

// Sets `function` to the library's symbol `name`; false when there is none.
template <typename Function>
bool resolveFunction(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// For a function table's X-macro: resolves the member `name` of `table`
// from `handle`, clearing `complete` when it is missing.
#define VEX_RESOLVE_FUNCTION(name) complete = resolveFunction(handle, #name, table.name) && complete;

// The table, filled from `library` by `resolveAll(handle, table)` on the
// first call from any thread; null when the library or a function is
// missing.  The library stays open until the process ends.
template <typename Table, typename ResolveAll>
const Table* loadFunctionTable(const char* library, ResolveAll resolveAll) {
  static Table table;
  static const bool loaded = [&] {
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    return handle && resolveAll(handle, table);
  }();
  return loaded ? &table : nullptr;
}

}  // namespace vex
