#pragma once

#include "player/graphics/font_face.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// Finds the font file for a face name through fontconfig. The two Windows
// faces the player asks for have no fontconfig alias, so they are mapped to
// comparable Mincho and Gothic families first (IPA, then Noto CJK).
class FontResolver {
public:
    // The families tried for a Shift-JIS face name, best first.
    static std::vector<std::string> candidateFamilies(std::string_view sjisFaceName);

    // The first candidate family that is installed; else fontconfig's best
    // match for the name among fonts that cover Japanese. Nullopt when
    // there is no font at all.
    static std::optional<FontFile> resolve(std::string_view sjisFaceName);
};

}  // namespace vex
