// The class library's message-processing pause. The stand-in has no message queue of its own,
// so the pause only waits; tests and shaftdraw set its length to 0.
#pragma once

namespace platform {

// Waits the given time (or the length set below) while messages would be processed.
void ProcessMessagesPause(int milliseconds);
// Every later pause lasts this many milliseconds; a negative value restores "as asked".
void SetPauseLength(int milliseconds);
// The set length, or -1 when pauses last as asked.
int PauseLength();
// How many pauses were taken since the program started, so that tests can see each one.
int PausesTaken();

}  // namespace platform
