/*
 * Builds a PNG in memory from RGBA rows and writes it to disk. Encode copies the rows behind
 * filter bytes, compresses them in parallel strips, joins the strips into one zlib stream and
 * wraps it in chunks; Save writes the bytes and closes the file. Write runs both, and failures
 * return false with a reason if the caller passed a place for it.
 */
#include "platform/render/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Most significant byte first, as PNG and the zlib checksum require: 1280 becomes 00 00 05 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size) {
  Put32(out, static_cast<std::uint32_t>(size));
  // Taken after the length field, because the CRC covers the type and data but not the length.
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

bool PngWriter::Write(const std::string& path, const std::uint8_t* rgba, int width, int height, int stride, int level,
                      std::string* error) {
  std::vector<std::uint8_t> file;
  // Encoding comes before opening, so a picture that cannot be encoded leaves an existing file at
  // this path untouched.
  if (!Encode(rgba, width, height, stride, level, file, error)) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!f) return Fail(error, "cannot open " + path + " for writing");
  return Save(f.release(), path, file, error);
}

bool PngWriter::Save(std::FILE* opened, const std::string& path, const std::vector<std::uint8_t>& file,
                     std::string* error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(opened, &std::fclose);
  if (std::fwrite(file.data(), 1, file.size(), f.get()) != file.size()) return Fail(error, "cannot write " + path);
  // Buffered bytes may reach the disk only at closing, so its result counts as part of the write.
  // Releasing first keeps the unique_ptr from closing the file twice.
  if (std::fclose(f.release()) != 0) return Fail(error, "cannot write " + path);
  return true;
}

bool PngWriter::Encode(const std::uint8_t* rgba, int width, int height, int stride, int level,
                       std::vector<std::uint8_t>& file, std::string* error) {
  if (!rgba || width <= 0 || height <= 0 || stride < width * 4) return Fail(error, "empty picture");
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // No row filter: on flat art the quickest deflate level packs unfiltered rows as small
  // as filtered ones, and sooner.
  std::vector<std::uint8_t> raw((row + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::uint8_t* dst = raw.data() + static_cast<std::size_t>(y) * (row + 1);
    // Each row starts with its filter type, 0 for none, so a row 2 pixels wide takes 9 bytes.
    // Padding beyond width * 4 in the source is not copied.
    dst[0] = 0;
    std::memcpy(dst + 1, rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride), row);
  }
  // The rows are cut into strips deflated side by side, each a raw deflate stream
  // ending on a byte boundary, and joined into one zlib stream: the picture decodes the
  // same, in a fraction of the time on several cores.
  const std::size_t rowBytes = row + 1;
  const int strips = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
  // With four strips, 720 rows are cut into 180 each; 100 rows give 64 and 36, as a strip other
  // than the last has at least 64.
  const int rowsPerStrip = std::max(64, (height + strips - 1) / strips);
  struct Strip {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::vector<std::uint8_t> out;
    uLong adler = 0;
    bool ok = false;
  };
  std::vector<Strip> parts;
  for (int y = 0; y < height; y += rowsPerStrip) {
    Strip st;
    st.data = raw.data() + static_cast<std::size_t>(y) * rowBytes;
    st.size = static_cast<std::size_t>(std::min(rowsPerStrip, height - y)) * rowBytes;
    parts.push_back(std::move(st));
  }
  auto pack = [level](Strip& st, bool last) {
    z_stream z{};
    // Negative window bits mean raw deflate without header or checksum, which lets the strips be
    // joined under a single header and trailer.
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    st.out.resize(deflateBound(&z, static_cast<uLong>(st.size)) + 16);
    z.next_in = const_cast<Bytef*>(st.data);
    z.avail_in = static_cast<uInt>(st.size);
    z.next_out = st.out.data();
    z.avail_out = static_cast<uInt>(st.out.size());
    // Only the last strip may carry the final-block mark, or a decoder would stop early. The sync
    // flush ends the others on a byte boundary with the stream still open.
    const int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    st.ok = last ? rc == Z_STREAM_END : (rc == Z_OK && z.avail_in == 0);
    st.out.resize(z.total_out);
    deflateEnd(&z);
    st.adler = adler32(adler32(0L, Z_NULL, 0), st.data, static_cast<uInt>(st.size));
  };
  std::vector<std::thread> workers;
  // The first strip is packed on the calling thread. parts must not grow once threads hold
  // references into it.
  for (std::size_t i = 1; i < parts.size(); ++i) workers.emplace_back(pack, std::ref(parts[i]), i + 1 == parts.size());
  pack(parts[0], parts.size() == 1);
  for (auto& w : workers) w.join();

  // The zlib header: deflate with a 32 KB window, matching the 15 window bits above. Its two bytes
  // read as 30721, which is 31 * 991, the multiple of 31 that the format demands.
  std::vector<std::uint8_t> packed = {0x78, 0x01};
  uLong adler = adler32(0L, Z_NULL, 0);
  for (const Strip& st : parts) {
    if (!st.ok) return Fail(error, "compression failed");
    packed.insert(packed.end(), st.out.begin(), st.out.end());
    // Merges the strip checksums into that of the whole data, which needs each strip's
    // uncompressed size and the strips in picture order.
    adler = adler32_combine(adler, st.adler, static_cast<z_off_t>(st.size));
  }
  Put32(packed, static_cast<std::uint32_t>(adler));
  const std::size_t packedSize = packed.size();

  file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  Chunk(file, "IHDR", header.data(), header.size());
  Chunk(file, "IDAT", packed.data(), packedSize);
  Chunk(file, "IEND", nullptr, 0);
  return true;
}

}  // namespace platform
