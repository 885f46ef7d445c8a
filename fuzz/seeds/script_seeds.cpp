/*
 * Compiles the demo's two sources in memory and writes them, their scripts and files built from
 * both as starting inputs for the fuzz targets. The loop writes the seeds of a single script and
 * adds that script to one CompiledScriptWriter. The seeds that need a whole compiled file follow
 * once every script is in. SeedWriter numbers seeds in the order of the calls, so moving a call
 * renumbers later files.
 */
#include "common/binary_io.h"
#include "common/compiled_script_writer.h"
#include "common/sjis.h"
#include "fuzz/fuzz_inputs.h"
#include "fuzz/seeds/corpus_seeds.h"
#include "player/persist/read_flags_file.h"
#include "player/script/read_flags.h"
#include "compiler/convert/script_translator.h"

namespace vex::fuzz {

namespace {

using Bytes = std::vector<std::uint8_t>;

struct DemoScript {
  const char* name;
  Bytes source;
  Bytes script;
};

// The demo game's sources and the scripts sclm2 makes of them.
std::vector<DemoScript> demoScripts(const std::filesystem::path& sourceRoot) {
  std::vector<DemoScript> scripts;
  for (const char* name : {"start.txt", "scene2.txt"}) {
    // A source that cannot be read becomes an empty one, so the list still has two entries.
    auto source = readWholeFile(sourceRoot / "examples/demo" / name, 1 << 20).value_or(Bytes{});
    sclm::ScriptTranslator translator(sclm::ToolVariant::Sclm2, sclm::CommandKeywords{});
    sclm::Translation translation = translator.translate(source);
    scripts.push_back({name, std::move(source), std::move(translation.script)});
  }
  return scripts;
}

// A compiled script file and the read-flags file for its scripts, as
// read_flags_fuzz takes them.
Bytes readFlagsInput(const Bytes& compiled, const std::vector<DemoScript>& scripts) {
  std::vector<ReadFlags::ScriptUnits> units;
  // The units follow the order in which writeScriptSeeds adds the scripts to the compiled file.
  for (const DemoScript& script : scripts) units.push_back(ReadFlags::countScript(script.script));
  const Bytes file = encodeReadFlagsFile(ReadFlags::build(units).fileRecord(kReadFlagsTime)).value_or(Bytes{});
  Bytes input;
  // Two bytes hold the length, so compiled may have at most 65535 bytes for the split to be right.
  appendU16(input, std::uint16_t(compiled.size()));
  input.insert(input.end(), compiled.begin(), compiled.end());
  input.insert(input.end(), file.begin(), file.end());
  return input;
}

}  // namespace

void writeScriptSeeds(SeedWriter& seeds, const std::filesystem::path& sourceRoot) {
  const std::vector<DemoScript> demo = demoScripts(sourceRoot);
  CompiledScriptWriter writer;
  for (const DemoScript& script : demo) {
    for (const std::uint8_t variant : {0, 1}) {
      const std::uint8_t choice[] = {variant};
      seeds.write("converter_fuzz", choice, script.source);
      seeds.write("decompiler_fuzz", choice, script.script);
      const std::uint8_t fromSource[] = {std::uint8_t(variant | kDecompileSource)};
      seeds.write("decompiler_fuzz", fromSource, script.source);
    }
    writer.add(script.name, script.script);
    seeds.write("source_encoding_fuzz", script.source);
    seeds.write("compile_diagnostics_fuzz", script.source);
    const std::string utf8 = cp932ToUtf8Lossy(std::string(script.source.begin(), script.source.end()));
    seeds.write("source_encoding_fuzz", std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()));
    seeds.write("script_checker_fuzz", script.script);
  }
  const Bytes compiled = writer.link();
  seeds.write("script_file_fuzz", compiled);
  writeTranslationSeeds(seeds, compiled);
  seeds.write("read_flags_fuzz", readFlagsInput(compiled, demo));
}

}  // namespace vex::fuzz
