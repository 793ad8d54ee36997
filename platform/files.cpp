/*
 * Turns Windows paths into host paths below one machine folder, and does the reading, writing,
 * listing and deleting there. A path is first parsed against the current folder into a drive and
 * clean components, then walked on the host one component at a time, so that case is matched at
 * each level. The machine root and the current folder are shared by every call, and no path
 * resolves until the root has been set. Writes go through one routine that fills a temporary file
 * and renames it; the text calls are layers over the byte calls that convert the encoding.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/text.h"
#include "platform/trace.h"

namespace plat {
namespace {

std::string g_root;
// Kept in absolute form, drive letter and colon first, because parse() reads character 0 as the
// drive and takes the components from character 2 on.
std::string g_current = std::string(kInstallDirectory);

// A parsed path. The parts are never empty, "." or "..", and no parts at all means the root of the
// drive.
struct WinPath {
  char drive = 'C';
  std::vector<std::string> parts;
};

bool is_dir(const std::string& host) {
  struct stat st;
  return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
// Uses lstat, so a link whose target is gone still counts as an entry of its folder.
bool exists_host(const std::string& host) {
  struct stat st;
  return ::lstat(host.c_str(), &st) == 0;
}

// Appends the components of text to what parts already holds, so ".." can also remove a component
// that came from the current folder. With parts {A, B}, the text "..\x" gives {A, x}. A ".." with
// nothing left to remove sets escaped and stops at once, leaving parts half done; the caller must
// then discard them.
void split_into(std::string_view text, std::vector<std::string>& parts, bool& escaped) {
  size_t start = 0;
  // Runs one step past the end so that the last component, which has no separator after it, is
  // taken too.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\\' || text[i] == '/') {
      std::string_view part = text.substr(start, i - start);
      start = i + 1;
      if (part.empty() || part == ".") continue;
      if (part == "..") {
        if (parts.empty()) {
          escaped = true;
          return;
        }
        parts.pop_back();
        continue;
      }
      parts.emplace_back(part);
    }
  }
}

// Resolves the forms a Windows path can take. With the current folder D:\a, "x" and "D:x" give
// D:\a\x, "\x" gives D:\x, and "C:x" gives C:\x, since one current folder is kept and not one per
// drive. An empty path gives the current folder itself.
std::optional<WinPath> parse(std::string_view path) {
  WinPath cur;
  std::string_view current = g_current;
  cur.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(current[0])));
  bool escaped = false;
  std::vector<std::string> current_parts;
  split_into(current.substr(2), current_parts, escaped);

  WinPath out;
  std::string_view rest = path;
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    out.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    rest = path.substr(2);
    if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) {
      if (out.drive == cur.drive) out.parts = current_parts;
    }
  } else if (!path.empty() && (path[0] == '\\' || path[0] == '/')) {
    if (path.size() >= 2 && (path[1] == '\\' || path[1] == '/')) return std::nullopt;  // network
    out.drive = cur.drive;
  } else {
    out.drive = cur.drive;
    out.parts = current_parts;
  }
  split_into(rest, out.parts, escaped);
  if (escaped) return std::nullopt;
  // The host calls take C strings, so a NUL inside a component would cut the path short and name
  // some other file.
  for (auto& p : out.parts)
    if (p.find('\0') != std::string::npos) return std::nullopt;
  return out;
}

// The lower-case folder wins when both exist. An empty result means there is no such drive; with
// no root set it comes back before any host path is built, which would otherwise start at the
// host's own "/".
std::string drive_folder(char drive) {
  if (g_root.empty()) return {};
  std::string lower = g_root + "/" + static_cast<char>(std::tolower(drive));
  if (is_dir(lower)) return lower;
  std::string upper = g_root + "/" + drive;
  if (is_dir(upper)) return upper;
  return {};
}

// An unreadable folder gives the same empty list as an empty one. The sort matters because readdir
// promises no order, and match_entry takes the first name that fits.
std::vector<std::string> entries(const std::string& host_dir) {
  std::vector<std::string> out;
  DIR* d = ::opendir(host_dir.c_str());
  if (!d) return out;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    out.emplace_back(e->d_name);
  }
  ::closedir(d);
  std::sort(out.begin(), out.end());
  return out;
}

// The entry of a host folder that a Windows name names: the exact name first, else the first
// (in byte order) that is the same without regard to case.
std::optional<std::string> match_entry(const std::string& host_dir, const std::string& name) {
  std::string exact = host_dir + "/" + name;
  if (exists_host(exact)) return exact;
  std::string wanted = ucase(name);
  for (auto& e : entries(host_dir)) {
    if (ucase(e) == wanted) return host_dir + "/" + e;
  }
  return std::nullopt;
}

bool has_wildcards(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// Dir-style wildcard match without regard to case.
bool wildcard_match(std::string_view pattern, std::string_view name) {
  std::string p = ucase(pattern), n = ucase(name);
  if (p == "*.*") return true;
  // star is the place of the last * in the pattern and mark the place in the name where the text
  // after it was last tried. On a mismatch the * swallows one more character and matching resumes
  // behind it: "*AB" on "AAB" fails at the second A, moves mark to 1 and then matches. Going back
  // to the latest * is enough.
  size_t pi = 0, ni = 0, star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++pi, ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  // "name.*" also matches a name without extension, as the original's Dir did.
  if (pi + 2 == p.size() && p[pi] == '.' && p[pi + 1] == '*') return true;
  return pi == p.size();
}

// A write that failed says on standard error which file and why; the game itself only tells
// the player, when it tells anything.
void report_write_failure(std::string_view windows_path, const std::string& why) {
  std::fprintf(stderr, "cannot write %.*s: %s\n", static_cast<int>(windows_path.size()),
               windows_path.data(), why.c_str());
}

// The host path a write goes to, or nothing (said on standard error).
std::optional<std::string> write_target(std::string_view windows_path) {
  // An existing target comes back in the case it has on disk, so a write replaces that file and
  // does not add a second one that differs in case.
  auto h = host_path(windows_path, true);
  if (!h) {
    report_write_failure(windows_path, "its drive or folder does not exist on the machine");
    return std::nullopt;
  }
  if (is_dir(*h)) {
    report_write_failure(windows_path, "a folder of that name is in the way");
    return std::nullopt;
  }
  return h;
}

// Writes beside the target and renames over it. The temporary file has one fixed name per
// target, so that one left by an interrupted run is taken up by the next write, not piled up.
bool write_host_atomically(std::string_view windows_path, const std::string& host, const void* data,
                           size_t size, mode_t mode = 0644) {
  size_t slash = host.rfind('/');
  std::string dir = host.substr(0, slash);
  // The temporary file must be in the target's own folder, because rename cannot cross file
  // systems. For "labo/x.txt" it is "labo/.x.txt.tmp", a form that list_folder leaves out.
  std::string tmp = dir + "/." + host.substr(slash + 1) + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    report_write_failure(windows_path, std::strerror(errno));
    return false;
  }
  const char* p = static_cast<const char*>(data);
  size_t left = size;
  int error = 0;
  while (left > 0 && error == 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) {
      // A write that takes no bytes counts as a full disk; without this the loop would never end.
      error = n < 0 ? errno : ENOSPC;
    } else {
      p += n;
      left -= static_cast<size_t>(n);
    }
  }
  // The umask must not drop a program's x bits.
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  // The data must reach the disk before the rename, or a crash could leave the final name on a
  // file with missing contents. Each step runs only while error is 0, except close, which must
  // happen in any case; the first error is the one reported.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(tmp.c_str(), host.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(tmp.c_str());
    report_write_failure(windows_path, std::strerror(error));
    return false;
  }
  return true;
}

}  // namespace

bool is_host_file(const std::string& host) {
  struct stat st;
  return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void set_machine_root(const std::string& host_root) {
  g_root = host_root;
  while (g_root.size() > 1 && g_root.back() == '/') g_root.pop_back();
  // A new root starts again in the install folder, as the old current folder may not exist there.
  g_current = std::string(kInstallDirectory);
}

const std::string& machine_root() { return g_root; }

// Works on the text alone: the path need not exist, and the letters keep the case given, apart
// from the drive. A drive root comes out as "C:\", other paths without a closing backslash.
std::optional<std::string> full_windows_path(std::string_view windows_path) {
  auto p = parse(windows_path);
  if (!p) return std::nullopt;
  std::string out = std::string(1, p->drive) + ":\\";
  for (size_t i = 0; i < p->parts.size(); ++i) {
    if (i) out += '\\';
    out += p->parts[i];
  }
  return out;
}

// Walks down from the drive folder. Every component before the last must be an existing folder,
// even for writing, so at most one new name is added. The result may be a file or a folder;
// callers check which they need.
std::optional<std::string> host_path(std::string_view windows_path, bool for_writing) {
  auto p = parse(windows_path);
  if (!p) return std::nullopt;
  std::string host = drive_folder(p->drive);
  if (host.empty()) return std::nullopt;
  for (size_t i = 0; i < p->parts.size(); ++i) {
    bool last = i + 1 == p->parts.size();
    auto found = match_entry(host, p->parts[i]);
    if (found) {
      host = *found;
      if (!last && !is_dir(host)) return std::nullopt;
    } else if (for_writing && last) {
      host += "/" + p->parts[i];
    } else {
      return std::nullopt;
    }
  }
  return host;
}

bool file_exists(std::string_view windows_path) {
  std::string_view last = windows_path;
  size_t cut = windows_path.find_last_of("\\/");
  if (cut != std::string_view::npos) last = windows_path.substr(cut + 1);
  if (!has_wildcards(last)) {
    auto h = host_path(windows_path);
    return h && is_host_file(*h);
  }
  // The separator stays on the folder part, so that "\*.txt" looks in the root of the drive and
  // not in the current folder.
  std::string folder(cut == std::string_view::npos ? std::string_view(".")
                                                   : windows_path.substr(0, cut + 1));
  auto dir = host_path(folder.empty() ? std::string_view(".") : std::string_view(folder));
  if (!dir || !is_dir(*dir)) return false;
  for (auto& e : entries(*dir)) {
    if (wildcard_match(last, e) && is_host_file(*dir + "/" + e)) return true;
  }
  return false;
}

bool folder_exists(std::string_view windows_path) {
  auto h = host_path(windows_path);
  return h && is_dir(*h);
}

std::vector<std::string> list_folder(std::string_view windows_pattern) {
  std::vector<std::string> out;
  std::string pattern = "*";
  std::string folder(windows_pattern);
  // The whole text is tried as a folder first; only when that fails is its last component taken as
  // the pattern.
  if (!folder_exists(folder)) {
    size_t cut = folder.find_last_of("\\/");
    pattern = cut == std::string::npos ? folder : folder.substr(cut + 1);
    folder = cut == std::string::npos ? "." : folder.substr(0, cut + 1);
  }
  auto dir = host_path(folder);
  if (!dir || !is_dir(*dir)) return out;
  for (auto& e : entries(*dir)) {
    if (e[0] == '.' && e.find(".tmp") != std::string::npos) continue;  // our own unfinished writes
    if (wildcard_match(pattern, e)) out.push_back(e);
  }
  // Stable, so names that differ only in case keep the byte order entries() gave them.
  std::stable_sort(out.begin(), out.end(),
                   [](const std::string& a, const std::string& b) { return ucase(a) < ucase(b); });
  return out;
}

namespace {
struct MissingFiles {
  bool reporting = false;
  std::vector<std::string> paths;
};
MissingFiles& missing() {
  static MissingFiles m;
  return m;
}
}  // namespace

// Turning reporting on or off also empties the list.
void set_report_missing_files(bool on) {
  missing().reporting = on;
  missing().paths.clear();
}

void report_missing_file(std::string_view windows_path) {
  MissingFiles& m = missing();
  if (!m.reporting) return;
  if (std::find(m.paths.begin(), m.paths.end(), windows_path) != m.paths.end()) return;
  m.paths.emplace_back(windows_path);
  std::fprintf(stderr, "missing file: %.*s\n", static_cast<int>(windows_path.size()),
               windows_path.data());
}

const std::vector<std::string>& missing_files() { return missing().paths; }

// An empty file gives an empty vector, not nothing. Only a path without a regular file is reported
// as missing; a file that exists but cannot be opened or read just gives nothing.
std::optional<std::vector<uint8_t>> read_file_bytes(std::string_view windows_path) {
  auto h = host_path(windows_path);
  if (!h || !is_host_file(*h)) {
    report_missing_file(windows_path);
    return std::nullopt;
  }
  std::FILE* f = std::fopen(h->c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> data;
  // Read in one go at the size the file has now; a file that grows meanwhile is read on.
  struct stat st;
  if (::fstat(fileno(f), &st) == 0 && st.st_size > 0) data.resize(static_cast<size_t>(st.st_size));
  size_t got = data.empty() ? 0 : std::fread(data.data(), 1, data.size(), f);
  // Cuts off the unread tail if the file became shorter after its size was taken.
  data.resize(got);
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  bool bad = std::ferror(f);
  std::fclose(f);
  if (bad) return std::nullopt;
  return data;
}

std::optional<std::string> read_file_text(std::string_view windows_path) {
  auto bytes = read_file_bytes(windows_path);
  if (!bytes) return std::nullopt;
  return cp1252_to_utf8(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::optional<std::vector<std::string>> read_file_lines(std::string_view windows_path) {
  auto text = read_file_text(windows_path);
  if (!text) return std::nullopt;
  return split_lines(*text);
}

bool write_file_bytes(std::string_view windows_path, const std::vector<uint8_t>& bytes) {
  auto h = write_target(windows_path);
  if (!h || !write_host_atomically(windows_path, *h, bytes.data(), bytes.size())) return false;
  trace::line("write", trace::quote(windows_path));
  return true;
}

bool write_file_text(std::string_view windows_path, std::string_view utf8_text) {
  std::string bytes = utf8_to_cp1252(utf8_text);
  return write_file_bytes(windows_path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TextFileWriter::~TextFileWriter() = default;

// Checks the target now, so a bad path shows before any text is produced, but creates nothing on
// disk. Opening again drops text not yet closed.
bool TextFileWriter::open(std::string_view windows_path) {
  open_ = write_target(windows_path).has_value();
  windows_path_ = windows_path;
  content_.clear();
  return open_;
}

void TextFileWriter::write(std::string_view utf8_text) {
  if (open_) content_ += utf8_text;
}

void TextFileWriter::write_line(std::string_view utf8_text) {
  write(utf8_text);
  write("\r\n");
}

// The writer is closed even when the write fails and the text is dropped, so a second close()
// returns false and cannot retry.
bool TextFileWriter::close() {
  if (!open_) return false;
  open_ = false;
  bool ok = write_file_text(windows_path_, content_);
  content_.clear();
  return ok;
}

// A failed open also clears the lines of an earlier file, so at_end() is then true.
bool TextFileReader::open(std::string_view windows_path) {
  auto lines = read_file_lines(windows_path);
  open_ = lines.has_value();
  lines_ = open_ ? std::move(*lines) : std::vector<std::string>{};
  next_ = 0;
  return open_;
}

bool TextFileReader::read_line(std::string& line) {
  if (!open_ || next_ >= lines_.size()) return false;
  line = lines_[next_++];
  return true;
}

// The source is in memory before the target is touched. This writes to the host directly and not
// through write_file_bytes, so the trace shows one "copy" and no "write".
bool copy_file(std::string_view source, std::string_view target) {
  auto bytes = read_file_bytes(source);
  if (!bytes) return false;
  auto h = write_target(target);
  if (!h) return false;
  // A copy keeps the source's permissions, so a copied program can still be started.
  struct stat st;
  mode_t mode = 0644;
  if (auto src = host_path(source); src && ::stat(src->c_str(), &st) == 0) mode = st.st_mode & 0777;
  if (!write_host_atomically(target, *h, bytes->data(), bytes->size(), mode)) return false;
  trace::line("copy", trace::quote(source) + " " + trace::quote(target));
  return true;
}

// Folders are refused. For a link to a file, unlink removes the link and leaves the file it points
// to.
bool delete_file(std::string_view windows_path) {
  auto h = host_path(windows_path);
  if (!h || !is_host_file(*h)) return false;
  if (::unlink(h->c_str()) != 0) return false;
  trace::line("delete", trace::quote(windows_path));
  return true;
}

// Makes one level only, since host_path lets just the last component be missing. A file of that
// name makes mkdir fail.
bool make_folder(std::string_view windows_path) {
  if (folder_exists(windows_path)) return true;
  auto h = host_path(windows_path, true);
  if (!h) return false;
  if (::mkdir(h->c_str(), 0755) != 0) return false;
  trace::line("mkdir", trace::quote(windows_path));
  return true;
}

bool change_folder(std::string_view windows_path) {
  auto full = full_windows_path(windows_path);
  if (!full || !folder_exists(*full)) return false;
  // Stores the resolved form, so later relative paths start from an absolute folder; on failure
  // the old one stays.
  g_current = *full;
  return true;
}

std::string current_folder() { return g_current; }

}  // namespace plat
