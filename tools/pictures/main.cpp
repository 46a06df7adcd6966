// grfgen: writes the suite's title pictures as screen image files into the
// directory named on the command line.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: grfgen OUTPUT-DIRECTORY\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const pictures::Picture& p : pictures::allPictures()) {
    pictures::Canvas canvas;
    p.draw(canvas);
    auto bytes = canvas.grfImage();
    std::filesystem::path file = dir / p.fileName;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              std::streamsize(bytes.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "grfgen: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
