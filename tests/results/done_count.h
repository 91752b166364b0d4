// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

// Counts the calls of a writer's Done, made on the writer's thread; the test waits for them as the window does.
class TDoneCount {
 public:
  std::function<void()> Callback() {
    return [this] {
      std::lock_guard<std::mutex> Lock(Mutex);
      ++Calls;
      Changed.notify_all();
    };
  }
  // False when the calls have not come in a time far beyond any the writer takes: a fault, not a slow machine.
  bool Wait(int Count = 1) {
    std::unique_lock<std::mutex> Lock(Mutex);
    return Changed.wait_for(Lock, std::chrono::seconds(30), [&] { return Calls >= Count; });
  }
  int Count() {
    std::lock_guard<std::mutex> Lock(Mutex);
    return Calls;
  }

 private:
  std::mutex Mutex;
  std::condition_variable Changed;
  int Calls = 0;
};
