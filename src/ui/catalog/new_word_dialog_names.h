#pragma once

// The object names of the two-player entry's controls, which tests and
// outside tools find them by.
namespace NewWordNames {

inline constexpr char Dialog[] = "NewWord";
inline constexpr char PhraseBox[] = "Text2";
inline constexpr char OtherCategoryBox[] = "Text3";
inline constexpr char OkButton[] = "Command1";
inline constexpr char CancelButton[] = "Command2";
// The category options are "Option1" to "Option7".
inline constexpr char OptionPrefix[] = "Option";

} // namespace NewWordNames
