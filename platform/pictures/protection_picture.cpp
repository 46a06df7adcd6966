/*
 * Draws the word PROTECTION, then two filled rectangles below it.
 */
#include "pictures.h"
#include "font.h"
namespace pictures {
void drawProtectionPicture(Canvas& c) { drawText(c, 10, 10, "PROTECTION", 1, 2); c.fillRect(0,50,320,40,2); c.fillRect(0,100,320,40,3); }
}
