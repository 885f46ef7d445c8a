/*
 * Turns a finished RouteMap and its list of unreached texts into output, either as plain lines or
 * as one JSON document written piece by piece with fprintf. Both printers share the small
 * formatters above them, and the one-line sentences for endings, totals and the cap are public
 * functions of their own. Everything written is UTF-8: the game's Shift-JIS texts are converted on
 * the way out, by quoteShiftJis for lines and jsonShiftJis for JSON.
 */
#include "authoring/routes/route_printer.h"

#include "common/sjis.h"
#include "authoring/play/trace_printer.h"

namespace vex {
namespace {

// Adds a plain "s" unless the count is exactly 1, so 0 gives "0 routes"; it suits only nouns with
// a regular plural.
std::string counted(std::size_t count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

// Answers 2, 1, 3 give "2,1,3"; a route that met no choice gives "none", so its line still has
// something before the arrow.
std::string answerList(const Route& route) {
  if (route.answers.empty()) return "none";
  std::string list;
  for (const std::size_t answer : route.answers) list += (list.empty() ? "" : ",") + std::to_string(answer);
  return list;
}

// These words appear both in the printed lines and as the JSON "kind" of an ending, so changing
// one changes both outputs.
std::string_view endingKind(RouteEnding::Kind kind) {
  switch (kind) {
    case RouteEnding::Kind::End:
      return "end";
    case RouteEnding::Kind::FatalBox:
      return "fatal box";
    case RouteEnding::Kind::Loop:
      return "loop";
    case RouteEnding::Kind::Stalled:
      return "stall";
  }
  return "end";
}

// The fallback is exact for the list findUnreachedTexts makes, which holds only messages, menu
// items and image loads. A further opcode collected there needs its own case here, or it is
// reported as a message.
std::string_view unreachedKind(Opcode opcode) {
  if (opcode == Opcode::MenuItem) return "choice";
  if (opcode == Opcode::LoadImage) return "load_image";
  return "message";
}

// A UTF-8 text as a JSON string.
std::string jsonString(std::string_view utf8) {
  std::string quoted(1, '"');
  for (const char c : utf8) {
    // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would pass
    // the test below 0x20; as unsigned values they are copied through unchanged.
    const auto byte = std::uint8_t(c);
    if (c == '"' || c == '\\') {
      quoted.push_back('\\');
      quoted.push_back(c);
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      quoted += escaped;
    } else {
      quoted.push_back(c);
    }
  }
  quoted.push_back('"');
  return quoted;
}

std::string jsonShiftJis(std::string_view shiftJis) { return jsonString(cp932ToUtf8Lossy(shiftJis)); }

}  // namespace

std::string describeEnding(const RouteEnding& ending, const GameScripts& game) {
  std::string text(endingKind(ending.kind));
  if (ending.kind == RouteEnding::Kind::FatalBox) text += " " + quoteShiftJis(ending.boxTitle);
  return text + " at " + game.describe(ending.place);
}

std::string routeSummary(const RouteMap& routes) {
  return counted(routes.routes.size(), "route") + ", " + counted(routes.endings.size(), "ending");
}

std::string describeUnreached(const UnreachedText& text, const GameScripts& game) {
  return "never shown: " + game.describe(text.place) + " " + quoteShiftJis(text.text);
}

std::string capNote(std::size_t maxRoutes) {
  return "stopped at " + counted(maxRoutes, "route") + " (--max-routes): more routes remain";
}

void printRoutes(const RouteMap& routes, const GameScripts& game, const std::vector<UnreachedText>& unreached,
                 std::size_t maxRoutes, std::FILE* out) {
  for (std::size_t k = 0; k < routes.routes.size(); ++k) {
    const Route& route = routes.routes[k];
    // Routes are numbered from 1 here, while the JSON refers to endings by their index from 0.
    std::fprintf(out, "route %zu: %s -> %s, %s\n", k + 1, answerList(route).c_str(),
                 describeEnding(routes.endings[route.ending], game).c_str(), counted(route.pageCount, "page").c_str());
  }
  std::fprintf(out, "%s\n", routeSummary(routes).c_str());
  if (routes.capped) std::fprintf(out, "%s\n", capNote(maxRoutes).c_str());
  for (const UnreachedText& text : unreached) std::fprintf(out, "%s\n", describeUnreached(text, game).c_str());
}

void printRoutesJson(const RouteMap& routes, const GameScripts& game, const std::vector<UnreachedText>& unreached,
                     std::size_t maxRoutes, std::FILE* out) {
  std::fprintf(out, "{\n  \"routes\": [");
  for (std::size_t k = 0; k < routes.routes.size(); ++k) {
    const Route& route = routes.routes[k];
    std::string answers;
    std::string captions;
    for (std::size_t answer = 0; answer < route.answers.size(); ++answer) {
      answers += (answer ? ", " : "") + std::to_string(route.answers[answer]);
      // caption() returns an empty text for an unknown caption, so "captions" keeps one entry per
      // answer and both arrays can be read by the same index.
      captions += (answer ? ", " : "") + jsonShiftJis(route.caption(routes.choices, answer));
    }
    // The comma goes before every element but the first, which leaves none trailing; an empty list
    // still gives a valid array.
    std::fprintf(out, "%s\n    {\"answers\": [%s], \"captions\": [%s], \"ending\": %zu, \"pages\": %zu}", k ? "," : "",
                 answers.c_str(), captions.c_str(), route.ending, route.pageCount);
  }
  std::fprintf(out, "\n  ],\n  \"endings\": [");
  for (std::size_t k = 0; k < routes.endings.size(); ++k) {
    const RouteEnding& ending = routes.endings[k];
    std::string fields =
        "\"kind\": " + jsonString(endingKind(ending.kind)) + ", \"place\": " + jsonString(game.describe(ending.place));
    if (ending.kind == RouteEnding::Kind::FatalBox)
      fields += ", \"boxTitle\": " + jsonShiftJis(ending.boxTitle) + ", \"boxText\": " + jsonShiftJis(ending.boxText);
    std::fprintf(out, "%s\n    {%s}", k ? "," : "", fields.c_str());
  }
  std::fprintf(out, "\n  ],\n  \"neverShown\": [");
  for (std::size_t k = 0; k < unreached.size(); ++k) {
    const UnreachedText& text = unreached[k];
    std::fprintf(out, "%s\n    {\"kind\": %s, \"place\": %s, \"text\": %s}", k ? "," : "",
                 jsonString(unreachedKind(text.opcode)).c_str(), jsonString(game.describe(text.place)).c_str(),
                 jsonShiftJis(text.text).c_str());
  }
  std::fprintf(out, "\n  ],\n  \"capped\": %s", routes.capped ? "true" : "false");
  // The limit is written only for a capped run, so a reader must treat "maxRoutes" as optional.
  if (routes.capped) std::fprintf(out, ",\n  \"maxRoutes\": %zu", maxRoutes);
  std::fprintf(out, "\n}\n");
}

}  // namespace vex
