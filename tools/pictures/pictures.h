// The title pictures of the suite: one drawing routine per picture file.
#pragma once
#include <span>
#include <string_view>

#include "canvas.h"

namespace pictures {

struct Picture {
  const char* fileName;
  void (*draw)(Canvas&);
};

// All twelve pictures in the order MAIN, lessons 1 to 10, SCORE: the one
// list of the picture files, which the build writes and installs.
std::span<const Picture> allPictures();

void drawIntroPicture(Canvas& c);
void drawLawPicture(Canvas& c);
void drawChemistryPicture(Canvas& c);
void drawCategoriesPicture(Canvas& c);
void drawIncompatiblePicture(Canvas& c);
void drawStoragePicture(Canvas& c);
void drawMixingPicture(Canvas& c);
void drawLabelPicture(Canvas& c);
void drawDataSheetPicture(Canvas& c);
void drawProtectionPicture(Canvas& c);
void drawEmergencyPicture(Canvas& c);
void drawScorePicture(Canvas& c);

// The common layout of a lesson picture: a border, the lesson's title at
// the top and its subject at the bottom. The drawing goes between rows
// kLessonTop and kLessonBottom.
constexpr int kLessonTop = 34;
constexpr int kLessonBottom = 174;
void drawLessonLayout(Canvas& c, std::string_view title,
                      std::string_view subject);

}  // namespace pictures
