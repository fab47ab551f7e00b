#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Plain diagnostic lines, echoed to stderr and kept in memory so tests can read them.
class Log {
 public:
  static void Write(const std::string& line);
  static std::vector<std::string> Lines();
  // Lines written since the given mark (a value returned by Mark()).
  static std::vector<std::string> LinesSince(std::size_t mark);
  static std::size_t Mark();
  static bool Contains(const std::string& text);
  static void Clear();
  static void SetEcho(bool echo);

 private:
  static std::mutex& Mutex();
  static std::vector<std::string>& Store();
  static bool& Echo();
  static std::size_t& Dropped();
};

}  // namespace platform
