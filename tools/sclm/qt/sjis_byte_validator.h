#pragma once

// Limits a line edit to texts that CP932 can hold in at most a given number
// of bytes, so a keyword box takes 23 bytes and the quote box one.

#include <QValidator>

#include <cstddef>

namespace vex::sclm {

class SjisByteValidator : public QValidator {
 public:
  SjisByteValidator(std::size_t maxBytes, QObject* parent);

  State validate(QString& input, int& position) const override;

 private:
  std::size_t maxBytes_;
};

}  // namespace vex::sclm
