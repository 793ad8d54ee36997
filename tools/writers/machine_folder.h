// A machine folder written by code (the tests' machines, the demo generator): files by Windows
// path, one host folder per drive ("C:\x\y" is ROOT/c/x/y).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class MachineFolder {
 public:
  explicit MachineFolder(std::string root);

  const std::string& root() const { return root_; }
  // Host path of a Windows path of this machine ("C:\x\y" -> ROOT/c/x/y).
  std::string host(const std::string& windows_path) const;
  // Writes a file, its folders created, over any file already there.
  void write(const std::string& windows_path, const std::string& bytes) const;
  void write(const std::string& windows_path, const std::vector<uint8_t>& bytes) const;
  // A text file of the given lines, each ended by CR LF.
  void write_text(const std::string& windows_path, const std::vector<std::string>& lines) const;
  // A folder, and the folders above it.
  void folder(const std::string& windows_path) const;
  void add_drive(char letter) const;
  // A link to a host file (a copy where links cannot be made).
  void link(const std::string& windows_path, const std::string& target) const;
  // A file's bytes (empty when it cannot be read), and whether it exists.
  std::string read(const std::string& windows_path) const;
  bool exists(const std::string& windows_path) const;
  // Makes this machine the platform's machine for calls made directly by a test.
  void use() const;

 private:
  std::string root_;
};

}  // namespace plat
