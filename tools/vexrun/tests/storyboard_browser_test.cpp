// vexrun --report opened the way an author opens it: from the file system,
// in a real browser (headless Chromium), whose DOM is then read back: every
// page's text and picture, every choice item's link to the page it leads
// to, every link's target, and a browser that logged nothing; and the
// overview measured where the browser drew it: as wide as the page at most,
// its captions whole, no arrow through a box or a caption.

#include "boxes/console_box_reporter.h"
#include "tools/sclm/command_line.h"
#include "tools/vexrun/command_line.h"
#include "tools/vexrun/routes_command.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vex {
namespace {

namespace fs = std::filesystem;

const fs::path kChromium = "/usr/bin/chromium";
const fs::path kExamples = fs::path(VEX_SOURCE_DIR) / "examples";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string shellWord(const fs::path& path) { return "'" + path.string() + "'"; }

struct BrowserRun {
  int status = -1;
  std::string dom;
  std::string log;
};

// Opens a file in headless Chromium with a fresh profile and nothing that
// reaches the network, and returns the DOM it built and what it logged.
BrowserRun openInBrowser(const fs::path& file, const fs::path& scratch) {
  std::string command = kChromium.string() +
                        " --headless --disable-gpu --no-first-run --disable-background-networking"
                        " --disable-component-update --disable-sync --enable-logging=stderr --v=0"
                        " --window-size=1280,20000 --virtual-time-budget=5000 --user-data-dir=" +
                        shellWord(scratch / "profile");
  // The sandbox cannot run as root; an ordinary user keeps it.
  if (geteuid() == 0) command += " --no-sandbox";
  command += " --dump-dom " + shellWord("file://" + fs::absolute(file).string()) + " >" +
             shellWord(scratch / "dom.html") + " 2>" + shellWord(scratch / "log.txt");
  BrowserRun run;
  run.status = std::system(command.c_str());
  run.dom = readFile(scratch / "dom.html");
  run.log = readFile(scratch / "log.txt");
  return run;
}

struct PageSection {
  std::string picture;
  std::string html;
};

// The sections of the DOM of a class ("page", "ending") by id, with their
// pictures. Found by plain search: std::regex recurses once a character, too
// deep for the section of an ending a thousand routes reach.
std::map<std::string, PageSection> sectionsOf(const std::string& dom, const std::string& kind) {
  std::map<std::string, PageSection> pages;
  const std::string opening = "<article class=\"" + kind + "\" id=\"";
  for (std::size_t at = dom.find(opening); at != std::string::npos; at = dom.find(opening, at)) {
    at += opening.size();
    const std::size_t idEnd = dom.find("\">", at);
    const std::size_t end = dom.find("</article>", idEnd);
    if (idEnd == std::string::npos || end == std::string::npos) break;
    PageSection& page = pages[dom.substr(at, idEnd - at)];
    page.html = dom.substr(idEnd + 2, end - idEnd - 2);
    const std::size_t picture = page.html.find("<img src=\"");
    if (picture != std::string::npos) {
      const std::size_t from = picture + std::string_view("<img src=\"").size();
      page.picture = page.html.substr(from, page.html.find('"', from) - from);
    }
    at = end;
  }
  return pages;
}

std::set<std::string> matchesOf(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
    found.insert((*match)[1]);
  return found;
}

// A picture as the player draws it: 640 x 480 and not one colour.
::testing::AssertionResult isScreenPicture(const fs::path& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) return ::testing::AssertionFailure() << path << " cannot be read: " << IMG_GetError();
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(surface);
  const bool fullSize = pixels->w == 640 && pixels->h == 480;
  std::set<std::uint32_t> colours;
  for (int y = 0; y < pixels->h && colours.size() < 2; y += 4) {
    const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + std::ptrdiff_t(y) * pixels->pitch;
    for (int x = 0; x < pixels->w; ++x) colours.insert(row[x * 3] | row[x * 3 + 1] << 8 | row[x * 3 + 2] << 16);
  }
  SDL_FreeSurface(pixels);
  if (!fullSize) return ::testing::AssertionFailure() << path << " is not 640 x 480";
  if (colours.size() < 2) return ::testing::AssertionFailure() << path << " is one colour";
  return ::testing::AssertionSuccess();
}

// The overview as the browser laid it out, measured by a script added to a
// copy of the storyboard.
struct OverviewMeasure {
  int width = -1;        // the drawing's
  int columnWidth = -1;  // the page's, inside the overview's frame
  int crossings = -1;    // arrows that run through a box or a caption
  int overlaps = -1;     // boxes and captions drawn over one another
};

constexpr std::string_view kMeasureScript = R"js(<script>
addEventListener('load', () => {
  const svg = document.querySelector('svg.overview');
  const shapes = [...svg.querySelectorAll('g.block rect, text.caption')].map(shape => shape.getBBox());
  const inside = (point, box) => point.x > box.x + 2 && point.x < box.x + box.width - 2 &&
                                 point.y > box.y + 2 && point.y < box.y + box.height - 2;
  let crossings = 0;
  for (const path of svg.querySelectorAll('path.edge')) {
    const length = path.getTotalLength();
    for (let at = 0; at <= length; at += 2) {
      const point = path.getPointAtLength(at);
      if (shapes.some(box => inside(point, box))) { ++crossings; break; }
    }
  }
  const apart = (a, b) => a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  let overlaps = 0;
  shapes.forEach((a, k) => shapes.slice(k + 1).forEach(b => { if (!apart(a, b)) ++overlaps; }));
  const measured = document.createElement('pre');
  measured.id = 'measured';
  measured.textContent = `overview ${Math.round(svg.getBoundingClientRect().width)} column ${svg.parentElement.clientWidth}` +
                         ` crossings ${crossings} overlaps ${overlaps}`;
  document.body.append(measured);
});
</script>)js";

// The captions drawn in the overview, each with its wrapped lines joined.
std::set<std::string> overviewCaptions(const std::string& dom) {
  std::set<std::string> captions;
  const std::regex caption(R"re(<text class="caption"[^>]*>(?:<title>[^<]*</title>)?((?:<tspan[^>]*>[^<]*</tspan>)*)</text>)re");
  const std::regex line(R"re(<tspan[^>]*>([^<]*)</tspan>)re");
  for (auto match = std::sregex_iterator(dom.begin(), dom.end(), caption); match != std::sregex_iterator(); ++match) {
    const std::string lines = (*match)[1];
    std::string joined;
    for (auto part = std::sregex_iterator(lines.begin(), lines.end(), line); part != std::sregex_iterator(); ++part)
      joined += (joined.empty() ? "" : " ") + std::string((*part)[1]);
    captions.insert(joined);
  }
  return captions;
}

class StoryboardBrowserTest : public ::testing::Test {
 protected:
  StoryboardBrowserTest() {
    std::string pattern = (fs::temp_directory_path() / "vex-storyboard-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    fs::create_directory(game());
  }
  ~StoryboardBrowserTest() override { fs::remove_all(folder_); }

  fs::path game() const { return folder_ / "game"; }
  fs::path report() const { return folder_ / "report"; }

  void compile(std::string_view source) const {
    std::ofstream(game() / "start.txt", std::ios::binary) << source;
    compileSources({"-o", "game", "start.txt"});
  }

  void compileSources(const std::vector<std::string_view>& arguments) const {
    std::ostringstream out;
    std::ostringstream err;
    ConsoleBoxReporter boxes(out, err);
    ASSERT_EQ(
        sclm::runCommandLine(sclm::ToolVariant::Sclm2, sclm::CommandLine::parse(arguments), GamePath(game()), boxes), 0)
        << err.str();
  }

  int writeReport() const {
    const std::string folder = report().string();
    const std::string gameFolder = game().string();
    const char* argv[] = {"vexrun", "--report", folder.c_str(), gameFolder.c_str()};
    const auto options = parseCommandLine(4, argv);
    std::FILE* out = std::tmpfile();
    const int status = runRoutes(std::get<CommandLine>(options), out);
    std::fclose(out);
    return status;
  }

  OverviewMeasure measureOverview() const {
    std::string html = readFile(report() / "index.html");
    html.insert(html.rfind("</body>"), kMeasureScript);
    std::ofstream(report() / "measured.html", std::ios::binary) << html;
    const BrowserRun browser = openInBrowser(report() / "measured.html", folder_);
    OverviewMeasure measure;
    std::smatch found;
    if (std::regex_search(browser.dom, found, std::regex(R"re(overview (\d+) column (\d+) crossings (\d+) overlaps (\d+))re")))
      measure = {std::stoi(found[1]), std::stoi(found[2]), std::stoi(found[3]), std::stoi(found[4])};
    return measure;
  }

  fs::path folder_;
};

TEST_F(StoryboardBrowserTest, ShowsEveryPageWithItsPictureAndLinksEachChoiceItemToItsPage) {
  ASSERT_TRUE(fs::exists(kChromium)) << "Chromium is missing: scripts/install-deps.sh installs it";
  compile(
      "wnd_title 旅の記録: load_image sky.bmp: show_image: title:\n"
      "'朝が来た。'p:\n"
      "menu_item east,東へ: menu_item west,西へ:\n"
      "menu_open:\n"
      "label_set east: wave_play door.wav: '東の扉を開けた。'p: label_jump town:\n"
      "label_set west: '西へ歩いた。'p:\n"
      "label_set town: '町に着いた。'p:\n"
      "end:\n"
      "'誰も読まない。'p:\n"
      "label_set spare: ; unreachable, kept for later\n");
  ASSERT_EQ(writeReport(), 0);

  const BrowserRun browser = openInBrowser(report() / "index.html", folder_);
  ASSERT_EQ(browser.status, 0) << browser.log;
  EXPECT_EQ(browser.log.find("CONSOLE"), std::string::npos) << browser.log;

  // Every page once, with its text, its place and a picture of it.
  const std::map<std::string, PageSection> pages = sectionsOf(browser.dom, "page");
  const std::map<std::string, std::string> textOfPage{{"朝が来た。", "start.txt:2"},
                                                      {"東の扉を開けた。", "start.txt:5"},
                                                      {"西へ歩いた。", "start.txt:6"},
                                                      {"町に着いた。", "start.txt:7"}};
  std::map<std::string, std::string> pageOfText;
  for (const auto& [id, page] : pages) {
    EXPECT_TRUE(isScreenPicture(report() / page.picture)) << id;
    for (const auto& [text, place] : textOfPage) {
      if (page.html.find(text) == std::string::npos) continue;
      EXPECT_FALSE(pageOfText.contains(text)) << text << " is on two pages";
      pageOfText[text] = id;
      EXPECT_NE(page.html.find(place), std::string::npos) << text;
    }
  }
  EXPECT_EQ(pageOfText.size(), textOfPage.size()) << browser.dom;
  // The choice page and the four text pages.
  EXPECT_EQ(pages.size(), 5u);

  // Each item leads to the page its branch shows first.
  const std::map<std::string, std::string> itemLeadsTo{{"東へ", "東の扉を開けた。"}, {"西へ", "西へ歩いた。"}};
  for (const auto& [caption, text] : itemLeadsTo)
    EXPECT_NE(browser.dom.find("<a href=\"#" + pageOfText[text] + "\">" + caption + "</a>"), std::string::npos)
        << caption;
  const std::set<std::string> ids = matchesOf(browser.dom, std::regex(R"re(\bid="([^"]+)")re"));
  for (const std::string& target : matchesOf(browser.dom, std::regex(R"re(href="#([^"]+)")re")))
    EXPECT_TRUE(ids.contains(target)) << "a link to #" << target << " has no section";

  // The page's title and sound, the --check finding and the text no route shows.
  EXPECT_NE(pages.at(pageOfText["東の扉を開けた。"]).html.find("wave door.wav"), std::string::npos);
  EXPECT_NE(pages.at(pageOfText["朝が来た。"]).html.find("旅の記録"), std::string::npos);
  EXPECT_NE(pages.at(pageOfText["朝が来た。"]).html.find("<dt>Picture</dt><dd>sky.bmp</dd>"), std::string::npos);
  // A page without a choice links the page that follows it.
  EXPECT_NE(pages.at(pageOfText["東の扉を開けた。"]).html.find("Next: <a href=\"#" + pageOfText["町に着いた。"] + "\">"),
            std::string::npos);
  EXPECT_NE(browser.dom.find("start.txt:5: wave \"door.wav\" not found"), std::string::npos);
  EXPECT_NE(browser.dom.find("start.txt:9 \"誰も読まない。\""), std::string::npos);
  EXPECT_NE(browser.dom.find("<svg"), std::string::npos);

  // The one ending with the last page both routes show, pictured, its text
  // and the routes that reach it; the routes with the captions answered.
  const std::map<std::string, PageSection> endings = sectionsOf(browser.dom, "ending");
  ASSERT_EQ(endings.size(), 1u) << browser.dom;
  const PageSection& ending = endings.begin()->second;
  EXPECT_TRUE(isScreenPicture(report() / ending.picture));
  EXPECT_EQ(ending.picture, pages.at(pageOfText["町に着いた。"]).picture);
  EXPECT_NE(ending.html.find("町に着いた。"), std::string::npos) << ending.html;
  EXPECT_NE(ending.html.find("<a href=\"#" + pageOfText["町に着いた。"] + "\">"), std::string::npos) << ending.html;
  EXPECT_NE(ending.html.find("routes <a href=\"#route-1\">1</a>, <a href=\"#route-2\">2</a>"), std::string::npos)
      << ending.html;
  EXPECT_NE(browser.dom.find("<td>1 東へ</td>"), std::string::npos);
  EXPECT_NE(browser.dom.find("<td>2 西へ</td>"), std::string::npos);

  // The title menu as the game showed it.
  EXPECT_NE(browser.dom.find("<img class=\"title\" src=\"title.png\""), std::string::npos);
  EXPECT_TRUE(isScreenPicture(report() / "title.png"));

  // The overview: the ending and the label nothing jumps to as boxes, the
  // captions whole.
  EXPECT_NE(browser.dom.find("<a href=\"#ending-1\"><g class=\"block ending\">"), std::string::npos);
  EXPECT_TRUE(std::regex_search(browser.dom, std::regex(R"re(<tspan x="\d+">spare \(nothing jumps here\)</tspan>)re")));
  EXPECT_NE(browser.dom.find("<text class=\"caption\""), std::string::npos);
  EXPECT_EQ(browser.dom.find("…"), std::string::npos) << "nothing cut";
}

// Ten two-way choices: 1,024 routes to two endings, each answer's caption
// a long one that has to wrap.
std::string tenChoices() {
  std::string source = "'旅が始まる。'p:\n";
  for (int choice = 1; choice <= 10; ++choice) {
    const std::string at = "c" + std::to_string(choice);
    source += "menu_item " + at + "a,右の道を行く " + std::to_string(choice) + " 番目の分かれ道: menu_item " + at +
              "b,左の道を行く " + std::to_string(choice) + " 番目の分かれ道:\nmenu_open:\n";
    if (choice < 10) {
      source += "label_set " + at + "a: '右へ進んだ。'p: label_jump " + at + "done:\nlabel_set " + at +
                "b: '左へ進んだ。'p:\nlabel_set " + at + "done:\n";
    } else {
      source += "label_set " + at + "a: '海に着いた。'p: end:\nlabel_set " + at + "b: '山に着いた。'p: end:\n";
    }
  }
  return source;
}

TEST_F(StoryboardBrowserTest, LaysTheOverviewOfAThousandRoutesAcrossThePageWithEveryCaptionWhole) {
  ASSERT_TRUE(fs::exists(kChromium)) << "Chromium is missing: scripts/install-deps.sh installs it";
  compile(tenChoices());
  ASSERT_EQ(writeReport(), 0);
  const BrowserRun browser = openInBrowser(report() / "index.html", folder_);
  ASSERT_EQ(browser.status, 0) << browser.log;
  EXPECT_NE(browser.dom.find("id=\"route-1024\""), std::string::npos);
  EXPECT_EQ(browser.dom.find("id=\"route-1025\""), std::string::npos);

  const std::map<std::string, PageSection> endings = sectionsOf(browser.dom, "ending");
  ASSERT_EQ(endings.size(), 2u);
  std::set<std::string> endingTexts;
  for (const auto& [id, ending] : endings) {
    EXPECT_TRUE(isScreenPicture(report() / ending.picture)) << id;
    for (const char* text : {"海に着いた。", "山に着いた。"})
      if (ending.html.find(text) != std::string::npos) endingTexts.insert(text);
  }
  EXPECT_EQ(endingTexts.size(), 2u);

  std::set<std::string> captions;
  for (int choice = 1; choice <= 10; ++choice) {
    for (const char* side : {"右", "左"})
      captions.insert(std::string(side) + "の道を行く " + std::to_string(choice) + " 番目の分かれ道");
  }
  EXPECT_EQ(overviewCaptions(browser.dom), captions);

  // Folded into columns that fill the page's width, within it.
  const OverviewMeasure overview = measureOverview();
  ASSERT_GT(overview.columnWidth, 0) << "the overview was not measured";
  EXPECT_LE(overview.width, overview.columnWidth);
  EXPECT_GE(overview.width, overview.columnWidth * 9 / 10);
  EXPECT_EQ(overview.crossings, 0);
  EXPECT_EQ(overview.overlaps, 0);
}

TEST_F(StoryboardBrowserTest, DrawsTheDemosOverviewWithinThePageWithItsEndingPictured) {
  ASSERT_TRUE(fs::exists(kChromium)) << "Chromium is missing: scripts/install-deps.sh installs it";
  fs::copy(kExamples / "demo", game(), fs::copy_options::recursive);
  const std::string makeAssets =
      "cd " + shellWord(game()) + " && python3 " + shellWord(kExamples / "make_assets.py") + " . >/dev/null";
  ASSERT_EQ(std::system(makeAssets.c_str()), 0);
  compileSources({"-o", "script", "start.txt", "scene2.txt"});
  ASSERT_EQ(writeReport(), 0);
  const BrowserRun browser = openInBrowser(report() / "index.html", folder_);
  ASSERT_EQ(browser.status, 0) << browser.log;

  const std::map<std::string, PageSection> endings = sectionsOf(browser.dom, "ending");
  ASSERT_EQ(endings.size(), 1u);
  EXPECT_TRUE(isScreenPicture(report() / endings.begin()->second.picture));
  EXPECT_EQ(overviewCaptions(browser.dom), (std::set<std::string>{"林を抜ける近道", "川沿いの道"}));

  // A drawing this small keeps its size: within the page, nothing crossed.
  const OverviewMeasure overview = measureOverview();
  ASSERT_GT(overview.columnWidth, 0) << "the overview was not measured";
  EXPECT_LE(overview.width, overview.columnWidth);
  EXPECT_EQ(overview.crossings, 0);
  EXPECT_EQ(overview.overlaps, 0);
}

}  // namespace
}  // namespace vex
