// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace drill {

// Calls Ask on a thread of its own and waits for its answer until Deadline has passed: nothing when it has not
// answered by then. A call blocked in the system (a file on a share that hangs) cannot be stopped, so its thread
// owns all it uses and is left to end whenever the system lets it go, or with the program. Where no thread can be
// started, Ask is called here and waited for.
template <typename T>
std::optional<T> AnswerInTime(std::function<T()> Ask, std::chrono::milliseconds Deadline) {
  struct TState {
    std::mutex Mutex;
    std::condition_variable Answered;
    std::optional<T> Answer;
  };
  const auto State = std::make_shared<TState>();
  try {
    std::thread([State, Ask] {
      T Answer = Ask();
      std::lock_guard<std::mutex> Lock(State->Mutex);
      State->Answer = std::move(Answer);
      State->Answered.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    return Ask();
  }
  std::unique_lock<std::mutex> Lock(State->Mutex);
  State->Answered.wait_for(Lock, Deadline, [&] { return State->Answer.has_value(); });
  return State->Answer;
}

}  // namespace drill
