// Keys named readably in a test's messages: "F1", "'a'", "Enter".
#pragma once
#include <string>

#include "key.h"

namespace test {

std::string keyName(rt::Key k);

}  // namespace test
