// The pause stand-in: a sleep of settable length, counted.
#include "platform/pause.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {
int pause_length = -1;
int pauses_taken = 0;
}  // namespace

void ProcessMessagesPause(int milliseconds) {
  ++pauses_taken;
  const int ms = pause_length >= 0 ? pause_length : milliseconds;
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetPauseLength(int milliseconds) {
  pause_length = milliseconds < 0 ? -1 : milliseconds;
}

int PauseLength() {
  return pause_length;
}

int PausesTaken() {
  return pauses_taken;
}

}  // namespace platform
