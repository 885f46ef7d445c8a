#pragma once

// What the save and load menus share: twelve pages of eight slots, the page
// kept from one opening of the menu to the next, the "▲" and "▼" rows that
// turn it, slot rows labelled with the date their file was written, and the
// confirmation box whose "は　い" saves or loads.  Page p holds the slots
// 8p + 1 to 8p + 8, under the caption at y = 80: the first row ("▲", blank
// on page 0) at 106, the slots at 138 to 362, then the row at 394 that
// turns to the next page.

#include "common/system_time.h"
#include "player/ui/menu_scene.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace vex {

class MessageBoxScene;

class SlotMenuScene : public MenuScene {
 public:
  static constexpr int kSlotsPerPage = 8;
  static constexpr int kLastPage = 11;
  // The rows of a page: the first slot's and the one after the last slot's.
  static constexpr int kFirstSlotRow = 1;
  static constexpr int kNextPageRow = kFirstSlotRow + kSlotsPerPage;

  // The command numbers of a menu's rows.
  struct Commands {
    std::int32_t slot;  // a slot row
    std::int32_t nextPage;
    std::int32_t previousPage;  // also the blank rows'
  };

  SlotMenuScene(SceneHost& host, MessageBoxScene& messageBox, Commands commands)
      : MenuScene(host), messageBox_(messageBox), commands_(commands) {}

  // Saves the screen and shows the page shown last.
  void enter() override;
  // Builds the page's rows anew over the picture and draws them.
  void showPage();

  // What "は　い" does with the slot asked about: save into it or load it.
  // None, nothing.
  void setSlotAction(std::function<void(int slot)> action) { slotAction_ = std::move(action); }

  int page() const { return page_; }
  void setPage(int page) { page_ = page; }
  // The slot the last chosen row stands for; 0 for the automatic save.
  int selectedSlot() const { return selectedSlot_; }

  // A slot row asks whether to save or load; the page rows turn the page.
  void onCommand(std::int32_t command, int row) override;

 protected:
  // Shift-JIS, like every text below.
  virtual std::string_view caption() const = 0;
  // The rows of the page, the first of them the one that turns back.
  virtual void addRows() = 0;
  // A slot row was chosen: the menu asks about its slot.
  virtual void chooseSlotRow(int row) = 0;

  // "▲", or on the first page a blank row.
  void addPreviousPageRow();
  // "▼"; false, adding nothing, on the last page.
  bool addNextPageRow();
  // The eight slot rows of the page.  A row is enabled when it holds a save
  // of this game, or always with `emptyEnabled`.
  void addSlotRows(bool emptyEnabled);
  const Commands& commands() const { return commands_; }
  // When the file (a Shift-JIS name in the state folder) was written, if it
  // is a save of this build of the script.
  std::optional<SystemTime> saveDateOf(std::string_view fileName) const;
  // The page `step` pages on, no further than the first or the last.
  void turnPage(int step);
  // The slot that a slot row of the page stands for.
  int slotOfRow(int row) const { return kSlotsPerPage * page_ + row; }
  // Selects the slot and shows the box with "は　い" and "いいえ"; "は　い"
  // runs the slot action once the box has closed.
  void askAbout(int slot, std::string_view question, std::string_view title);

 private:
  MessageBoxScene& messageBox_;
  Commands commands_;
  std::function<void(int)> slotAction_;
  int selectedSlot_ = 0;
  int page_ = 0;
};

}  // namespace vex
