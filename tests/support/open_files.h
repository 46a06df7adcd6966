// What this process holds open, for tests that check that a program let a
// file or device go.
#pragma once
#include <string>

namespace test {

// Whether a descriptor of this process is open on the file at `path`.
bool isOpenHere(const std::string& path);

}  // namespace test
