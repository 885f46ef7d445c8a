#pragma once

// The seed corpus of every fuzz target: small valid inputs, made with the
// repository's own writers or taken from its example game and test data.

#include "fuzz/seeds/seed_writer.h"

#include <filesystem>
#include <span>

namespace vex::fuzz {

// blp_fuzz, bmp_fuzz, cp4_fuzz, lif_fuzz and picture_loader_fuzz.
void writePictureSeeds(SeedWriter& seeds, const std::filesystem::path& sourceRoot);
// converter_fuzz, decompiler_fuzz, source_encoding_fuzz, compile_diagnostics_fuzz,
// script_checker_fuzz, script_file_fuzz and read_flags_fuzz, from the demo
// game.
void writeScriptSeeds(SeedWriter& seeds, const std::filesystem::path& sourceRoot);
// linked_game_fuzz, po_file_fuzz and translation_fuzz, from a compiled game:
// the game, a PO file translating it, and both together.
void writeTranslationSeeds(SeedWriter& seeds, std::span<const std::uint8_t> compiled);
// message_layout_fuzz and paragraph_layout_fuzz.
void writeTextSeeds(SeedWriter& seeds);
// persist_fuzz: a settings file, a save file, a read-flags file and a window
// size file.
void writePersistSeeds(SeedWriter& seeds);

}  // namespace vex::fuzz
