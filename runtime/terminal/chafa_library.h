// libchafa, loaded when the first picture is shown: a program that shows no
// picture starts without it (and without glib, which it pulls in).
#pragma once
#include <chafa.h>

namespace rt::term {

// The functions of libchafa that the picture cells use.
struct ChafaLibrary {
  decltype(&::chafa_symbol_map_new) symbol_map_new;
  decltype(&::chafa_symbol_map_add_by_tags) symbol_map_add_by_tags;
  decltype(&::chafa_symbol_map_unref) symbol_map_unref;
  decltype(&::chafa_canvas_config_new) canvas_config_new;
  decltype(&::chafa_canvas_config_set_canvas_mode) canvas_config_set_canvas_mode;
  decltype(&::chafa_canvas_config_set_pixel_mode) canvas_config_set_pixel_mode;
  decltype(&::chafa_canvas_config_set_geometry) canvas_config_set_geometry;
  decltype(&::chafa_canvas_config_set_symbol_map) canvas_config_set_symbol_map;
  decltype(&::chafa_canvas_config_set_preprocessing_enabled) canvas_config_set_preprocessing_enabled;
  decltype(&::chafa_canvas_config_set_dither_mode) canvas_config_set_dither_mode;
  decltype(&::chafa_canvas_config_set_work_factor) canvas_config_set_work_factor;
  decltype(&::chafa_canvas_config_unref) canvas_config_unref;
  decltype(&::chafa_canvas_new) canvas_new;
  decltype(&::chafa_canvas_draw_all_pixels) canvas_draw_all_pixels;
  decltype(&::chafa_canvas_get_char_at) canvas_get_char_at;
  decltype(&::chafa_canvas_get_raw_colors_at) canvas_get_raw_colors_at;
  decltype(&::chafa_canvas_unref) canvas_unref;
};

// The library, loaded on the first call and set to draw on the calling
// thread alone (an 80x25 picture needs no pool of threads). Throws
// std::runtime_error, naming the library, when it cannot be loaded.
const ChafaLibrary& chafaLibrary();

}  // namespace rt::term
