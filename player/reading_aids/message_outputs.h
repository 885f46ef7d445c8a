#pragma once

// The reading aids a run has, as one message output: each call goes to
// every aid that is switched on, in the order they were added.  They are
// also the menu bar's switches; an aid switched off stops what it is doing
// and hears nothing until it is switched on again.

#include "player/platform/message_output.h"
#include "player/platform/reading_aid_switches.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class MessageOutputs final : public MessageOutput, public ReadingAidSwitches {
 public:
  // Added switched on; `label` is the switch's menu text (Shift-JIS).
  void add(std::string label, std::unique_ptr<MessageOutput> output);
  bool empty() const { return aids_.empty(); }

  void messageShown(std::string_view text) override;
  void playerMovedOn() override;

  std::size_t count() const override { return aids_.size(); }
  std::string label(std::size_t aid) const override { return aids_.at(aid).label; }
  bool isOn(std::size_t aid) const override { return aids_.at(aid).on; }
  void setOn(std::size_t aid, bool on) override;

 private:
  struct Aid {
    std::string label;
    std::unique_ptr<MessageOutput> output;
    bool on = true;
  };
  std::vector<Aid> aids_;
};

}  // namespace vex
