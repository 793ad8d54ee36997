// The virtual Windows machine's files: how Windows paths find host files, and that a write never
// leaves a damaged or doubled file behind.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/fixtures.h"

namespace plat {
namespace {

namespace fs = std::filesystem;
using orv::testing::Machine;

// Gtest builds a new fixture object for each test, so each test starts with its own Machine and
// files left by one test can't satisfy another. SetUp makes that machine the current one before
// the test body calls the path functions.
class PlatformFiles : public ::testing::Test {
 protected:
  void SetUp() override { machine.use(); }

  // Names of the host folder a Windows folder of the machine is (hidden ones included).
  std::set<std::string> host_entries(const std::string& windows_folder) const {
    // A set drops the order in which the host lists the folder, so callers compare whole listings;
    // one stray file, such as a forgotten temporary, makes the comparison fail.
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(machine.host(windows_folder)))
      names.insert(e.path().filename().string());
    return names;
  }

  Machine machine;
};

TEST_F(PlatformFiles, EveryComponentIsFoundWithoutRegardToCase) {
  machine.write("C:\\Jeu\\Été\\TempSave", "old");
  const std::string file = machine.host("C:\\Jeu\\Été\\TempSave");
  // The list mixes both slashes, doubled slashes, dot components and a path without a drive. É
  // against é shows that case folding must go beyond ASCII, and jeu\x\.. must resolve although no
  // folder x exists.
  for (const char* path : {"C:\\Jeu\\Été\\TempSave", "c:\\jeu\\été\\tempsave",
                           "C:\\JEU\\ÉTÉ\\TEMPSAVE", "C:/jeu/été/tempsave", "C:\\jeu/ÉTÉ\\TempSave",
                           "C:\\jeu\\x\\..\\.\\été\\\\tempsave", "\\JEU\\été\\tempSave"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(host_path(path), file);
    EXPECT_TRUE(file_exists(path));
    EXPECT_EQ(read_file_text(path), "old");
  }
  // Unlike host_path, this works on the text of the path: the drive letter is raised, slashes are
  // turned and x/.. is dropped, but "jeu" keeps the caller's case although the folder is "Jeu".
  EXPECT_EQ(full_windows_path("c:/jeu\\x/../Été"), "C:\\jeu\\Été");
}

TEST_F(PlatformFiles, WritingThroughAnotherCaseReplacesTheExistingFile) {
  struct Writer {
    const char* name;
    // A plain function pointer is enough because none of these lambdas captures anything.
    bool (*write)(const char* path);
  };
  const Writer writers[] = {
      {"write_file_text", [](const char* p) { return write_file_text(p, "new"); }},
      {"write_file_bytes",
       [](const char* p) {
         return write_file_bytes(p, {'n', 'e', 'w'});
       }},
      {"TextFileWriter",
       [](const char* p) {
         TextFileWriter w;
         if (!w.open(p)) return false;
         w.write("new");
         return w.close();
       }},
      {"copy_file", [](const char* p) { return copy_file("C:\\source.txt", p); }},
  };
  machine.write("C:\\source.txt", "new");
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    // Puts the old content back for each writer, so that one which reports success without writing
    // can't pass on the "new" left by the round before.
    machine.write("C:\\Jeu\\Sauve\\TempSave", "old");
    ASSERT_TRUE(w.write("c:/JEU\\sauve/tempsave"));
    // On a host that tells case apart, a writer using the name as given would leave "tempsave"
    // beside "TempSave", and the set would hold two names.
    EXPECT_EQ(host_entries("C:\\Jeu\\Sauve"), std::set<std::string>{"TempSave"});
    EXPECT_EQ(machine.read("C:\\Jeu\\Sauve\\TempSave"), "new");
  }
  // A new file takes the case the program gave, in the folder that exists.
  ASSERT_TRUE(write_file_text("c:\\jeu\\SAUVE/Nouveau.txt", "x"));
  EXPECT_EQ(host_entries("C:\\Jeu\\Sauve"), (std::set<std::string>{"Nouveau.txt", "TempSave"}));
}

TEST_F(PlatformFiles, PathsClimbingOutOfTheirDriveAreRefusedLikeMissingFiles) {
  machine.add_drive('D');
  fs::create_directories(machine.host("D:\\a"));
  // Where each path would land if the climb were followed: the machine folder itself.
  std::ofstream(machine.root() + "/x") << "outside";
  std::ofstream(machine.root() + "/b") << "outside";
  // D:\a\..\..\b goes down to a, back to the root, then one step above it, where the bait file b
  // lies. The last path climbs out and comes down again into c\WINDOWS; it is refused for the
  // climb, wherever it ends. The relative path needs a current folder at most one level deep for
  // its two steps to leave the drive.
  for (const char* path : {"C:\\..\\x", "C:/../x", "D:\\a\\..\\..\\b", "\\..\\x", "..\\..\\x",
                           "C:\\ORVANDESSE\\..\\..\\x", "C:\\WINDOWS\\..\\..\\c\\WINDOWS"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(host_path(path), std::nullopt);
    EXPECT_EQ(host_path(path, true), std::nullopt);
    EXPECT_EQ(full_windows_path(path), std::nullopt);
    EXPECT_FALSE(file_exists(path));
    EXPECT_FALSE(folder_exists(path));
    EXPECT_EQ(read_file_bytes(path), std::nullopt);
    EXPECT_FALSE(write_file_text(path, "written"));
    EXPECT_FALSE(delete_file(path));
    EXPECT_FALSE(copy_file(path, "C:\\copy"));
  }
  EXPECT_EQ(orv::testing::read_host_file(machine.root() + "/x"), "outside");
  EXPECT_EQ(orv::testing::read_host_file(machine.root() + "/b"), "outside");
  EXPECT_FALSE(machine.exists("C:\\copy"));
}

TEST_F(PlatformFiles, ADriveWithoutAFolderIsUnreadable) {
  // The three forms are a file, the bare root and a path with no slash after the colon.
  for (const char* path : {"E:\\x.txt", "E:\\", "e:x.txt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(host_path(path, true), std::nullopt);
    EXPECT_FALSE(file_exists(path));
    EXPECT_FALSE(folder_exists(path));
    EXPECT_EQ(read_file_bytes(path), std::nullopt);
    EXPECT_FALSE(write_file_text(path, "x"));
    EXPECT_FALSE(make_folder(path));
  }
  EXPECT_TRUE(list_folder("E:\\*.*").empty());
  // The counterpart: a bare root is accepted when its drive has a folder, so the refusals above
  // come from the missing drive and not from the form of the path.
  EXPECT_TRUE(folder_exists("C:\\"));
}

TEST_F(PlatformFiles, ExistsByPattern) {
  machine.write("C:\\Jeu\\alpha.txt", "");
  machine.write("C:\\Jeu\\BETA.TXT", "");
  machine.write("C:\\Jeu\\readme", "");
  fs::create_directories(machine.host("C:\\Jeu\\dossier.dat"));  // a folder is not a file
  // Each question mark stands for one character here: five match alpha, four match BETA, three
  // match neither. "readme.*" also finds a name without a dot, as on Windows, and "*.dat" meets
  // nothing but the folder.
  const std::pair<const char*, bool> cases[] = {
      {"C:\\Jeu\\*.txt", true},     {"c:\\JEU\\*.TXT", true},    {"C:/jeu/b*", true},
      {"C:\\Jeu\\?????.txt", true}, {"C:\\Jeu\\????.txt", true}, {"C:\\Jeu\\???.txt", false},
      {"C:\\Jeu\\readme.*", true},  {"C:\\Jeu\\*.wav", false},   {"C:\\Jeu\\*.dat", false},
      {"C:\\Absent\\*.txt", false}, {"C:\\Jeu\\gamma*", false},
  };
  for (auto [pattern, expected] : cases) EXPECT_EQ(file_exists(pattern), expected) << pattern;
}

// A full disk, simulated by a file size limit for this process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Must come before the limit is lowered, since the default action of SIGXFSZ ends the process.
    saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // write() fails with EFBIG instead
    rlimit limit = saved_;
    // Lowers the soft limit and keeps the hard one, because an unprivileged process could not
    // raise a lowered hard limit again in the destructor.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    // Restored after the limit, so that there is no moment with the low limit and the default
    // handler together.
    std::signal(SIGXFSZ, saved_handler_);
  }
  // A copy would restore the limit and the handler a second time, perhaps in the middle of another
  // object's life.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*saved_handler_)(int) = SIG_DFL;
};

TEST_F(PlatformFiles, AFailedWriteLeavesThePreviousFileIntactAndNoTemporaryFile) {
  // 65536 bytes, sixteen times the limit set below, so each writer runs into it. The file is made
  // before the limit applies because copy_file needs it as its source.
  const std::string big(64 * 1024, 'z');
  machine.write("C:\\Jeu\\big.txt", big);
  struct Writer {
    const char* name;
    // std::function, since some of these lambdas capture big and can't become plain function
    // pointers.
    std::function<bool(const char*)> write;
  };
  const Writer writers[] = {
      {"write_file_text", [&](const char* p) { return write_file_text(p, big); }},
      {"write_file_bytes",
       [&](const char* p) {
         return write_file_bytes(p, std::vector<uint8_t>(big.begin(), big.end()));
       }},
      {"TextFileWriter",
       [&](const char* p) {
         TextFileWriter w;
         if (!w.open(p)) return false;
         // The result of the write is not looked at here, so close must be the one to report the
         // failure.
         w.write_line(big);
         return w.close();
       }},
      {"copy_file", [](const char* p) { return copy_file("C:\\Jeu\\big.txt", p); }},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    machine.write("C:\\Jeu\\save.txt", "previous game");
    bool written_existing, written_new;
    ::testing::internal::CaptureStderr();
    {
      // The limit holds for the whole process, including the file gtest captures standard error
      // in. The results are therefore kept in variables and checked after this block, when the
      // limit is lifted.
      FileSizeLimit full_disk(4096);
      written_existing = w.write("C:\\Jeu\\save.txt");
      written_new = w.write("C:\\Jeu\\fresh.txt");
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(written_existing);
    EXPECT_FALSE(written_new);
    // Standard error names each file and why it could not be written.
    EXPECT_NE(said.find("cannot write C:\\Jeu\\save.txt: File too large\n"), std::string::npos)
        << said;
    EXPECT_NE(said.find("cannot write C:\\Jeu\\fresh.txt: File too large\n"), std::string::npos)
        << said;
    EXPECT_EQ(machine.read("C:\\Jeu\\save.txt"), "previous game");
    // Neither fresh.txt nor a temporary may remain: a failed first write leaves no file at all.
    EXPECT_EQ(host_entries("C:\\Jeu"), (std::set<std::string>{"big.txt", "save.txt"}));
  }
  // A write that a killed run left half done leaves one temporary file, which the next write of
  // the same file takes up instead of adding another.
  machine.write("C:\\Jeu\\.save.txt.tmp", "half a game");
  EXPECT_TRUE(write_file_text("C:\\Jeu\\save.txt", "whole game"));
  EXPECT_EQ(machine.read("C:\\Jeu\\save.txt"), "whole game");
  // The leftover disappears because the temporary's name depends on the target's name alone; with
  // a different name for each run, .save.txt.tmp would still be listed here.
  EXPECT_EQ(host_entries("C:\\Jeu"), (std::set<std::string>{"big.txt", "save.txt"}));
  // Nowhere to write: said too.
  ::testing::internal::CaptureStderr();
  // A write doesn't create the missing folder, and the next one doesn't replace a folder by a
  // file; each failure has its own message.
  EXPECT_FALSE(write_file_text("C:\\Absent\\save.txt", "x"));
  EXPECT_FALSE(write_file_text("C:\\Jeu", "x"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot write C:\\Absent\\save.txt: its drive or folder does not exist"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("cannot write C:\\Jeu: a folder of that name is in the way"),
            std::string::npos)
      << said;
  // The same writes succeed with room on the disk.
  EXPECT_TRUE(write_file_text("C:\\Jeu\\save.txt", big));
  EXPECT_EQ(machine.read("C:\\Jeu\\save.txt"), big);
}

TEST_F(PlatformFiles, AWriterDestroyedWithoutCloseLeavesTheOldFile) {
  machine.write("C:\\Jeu\\save.txt", "previous game");
  {
    // Two writers are open at once in the same folder, and both are destroyed at the end of the
    // block. The target changes at close, so the old save stays and fresh.txt never appears.
    TextFileWriter w;
    ASSERT_TRUE(w.open("C:\\Jeu\\save.txt"));
    w.write_line("half of a new game");
    TextFileWriter fresh;
    ASSERT_TRUE(fresh.open("C:\\Jeu\\fresh.txt"));
    fresh.write_line("never closed");
  }
  EXPECT_EQ(machine.read("C:\\Jeu\\save.txt"), "previous game");
  EXPECT_EQ(host_entries("C:\\Jeu"), std::set<std::string>{"save.txt"});
}

TEST_F(PlatformFiles, TextIsWindows1252OnDisk) {
  ASSERT_TRUE(write_file_text("C:\\t.txt", "é œ € ’\r\n"));
  // The program's text is UTF-8, where € takes three bytes; on disk it is the single byte 0x80.
  // Reading turns it back.
  EXPECT_EQ(machine.read("C:\\t.txt"), "\xE9 \x9C \x80 \x92\r\n");
  EXPECT_EQ(read_file_text("C:\\t.txt"), "é œ € ’\r\n");

  // Every byte survives a read as text and a write back, the five undefined ones included.
  std::string every_byte;
  // The counter is an int because a char could not reach 256. The bytes include zero, a lone CR
  // and a lone LF, so the text functions must neither stop at a zero nor convert line ends.
  for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
  machine.write("C:\\all.bin", every_byte);
  auto text = read_file_text("C:\\all.bin");
  ASSERT_TRUE(text.has_value());
  ASSERT_TRUE(write_file_text("C:\\again.bin", *text));
  EXPECT_EQ(machine.read("C:\\again.bin"), every_byte);
}

TEST_F(PlatformFiles, ReadingAcceptsCrLfAndLf) {
  using Lines = std::vector<std::string>;
  // A line end closes a line and doesn't open another: "un\ndeux\n" gives two lines, the same as
  // without its last newline. An empty file gives none, while a lone CR LF gives one empty line.
  const std::pair<const char*, Lines> cases[] = {
      {"un\r\ndeux\r\n", {"un", "deux"}},
      {"un\ndeux\n", {"un", "deux"}},
      {"un\r\ndeux", {"un", "deux"}},
      {"un\n\r\ndeux\n", {"un", "", "deux"}},
      {"\xE9t\xE9\r\n", {"été"}},
      {"", {}},
      {"\r\n", {""}},
  };
  for (const auto& [bytes, expected] : cases) {
    // PrintToString shows the line ends as escapes, which keeps the trace readable.
    SCOPED_TRACE(::testing::PrintToString(std::string(bytes)));
    machine.write("C:\\lines.txt", std::string(bytes));
    EXPECT_EQ(read_file_lines("C:\\lines.txt"), expected);
    TextFileReader reader;
    ASSERT_TRUE(reader.open("C:\\lines.txt"));
    Lines read;
    // The loop stops on the result of read_line and not on an empty string, so the blank line in
    // "un\n\r\ndeux\n" is kept.
    for (std::string line; reader.read_line(line);) read.push_back(line);
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(reader.at_end());
  }
}

}  // namespace
}  // namespace plat
