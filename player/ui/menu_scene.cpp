/*
 * Holds what the menus share: a saved copy of the screen, a column of rows with pre-drawn
 * pictures, and the handling of keys and pointer. A menu saves the screen first, draws its title,
 * adds its items and then draws them; the order counts because each item captures its background
 * from the display. Input changes the selection in rows_, which reports the areas to present, and
 * a click passes the chosen row's command to onCommand(). close() undoes it all by copying the
 * saved screen back.
 */
#include "player/ui/menu_scene.h"

#include "common/binary_io.h"
#include "common/game_path.h"
#include "common/system_time.h"
#include "player/graphics/surface.h"
#include "player/host/scene_host.h"
#include "player/host/text_settings.h"
#include "player/platform/message.h"
#include "player/platform/virtual_key.h"
#include "player/widgets/label_text.h"

#include <compare>
#include <filesystem>
#include <optional>

namespace vex {

namespace {

// Rows are as far apart as the font is high plus this.
constexpr std::int32_t kRowGap = 8;

// The stamp is the last kEncodedSize bytes of the file. Shorter files are turned away first, as
// the unsigned subtraction for the offset would otherwise wrap round.
std::optional<SystemTime> timeStampOf(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size < SystemTime::kEncodedSize) return std::nullopt;
  const auto bytes = readFileRange(file, size - SystemTime::kEncodedSize, SystemTime::kEncodedSize);
  if (!bytes) return std::nullopt;
  return SystemTime::decode(*bytes);
}

}  // namespace

TextRenderer MenuScene::menuFont(Colour colour) const {
  TextRenderer font;
  font.textColour = colour;
  // Read from the settings on each call, so labels made after a change follow it.
  applyAntialiasSettings(font, host().settings());
  return font;
}

bool MenuScene::addItem(std::string_view text, std::int32_t command, bool enabled) {
  if (rows_.count() == kMaxItems) return false;
  const int index = rows_.count();
  // A blank row has no area and no pictures but still counts, so the rows after it move one place
  // down.
  if (text.empty()) return rows_.add({}, command, false) != nullptr;
  TextRenderer font = menuFont(kLabelColour);
  const auto [screenWidth, screenHeight] = host().screenSize();
  const std::int32_t width = labelWidth(font, text);
  const std::int32_t height = font.height + font.lineSpacing;
  // Centred, starting one line below the title. With a screen 480 high, a font height of 24 and no
  // line spacing, row 0 is at 80 + 24 = 104 and row 2 at 104 + 2 * 32 = 168.
  const Rect area{(screenWidth - width) >> 1, screenHeight / 6 + height + (font.height + kRowGap) * index, width,
                  height};
  MenuItem& item = *rows_.add(area, command, enabled);
  item.capture(RowImage::Background, host().displayScreen());
  item.paintLabel(RowImage::Normal, RowImage::Background, font, text, kLabelColour);
  item.copyImage(RowImage::Disabled, RowImage::Normal);
  // The white label is drawn over the grey one, as the rows always were.
  item.paintLabel(RowImage::Highlighted, RowImage::Normal, font, text, kHighlightedLabelColour);
  return true;
}

void MenuScene::drawTitle(std::string_view text) {
  Surface& screen = host().displayScreen();
  const auto [screenWidth, screenHeight] = host().screenSize();
  screen.tintRect(0, 0, screenWidth, screenHeight, 0x000000, kDarkening);
  TextRenderer font = menuFont(kCaptionColour);
  drawLabel(screen, font, text, (screenWidth - labelWidth(font, text)) >> 1, screenHeight / 6);
}

void MenuScene::selectPrevious() { present(rows_.selectPrevious(host().displayScreen())); }

void MenuScene::selectNext() { present(rows_.selectNext(host().displayScreen())); }

void MenuScene::close() {
  // Comes before releaseItems(), which frees the copy. If no copy could be made, the display stays
  // as it is.
  if (!savedScreen_.isEmpty()) savedScreen_.copyTo(host().displayScreen());
  host().presentAll();
  releaseItems();
  finish();
}

void MenuScene::releaseItems() {
  savedScreen_.release();
  rows_.clear();
}

bool MenuScene::isValidSaveFile(std::string_view path) const {
  const auto file = GamePath(host().stateFolder()).resolve(path);
  std::error_code error;
  if (!file || !std::filesystem::is_regular_file(*file, error)) return false;
  const std::optional<SystemTime> stamp = timeStampOf(*file);
  if (!stamp) return false;
  // A save counts only if its stamp equals the time of the compiled script, so one that belongs to
  // another build of the script is refused.
  return compareAsFileTimes(*stamp, host().compiledScriptTime()) == std::strong_ordering::equal;
}

// Does nothing by default, so a menu without commands need not override it.
void MenuScene::onCommand(std::int32_t, int) {}

void MenuScene::onLeftClick(std::int32_t, std::int32_t) {
  const std::optional<int> row = rows_.chosen();
  if (row) onCommand(rows_.row(*row).command, *row);
}

void MenuScene::onRightClick(std::int32_t, std::int32_t) { close(); }

void MenuScene::onKeyUp(std::uint32_t virtualKey, std::int32_t, std::int32_t) {
  if (virtualKey == vk::Escape || virtualKey == vk::Numpad0) {
    close();
    return;
  }
  moveSelection(virtualKey);
}

// Tells whether the key was one that moves the selection, so that a caller can handle the rest.
bool MenuScene::moveSelection(std::uint32_t virtualKey) {
  switch (virtualKey) {
    case vk::Left:
    case vk::Up:
    case vk::Numpad4:
    case vk::Numpad8:
      selectPrevious();
      return true;
    case vk::Right:
    case vk::Down:
    case vk::Numpad2:
    case vk::Numpad6:
      selectNext();
      return true;
    default:
      return false;
  }
}

void MenuScene::onMouseMove(std::uint32_t position) {
  present(rows_.pointerMoved(lowSigned(position), highSigned(position), host().displayScreen()));
}

void MenuScene::saveScreen() {
  const Surface& screen = host().displayScreen();
  // The copy is made only if the buffer could be created; close() checks for an empty one.
  if (savedScreen_.create(screen.width(), screen.height(), 24)) screen.copyTo(savedScreen_);
}

void MenuScene::showImageScreen() { host().imageScreen().copyTo(host().displayScreen()); }

void MenuScene::drawItems() {
  rows_.drawAll(host().displayScreen());
  host().presentAll();
}

void MenuScene::present(const RowSet::Changes& changes) {
  for (const Rect& area : changes) {
    if (!area.isEmpty()) host().present(area.x, area.y, area.width, area.height);  // blank rows have no area
  }
}

}  // namespace vex
