#pragma once

#include "ArtShape.h"
#include "SpritePair.h"

#include <QImage>

namespace pelorin::tools {

// The plane facing right in its 65x40 sprite space, as shapes (also drawn as
// the application icon).
Drawing planeDrawing();
SpritePair planeSprite();       // 106 mask, 107 image
SpritePair explosionSprite();   // 104 mask, 105 image
QImage housePicture();          // 103, 50x40
QImage backgroundPicture();     // 108, 608x427
QImage lifeBallPicture();       // 109, 16x16

} // namespace pelorin::tools
