/*
 * Keeps one file open at a time, in one of two modes, and reports each failure through the fault
 * box before giving a neutral result. A sequential file is read whole into memory on opening, and
 * ReadItem and ReadNumber then move one shared position through it, item by item. A record file
 * stays open as a descriptor, and its records are read and written at offsets worked out from
 * their numbers. Both open functions close the previous file first, and an access in the wrong
 * mode raises "Bad file name or number".
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/fault.h"
#include "platform/internal.h"

namespace {

enum class Mode { kNone, kInput, kRecords };

struct OpenFile {
  Mode mode = Mode::kNone;
  // Sequential file: its readable part (everything before a byte 26).
  std::string data;
  size_t pos = 0;
  // Record file.
  int fd = -1;
  // Every fault raised while the file is open names it.
  std::string name;
};

// The state shared by all functions here. A default OpenFile means nothing is open: no mode, fd -1
// and an empty name.
OpenFile file;

constexpr long kRecordSize = static_cast<long>(sizeof(Record));

// The fault that names a failed file-system call best, with its message.
std::pair<int, std::string> SystemFault(int error, const std::string& name) {
  switch (error) {
    case ENOENT: {
      // A missing folder on the way is another fault than a missing file.
      const size_t slash = name.find_last_of('/');
      // For "a/b.txt" this looks at "a". A name without a slash, or with its only slash in front,
      // has no folder to check and counts as a missing file.
      struct stat st {};
      if (slash != std::string::npos && slash > 0 && stat(name.substr(0, slash).c_str(), &st) != 0)
        return {kPathNotFound, FaultMessage(kPathNotFound)};
      return {kFileNotFound, FaultMessage(kFileNotFound)};
    }
    case ENOTDIR: return {kPathNotFound, FaultMessage(kPathNotFound)};
    case EACCES:
    case EPERM:
    case EROFS: return {kPermissionDenied, FaultMessage(kPermissionDenied)};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {kDiskFull, FaultMessage(kDiskFull)};
    case ENAMETOOLONG: return {kBadFileName, FaultMessage(kBadFileName)};
    default:
      return {kPathFileAccess, FaultMessage(kPathFileAccess) + " (" + std::strerror(error) + ")"};
  }
}

void ReportSystemFault(int error, const std::string& name) {
  const auto [number, message] = SystemFault(error, name);
  if (name.empty()) {
    ReportFault(number, message);
  } else {
    ReportFileFault(number, message, name);
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool EndsItem(char c) { return c == ',' || c == '\r' || c == '\n'; }

bool AtEnd() { return file.pos >= file.data.size(); }
char Peek() { return file.data[file.pos]; }

// Consumes one separator: a comma, or one line end where CR LF and LF CR
// count as one.
void ConsumeSeparator() {
  if (AtEnd()) return;
  const char c = Peek();
  if (c == ',') {
    ++file.pos;
  } else if (c == '\r' || c == '\n') {
    ++file.pos;
    // Only the opposite character completes a pair, so CR LF is one line end while LF LF is two,
    // the second ending an empty item.
    const char pair = c == '\r' ? '\n' : '\r';
    if (!AtEnd() && Peek() == pair) ++file.pos;
  }
}

bool HaveInput() {
  if (file.mode == Mode::kInput) return true;
  ReportFault(kBadFileNumber);
  return false;
}

bool HaveRecords() {
  if (file.mode == Mode::kRecords) return true;
  ReportFault(kBadFileNumber);
  return false;
}

bool ValidName(const std::string& name) {
  if (!name.empty() && name.find('\0') == std::string::npos) return true;
  ReportFault(kBadFileName);
  return false;
}

bool GoodRecordNumber(long r) {
  // Past this the byte offset no longer fits the file's offsets.
  if (r >= 1 && r <= (1L << 40)) return true;
  ReportFault(kBadRecordNumber);
  return false;
}

}  // namespace

bool OpenInput(const std::string& name) {
  CloseFile();
  if (!ValidName(name)) return false;
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ReportSystemFault(errno, name);
    return false;
  }
  struct stat st {};
  const bool stated = fstat(fd, &st) == 0;
  if (!stated || S_ISDIR(st.st_mode)) {
    // fstat succeeds on a folder and leaves no error, so EISDIR is supplied. The code is saved
    // before close, which may change errno.
    const int error = stated ? EISDIR : errno;
    close(fd);
    ReportSystemFault(error, name);
    return false;
  }
  std::string data;
  char chunk[65536];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    // A read interrupted by a signal is no failure and is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      close(fd);
      ReportSystemFault(error, name);
      return false;
    }
    if (n == 0) break;
    data.append(chunk, static_cast<size_t>(n));
  }
  close(fd);
  const size_t stop = data.find('\x1a');
  if (stop != std::string::npos) data.resize(stop);
  // The shared state is filled only once the whole file has been read, so a failed open leaves no
  // file open.
  file.data = std::move(data);
  file.pos = 0;
  file.name = name;
  file.mode = Mode::kInput;
  return true;
}

bool OpenRecords(const std::string& name) {
  CloseFile();
  if (!ValidName(name)) return false;
  // Without O_TRUNC an existing file keeps its records.
  const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    ReportSystemFault(errno, name);
    return false;
  }
  file.fd = fd;
  file.name = name;
  file.mode = Mode::kRecords;
  return true;
}

const std::string& OpenFileName() { return file.name; }

void CloseFile() {
  if (file.fd >= 0) close(file.fd);
  // Going back to fd -1 keeps a second call from closing the same descriptor again.
  file = OpenFile{};
}

bool AtEndOfFile() {
  // Answering true without an input file lets a loop that reads until the end stop.
  if (!HaveInput()) return true;
  return AtEnd();
}

std::string ReadItem() {
  if (!HaveInput()) return {};
  while (!AtEnd() && IsBlank(Peek())) ++file.pos;
  if (AtEnd()) {
    ReportFault(kInputPastEnd);
    return {};
  }
  std::string item;
  if (Peek() == '"') {
    // Inside quotes, commas, line ends and trailing blanks belong to the item: "a,b " keeps all
    // four characters.
    ++file.pos;
    while (!AtEnd() && Peek() != '"') item += file.data[file.pos++];
    while (!AtEnd() && !EndsItem(Peek())) ++file.pos;  // the closing quote and what follows it
  } else {
    while (!AtEnd() && !EndsItem(Peek())) item += file.data[file.pos++];
    while (!item.empty() && IsBlank(item.back())) item.pop_back();
  }
  ConsumeSeparator();
  return item;
}

int16_t ReadNumber() {
  int16_t value = 0;
  ReadNumber(value);
  return value;
}

bool ReadNumber(int16_t& value) {
  value = 0;
  if (!HaveInput()) return false;
  while (!AtEnd() && Peek() == ' ') ++file.pos;
  if (AtEnd()) {
    ReportFault(kInputPastEnd);
    return false;
  }
  // Sign, digits with one point, then an exponent.
  std::string number;
  bool digits = false;
  auto take_digits = [&] {
    bool any = false;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
      number += file.data[file.pos++];
      any = true;
    }
    return any;
  };
  if (Peek() == '+' || Peek() == '-') number += file.data[file.pos++];
  digits = take_digits();
  if (!AtEnd() && Peek() == '.') {
    number += file.data[file.pos++];
    // take_digits stands first so that it runs even when digits came before the point. "5." and
    // ".5" both count as numbers, a lone "." does not.
    digits = take_digits() || digits;
  }
  if (digits && !AtEnd()) {
    const char c = Peek();
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      // D is rewritten as e because strtold does not know it: "1D3" becomes "1e3". An exponent
      // without digits becomes e0.
      std::string exponent = "e";
      ++file.pos;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) exponent += file.data[file.pos++];
      std::string exp_digits;
      while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
        // Leading zeros add nothing; six digits are far past 16 bits already.
        if (exp_digits.size() < 6 && !(exp_digits.empty() && Peek() == '0')) exp_digits += Peek();
        ++file.pos;
      }
      number += exponent + (exp_digits.empty() ? "0" : exp_digits);
    }
  }
  // The rest of the item, then blanks and the separator behind it.
  while (!AtEnd() && !EndsItem(Peek()) && Peek() != ' ') ++file.pos;
  while (!AtEnd() && Peek() == ' ') ++file.pos;
  // Blanks before the separator are already gone, so "5 , 7" is two items, as is "5 7". The item
  // is consumed before its value is judged, so the next read starts behind it even after an
  // overflow.
  ConsumeSeparator();

  if (!digits) return true;
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const long double whole = std::nearbyint(std::strtold(number.c_str(), nullptr));
  // Tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and overflows. The
  // result is still true, because false is kept for reads that found no item.
  if (!(whole >= -32768.0L && whole <= 32767.0L)) {
    ReportFault(kOverflow);
    return true;
  }
  value = static_cast<int16_t>(whole);
  return true;
}

long RecordFileLength() {
  if (!HaveRecords()) return 0;
  struct stat st;
  if (fstat(file.fd, &st) != 0) {
    ReportSystemFault(errno, file.name);
    return 0;
  }
  // This counts bytes, not records: 18 means three records.
  return static_cast<long>(st.st_size);
}

Record ReadRecord(long r) {
  Record rec{};
  if (!HaveRecords() || !GoodRecordNumber(r)) return rec;
  size_t done = 0;
  // One pread may deliver fewer bytes than asked, so the loop goes on from done. Record 3 starts
  // at byte (3 - 1) * 6 = 12.
  while (done < rec.size()) {
    const ssize_t n = pread(file.fd, rec.data() + done, rec.size() - done,
                            static_cast<off_t>((r - 1) * kRecordSize) + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ReportSystemFault(errno, file.name);
      // Returns a fresh zero record, so bytes read before the failure are not passed on.
      return Record{};
    }
    if (n == 0) break;  // past the end: the rest stays 0
    done += static_cast<size_t>(n);
  }
  return rec;
}

bool WriteRecord(long r, const Record& rec) {
  if (!HaveRecords() || !GoodRecordNumber(r)) return false;
  size_t done = 0;
  while (done < rec.size()) {
    const ssize_t n = pwrite(file.fd, rec.data() + done, rec.size() - done,
                             static_cast<off_t>((r - 1) * kRecordSize) + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes no bytes sets no errno, so it is reported as a full disk.
      ReportSystemFault(n < 0 ? errno : ENOSPC, file.name);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}
