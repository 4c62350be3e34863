// Starting the game (or another program) as a child process for the whole-process
// benchmarks: its standard error comes back through a pipe, where the window says when it
// presented its first frame.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace benchlaunch {

// Starts `cmd` (cmd[0] a path) with WENDLOW_BENCH_FRAMES set to `frames` and its standard
// error sent to `stderrFd`, the read end of a pipe the caller closes. Returns the child's pid,
// or -1 when no pipe could be made.
inline pid_t spawn(const std::vector<std::string>& cmd, const std::string& frames, int& stderrFd) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipefd[1], 2);
    close(pipefd[0]);
    close(pipefd[1]);
    setenv("WENDLOW_BENCH_FRAMES", frames.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : cmd) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipefd[1]);
  stderrFd = pipefd[0];
  return pid;
}

}  // namespace benchlaunch
