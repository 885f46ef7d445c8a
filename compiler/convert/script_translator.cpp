/*
 * Translates a source in one pass over its lines, each read item by item, while a builder collects
 * the script's bytes. Labels and jumps are gathered on the way; jumps are written with a zero
 * target and patched once the whole script is built. Steps that fail store the problem in error_
 * and return false, which ends the current line. translate then stops at the first failure, while
 * translateAll hands each one to the sink and goes on, though it too returns no script after an
 * error.
 */
#include "compiler/convert/script_translator.h"

#include "common/binary_io.h"
#include "compiler/source/line_reader.h"

namespace vex::sclm {

std::string TranslationError::message() const { return linePrefix(lineNumber).append(sclmText(text)); }

// Razodize keeps its default words whatever keywords are passed in; only Sclm2 takes the author's.
ScriptTranslator::ScriptTranslator(ToolVariant variant, const CommandKeywords& keywords)
    : variant_(variant), keywords_(variant == ToolVariant::Sclm2 ? keywords : CommandKeywords{}) {}

Translation ScriptTranslator::translate(std::span<const std::uint8_t> source) { return translate(source, nullptr); }

Translation ScriptTranslator::translateAll(std::span<const std::uint8_t> source, const FailureSink& onFailure) {
  return translate(source, &onFailure);
}

Translation ScriptTranslator::translate(std::span<const std::uint8_t> source, const FailureSink* onFailure) {
  // Everything left by an earlier source is dropped here, since one translator may be used for
  // many. A new member that gathers data per source needs resetting here too.
  builder_ = ScriptBuilder{};
  labels_.clear();
  lines_.clear();
  definedLabels_.clear();
  comments_.clear();
  lineNumber_ = 1;
  error_.reset();

  std::optional<TranslationError> firstError;
  LineReader reader(source);
  // The line number advances in the loop's step, so it counts a failed line as well when continue
  // skips the rest of the body.
  for (auto line = reader.next(); line; line = reader.next(), ++lineNumber_) {
    if (translateLine(*line)) continue;
    if (!onFailure) {
      return failedTranslation();
    }
    (*onFailure)(failureOn(*line));
    // Later failures overwrite error_, so the first is kept aside and put back before returning.
    if (!firstError) firstError = error_;
  }
  // Jumps carry explicit targets, patched below, so building cannot fail.
  std::vector<std::uint8_t> script = *builder_.build(TrailingEnd::Append);
  // Runs even after failed lines, so that the sink also hears of jumps without a label. It has to
  // follow build, as it patches the finished bytes.
  if (!resolveReferences(script, onFailure) && !firstError) firstError = error_;
  if (firstError) {
    error_ = firstError;
    return failedTranslation();
  }
  return {std::move(script), std::nullopt, std::move(lines_), std::move(definedLabels_), std::move(comments_)};
}

// Valid only right after a failed line: error_ must be set, and the item, word and message fields
// still describe the place where reading stopped.
LineFailure ScriptTranslator::failureOn(std::string_view line) const {
  return {*error_, line, itemStart_, word_, messageBefore_, messageEnd_, {}};
}

bool ScriptTranslator::translateLine(std::string_view line) {
  const auto lineStart = std::uint32_t(builder_.size());
  SourceCursor cursor(line);
  messageBefore_.reset();
  messageEnd_ = 0;
  while (!cursor.atEnd()) {
    // Marks the start of the item before anything is consumed, and clears the word so that a
    // failure does not report that of an earlier command.
    itemStart_ = cursor.position();
    word_ = {};
    if (!readItem(cursor)) {
      return false;
    }
  }
  // Lines that wrote no bytes, such as blank ones and comments, get no entry, so no two entries
  // share a script offset.
  if (builder_.size() > lineStart) {
    lines_.push_back({lineStart, lineNumber_});
  }
  return true;
}

bool ScriptTranslator::readItem(SourceCursor& cursor) {
  const char byte = cursor.peek();
  if (byte == ' ' || byte == '\t') {
    cursor.advance();
    return true;
  }
  if (byte == ';') {
    cursor.advance();
    // The text is kept without its semicolon, and nothing after it on the line is read as a
    // command.
    comments_.push_back({lineNumber_, std::string(cursor.rest())});
    cursor.skipToEnd();
    return true;
  }
  const std::string& quote = keywords_.keyword(Command::Quote);
  // Tested before commands, so a word that begins with the quote character is read as a message.
  // An empty quote keyword turns messages off, and the check also keeps front() off an empty
  // string.
  if (!quote.empty() && byte == quote.front()) {
    cursor.advance();
    const Scan<std::string_view> text = cursor.readMessage(quote.front());
    if (!text.ok()) {
      return fail(*text.error);
    }
    builder_.stringOp(Opcode::Message, text.value);
    messageBefore_ = text.value;
    messageEnd_ = cursor.position();
    return true;
  }
  return readCommand(cursor);
}

bool ScriptTranslator::readCommand(SourceCursor& cursor) {
  const bool reduced = variant_ == ToolVariant::Razodize;
  const char lead = cursor.peek();
  // The reduced forms have no keyword, so they must be caught before readWord. In the full
  // language these three bytes go on to the word match like any others.
  if (reduced && (lead == '!' || lead == '*' || lead == '@')) {
    cursor.advance();
    return readReducedForm(cursor, lead);
  }
  const Scan<std::string_view> word = cursor.readWord();
  if (!word.ok()) {
    return fail(*word.error);
  }
  word_ = word.value;
  const std::optional<Command> command = keywords_.match(word.value, !reduced);
  if (!command) {
    return fail(SclmText::UnknownCommand);
  }
  return writeCommand(*command, cursor);
}

bool ScriptTranslator::readReducedForm(SourceCursor& cursor, char lead) {
  switch (lead) {
    case '!':
      return writeFileOperand(Opcode::LoadScript, cursor);
    case '*':
      return writeLabelSet(cursor);
    // Only '@' gets here, as readCommand passes on just the three lead bytes.
    default:
      return writeLabelJump(cursor);
  }
}

bool ScriptTranslator::writeCommand(Command command, SourceCursor& cursor) {
  using enum Command;
  switch (command) {
    case End:
      return writeSimple(Opcode::End, cursor);
    case ClickWaitNewPage:
    case ClickWait:
    case ClickWaitNewLine:
    case NewLine:
      return writeClickWait(command, cursor);
    case ShowImage:
      return writeSimple(Opcode::ShowImage, cursor);
    case ClearImage:
      return writeSimple(Opcode::ClearImage, cursor);
    case Title:
      return writeSimple(Opcode::Title, cursor);
    case MenuOpen:
      return writeSimple(Opcode::MenuOpen, cursor);
    case WaveStop:
      return writeSimple(Opcode::WaveStop, cursor);
    case MidiStop:
      return writeSimple(Opcode::MidiStop, cursor);
    case CdStop:
      return writeSimple(Opcode::CdStop, cursor);
    case LoadImage:
      return writeFileCommand(Opcode::LoadImage, cursor);
    case WavePlay:
      return writeFileCommand(Opcode::WavePlay, cursor);
    case MidiPlay:
      return writeFileCommand(Opcode::MidiPlay, cursor);
    case Wait:
      return writeNumberCommand(Opcode::Wait, cursor);
    case CdPlay:
      return writeNumberCommand(Opcode::CdPlay, cursor);
    case WndTitle:
      return writeWindowTitle(cursor);
    case MenuItem:
      return writeMenuItem(cursor);
    // These three take any one separator byte after their word.
    case LoadScript:
      cursor.advance();
      return writeFileOperand(Opcode::LoadScript, cursor);
    case LabelSet:
      cursor.advance();
      return writeLabelSet(cursor);
    case LabelJump:
      cursor.advance();
      return writeLabelJump(cursor);
    // The match order leaves out the quote, so match never returns it; the case completes the
    // switch.
    case Quote:
      break;
  }
  return fail(SclmText::UnknownCommand);
}

bool ScriptTranslator::writeClickWait(Command command, SourceCursor& cursor) {
  if (!cursor.take(':')) {
    return fail(SclmText::CommandNotClosed);
  }
  // With the default words, "w" writes ClickWait, "p" ClickWait and NewPage, "r" ClickWait and
  // NewLine, and "n" NewLine alone. The wait comes first, so the reader clicks before the page or
  // line changes.
  if (command != Command::NewLine) {
    builder_.op(Opcode::ClickWait);
  }
  if (command == Command::ClickWaitNewPage) {
    builder_.op(Opcode::NewPage);
  } else if (command != Command::ClickWait) {
    builder_.op(Opcode::NewLine);
  }
  return true;
}

bool ScriptTranslator::writeSimple(Opcode opcode, SourceCursor& cursor) {
  if (!cursor.take(':')) {
    return fail(SclmText::InvalidCommand);
  }
  builder_.op(opcode);
  return true;
}

bool ScriptTranslator::writeFileCommand(Opcode opcode, SourceCursor& cursor) {
  if (!cursor.take(' ')) {
    return fail(SclmText::InvalidCommand);
  }
  return writeFileOperand(opcode, cursor);
}

bool ScriptTranslator::writeFileOperand(Opcode opcode, SourceCursor& cursor) {
  const Scan<std::string_view> name = cursor.readFileName();
  if (!name.ok()) {
    return fail(*name.error);
  }
  // Checked before the operation is written, so an unclosed command adds nothing to the script.
  if (!cursor.take(':')) {
    return fail(SclmText::CommandNotClosed);
  }
  builder_.stringOp(opcode, name.value);
  return true;
}

bool ScriptTranslator::writeNumberCommand(Opcode opcode, SourceCursor& cursor) {
  // Skips one byte of whatever kind after the word, where the file commands insist on a space.
  cursor.advance();
  const Scan<std::uint16_t> number = cursor.readNumber();
  if (!number.ok()) {
    return fail(*number.error);
  }
  if (!cursor.take(':')) {
    return fail(SclmText::CommandNotClosed);
  }
  builder_.numberOp(opcode, number.value);
  return true;
}

bool ScriptTranslator::writeWindowTitle(SourceCursor& cursor) {
  cursor.advance();
  const Scan<std::string_view> title = cursor.readTitle();
  if (!title.ok()) {
    return fail(*title.error);
  }
  builder_.stringOp(Opcode::WndTitle, title.value);
  return true;
}

bool ScriptTranslator::writeLabelSet(SourceCursor& cursor) {
  const Scan<std::string_view> name = cursor.readLabelName();
  if (!name.ok()) {
    return fail(*name.error);
  }
  // Asked before labelSet, so a duplicate writes no operation and the first definition keeps its
  // position.
  if (labels_.isDefined(name.value)) {
    return fail(SclmText::LabelAlreadyUsed);
  }
  const std::uint32_t position = builder_.labelSet();
  // Once the table is full the operation is still written but the name is not recorded, so a jump
  // to the 256th label ends in LabelNotFound.
  if (labels_.define(name.value, position)) {
    definedLabels_.push_back({std::string(name.value), position});
  }
  return true;
}

bool ScriptTranslator::writeLabelJump(SourceCursor& cursor) {
  const Scan<std::string_view> name = cursor.readLabelName();
  if (!name.ok()) {
    return fail(*name.error);
  }
  // The zero holds the place of the target, and the offset labelJump returns tells
  // resolveReferences where to patch. The line number is stored because a missing label is noticed
  // only after the last line.
  labels_.addReference(name.value, builder_.labelJump(0), lineNumber_);
  return true;
}

bool ScriptTranslator::writeMenuItem(SourceCursor& cursor) {
  if (!cursor.take(' ')) {
    return fail(SclmText::InvalidCommand);
  }
  const Scan<Choice> choice = cursor.readChoice();
  if (!choice.ok()) {
    return fail(*choice.error);
  }
  // A caption of at most 255 bytes always fits its 2-byte length.
  labels_.addReference(choice.value.label, *builder_.menuItem(0, choice.value.caption), lineNumber_);
  return true;
}

bool ScriptTranslator::resolveReferences(std::vector<std::uint8_t>& script, const FailureSink* onFailure) {
  bool resolved = true;
  for (const LabelTable::Reference& reference : labels_.references()) {
    const std::optional<std::uint32_t> value = labels_.valueOf(reference.name);
    if (value) {
      putU32(script, reference.targetOffset, *value);
      continue;
    }
    // Only the first unresolved jump sets error_, so the error returned is the earliest one
    // recorded. With a sink the loop goes on and reports every other one.
    if (resolved) fail(SclmText::LabelNotFound, reference.lineNumber);
    resolved = false;
    if (!onFailure) return false;
    (*onFailure)({{SclmText::LabelNotFound, reference.lineNumber}, {}, 0, {}, std::nullopt, 0, reference.name});
  }
  return resolved;
}

Translation ScriptTranslator::failedTranslation() const {
  Translation translation;
  translation.error = error_;
  // The labels found so far are returned even on failure; script, lines and comments stay empty.
  translation.labels = definedLabels_;
  return translation;
}

bool ScriptTranslator::fail(SclmText text) { return fail(text, lineNumber_); }

// Returns false in every case, so that a caller can record the error and leave in one statement.
bool ScriptTranslator::fail(SclmText text, int lineNumber) {
  error_ = TranslationError{text, lineNumber};
  return false;
}

}  // namespace vex::sclm
