/*
 * Runs a program from the folder of the current executable and collects its exit status and both
 * outputs. The outputs go to temporary files instead of pipes, so a child that writes a lot cannot
 * block while the parent only waits. Arguments and environment are prepared before the fork, and
 * the files are read after the child has ended.
 */
#include "tools/program_testing/program_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vex::testing {
namespace {

constexpr auto kTimeLimit = std::chrono::seconds(60);

// Starts from the current environment and applies the run's changes: a value replaces the
// variable, and no value removes it.
std::vector<std::string> environmentFor(const ProgramRun& run) {
  std::map<std::string, std::string> merged;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // Splits at the first sign only, so "A=b=c" gives the name A and the value "b=c".
    const auto equals = text.find('=');
    if (equals != std::string::npos) merged[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : run.environment) {
    if (value) {
      merged[name] = *value;
    } else {
      merged.erase(name);
    }
  }
  std::vector<std::string> result;
  for (const auto& [name, value] : merged) result.push_back(name + "=" + value);
  return result;
}

// The pointers refer into the given strings, which must stay alive and unchanged while the result
// is used. execve needs the closing null.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& text : strings) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// A file for one of the child's outputs, removed once read.
class OutputFile {
 public:
  OutputFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vex-output-XXXXXX").string();
    descriptor_ = mkstemp(pattern.data());
    path_ = pattern;
  }
  ~OutputFile() {
    if (descriptor_ >= 0) close(descriptor_);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  int descriptor() const { return descriptor_; }
  std::string read() const {
    // Opened anew by path, so reading starts at the beginning; the descriptor shares its offset
    // with the child and stands after the written data.
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  int descriptor_ = -1;
  std::filesystem::path path_;
};

int waitForExit(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  for (;;) {
    int status = 0;
    // An exit code of 3 gives 3, while an end by signal gives -1, as does the time limit.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      // Collects the killed child, which would otherwise remain as a zombie.
      waitpid(pid, nullptr, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

std::filesystem::path binaryFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

ProgramResult runProgram(const ProgramRun& run) {
  std::vector<std::string> arguments = run.arguments;
  // The first argument names the program, so the list must not be empty.
  arguments.front() = (binaryFolder() / arguments.front()).string();
  std::vector<std::string> environment = environmentFor(run);
  std::vector<char*> argv = pointers(arguments);
  std::vector<char*> envp = pointers(environment);
  const OutputFile out;
  const OutputFile err;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out.descriptor(), STDOUT_FILENO);
    dup2(err.descriptor(), STDERR_FILENO);
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    if (chdir(run.folder.c_str()) == 0) execve(argv[0], argv.data(), envp.data());
    // Reached when chdir or execve fails. _exit skips destructors, so the child does not delete
    // the output files the parent will read.
    _exit(127);
  }
  ProgramResult result;
  if (pid < 0) return result;
  result.status = waitForExit(pid);
  result.out = out.read();
  result.err = err.read();
  return result;
}

}  // namespace vex::testing
