#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace platform {

class Engine;
class Renderer;
struct RawPointer;

// Writes a play session as a script that replays it (see docs/automation.md): the stored
// settings, the seed and the starting scene, the commands of a scripted start, then every pointer and key
// event after the frame it came in, with scene changes as comments. Each line reaches
// the file at once, so a session that ends in a crash is kept up to it.
class SessionRecorder {
 public:
  SessionRecorder(Engine& engine, Renderer* renderer);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Creates (or replaces) the file; false with the reason.
  bool Open(const std::string& path, std::string* error);
  // Fixes the random numbers and loads the active scene again, through the same
  // commands the replay starts with, and writes them. Frames count from here.
  void Begin(std::uint64_t seed);
  // A command of a scripted start that has run; its own pointer events are not written.
  void Command(const std::string& line);
  void Comment(const std::string& text);
  // From now on every pointer and key event is written.
  void Listen();
  // Writes the last frame, so that the replay ends where the session did. Once.
  void Finish();
  // Frames since Begin (the replay's frame numbers).
  long long Frame() const;
  // A line could not be written: the file is not the whole session.
  bool Failed() const { return failed_; }

 private:
  void Line(const std::string& text);
  // The stored settings as commands that set them again.
  void WriteSettings();
  void EventLine(const std::string& text);
  void OnPointer(const RawPointer& p);
  void OnKey(int key, bool down);
  void AfterFrame();
  void Flush();

  Engine& engine_;
  Renderer* renderer_;
  std::ofstream out_;
  long long origin_ = 0;
  long long lastAt_ = 0;
  bool begun_ = false, listening_ = false, finished_ = false, failed_ = false;
  int hook_ = 0;
  std::string scene_;
  std::vector<std::string> pending_;
  int width_ = 0, height_ = 0;
};

}  // namespace platform
