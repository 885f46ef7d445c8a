/*
 * Indexes one language's PO entries by text kind and original text, so that a lookup gives a
 * translation or nullptr. Fuzzy and empty entries stay in the entry list but are left out of the
 * index, and lookups go through the index alone.
 */
#include "translation/catalogue.h"

#include "translation/gettext_po_reader.h"
#include "translation/text_identity.h"

namespace vex::sclm {

Catalogue::Catalogue(std::string language, std::vector<PoEntry> entries)
    : language_(std::move(language)), entries_(std::move(entries)) {
  for (std::size_t position = 0; position < entries_.size(); ++position) {
    const PoEntry& entry = entries_[position];
    if (entry.fuzzy || entry.translation.empty()) continue;
    const auto context = entry.hasContext ? std::optional<std::string_view>(entry.context) : std::nullopt;
    // The index holds positions, not pointers, so it stays valid when a catalogue is copied or
    // moved. Of two entries with the same kind and id, emplace keeps the first.
    if (const auto kind = kindOfContext(context)) byIdentity_.emplace(std::pair(*kind, entry.id), position);
  }
}

std::variant<Catalogue, PoError> Catalogue::read(const std::filesystem::path& poFile) {
  auto read = readGettextPo(poFile);
  if (auto* error = std::get_if<PoError>(&read)) return std::move(*error);
  PoContents& contents = std::get<PoContents>(read);
  return Catalogue(std::move(contents.language), std::move(contents.entries));
}

const std::string* Catalogue::find(TextKind kind, std::string_view original) const {
  const PoEntry* entry = entryFor(kind, original);
  return entry ? &entry->translation : nullptr;
}

const PoEntry* Catalogue::entryFor(TextKind kind, std::string_view original) const {
  const auto found = byIdentity_.find(std::pair(kind, std::string(original)));
  return found == byIdentity_.end() ? nullptr : &entries_[found->second];
}

}  // namespace vex::sclm
