/*
 * Opens libchafa at run time and gathers the addresses of its functions in one table, which
 * chafaLibrary() hands out by reference. Loading is all or nothing: a library or function that is
 * not found throws before any caller sees the table.
 */
#include "chafa_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace rt::term {

namespace {

constexpr const char* kLibrary = "libchafa.so.0";

class Loader {
 public:
  // RTLD_NOW binds the library's own undefined functions here, so one that cannot be bound fails
  // at this point and not in the middle of a drawing.
  Loader() : handle_(::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) throw std::runtime_error(std::string("cannot show a picture: ") + ::dlerror());
  }

  // F comes from the field passed in, whose type is taken from chafa.h, so the cast always gives
  // the signature the header declares. A new function needs a field in ChafaLibrary and a line in
  // load().
  template <typename F>
  void resolve(F& function, const char* name) {
    void* address = ::dlsym(handle_, name);
    if (address == nullptr)
      throw std::runtime_error(std::string("cannot show a picture: ") + kLibrary + " has no " + name);
    function = reinterpret_cast<F>(address);
  }

 private:
  void* handle_;  // never closed: the library stays for the rest of the program
};

ChafaLibrary load() {
  Loader loader;
  ChafaLibrary lib{};
  loader.resolve(lib.symbol_map_new, "chafa_symbol_map_new");
  loader.resolve(lib.symbol_map_add_by_tags, "chafa_symbol_map_add_by_tags");
  loader.resolve(lib.symbol_map_unref, "chafa_symbol_map_unref");
  loader.resolve(lib.canvas_config_new, "chafa_canvas_config_new");
  loader.resolve(lib.canvas_config_set_canvas_mode, "chafa_canvas_config_set_canvas_mode");
  loader.resolve(lib.canvas_config_set_pixel_mode, "chafa_canvas_config_set_pixel_mode");
  loader.resolve(lib.canvas_config_set_geometry, "chafa_canvas_config_set_geometry");
  loader.resolve(lib.canvas_config_set_symbol_map, "chafa_canvas_config_set_symbol_map");
  loader.resolve(lib.canvas_config_set_preprocessing_enabled, "chafa_canvas_config_set_preprocessing_enabled");
  loader.resolve(lib.canvas_config_set_dither_mode, "chafa_canvas_config_set_dither_mode");
  loader.resolve(lib.canvas_config_set_work_factor, "chafa_canvas_config_set_work_factor");
  loader.resolve(lib.canvas_config_unref, "chafa_canvas_config_unref");
  loader.resolve(lib.canvas_new, "chafa_canvas_new");
  loader.resolve(lib.canvas_draw_all_pixels, "chafa_canvas_draw_all_pixels");
  loader.resolve(lib.canvas_get_char_at, "chafa_canvas_get_char_at");
  loader.resolve(lib.canvas_get_raw_colors_at, "chafa_canvas_get_raw_colors_at");
  loader.resolve(lib.canvas_unref, "chafa_canvas_unref");
  // Needed only here, so it stays out of the table. It is called before the table is handed out,
  // ahead of any canvas.
  decltype(&::chafa_set_n_threads) setThreads = nullptr;
  loader.resolve(setThreads, "chafa_set_n_threads");
  setThreads(1);
  return lib;
}

}  // namespace

const ChafaLibrary& chafaLibrary() {
  // Set up once, even with several threads calling. If load() throws, the static stays unset and
  // the next call tries again.
  static const ChafaLibrary lib = load();
  return lib;
}

}  // namespace rt::term
