#pragma once

// The translucent panel that script messages are typed into. It keeps the
// panel's geometry, the picture under it (tinted as it is drawn), the renderers
// that write into it, whether it is on the screen, and the text of the
// current page so that the page can be drawn again after a menu or another
// screen covered it. Its two quick button bars come and go with it: the
// click wait's under the main renderer's pages, the backlog's under the
// backlog's pages.

#include "player/graphics/colour.h"
#include "player/graphics/surface.h"
#include "player/graphics/text/text_renderer.h"
#include "player/message/page_text.h"
#include "player/message/quick_button_bar.h"
#include "player/message/translated_page.h"
#include "player/platform/geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vex {

class GameLanguage;
class SceneHost;
namespace sclm {
enum class TextKind;
}

class MessageWindow {
 public:
  enum class RendererChoice { Main = 0, Backlog = 1 };

  static constexpr Colour kTintColour = 0;
  static constexpr std::int32_t kTintStrength = 127;
  // Text starts this far inside the panel.
  static constexpr std::int32_t kTextMargin = 10;

  // `host` must outlive the window.
  explicit MessageWindow(SceneHost& host);

  // A renderer styled as the window's main one, with the limits and the
  // cursor of a fresh page on a screen of that size: what the page's text is
  // laid out with.
  static TextRenderer pageRenderer(std::int32_t screenWidth, std::int32_t screenHeight);
  // How the translated page is laid out in `language` on a screen of that
  // size, and how many of its lines a page holds.
  static std::pair<LayoutRequest, std::size_t> translatedPageLayout(std::int32_t screenWidth,
                                                                      std::int32_t screenHeight,
                                                                      std::string_view language);
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  // Lays the panel and both bars out on the screen, forgets the page and
  // waits for the next picture capture. Called at start-up and at every
  // restart.
  void init();
  // Captures the picture under the panel again, and the bars' pictures.
  void rebuild();
  // The picture behind the panel changed: capture it again before the next
  // use; the panel is no longer on the screen.
  void invalidate();
  // Puts the empty panel on the screen unless it is there already.
  void show();
  // Presents the panel, draws and presents the active bar, and counts the
  // panel as shown.
  void markShown();
  // Puts the bare picture back and removes the active bar; false if the
  // panel was not shown. The caller presents.
  bool hide();
  // Returns the cursor to the text origin and, if the panel is shown,
  // erases the page's text.
  void newPage();
  void newLine();
  // Types text at the cursor, wrapping at the panel's right edge, and
  // presents what changed.
  void drawText(std::string_view text);
  // Draws the page text again from the text origin.
  void redrawPage();
  // Main: script messages, and the panel shown again. Backlog: the panel
  // hidden and cleared for the backlog's pages.
  void useRenderer(RendererChoice choice);

  // The language the window shows the script's text in; null for the
  // script's own.
  void setLanguage(const GameLanguage* language) { language_ = language; }
  const GameLanguage* language() const { return language_; }
  // Another language plays: the page on the screen is drawn again in it.
  void languageChanged();
  // The player's own texts changed language: the quick buttons are laid
  // out again with their new labels, and drawn again where they show.
  void interfaceLanguageChanged();
  // A translation plays: the page's text is the translated page's, drawn
  // by the text engine instead of the renderers.
  bool showsTranslation() const;
  // The translation of a Shift-JIS text of that kind, or the text itself
  // (UTF-8) where the translation has none.
  std::string translatedText(sclm::TextKind kind, std::string_view shiftJis) const;
  // The whole page's text in the language playing (UTF-8), over every fresh
  // page it went on to.
  std::string translatedPageText() const { return translatedParts(pageParts_); }
  // A message of the script goes on the translated page, not yet typed.
  void addTranslatedMessage(std::string_view shiftJis);
  // Types the translated page out up to `clusters`, and presents it.
  void typeTranslation(std::size_t clusters);
  const TranslatedPage& translatedPage() const { return translatedPage_; }
  // The page is typed to its last line: the text after it starts a fresh
  // page, the panel emptied.
  void continueTranslatedPage();
  // Draws the translations of a page's parts (messages in Shift-JIS, line
  // breaks as "\n") from the text origin in the active renderer's style:
  // a page of the backlog.
  void drawTranslatedParts(const std::vector<std::string>& parts);
  // The translations of the parts, one after the other.
  std::string translatedParts(const std::vector<std::string>& parts) const;
  // A message passed undrawn while skipping: the translated page counts as
  // typed to its end, over as many fresh pages as it needs.
  void passTranslatedText();
  // Where the next text goes: the active renderer's cursor, or the end of
  // the translated page.
  Point textCursor() const;

  // The page's text (Shift-JIS) and its control codes, as the script gave
  // them: kept for drawing the page again, in the language playing then.
  void appendPageText(std::string_view text);
  void pageControl(int code);
  void clearPageText();
  const PageText& pageText() const { return pageText_; }

  bool isShown() const { return shown_; }
  bool needsRebuild() const { return needsRebuild_; }
  Rect panel() const { return {x_, y_, width_, height_}; }
  Point textOrigin() const { return {x_ + kTextMargin, y_ + kTextMargin}; }
  // The active renderer's cursor stands at the text origin: the next text
  // starts a page.
  bool cursorAtTextOrigin() const;
  TextRenderer& mainRenderer() { return mainRenderer_; }
  TextRenderer& backlogRenderer() { return backlogRenderer_; }
  TextRenderer& activeRenderer() { return *activeRenderer_; }
  // The bar of the click wait (and the choice), and the backlog's.
  QuickButtonBar& clickWaitBar() { return clickWaitBar_; }
  QuickButtonBar& backlogBar() { return backlogBar_; }
  // The bar that comes and goes with the panel now.
  QuickButtonBar& activeBar() { return activeRenderer_ == &backlogRenderer_ ? backlogBar_ : clickWaitBar_; }

 private:
  void layOutBars();
  // The top `rows` rows of the empty panel: the picture under it, tinted.
  void drawEmptyPanel(std::int32_t rows);
  void captureIfNeeded();
  void moveCursorToOrigin();
  void presentText(std::int32_t startX, std::int32_t startY, TextPosition end);
  // The translated page laid out anew for the language now playing, from
  // the page's messages, and drawn whole.
  void retranslatePage();
  void layOutTranslatedPage();
  // Draws the translated page's lines that hold the clusters from `from` up
  // to its typed ones, each over the empty panel, and presents them.
  void paintTranslatedLines(std::size_t from);
  std::int32_t lineHeight() const { return activeRenderer_->height + activeRenderer_->lineSpacing; }

  SceneHost& host_;
  Surface savedBackground_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  bool shown_ = false;
  bool needsRebuild_ = true;
  TextRenderer mainRenderer_;
  TextRenderer backlogRenderer_;
  TextRenderer* activeRenderer_ = &mainRenderer_;
  PageText pageText_;
  const GameLanguage* language_ = nullptr;
  // The page's messages (Shift-JIS) and line breaks ("\n" alone), for
  // translating the page again.
  std::vector<std::string> pageParts_;
  TranslatedPage translatedPage_;
  QuickButtonBar clickWaitBar_;
  QuickButtonBar backlogBar_;
};

}  // namespace vex
