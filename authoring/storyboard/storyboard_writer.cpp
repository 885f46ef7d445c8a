/*
 * Builds the storyboard as a single HTML page and writes it to index.html. StoryboardHtml appends
 * one section after another to a shared string, so the order of the calls in write() is the order
 * on the page. The sections refer to each other by anchors: pageId and endingId make the ids of
 * pages and endings, and the routes table sets "route-N" on its rows. Indexes count from 0 inside
 * and from 1 in what the reader sees. The overview section comes from the script graph, joined to
 * the pages and endings through callbacks.
 */
#include "authoring/storyboard/storyboard_writer.h"

#include "common/binary_io.h"

#include "authoring/storyboard/html_text.h"
#include "player/language/game_language.h"
#include "authoring/storyboard/overview_svg.h"
#include "authoring/routes/route_printer.h"
#include "authoring/storyboard/script_graph.h"
#include "authoring/play/trace_printer.h"

#include <map>
#include <optional>

namespace vex {
namespace {

// Embedded in the page, so that no stylesheet has to lie beside it. The selectors rest on class
// names written below and in overview_svg.cpp. The 320 by 240 set here for pictures overrides the
// width and height attributes of the img elements.
constexpr std::string_view kStyle = R"(
body { font-family: "IPAGothic", "Noto Sans CJK JP", sans-serif; margin: 0 auto; max-width: 1100px; padding: 1em; color: #222; }
h1 { margin-bottom: 0.2em; }
.summary { margin-top: 0; color: #555; }
nav { margin-bottom: 1em; }
section.top { margin-bottom: 1.5em; }
.place { color: #666; font-weight: normal; font-size: 0.85em; }
ul.plain, ol.plain { padding-left: 1.2em; }
table.routes { border-collapse: collapse; }
table.routes td, table.routes th { border-bottom: 1px solid #ddd; padding: 0.15em 0.8em; text-align: left; }
.overview-frame { overflow: auto; max-height: 80vh; border: 1px solid #ccc; }
svg.overview text { font-size: 12px; }
svg.overview .block rect { fill: #eef; stroke: #557; }
svg.overview .block.script rect { fill: #cde; stroke: #246; }
svg.overview .block.choice rect { fill: #fed; stroke: #a60; }
svg.overview .edge { fill: none; stroke: #888; stroke-width: 1.2; }
svg.overview .edge.next { stroke: #bbb; stroke-dasharray: 3 3; }
svg.overview .edge.item { stroke: #a60; }
svg.overview .edge.load { stroke: #246; stroke-width: 2; }
svg.overview .block.ending rect { fill: #efe; stroke: #484; }
svg.overview .edge.ends { stroke: #484; stroke-dasharray: 2 2; }
svg.overview .caption { fill: #a60; font-size: 10px; paint-order: stroke; stroke: #fff; stroke-width: 3px; }
svg.overview marker path { fill: #888; }
article.page { display: flex; gap: 1em; align-items: flex-start; border-top: 1px solid #ccc; padding: 0.8em 0;
  content-visibility: auto; contain-intrinsic-size: auto 260px; }
article.page img { width: 320px; height: 240px; flex: none; background: #000; }
article.page .about { flex: 1; min-width: 0; }
article.page h3 { margin: 0 0 0.4em; }
.text { white-space: pre-wrap; font-family: inherit; margin: 0 0 0.5em; }
dl.facts { display: grid; grid-template-columns: max-content 1fr; gap: 0.1em 0.8em; margin: 0 0 0.5em; }
dl.facts dt { color: #666; }
dl.facts dd { margin: 0; }
.choice { background: #fff8ee; border-left: 3px solid #a60; padding: 0.3em 0.8em; }
.choice ol { margin: 0.2em 0; }
img.title { width: 320px; height: 240px; background: #000; }
article.ending { display: flex; gap: 1em; align-items: flex-start; border-top: 1px solid #ccc; padding: 0.5em 0; }
article.ending img { width: 320px; height: 240px; flex: none; background: #000; }
article.ending .about { flex: 1; min-width: 0; }
article.ending h3 { margin: 0 0 0.4em; }
@media print {
  .overview-frame { max-height: none; overflow: visible; border: none; }
  article.page { break-inside: avoid; content-visibility: visible; }
  a { color: inherit; text-decoration: none; }
}
)";

// Index 0 gives "page-1". The article's id and the links to it both come from here, so they cannot
// drift apart.
std::string pageId(std::size_t page) { return "page-" + std::to_string(page + 1); }
std::string endingId(std::size_t ending) { return "ending-" + std::to_string(ending + 1); }

// An item that leads nowhere gives an empty string, which writeChoice takes as a sign to write no
// link.
std::string leadHref(const ChoiceLead& lead) {
  switch (lead.kind) {
    case ChoiceLead::Kind::Page:
      return "#" + pageId(lead.index);
    case ChoiceLead::Kind::Ending:
      return "#" + endingId(lead.index);
    case ChoiceLead::Kind::Nowhere:
      break;
  }
  return {};
}

// Keeps a reference to the contents, which must outlive it. write() moves the finished text out,
// so an object serves for one call.
class StoryboardHtml {
 public:
  explicit StoryboardHtml(const StoryboardContents& contents) : contents_(contents) {
    // Keyed by page, since a page may hold several choices. A multimap keeps equal keys in the
    // order they were inserted, so a page's choices stay in the order of the route map.
    for (std::size_t k = 0; k < contents.routes.choices.size(); ++k)
      choicesOnPage_.emplace(contents.routes.choices[k].page, k);
  }

  std::string write() {
    const RouteMap& routes = contents_.routes;
    html_ += "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>Storyboard: " +
             escapeHtml(contents_.gameName) + "</title>\n<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
    html_ += "<header>\n<h1>Storyboard: " + escapeHtml(contents_.gameName) + "</h1>\n<p class=\"summary\">" +
             escapeHtml(routeSummary(routes)) + ", " + std::to_string(routes.pages.size()) + " pages</p>\n";
    if (routes.capped) html_ += "<p class=\"capped\">" + escapeHtml(capNote(contents_.maxRoutes)) + "</p>\n";
    // Each link needs a section with that id even when it has nothing to list; the title screen,
    // which may be absent, has no link here.
    html_ +=
        "<nav><a href=\"#findings\">Problems</a> · <a href=\"#never-shown\">Never shown</a> · "
        "<a href=\"#overview\">Overview</a> · <a href=\"#endings\">Endings</a> · <a href=\"#routes\">Routes</a> · "
        "<a href=\"#pages\">Pages</a></nav>\n</header>\n";
    writeTitleScreen();
    writeFindings();
    writeNeverShown();
    writeOverview();
    writeEndings();
    writeRoutes();
    writePages();
    html_ += "</body>\n</html>\n";
    // A member is not moved by a plain return, so without std::move the whole page would be
    // copied.
    return std::move(html_);
  }

 private:
  // Only the items are escaped. The id, heading and `none` go in as they stand and must already be
  // valid HTML. An empty list still writes its section, which keeps the navigation's link working.
  void writeList(std::string_view id, std::string_view heading, const std::vector<std::string>& items,
                 std::string_view none) {
    html_ += "<section class=\"top\" id=\"" + std::string(id) + "\">\n<h2>" + std::string(heading) + "</h2>\n";
    if (items.empty()) {
      html_ += "<p>" + std::string(none) + "</p>\n</section>\n";
      return;
    }
    html_ += "<ul class=\"plain\">\n";
    for (const std::string& item : items) html_ += "<li>" + escapeHtml(item) + "</li>\n";
    html_ += "</ul>\n</section>\n";
  }

  void writeTitleScreen() {
    const std::string& picture = contents_.routes.titlePicture;
    if (picture.empty()) return;
    html_ += "<section class=\"top\" id=\"title-screen\">\n<h2>Title screen</h2>\n<a href=\"" + escapeHtml(picture) +
             "\"><img class=\"title\" src=\"" + escapeHtml(picture) +
             "\" width=\"640\" height=\"480\" alt=\"The title screen\"></a>\n</section>\n";
  }

  void writeFindings() { writeList("findings", "Problems (vexrun --check)", contents_.findings, "None found."); }

  void writeNeverShown() {
    std::vector<std::string> items;
    // The text stays unescaped here, because writeList escapes each item; doing it twice would
    // show the entities.
    for (const UnreachedText& text : contents_.unreached)
      items.push_back(contents_.game.describe(text.place) + " " + quoteShiftJis(text.text));
    writeList("never-shown", "Never shown", items, "Every message, choice and picture is shown on some route.");
  }

  void writeOverview() {
    // Not const, because addEndings below adds the routes' endings to it.
    ScriptGraph graph = buildScriptGraph(contents_.game);
    std::vector<std::string> endingNames;
    // One name for each ending, in the same order, as addEndings pairs them by index.
    for (std::size_t k = 0; k < contents_.routes.endings.size(); ++k)
      endingNames.push_back("Ending " + std::to_string(k + 1) + ": " +
                            describeEnding(contents_.routes.endings[k], contents_.game));
    addEndings(graph, endingNames, contents_.routes.endings);
    std::map<std::size_t, std::size_t> firstPageOfBlock;
    for (std::size_t page = 0; page < contents_.routes.pages.size(); ++page) {
      // Pages are walked in rising order and try_emplace keeps the entry already there, so a block
      // links to its lowest page. If the pages at 3 and 7 both start in one block, it links to
      // "page-4".
      if (const auto block = graph.blockOf(contents_.routes.pages[page].start))
        firstPageOfBlock.try_emplace(*block, page);
    }
    html_ += "<section class=\"top\" id=\"overview\">\n<h2>Overview</h2>\n<div class=\"overview-frame\">\n";
    // Captures by reference, which is sound because it is called only while drawOverviewSvg runs.
    // A block in which no page starts gets no link.
    const auto pageOfBlock = [&](std::size_t block) -> std::optional<std::string> {
      const auto found = firstPageOfBlock.find(block);
      if (found == firstPageOfBlock.end()) return std::nullopt;
      return pageId(found->second);
    };
    // endingId can be passed directly: it receives the index into RouteMap::endings, the one
    // writeEndings uses for its ids.
    html_ += drawOverviewSvg(graph, pageOfBlock, endingId);
    html_ += "</div>\n</section>\n";
  }

  // Each ending with the last page of the first route that reaches it,
  // pictured and with its text, and every route that reaches it.
  void writeEndings() {
    const RouteMap& routes = contents_.routes;
    // routesTo[e] lists the routes that end in `e`, in rising order, so its front is the first
    // route to reach it. Each route's `ending` must be a valid index into the endings.
    std::vector<std::vector<std::size_t>> routesTo(routes.endings.size());
    for (std::size_t k = 0; k < routes.routes.size(); ++k) routesTo[routes.routes[k].ending].push_back(k);
    html_ += "<section class=\"top\" id=\"endings\">\n<h2>Endings</h2>\n";
    for (std::size_t k = 0; k < routes.endings.size(); ++k) {
      const RouteEnding& ending = routes.endings[k];
      html_ += "<article class=\"ending\" id=\"" + endingId(k) + "\">\n";
      // Gives the reference below something lasting to bind to when no route reaches the ending.
      static const std::optional<std::size_t> kNoPage;
      const std::optional<std::size_t>& lastPage =
          routesTo[k].empty() ? kNoPage : routes.routes[routesTo[k].front()].lastPage;
      // Both this and the text further down are skipped when the route has no last page, so an
      // ending may be described without either.
      if (lastPage) writePicture(*lastPage);
      html_ += "<div class=\"about\">\n<h3>Ending " + std::to_string(k + 1) + ": " +
               escapeHtml(describeEnding(ending, contents_.game)) + "</h3>\n";
      // A fatal box's own text is shown as well as the last page's, as the two are kept apart.
      if (ending.kind == RouteEnding::Kind::FatalBox)
        html_ += "<p class=\"text\">" + shiftJisHtml(ending.boxText) + "</p>\n";
      if (lastPage) {
        html_ += "<p>The last page, <a href=\"#" + pageId(*lastPage) + "\">page " + std::to_string(*lastPage + 1) +
                 "</a>:</p>\n<p class=\"text\">" + shiftJisHtml(routes.pages[*lastPage].text) + "</p>\n";
      }
      html_ += "<p>Reached by " + routeLinks(routesTo[k]) + ".</p>\n</div>\n</article>\n";
    }
    html_ += "</section>\n";
  }

  // Indexes 0 and 2 give "routes 1, 3", linked to the rows "route-1" and "route-3" that
  // writeRoutes makes.
  static std::string routeLinks(const std::vector<std::size_t>& indexes) {
    if (indexes.empty()) return "no route";
    std::string links = indexes.size() == 1 ? "route " : "routes ";
    for (std::size_t k = 0; k < indexes.size(); ++k) {
      const std::string number = std::to_string(indexes[k] + 1);
      links += (k ? ", " : "") + ("<a href=\"#route-" + number + "\">" + number + "</a>");
    }
    return links;
  }

  // The page's picture, at half size, linking to the whole.
  void writePicture(std::size_t index) {
    const RoutePage& page = contents_.routes.pages[index];
    // A page without a picture gets no img element, so the browser shows no broken image.
    if (page.picture.empty()) return;
    // Lazy loading lets a browser put off fetching pictures that are far from view, which counts
    // on a storyboard of many pages.
    html_ += "<a href=\"" + escapeHtml(page.picture) + "\"><img src=\"" + escapeHtml(page.picture) +
             "\" loading=\"lazy\" width=\"640\" height=\"480\" alt=\"Page " + std::to_string(index + 1) + "\"></a>\n";
  }

  // "2 いいえ, 1 北へ": each answer with its caption.
  std::string answersWithCaptions(const Route& route) const {
    // Without this, a route that met no choice would leave its cell blank.
    if (route.answers.empty()) return "none";
    std::string answers;
    for (std::size_t k = 0; k < route.answers.size(); ++k) {
      answers += (k ? ", " : "") + std::to_string(route.answers[k]);
      // The caption belongs to the answer at the same position; without one the number stands
      // alone. The result is already HTML, so writeRoutes must not escape it again.
      const std::string caption = route.caption(contents_.routes.choices, k);
      if (!caption.empty()) answers += " " + shiftJisHtml(caption);
    }
    return answers;
  }

  void writeRoutes() {
    const RouteMap& routes = contents_.routes;
    html_ +=
        "<section class=\"top\" id=\"routes\">\n<h2>Routes</h2>\n<table class=\"routes\">\n"
        "<tr><th>Route</th><th>Answers</th><th>Ending</th><th>Pages</th></tr>\n";
    for (std::size_t k = 0; k < routes.routes.size(); ++k) {
      const Route& route = routes.routes[k];
      // The row's id is the target of the links from routeLinks, and its ending link leads back to
      // the section writeEndings made.
      html_ += "<tr id=\"route-" + std::to_string(k + 1) + "\"><td>" + std::to_string(k + 1) + "</td><td>" +
               answersWithCaptions(route) + "</td><td><a href=\"#" + endingId(route.ending) + "\">Ending " +
               std::to_string(route.ending + 1) + "</a></td><td>" + std::to_string(route.pageCount) + "</td></tr>\n";
    }
    html_ += "</table>\n</section>\n";
  }

  void writePages() {
    html_ += "<main>\n<h2 id=\"pages\">Pages</h2>\n";
    // Written in index order, so the numbers rise down the page and agree with the anchors used
    // above.
    for (std::size_t k = 0; k < contents_.routes.pages.size(); ++k) writePage(k);
    html_ += "</main>\n";
  }

  void writePage(std::size_t index) {
    const RoutePage& page = contents_.routes.pages[index];
    const std::string title = "Page " + std::to_string(index + 1);
    html_ += "<article class=\"page\" id=\"" + pageId(index) + "\">\n";
    writePicture(index);
    html_ += "<div class=\"about\">\n<h3>" + title + " <span class=\"place\">" +
             escapeHtml(contents_.game.describe(page.start)) + "</span></h3>\n";
    // The translation replaces the original and is not shown beside it. The two take different
    // paths: the translation goes through escapeHtml, the script's own text through shiftJisHtml.
    // With neither, no paragraph is written.
    if (!page.translatedText.empty()) {
      html_ += "<p class=\"text\">" + escapeHtml(page.translatedText) + "</p>\n";
    } else if (!page.text.empty()) {
      html_ += "<p class=\"text\">" + shiftJisHtml(page.text) + "</p>\n";
    }
    html_ += "<dl class=\"facts\">\n";
    // Only the facts the page has are listed; several sounds make one entry each.
    if (!page.windowTitle.empty())
      html_ += "<dt>Window title</dt><dd>" + textHtml(sclm::TextKind::Title, page.windowTitle) + "</dd>\n";
    if (!page.image.empty()) html_ += "<dt>Picture</dt><dd>" + shiftJisHtml(page.image) + "</dd>\n";
    for (const std::string& sound : page.sounds) html_ += "<dt>Sound</dt><dd>" + shiftJisHtml(sound) + "</dd>\n";
    html_ += "</dl>\n";
    // The range is empty when the page has no choice, and then first equals last.
    const auto [first, last] = choicesOnPage_.equal_range(index);
    for (auto choice = first; choice != last; ++choice) writeChoice(contents_.routes.choices[choice->second]);
    // Where there is a choice, its items already link to what follows, so the plain list of next
    // pages would only repeat them.
    if (first == last && !page.next.empty()) writeNextPages(page.next);
    html_ += "</div>\n</article>\n";
  }

  // A text of the script, in the translation where it has one.
  std::string textHtml(sclm::TextKind kind, std::string_view shiftJis) const {
    // Falls back to the script's own text in two cases: when there is no language at all, and when
    // the language has no entry for this text. The kind is part of the lookup, so a title and a
    // caption are asked for separately.
    const std::string* translated = contents_.language ? contents_.language->find(kind, shiftJis) : nullptr;
    return translated ? escapeHtml(*translated) : shiftJisHtml(shiftJis);
  }

  // Where the story goes on from a page without a choice.
  void writeNextPages(const std::vector<std::size_t>& next) {
    html_ += "<p class=\"next\">Next: ";
    // Indexes 4 and 6 give "page 5, page 7".
    for (std::size_t k = 0; k < next.size(); ++k)
      html_ += std::string(k ? ", " : "") + "<a href=\"#" + pageId(next[k]) + "\">page " +
               std::to_string(next[k] + 1) + "</a>";
    html_ += "</p>\n";
  }

  // Needs a lead for each caption, since the two lists are read by the same index. The ordered
  // list makes the browser number the items from 1.
  void writeChoice(const RouteChoice& choice) {
    html_ += "<div class=\"choice\">\n<p>Choice <span class=\"place\">" +
             escapeHtml(contents_.game.describe(choice.place)) + "</span></p>\n<ol>\n";
    for (std::size_t item = 0; item < choice.captions.size(); ++item) {
      const std::string href = leadHref(choice.leads[item]);
      const std::string caption = textHtml(sclm::TextKind::Caption, choice.captions[item]);
      // An item that leads nowhere still appears, as plain text, so the numbers of the items after
      // it stay right.
      html_ += href.empty() ? "<li>" + caption + "</li>\n" : "<li><a href=\"" + href + "\">" + caption + "</a></li>\n";
    }
    html_ += "</ol>\n</div>\n";
  }

  const StoryboardContents& contents_;
  // From a page's index to an index into routes.choices.
  std::multimap<std::size_t, std::size_t> choicesOnPage_;
  std::string html_;
};

}  // namespace

bool writeStoryboard(const std::filesystem::path& folder, const StoryboardContents& contents) {
  // Kept in a named variable because the span below only views its bytes, which must last until
  // the write is done.
  const std::string html = StoryboardHtml(contents).write();
  // A failed write is reported through the return value alone; no exception or message is added
  // here.
  return writeFileAtomically(folder / "index.html",
                             std::span(reinterpret_cast<const std::uint8_t*>(html.data()), html.size()));
}

}  // namespace vex
