/*
 * Counts CP932 bytes, not characters, and answers Invalid instead of Intermediate, so the line
 * edit refuses the input at once.
 */
#include "tools/sclm/qt/sjis_byte_validator.h"

#include "tools/sclm/qt/qt_sjis.h"

namespace vex::sclm {

SjisByteValidator::SjisByteValidator(std::size_t maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State SjisByteValidator::validate(QString& input, int&) const {
  const auto bytes = toSjis(input);
  return bytes && bytes->size() <= maxBytes_ ? Acceptable : Invalid;
}

}  // namespace vex::sclm
