#pragma once

#include <QByteArray>
#include <QImage>

namespace pelorin::tools {

// The application icon: the plane, centred on a transparent square.
QImage planeIcon(int size);
QByteArray planeIconSvg();

} // namespace pelorin::tools
