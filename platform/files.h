// Files on the virtual Windows machine. The game sees Windows paths only ("D:\ozmire\labo\x.txt");
// the machine folder ROOT holds one folder per drive (ROOT/c is C:, ROOT/d may be a link to a
// mounted disc). Backslashes and slashes both separate; every component is matched without
// regard to case; a path that would climb out of its drive's root is refused like a missing file.
// Text files are Windows-1252 on disk and UTF-8 inside the program. Every file the game writes is
// written beside its place and renamed into it, so that an old file is never left truncated.
// No call throws; failures come back as false or nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The machine folder (host path) and the fixed places of the machine.
void set_machine_root(const std::string& host_root);
const std::string& machine_root();
constexpr std::string_view kWindowsDirectory = "C:\\WINDOWS";     // as GetWindowsDirectory gives it
constexpr std::string_view kInstallDirectory = "C:\\ORVANDESSE";  // the program's own folder

// The host path that a Windows path names, following the case of what exists. For writing,
// the last component may be missing (it is then created with the case given). Nothing when the
// drive has no folder, a folder on the way is missing, or the path climbs out of its drive.
std::optional<std::string> host_path(std::string_view windows_path, bool for_writing = false);
// A host path that names a regular file (following links).
bool is_host_file(const std::string& host);
// The normalised absolute Windows form of a path (current folder applied, "." and ".." folded).
std::optional<std::string> full_windows_path(std::string_view windows_path);

// A file exists. The last component may hold the wildcards * and ?, as the original's Dir.
bool file_exists(std::string_view windows_path);
// A folder exists (no wildcards).
bool folder_exists(std::string_view windows_path);
// Names of the entries of a folder that match a pattern ("C:\x\*.txt", or a folder name for
// all of its entries), sorted without regard to case.
std::vector<std::string> list_folder(std::string_view windows_pattern);

// The whole file as it is on disk; nothing when it cannot be read.
std::optional<std::vector<uint8_t>> read_file_bytes(std::string_view windows_path);

// A file the program opens that is not there (a read, a picture, a sound, music, a video): with
// reporting on (--missing-files) it is named once a run on standard error ("missing file: PATH")
// and kept in the list below. Reads and opens report their own; a check of existence does not.
void set_report_missing_files(bool on);
void report_missing_file(std::string_view windows_path);
// The missing files reported since reporting was turned on, each once, in the order reported.
const std::vector<std::string>& missing_files();
// The whole text, converted from Windows-1252.
std::optional<std::string> read_file_text(std::string_view windows_path);
// The lines of a text file without their ends (CR LF or LF); a last line without an end counts.
std::optional<std::vector<std::string>> read_file_lines(std::string_view windows_path);

// Writes a text (converted to Windows-1252, written as given: the caller puts the "\r\n").
bool write_file_text(std::string_view windows_path, std::string_view utf8_text);
// Writes bytes as they are. Both writers trace "write" on success; false on failure.
bool write_file_bytes(std::string_view windows_path, const std::vector<uint8_t>& bytes);

// A text file written line by line, as the original's Print #. Nothing reaches the file's place
// until close(), which renames it there; a writer destroyed without close() leaves the old file.
class TextFileWriter {
 public:
  TextFileWriter() = default;
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;
  bool open(std::string_view windows_path);     // starts an empty file; false for a bad path
  void write(std::string_view utf8_text);       // text as given
  void write_line(std::string_view utf8_text);  // text and CR LF
  bool close();  // false when the file could not be written; the old file is then untouched
  bool is_open() const { return open_; }

 private:
  std::string windows_path_;
  std::string content_;
  bool open_ = false;
};

// Reads a text file line by line, as the original's Line Input #.
class TextFileReader {
 public:
  // Reads the whole file's lines; false when it cannot be read.
  bool open(std::string_view windows_path);
  // Next line without its end; false (and `line` unchanged) at the end or when not open.
  bool read_line(std::string& line);
  bool at_end() const { return next_ >= lines_.size(); }
  void close() { lines_.clear(), next_ = 0, open_ = false; }
  bool is_open() const { return open_; }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  bool open_ = false;
};

// Copy replacing an existing target; delete; make a folder (an existing one is no error);
// change and tell the current folder.
bool copy_file(std::string_view source, std::string_view target);
bool delete_file(std::string_view windows_path);
bool make_folder(std::string_view windows_path);
bool change_folder(std::string_view windows_path);
std::string current_folder();

}  // namespace plat
