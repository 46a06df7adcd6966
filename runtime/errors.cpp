/*
 * Folds errno values into the fewer run-time numbers; a value not listed becomes 57, so every
 * failure gets a number.
 */
#include "errors.h"

#include <cerrno>

namespace rt {

int errorFromErrno(int e) {
  switch (e) {
    case ENOENT: return err::FileNotFound;
    case ENOTDIR: return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    case ENOSPC:
    case EDQUOT: return err::DiskFull;
    case ENOMEM: return err::OutOfMemory;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return err::DiskNotReady;
    default: return err::DeviceIO;
  }
}

}  // namespace rt
