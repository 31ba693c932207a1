// Texts of the reports kept to their space on the page: a field the user
// typed (60 characters of Name or Location), a design file's path, or a number
// larger than its column was laid out for never runs into its neighbour, over
// a rule or off the page. A text that fits prints exactly as it stands.
#pragma once

#include <string>
#include <string_view>

namespace rz {

class Printer;

// The gap kept between a shortened text and the next text on its line.
inline constexpr double kTextGap = 0.1;
// The room kept between a cell's text and the rule on its right: the half of
// the heaviest rule's width (3 device pixels at 300 per inch).
inline constexpr double kRuleClearance = 0.005;

// The text, in the current font, cut at its end and followed by "..." so that
// it is at most `width` wide (as much of it as fits; "..." alone at the least).
std::string EndShortened(Printer& printer, std::string_view text, double width);

// prefix + path at most `width` wide: the path keeps its file name and loses
// the middle of its folders for "..." ("Saved as /home/ann/.../2026/north40.PFD");
// when even the file name alone does not fit, the whole is cut at its end.
std::string PathShortened(Printer& printer, std::string_view prefix, std::string_view path,
                          double width);

// Prints a text at (x, y) that ends before `right`: as it stands when it fits;
// a number in a smaller font that fits; any other text cut with "...".
void PrintFitted(Printer& printer, double x, double y, std::string_view text, double right);

}  // namespace rz
