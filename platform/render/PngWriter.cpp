#include "platform/render/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size) {
  Put32(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, out.data() + start, static_cast<uInt>(size + 4));
  Put32(out, static_cast<std::uint32_t>(crc));
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

bool PngWriter::Write(const std::string& path, const std::uint8_t* rgba, int width, int height, int stride,
                      int level, std::string* error) {
  if (!rgba || width <= 0 || height <= 0 || stride < width * 4) return Fail(error, "empty picture");
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // No row filter: on flat art the quickest deflate level packs unfiltered rows as small
  // as filtered ones, and sooner.
  std::vector<std::uint8_t> raw((row + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::uint8_t* dst = raw.data() + static_cast<std::size_t>(y) * (row + 1);
    dst[0] = 0;
    std::memcpy(dst + 1, rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride), row);
  }
  z_stream z{};
  if (deflateInit(&z, level) != Z_OK) return Fail(error, "cannot start compression");
  std::vector<std::uint8_t> packed(deflateBound(&z, static_cast<uLong>(raw.size())));
  z.next_in = raw.data();
  z.avail_in = static_cast<uInt>(raw.size());
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  const int rc = deflate(&z, Z_FINISH);
  const std::size_t packedSize = z.total_out;
  deflateEnd(&z);
  if (rc != Z_STREAM_END) return Fail(error, "compression failed");

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  Chunk(file, "IHDR", header.data(), header.size());
  Chunk(file, "IDAT", packed.data(), packedSize);
  Chunk(file, "IEND", nullptr, 0);

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f) return Fail(error, "cannot open " + path + " for writing");
  if (std::fwrite(file.data(), 1, file.size(), f.get()) != file.size()) return Fail(error, "cannot write " + path);
  if (std::fclose(f.release()) != 0) return Fail(error, "cannot write " + path);
  return true;
}

}  // namespace platform
