#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace zelvo::ui {

// Design colours are written &H00BBGGRR&; the high bit marks a system colour index instead.
inline QColor DesignColour(std::uint32_t value)
{
    if (value & 0x80000000u) {
        const QPalette palette;
        switch (value & 0xFFu) {
        case 0x03: return palette.color(QPalette::Dark);           // inactive title bar
        case 0x05: return palette.color(QPalette::Base);        // window background
        case 0x08: return palette.color(QPalette::WindowText);  // window text
        case 0x0F: return palette.color(QPalette::Button);      // button face
        case 0x12: return palette.color(QPalette::ButtonText);  // button text
        default: return palette.color(QPalette::WindowText);
        }
    }
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

// The colours the panels share.
inline constexpr std::uint32_t kPanelGrey = 0x00C0C0C0;
inline constexpr std::uint32_t kInputYellow = 0x0080FFFF;
inline constexpr std::uint32_t kResultGrey = 0x00E0E0E0;
inline constexpr std::uint32_t kCalcBlue = 0x00FF8080;
inline constexpr std::uint32_t kWindowText = 0x80000008;
inline constexpr std::uint32_t kInactiveTitle = 0x80000003;

}  // namespace zelvo::ui
