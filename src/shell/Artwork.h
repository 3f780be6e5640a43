#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace zelvo::shell {

// The maker's pictures. resources/artwork/make-artwork draws them into these files, which are
// built into the program, so start-up neither draws text nor depends on files.
inline constexpr const char* kLogoFile = "zelvo-logo.png";
inline constexpr const char* kMarkFile = "accreditation-mark.png";
inline constexpr const char* kIconFile = "window-icon.png";
inline constexpr QSize kLogoSize{275, 42};
inline constexpr QSize kMarkSize{119, 141};
inline constexpr QSize kIconSize{32, 32};

QPixmap ZelvoLogo();
QPixmap AccreditationMark();
QIcon WindowIcon();

}  // namespace zelvo::shell
