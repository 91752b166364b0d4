// SPDX-License-Identifier: MIT
// Times the Windows program's start side by side with another build of it: from CreateProcess to the program
// waiting for input with its window up (WaitForInputIdle), then closes it and waits for its end. The two programs
// take turns, so that both meet the same load.
//
// Usage: time-start PROGRAM_A PROGRAM_B [RUNS]; prints every run's milliseconds and the medians.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD TimeoutMs = 60000;

struct TFound {
  DWORD ProcessId;
  HWND Window = nullptr;
};

BOOL CALLBACK FindShownWindow(HWND Window, LPARAM Search) {
  auto& Found = *reinterpret_cast<TFound*>(Search);
  DWORD ProcessId = 0;
  GetWindowThreadProcessId(Window, &ProcessId);
  if (ProcessId != Found.ProcessId || !IsWindowVisible(Window)) return TRUE;
  Found.Window = Window;
  return FALSE;
}

// Milliseconds to the program's window waiting for input, or a negative number when it did not get there.
double TimeOneStart(const std::wstring& Program) {
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  std::wstring CommandLine = L"\"" + Program + L"\"";
  LARGE_INTEGER Frequency, Begin, End;
  QueryPerformanceFrequency(&Frequency);
  QueryPerformanceCounter(&Begin);
  if (!CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup,
                      &Process))
    return -1;
  const bool Idle = WaitForInputIdle(Process.hProcess, TimeoutMs) == 0;
  QueryPerformanceCounter(&End);
  TFound Found{Process.dwProcessId};
  EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&Found));
  if (Found.Window) PostMessageW(Found.Window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(Process.hProcess, TimeoutMs) != WAIT_OBJECT_0) TerminateProcess(Process.hProcess, 1);
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  if (!Idle || !Found.Window) return -1;
  return 1000.0 * static_cast<double>(End.QuadPart - Begin.QuadPart) / static_cast<double>(Frequency.QuadPart);
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  const std::size_t Half = Values.size() / 2;
  return Values.size() % 2 ? Values[Half] : (Values[Half - 1] + Values[Half]) / 2;
}

}  // namespace

int wmain(int Count, wchar_t** Arguments) {
  if (Count < 3) {
    std::fprintf(stderr, "usage: time-start PROGRAM_A PROGRAM_B [RUNS]\n");
    return 2;
  }
  const int Runs = Count > 3 ? std::max(1, _wtoi(Arguments[3])) : 30;
  std::vector<double> Times[2];
  for (int Run = 0; Run < Runs; ++Run) {
    for (int Which = 0; Which < 2; ++Which) {
      const double Ms = TimeOneStart(Arguments[1 + Which]);
      if (Ms < 0) {
        std::fprintf(stderr, "program %c did not start its window\n", 'A' + Which);
        return 1;
      }
      Times[Which].push_back(Ms);
      std::printf("%c %.1f\n", 'A' + Which, Ms);
    }
  }
  const double A = Median(Times[0]);
  const double B = Median(Times[1]);
  std::printf("median of %d runs: A %.1f ms, B %.1f ms, B/A %.3f\n", Runs, A, B, B / A);
  return 0;
}
