/*
 * Builds one line of text for an event and sends it to either or both of two independent outputs,
 * a host file and a string in memory. With neither in use, line() returns before it formats
 * anything.
 */
#include "platform/trace.h"

#include <cstdio>

#include "platform/app.h"

namespace plat::trace {
namespace {
std::FILE* g_file = nullptr;
bool g_capture = false;
std::string g_captured;
}  // namespace

bool open(const std::string& host_path) {
  close();
  if (host_path.empty()) return true;
  // Binary mode keeps "\n" a single byte on Windows too; an existing file is emptied.
  g_file = std::fopen(host_path.c_str(), "wb");
  return g_file != nullptr;
}

void close() {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

// Switching off keeps the collected text until clear_captured().
void capture(bool on) { g_capture = on; }
const std::string& captured() { return g_captured; }
void clear_captured() { g_captured.clear(); }
bool active() { return g_file || g_capture; }

void line(std::string_view kind, std::string_view fields) {
  if (!active()) return;
  std::string text = std::to_string(now_ms());
  text += ' ';
  text += kind;
  if (!fields.empty()) {
    text += ' ';
    text += fields;
  }
  text += '\n';
  if (g_capture) g_captured += text;
  if (g_file) {
    std::fwrite(text.data(), 1, text.size(), g_file);
    std::fflush(g_file);
  }
}

std::string quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace plat::trace
