// SPDX-License-Identifier: MIT
#include "fetch_apart.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string_view>

namespace {

// What the child sends ahead of the file's bytes.
struct THeader {
  std::int32_t HasFault;
  std::int32_t Fault;
  std::int64_t Value;
  std::uint64_t Size;
};

bool WriteAll(int Descriptor, std::string_view Bytes) {
  while (!Bytes.empty()) {
    const ssize_t Put = ::write(Descriptor, Bytes.data(), Bytes.size());
    if (Put < 0 && errno == EINTR) continue;
    if (Put <= 0) return false;
    Bytes.remove_prefix(static_cast<std::size_t>(Put));
  }
  return true;
}

// In the child: closes every descriptor but Descriptor, which it returns, so that a child still waiting on the share
// holds nothing of the program's open (the pipes of a caller waiting for the program's output to end).
int KeepOnly(int Descriptor) {
  constexpr int Kept = 3;
  if (Descriptor != Kept && ::dup2(Descriptor, Kept) != Kept) ::_exit(1);
  for (int Other = 0; Other < Kept; ++Other) ::close(Other);
  if (::close_range(Kept + 1, ~0U, 0) != 0)
    for (int Other = Kept + 1; Other < 1024; ++Other) ::close(Other);
  return Kept;
}

// All the child sends, until it closes the pipe or Deadline passes; false when it passed.
bool ReceiveInTime(int Descriptor, std::chrono::steady_clock::time_point Deadline, std::string& Received) {
  char Chunk[16384];
  for (;;) {
    const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
    if (Left.count() <= 0) return false;
    pollfd Waiting{Descriptor, POLLIN, 0};
    const int Ready = ::poll(&Waiting, 1, static_cast<int>(Left.count()) + 1);
    if (Ready < 0 && errno == EINTR) continue;
    if (Ready <= 0) return Ready < 0;
    const ssize_t Got = ::read(Descriptor, Chunk, sizeof Chunk);
    if (Got < 0 && errno == EINTR) continue;
    if (Got <= 0) return true;
    Received.append(Chunk, static_cast<std::size_t>(Got));
  }
}

// What the child sent; a child that ended before it sent it all could not read the file.
TFetchedFile Unpacked(const std::string& Received) {
  THeader Header{};
  if (Received.size() < sizeof Header) return Refused(drill::TFault::ReadFailed);
  std::copy(Received.data(), Received.data() + sizeof Header, reinterpret_cast<char*>(&Header));
  if (Received.size() - sizeof Header != Header.Size) return Refused(drill::TFault::ReadFailed);
  if (Header.HasFault) return Refused(static_cast<drill::TFault>(Header.Fault), Header.Value);
  return {std::nullopt, Received.substr(sizeof Header)};
}

}  // namespace

TFetchApart::TFetchApart(const std::function<TFetchedFile(const std::string&)>& Fetch, const std::string& Path,
                         std::chrono::milliseconds Deadline)
    : Until(std::chrono::steady_clock::now() + Deadline) {
  if (!StartChild()) {
    Fetched = Fetch(Path);
  } else if (Child == 0) {
    SendAndEnd(Fetch(Path));
  }
}

bool TFetchApart::StartChild() {
  int Ends[2];
  if (::pipe2(Ends, O_CLOEXEC) != 0) return false;
  Child = ::fork();
  if (Child < 0) {
    ::close(Ends[0]);
    ::close(Ends[1]);
    return false;
  }
  if (Child == 0) {
    Pipe = KeepOnly(Ends[1]);
  } else {
    ::close(Ends[1]);
    Pipe = Ends[0];
  }
  return true;
}

void TFetchApart::SendAndEnd(const TFetchedFile& File) const {
  const THeader Header{File.Fault.has_value(), File.Fault ? static_cast<std::int32_t>(File.Fault->Fault) : 0,
                       File.Fault ? File.Fault->Value : 0, File.Bytes.size()};
  const bool Sent = WriteAll(Pipe, {reinterpret_cast<const char*>(&Header), sizeof Header}) &&
                    WriteAll(Pipe, File.Bytes);
  // Neither the parent's stdio buffers nor its exit handlers are the child's to run.
  ::_exit(Sent ? 0 : 1);
}

TFetchApart::TFetchApart(TFetchApart&& Other) noexcept
    : Until(Other.Until), Child(Other.Child), Pipe(Other.Pipe), Fetched(std::move(Other.Fetched)) {
  Other.Pipe = -1;
}

TFetchApart::~TFetchApart() {
  if (Pipe >= 0) ::close(Pipe);
}

std::optional<TFetchedFile> TFetchApart::Answer() {
  if (Pipe < 0) return std::move(Fetched);
  std::string Received;
  const bool Answered = ReceiveInTime(Pipe, Until, Received);
  ::close(Pipe);
  Pipe = -1;
  if (!Answered) return std::nullopt;
  // The pipe's end was the child's last descriptor, closed as it ends: nothing is left that could keep it waiting.
  // A child that waits still, past the deadline, is left for the system to take when the program ends.
  while (::waitpid(Child, nullptr, 0) < 0 && errno == EINTR) {
  }
  return Unpacked(Received);
}
