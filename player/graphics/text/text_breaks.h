#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct UBreakIterator;

namespace vex {

// Where a line may end after a UTF-16 position, by Unicode line breaking.
struct LineBreak {
  std::int32_t position = 0;
  // A line break the text asks for ("\n"), not merely allows.
  bool mandatory = false;
};

// The break positions of a paragraph from ICU's break iterators: the
// line-breaking rules of a language (between words; between CJK characters
// with the kinsoku rules, strict for Japanese) and the grapheme-cluster
// boundaries. One iterator is kept per language. Used from the player's one
// thread only.
class TextBreaks {
 public:
  static TextBreaks& instance();

  TextBreaks();
  TextBreaks(const TextBreaks&) = delete;
  TextBreaks& operator=(const TextBreaks&) = delete;
  ~TextBreaks();

  // Every position after 0 where a line may end, ascending; the text's
  // end is the last one.
  std::vector<LineBreak> lineBreaks(std::u16string_view text, const std::string& icuLocale);
  // Every grapheme-cluster boundary from 0 to the text's length.
  std::vector<std::int32_t> clusterBoundaries(std::u16string_view text);

 private:
  struct IteratorCloser {
    void operator()(UBreakIterator* iterator) const;
  };
  using Iterator = std::unique_ptr<UBreakIterator, IteratorCloser>;

  UBreakIterator* lineIterator(const std::string& icuLocale);

  std::map<std::string, Iterator> lineIterators_;
  Iterator clusterIterator_;
};

}  // namespace vex
