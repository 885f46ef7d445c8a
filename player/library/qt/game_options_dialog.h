#pragma once

// The options of one game in the library: the language of the player's own
// texts, its messages to the clipboard and to a local WebSocket (and its
// port), and reading aloud at a rate.  Reading aloud is greyed, with the
// reason, when the speech service does not answer.

#include "player/launch/reading_aid_options.h"

#include <QDialog>

#include <optional>
#include <string>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace vex {

class GameOptionsDialog : public QDialog {
 public:
  // `speechUnavailable`: why reading aloud cannot be offered, if it cannot.
  GameOptionsDialog(const QString& title, const GameOptions& options,
                    const std::optional<std::string>& speechUnavailable, QWidget* parent = nullptr);

  GameOptions options() const;

 private:
  QLineEdit* language_;
  QCheckBox* clipboard_;
  QCheckBox* webSocket_;
  QSpinBox* port_;
  QCheckBox* readAloud_;
  QSpinBox* rate_;
  bool speechUnavailable_ = false;
  bool keptReadAloud_ = false;
};

}  // namespace vex
