// VLD: the menu program. It is also the login program of a trainee's
// account, so it starts in whatever directory the login gives it and works
// in its own, the installation directory.
#include <filesystem>

#include "program.h"
#include "vld_menu.h"

int main() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) std::filesystem::current_path(self.parent_path(), ec);
  return rt::runProgram(rt::Block{}, valdor::vld::RunMenu);
}
