#pragma once

// What exploring every route of a game found: the routes, the distinct
// pages they show, the choices with where each item leads, and how the
// routes end.  Texts are Shift-JIS as the game holds them.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vex {

// How many routes --routes and --report play unless told.
inline constexpr std::size_t kDefaultMaxRoutes = 10000;

// An instruction: the script's directory index and the offset in it.
struct InstructionPlace {
  std::uint16_t script = 0;
  std::uint32_t offset = 0;

  auto operator<=>(const InstructionPlace&) const = default;
};

// A page as the player first showed it: from a page start to the last wait
// before the next one.
struct RoutePage {
  InstructionPlace start;
  std::string text;  // as drawn, a line break as a line feed
  // The same in the translation that plays (UTF-8); empty for the original.
  std::string translatedText;
  std::string windowTitle;
  std::vector<std::string> sounds;  // e.g. "wave door.wav", "midi theme.mid", "cd 2"
  std::string picture;              // its PNG's file name in the report folder, empty without one
  std::string image;                // the picture the game last loaded, as the script names it
  std::vector<std::size_t> next;    // the pages that follow it on some route, as first met
};

struct RouteEnding {
  enum class Kind { End, FatalBox, Loop, Stalled };

  Kind kind = Kind::End;
  InstructionPlace place;  // the end, the instruction that showed the box, the page that came again
  std::string boxTitle;    // the fatal box's, for FatalBox
  std::string boxText;

  bool operator==(const RouteEnding& other) const { return kind == other.kind && place == other.place; }
};

// Where choosing an item leads: the next page, or an ending before any.
struct ChoiceLead {
  enum class Kind { Nowhere, Page, Ending };

  Kind kind = Kind::Nowhere;
  std::size_t index = 0;  // into RouteMap::pages or RouteMap::endings
};

struct RouteChoice {
  InstructionPlace place;  // its menu_open
  std::size_t page = 0;
  std::vector<std::string> captions;
  std::vector<ChoiceLead> leads;  // one per caption
};

struct Route {
  std::vector<std::size_t> answers;  // the items chosen, from 1
  std::size_t ending = 0;            // into RouteMap::endings
  std::size_t pageCount = 0;
  std::vector<std::size_t> choices;  // the choice each answer was given at, into RouteMap::choices
  std::optional<std::size_t> lastPage;  // into RouteMap::pages, when the route showed one

  // The caption of answer `k` (Shift-JIS), empty when it is not known.
  std::string caption(const std::vector<RouteChoice>& all, std::size_t k) const {
    if (k >= choices.size() || choices[k] >= all.size()) return {};
    const std::vector<std::string>& captions = all[choices[k]].captions;
    return answers[k] >= 1 && answers[k] <= captions.size() ? captions[answers[k] - 1] : std::string();
  }
};

struct RouteMap {
  std::vector<Route> routes;
  std::vector<RoutePage> pages;
  std::vector<RouteChoice> choices;
  std::vector<RouteEnding> endings;
  std::vector<InstructionPlace> reached;  // every instruction executed, sorted
  std::string titlePicture;               // the title menu's PNG in the report folder, when it showed one
  bool capped = false;                    // stopped at the route cap with routes left

  bool anyFatalBox() const {
    return std::ranges::any_of(endings,
                               [](const RouteEnding& ending) { return ending.kind == RouteEnding::Kind::FatalBox; });
  }
};

}  // namespace vex
