/*
 * Turns a local time into a file name and claims that name on disk by creating the file, with a
 * number added when the plain name is taken. Folder and BaseName supply the inputs of Create,
 * whose caller then owns the open descriptor and has to close it.
 */
#include "platform/services/capture/CaptureFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/settings/UserFolders.h"

namespace platform {

std::filesystem::path CaptureFile::Folder(const std::filesystem::path& picturesDir) {
  return (picturesDir.empty() ? UserFolders::PicturesDir() : picturesDir) / kGameName;
}

std::string CaptureFile::BaseName(const LocalDateTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s_%04d-%02d-%02d_%02d-%02d-%02d", kGameName, t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buf;
}

int CaptureFile::Create(const std::filesystem::path& folder, const std::string& baseName,
                        std::filesystem::path& created, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the folder " + folder.string() + ": " + ec.message();
    return -1;
  }
  // The first try has no number, so two captures within one second end in "10-00-00.png" and
  // "10-00-00_2.png".
  for (int n = 1; n <= kMaxSuffix; ++n) {
    std::string name = baseName;
    if (n > 1) name += '_' + std::to_string(n);
    name += ".png";
    const std::filesystem::path file = folder / name;
    // O_EXCL: the name is taken by the one who creates it, so nothing is overwritten.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      created = file;
      return fd;
    }
    // Only a taken name is worth another try: a missing permission would stop the next name as
    // well.
    if (errno != EEXIST) {
      error = "cannot create " + file.string() + ": " + std::strerror(errno);
      return -1;
    }
  }
  error = "every name from " + baseName + ".png to " + baseName + '_' + std::to_string(kMaxSuffix) +
          ".png is taken in " + folder.string();
  return -1;
}

}  // namespace platform
