/*
 * Declares the conversions between colours, texts and packed integers, and defines a palette on
 * top of them. The named colours are built by HexToColor during static initialisation, so that
 * function must not depend on anything that is set up later. Each constant is inline, so the whole
 * program shares one object however many sources include the header.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"

/// Colours as hexadecimal texts and as packed integers, and some by name.
namespace Utilities::ColorHelper {

using Engine::Color;

/// "RRGGBB" or "RRGGBBAA", in which "#" and "0x" are ignored. Throws `std::invalid_argument`.
Color HexToColor(std::string text);
/// "RRGGBB".
std::string ToHex(const Color& color);
/// Red is the highest byte and alpha the lowest.
std::int32_t ColorToInt(const Color& color);
// Undoes ColorToInt up to its rounding to 256 steps: a channel of 0.5 does not come back exactly,
// while 0.2 is stored as 51 and returns as 51 / 255.
Color IntToColor(std::int32_t packed);

// The digits are red, green and blue: 7D, F9 and FF are 125, 249 and 255. A malformed text in this
// list still compiles, but its exception would leave static initialisation and end the program
// before main.
inline const Color ElectricBlue = HexToColor("#7DF9FF");
inline const Color ElectricGreen = HexToColor("#00FF00");
inline const Color ElectricIndigo = HexToColor("#6F00FF");
inline const Color ElectricLime = HexToColor("#CCFF00");
inline const Color ElectricPurple = HexToColor("#BF00FF");
inline const Color ElectricViolet = HexToColor("#8F00FF");
inline const Color CGBlue = HexToColor("#007AA5");
inline const Color CGRed = HexToColor("#E03C31");
inline const Color DarkBlueGray = HexToColor("#666699");
inline const Color DarkBrown = HexToColor("#654321");
inline const Color DarkByzantium = HexToColor("#5D3954");
inline const Color DarkCornflowerBlue = HexToColor("#26428B");
inline const Color DarkCyan = HexToColor("#008B8B");
inline const Color DarkElectricBlue = HexToColor("#536878");
inline const Color DarkGoldenrod = HexToColor("#B8860B");
inline const Color DarkGreen = HexToColor("#013220");
// Not interchangeable with DarkGreen: its green byte is 0x64, or 100, against 0x32, or 50, and it
// has no red or blue.
inline const Color DarkGreenX11 = HexToColor("#006400");
inline const Color DarkJungleGreen = HexToColor("#1A2421");
inline const Color DarkKhaki = HexToColor("#BDB76B");
inline const Color DarkLava = HexToColor("#483C32");
inline const Color DarkLiver = HexToColor("#534B4F");
inline const Color DarkLiverHorses = HexToColor("#543D37");
inline const Color DarkMagenta = HexToColor("#8B008B");
inline const Color DarkMossGreen = HexToColor("#4A5D23");
inline const Color DarkOliveGreen = HexToColor("#556B2F");
inline const Color DarkOrange = HexToColor("#FF8C00");
inline const Color DarkOrchid = HexToColor("#9932CC");
inline const Color DarkPastelGreen = HexToColor("#03C03C");
inline const Color DarkPurple = HexToColor("#301934");
inline const Color DarkRed = HexToColor("#8B0000");
inline const Color DarkSalmon = HexToColor("#E9967A");
inline const Color DarkSeaGreen = HexToColor("#8FBC8F");
inline const Color DarkSienna = HexToColor("#3C1414");
inline const Color DarkSkyBlue = HexToColor("#8CBED6");
inline const Color DarkSlateBlue = HexToColor("#483D8B");
inline const Color DarkSlateGray = HexToColor("#2F4F4F");
inline const Color DarkSpringGreen = HexToColor("#177245");

}  // namespace Utilities::ColorHelper
