// SPDX-License-Identifier: MIT
#include "hanging_share.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

// Starts a Python script that mounts a file system over a scratch folder, and talks to it in lines
// over two pipes. The script says "mounted" and later "hanging" on its output; the single "answer"
// sent to its input lets the waiting file go on. The constructor stops at the first thing that
// fails and leaves the reason in Why, and the destructor copes with whatever had been set up by
// then. environ is declared here to hand the child this process's environment.
extern char** environ;

THangingShare::THangingShare() {
  if (::access("/dev/fuse", R_OK | W_OK) != 0) {
    Why = "/dev/fuse cannot be opened here";
    return;
  }
  char Template[] = "/tmp/общая папка-XXXXXX";
  if (!::mkdtemp(Template)) {
    Why = "no scratch folder";
    return;
  }
  Scratch = Template;
  Behind = Scratch + "/на сервере";
  Mount = Scratch + "/итоги";
  std::filesystem::create_directory(Behind);
  std::filesystem::create_directory(Mount);
  int Input[2], Output[2];
  // Close-on-exec keeps the parent's pipe ends out of the child; the dup2 actions below make
  // copies on 0 and 1 that do stay open.
  if (::pipe2(Input, O_CLOEXEC) != 0 || ::pipe2(Output, O_CLOEXEC) != 0) {
    Why = "no pipes";
    return;
  }
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, Input[0], 0);
  posix_spawn_file_actions_adddup2(&Actions, Output[1], 1);
  const std::string Script = HANGING_SHARE_SCRIPT;
  char* Arguments[] = {const_cast<char*>(HANGING_SHARE_PYTHON), const_cast<char*>(Script.c_str()), Behind.data(),
                       Mount.data(), nullptr};
  // posix_spawn returns the error number itself, so the result is compared with 0.
  const int Spawned = posix_spawn(&Child, HANGING_SHARE_PYTHON, &Actions, nullptr, Arguments, environ);
  posix_spawn_file_actions_destroy(&Actions);
  ::close(Input[0]);
  ::close(Output[1]);
  Told = Input[1];
  Said = ::fdopen(Output[0], "r");
  if (Spawned != 0) {
    Child = -1;
    Why = "cannot start " HANGING_SHARE_PYTHON;
    return;
  }
  // Blocks until the script writes a line or its output closes; a script that dies gives an empty
  // line, which counts as not mounted.
  Mounted = ReadLine() == "mounted";
  if (!Mounted) Why = "the FUSE file system could not be mounted (python3-fusepy, and the right to mount)";
}

// The order matters: a file still waiting is answered first, then the mount is detached and the
// child reaped, and only then is the scratch folder removed, with the mount no longer inside it.
THangingShare::~THangingShare() {
  Answer();
  if (Mounted) ::umount2(Mount.c_str(), MNT_DETACH);
  if (Child > 0) {
    // Unmounted, the file system's loop ends; a child that never mounted ends on its own.
    int Status = 0;
    ::waitpid(Child, &Status, 0);
  }
  if (Said) std::fclose(Said);
  if (!Scratch.empty()) std::filesystem::remove_all(Scratch);
}

std::string THangingShare::ReadLine() {
  char Line[256];
  if (!Said || !std::fgets(Line, sizeof Line, Said)) return {};
  std::string Text = Line;
  if (!Text.empty() && Text.back() == '\n') Text.pop_back();
  return Text;
}

void THangingShare::WaitUntilHanging() {
  // An empty line means the script's output has ended, so the wait stops there too.
  while (Mounted) {
    const std::string Line = ReadLine();
    if (Line == "hanging" || Line.empty()) return;
  }
}

void THangingShare::Answer() {
  // Told is -1 after the first answer, so the destructor's call does nothing when the test has
  // already answered.
  if (Told < 0) return;
  const char Line[] = "answer\n";
  [[maybe_unused]] const ssize_t Written = ::write(Told, Line, sizeof Line - 1);
  ::close(Told);
  Told = -1;
}
