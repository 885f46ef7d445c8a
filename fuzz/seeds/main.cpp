// fuzz_seeds SOURCE_ROOT FOLDER: writes the seed corpus of every fuzz target
// into FOLDER/<target>/.

#include "fuzz/seeds/corpus_seeds.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds SOURCE_ROOT FOLDER\n");
    return 2;
  }
  vex::fuzz::SeedWriter seeds(argv[2]);
  vex::fuzz::writePictureSeeds(seeds, argv[1]);
  vex::fuzz::writeScriptSeeds(seeds, argv[1]);
  vex::fuzz::writeTextSeeds(seeds);
  vex::fuzz::writePersistSeeds(seeds);
  if (!seeds.ok()) std::fprintf(stderr, "fuzz_seeds: cannot write into %s\n", argv[2]);
  return seeds.ok() ? 0 : 1;
}
