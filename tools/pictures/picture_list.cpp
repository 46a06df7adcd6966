/*
 * Pairs each output file name with its drawing routine; main.cpp walks the table in order and
 * writes one file per entry.
 */
#include "pictures.h"

namespace pictures {

std::span<const Picture> allPictures() {
  // Static, so the returned span stays valid after the call.
  static constexpr Picture kPictures[] = {
      {"INTRO.GRF", drawIntroPicture},
      {"LES1.GRF", drawLawPicture},
      {"LES2.GRF", drawChemistryPicture},
      {"LES3.GRF", drawCategoriesPicture},
      {"LES4.GRF", drawIncompatiblePicture},
      {"LES5.GRF", drawStoragePicture},
      {"LES6.GRF", drawMixingPicture},
      {"LES7.GRF", drawLabelPicture},
      {"LES8.GRF", drawDataSheetPicture},
      {"LES9.GRF", drawProtectionPicture},
      {"LES10.GRF", drawEmergencyPicture},
      {"SCORE.GRF", drawScorePicture},
  };
  return kPictures;
}

}  // namespace pictures
