/*
 * Maps Windows paths to host files under one root folder and writes, links or reads them there.
 * Every path goes through host(), so the drive letter's case and the slash direction do not
 * matter. Both the byte-vector and text writers end in the string write(), which replaces the
 * file. The object holds just the root, so its methods can be called in any order.
 */
#include "tools/writers/machine_folder.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace plat {

MachineFolder::MachineFolder(std::string root) : root_(std::move(root)) {}

std::string MachineFolder::host(const std::string& windows_path) const {
  std::string p = windows_path;
  for (char& c : p)
    if (c == '\\') c = '/';
  std::string drive(1, static_cast<char>(std::tolower(static_cast<unsigned char>(p[0]))));
  // The size check keeps substr from throwing on a lone letter: "D" and "D:" both give ROOT/d.
  return root_ + "/" + drive + (p.size() > 2 ? p.substr(2) : "");
}

void MachineFolder::write(const std::string& windows_path, const std::string& bytes) const {
  std::string h = host(windows_path);
  fs::create_directories(fs::path(h).parent_path());
  // A new file in its place: a file linked from another machine stays as it was.
  std::error_code ignored;
  fs::remove(h, ignored);
  // Binary mode keeps the CR LF pairs from write_text as they are.
  std::ofstream(h, std::ios::binary) << bytes;
}

void MachineFolder::write(const std::string& windows_path,
                          const std::vector<uint8_t>& bytes) const {
  write(windows_path, std::string(bytes.begin(), bytes.end()));
}

void MachineFolder::write_text(const std::string& windows_path,
                               const std::vector<std::string>& lines) const {
  std::string text;
  for (auto& l : lines) text += l + "\r\n";
  write(windows_path, text);
}

void MachineFolder::folder(const std::string& windows_path) const {
  fs::create_directories(host(windows_path));
}

void MachineFolder::add_drive(char letter) const {
  fs::create_directories(root_ + "/" + static_cast<char>(std::tolower(letter)));
}

// The target is used as given, not mapped by host().
void MachineFolder::link(const std::string& windows_path, const std::string& target) const {
  std::string h = host(windows_path);
  fs::create_directories(fs::path(h).parent_path());
  std::error_code ec;
  fs::remove(h, ec);
  fs::create_symlink(target, h, ec);
  if (ec) fs::copy_file(target, h, fs::copy_options::overwrite_existing, ec);
}

std::string MachineFolder::read(const std::string& windows_path) const {
  std::ifstream in(host(windows_path), std::ios::binary);
  std::ostringstream ss;
  // If the file did not open, nothing is inserted and the result is empty.
  ss << in.rdbuf();
  return ss.str();
}

bool MachineFolder::exists(const std::string& windows_path) const {
  // Follows links, so one whose target is gone counts as missing.
  return fs::exists(host(windows_path));
}

void MachineFolder::use() const { set_machine_root(root_); }

}  // namespace plat
