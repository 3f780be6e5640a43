#pragma once

#include <QIcon>
#include <QPixmap>

namespace zelvo::shell {

// The maker's pictures, drawn rather than shipped so nothing depends on files at run time.
QPixmap ZelvoLogo();         // 275 × 42
QPixmap AccreditationMark(); // 119 × 141
QIcon WindowIcon();          // 32 × 32

}  // namespace zelvo::shell
