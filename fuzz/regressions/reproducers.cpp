/*
 * Builds small hostile-looking inputs in memory, byte by byte, so that no binary files need to be
 * kept. Each builder appends fields to a Writer in file order and returns its bytes; length and
 * offset fields are worked out from the data or written as constants that must match the fields
 * after them. The JPEG builders share one head and differ in their scans, and the icon embeds the
 * blank PNG. The table at the end pairs each result with the target that reads it.
 */
#include "fuzz/regressions/reproducers.h"

#include <zlib.h>

#include "fuzz/fuzz_inputs.h"

namespace orv::regressions {

namespace {

struct Writer {
  Bytes bytes;
  // Keeps only the low eight bits, which is why the wider writers can pass shifted values without
  // masking. Returning the Writer lets calls chain in file order.
  Writer& u8(uint32_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  Writer& le16(uint32_t v) { return u8(v).u8(v >> 8); }
  Writer& le32(uint32_t v) { return le16(v & 0xFFFF).le16(v >> 16); }
  Writer& be16(uint32_t v) { return u8(v >> 8).u8(v); }
  Writer& be32(uint32_t v) { return be16(v >> 16).be16(v & 0xFFFF); }
  // Stops at the terminating zero, so zero bytes have to go through u8.
  Writer& text(const char* s) {
    while (*s) u8(static_cast<uint8_t>(*s++));
    return *this;
  }
  Writer& raw(const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
};

// The length field counts the data alone, while the CRC covers the type and the data; hence the
// type is joined to the data first.
void png_chunk(Writer& out, const char* type, const Bytes& data) {
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.be32(static_cast<uint32_t>(data.size())).raw(body);
  out.be32(static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// A JPEG marker segment: marker, length (counting itself), body.
void jpeg_segment(Writer& out, uint8_t marker, const Bytes& body) {
  out.u8(0xFF).u8(marker).be16(static_cast<uint32_t>(body.size() + 2)).raw(body);
}

// The head of a one-component JPEG: quantisation table, frame header (`frame` marker: 0xC0
// baseline, 0xC2 progressive) and one-code Huffman tables.
Writer jpeg_head(uint8_t frame, int width, int height) {
  Writer out;
  out.u8(0xFF).u8(0xD8);
  Bytes quant(65, 1);
  quant[0] = 0;
  jpeg_segment(out, 0xDB, quant);
  // The frame header puts height before width, each in 16 bits, so a side above 65535 would lose
  // its high bits.
  jpeg_segment(out, frame,
               {8, static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height),
                static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width), 1, 1, 0x11, 0});
  for (uint8_t table_class : {0x00, 0x10}) {  // DC table 0, AC table 0: one code, symbol 0
    // One class byte and sixteen counts, one for each code length, make 17 bytes. The only count
    // set is for length 1, so a single 0 bit decodes to symbol 0.
    Bytes table = {table_class, 1};
    table.resize(17, 0);
    table.push_back(0);
    jpeg_segment(out, 0xC4, table);
  }
  return out;
}

}  // namespace

Bytes rle_bmp(int width, int height) {
  Writer out;
  out.text("BM").le32(56).le32(0).le32(54);  // file header: the bits right after the header
  out.le32(40).le32(width).le32(height).le16(1).le16(8).le32(1);  // 8 bits, RLE8
  out.le32(2).le32(2835).le32(2835).le32(0).le32(0);
  out.u8(0).u8(1);  // end of bitmap: every pixel left as it is
  return out.bytes;
}

Bytes tiny_gif(int width, int height) {
  Writer out;
  out.text("GIF89a").le16(width).le16(height).u8(0x80).u8(0).u8(0);  // two-colour table
  out.u8(0).u8(0).u8(0).u8(255).u8(255).u8(255);
  out.u8(',').le16(0).le16(0).le16(width).le16(height).u8(0);
  out.u8(2);                 // minimum code size
  // Codes start at three bits, lowest bits first: 0x2C is 00 101 100, giving 4 (clear), then 5
  // (end), with no pixel between them.
  out.u8(1).u8(0x2C).u8(0);  // one sub-block: clear code, end code
  out.u8(';');
  return out.bytes;
}

Bytes tiny_jpeg(int width, int height) {
  Writer out = jpeg_head(0xC0, width, height);
  jpeg_segment(out, 0xDA, {1, 1, 0x00, 0, 63, 0});
  out.u8(0x00);  // one byte of the scan, then the end marker cuts it
  out.u8(0xFF).u8(0xD9);
  return out.bytes;
}

Bytes blank_png(int width, int height) {
  // A filter byte, then eight pixels a byte, rounded up: width 8192 gives 1 + 1024 = 1025 bytes.
  const size_t row = 1 + (static_cast<size_t>(width) + 7) / 8;
  Bytes raw(row * height, 0);
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(packed_size);
  compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9);
  // compress2 has replaced the upper bound in packed_size with the real length; the unused tail
  // must not enter IDAT.
  packed.resize(packed_size);
  Writer out;
  out.u8(0x89).text("PNG\r\n").u8(0x1A).u8('\n');
  Writer header;
  header.be32(width).be32(height).u8(1).u8(0).u8(0).u8(0).u8(0);  // 1-bit grey
  png_chunk(out, "IHDR", header.bytes);
  png_chunk(out, "IDAT", packed);
  png_chunk(out, "IEND", {});
  return out.bytes;
}

Bytes repeated_icon(int entries, int png_side) {
  const Bytes png = blank_png(png_side, png_side);
  Writer out;
  out.le16(0).le16(1).le16(entries);
  // The one PNG follows the 6-byte header and all 16-byte entries, so 1000 entries put it at
  // 16006. Every entry repeats this offset.
  const uint32_t offset = 6 + 16 * static_cast<uint32_t>(entries);
  for (int i = 0; i < entries; ++i) {
    out.u8(0).u8(0).u8(0).u8(0).le16(1).le16(32);
    out.le32(static_cast<uint32_t>(png.size())).le32(offset);
  }
  out.raw(png);
  return out.bytes;
}

Bytes many_scans_jpeg(int width, int height, int scans) {
  Writer out = jpeg_head(0xC2, width, height);
  for (int i = 0; i < scans; ++i) {
    // Spectral range 0 to 0 selects DC only. Each scan adds just 11 bytes to the file, yet names
    // the whole picture.
    jpeg_segment(out, 0xDA, {1, 1, 0x00, 0, 0, 0});  // the DC scan, again and again
    out.u8(0x00);
  }
  out.u8(0xFF).u8(0xD9);
  return out.bytes;
}

Bytes endless_avi() {
  Writer out;
  // Sizes nest: 56 for avih, 68 = 4 + 8 + 56 for the list, 80 = 4 + 8 + 68 for RIFF. Adding a
  // field means changing all three.
  out.text("RIFF").le32(80).text("AVI ");
  out.text("LIST").le32(68).text("hdrl");
  out.text("avih").le32(56);
  out.le32(0xFFFFFFFF);  // microseconds per frame
  out.le32(0).le32(0).le32(0);
  out.le32(0xFFFFFFFF);  // frames
  out.le32(0).le32(0).le32(0);
  out.le32(1).le32(1);  // width, height
  out.le32(0).le32(0).le32(0).le32(0);
  return out.bytes;
}

Bytes endless_midi() {
  Writer track;
  track.u8(0).u8(0xFF).u8(0x51).u8(3).u8(0xFF).u8(0xFF).u8(0xFF);  // 16.8 s a quarter note
  for (int i = 0; i < 2100; ++i) {
    // Seven bits a byte give 268435455 ticks; 2100 of them at 16777.215 ms each make about 9.46e15
    // ms.
    track.u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F);  // the longest delta time
    track.u8(0x90).u8(60).u8(0);                // a silent note
  }
  track.u8(0).u8(0xFF).u8(0x2F).u8(0);
  Writer out;
  out.text("MThd").be32(6).be16(0).be16(1).be16(1);  // one tick a quarter note
  out.text("MTrk").be32(static_cast<uint32_t>(track.bytes.size())).raw(track.bytes);
  return out.bytes;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Picture files go through picture_input, whose leading byte the target strips; the other targets
// take their bytes unchanged.
std::vector<Reproducer> all() {
  using fuzz::picture_input;
  return {
      {"picture", "rle-bmp-8192", picture_input(rle_bmp(8192, 8192))},
      {"picture", "gif-8192", picture_input(tiny_gif(8192, 8192))},
      {"picture", "jpeg-8192", picture_input(tiny_jpeg(8192, 8192))},
      {"picture", "png-1bit-8192", picture_input(blank_png(8192, 8192))},
      {"picture", "icon-one-offset-1000-times", picture_input(repeated_icon(1000, 8192))},
      {"picture", "jpeg-3000-empty-scans", picture_input(many_scans_jpeg(2048, 2048, 3000))},
      {"avi", "endless", endless_avi()},
      {"midi", "endless", endless_midi()},
      {"script", "tab-space-tab", text("\t \t\nclick 10 10\n")},
      {"script", "wait-9e15-twice", text("wait 9e15\nwait 9e15\n")},
      {"script", "wait-inf", text("wait inf\n")},
  };
}

}  // namespace orv::regressions
