/*
 * Names the key codes the player needs as plain 32-bit constants, so they compare with a raw code
 * without a cast. Letters have no names here: in the Windows scheme a letter key's code is its
 * capital's ASCII code, 65 for A.
 */
#pragma once

// Virtual-key codes as key messages and the key state carry them (the
// Windows values; backends translate their own key codes into these).

#include <cstdint>

namespace vex::vk {

inline constexpr std::uint32_t Back = 0x08;  // Backspace
inline constexpr std::uint32_t Return = 0x0D;
// In the Windows scheme these three mean either key of a pair; left and right also have codes of
// their own.
inline constexpr std::uint32_t Shift = 0x10;
inline constexpr std::uint32_t Control = 0x11;
inline constexpr std::uint32_t Alt = 0x12;
inline constexpr std::uint32_t Escape = 0x1B;
inline constexpr std::uint32_t Space = 0x20;
inline constexpr std::uint32_t PageUp = 0x21;
inline constexpr std::uint32_t PageDown = 0x22;
inline constexpr std::uint32_t End = 0x23;
inline constexpr std::uint32_t Home = 0x24;
inline constexpr std::uint32_t Left = 0x25;
inline constexpr std::uint32_t Up = 0x26;
inline constexpr std::uint32_t Right = 0x27;
inline constexpr std::uint32_t Down = 0x28;
inline constexpr std::uint32_t Delete = 0x2E;
// Sent by Windows while Num Lock is on; with it off, numpad 8 arrives as Up, for example.
inline constexpr std::uint32_t Numpad0 = 0x60;
inline constexpr std::uint32_t Numpad2 = 0x62;
inline constexpr std::uint32_t Numpad4 = 0x64;
inline constexpr std::uint32_t Numpad5 = 0x65;
inline constexpr std::uint32_t Numpad6 = 0x66;
inline constexpr std::uint32_t Numpad8 = 0x68;
inline constexpr std::uint32_t Multiply = 0x6A;
inline constexpr std::uint32_t Subtract = 0x6D;
inline constexpr std::uint32_t Divide = 0x6F;
inline constexpr std::uint32_t F1 = 0x70;
inline constexpr std::uint32_t F2 = 0x71;
inline constexpr std::uint32_t F3 = 0x72;

}  // namespace vex::vk
