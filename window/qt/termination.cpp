// SPDX-License-Identifier: MIT
#include "termination.h"

#include <QSocketNotifier>
#include <QWidget>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// The signal handler may only write to a pipe; the event loop reads it.
int SignalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char Byte = 1;
  [[maybe_unused]] const ssize_t Written = ::write(SignalPipe[1], &Byte, 1);
}

}  // namespace

void CloseOnTermination(QWidget* Window) {
  // The pipe is made once and kept for later calls; if it cannot be made, no handler is set.
  if (SignalPipe[0] < 0 && ::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* Notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, Window);
  QObject::connect(Notifier, &QSocketNotifier::activated, Window, [Window] {
    char Byte = 0;
    // The read end does not block, so the loop ends once the pipe is empty, and several waiting
    // bytes give one close.
    while (::read(SignalPipe[0], &Byte, 1) > 0) {
    }
    Window->close();
  });
  struct sigaction Action {};
  Action.sa_handler = OnSignal;
  sigemptyset(&Action.sa_mask);
  // A system call the signal interrupts is restarted where the system allows it.
  Action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &Action, nullptr);
  ::sigaction(SIGHUP, &Action, nullptr);
}
