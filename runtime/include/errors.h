// Run-time errors carry the old platform's error numbers.
#pragma once
#include <stdexcept>
#include <string>

namespace rt {

namespace err {
inline constexpr int IllegalFunctionCall = 5;
inline constexpr int OutOfMemory = 7;
inline constexpr int Internal = 10;
inline constexpr int DeviceTimeout = 24;   // printer does not answer
inline constexpr int OutOfPaper = 27;      // printer off or out of paper
inline constexpr int FileNotFound = 53;
inline constexpr int BadRecordNumber = 63;
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathNotFound = 76;
inline constexpr int DeviceIO = 57;
}  // namespace err

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int code, const std::string& what)
      : std::runtime_error(what), code_(code) {}
  explicit RuntimeError(int code) : RuntimeError(code, "run-time error " + std::to_string(code)) {}
  int code() const { return code_; }

 private:
  int code_;
};

// Maps an errno value of a failed file operation to a run-time error number.
int errorFromErrno(int e);

}  // namespace rt
