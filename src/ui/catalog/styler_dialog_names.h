#pragma once

// The object names of Select Style's controls, which tests and outside tools
// find them by.
namespace StylerNames {

inline constexpr char Dialog[] = "Styler";
inline constexpr char CatalogFrame[] = "Frame1";
inline constexpr char CategoryFrame[] = "Frame2";
inline constexpr char CatalogList[] = "List2";
inline constexpr char OkButton[] = "Command1";
inline constexpr char CancelButton[] = "Command2";
// The category options are "Option1" to "Option6".
inline constexpr char OptionPrefix[] = "Option";

} // namespace StylerNames
